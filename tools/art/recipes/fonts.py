"""The typefaces of the interface, taken from Debian's DejaVu package, which has the Turkish letters."""

from pathlib import Path

_FOLDER = Path("/usr/share/fonts/truetype/dejavu")


class Typeface:
    """A font file that is copied as it is."""

    def __init__(self, file_name):
        self._path = _FOLDER / file_name

    def encode(self):
        return self._path.read_bytes()


def build():
    yield "fonts/regular.ttf", Typeface("DejaVuSans.ttf")
    yield "fonts/bold.ttf", Typeface("DejaVuSans-Bold.ttf")
