"""Interface pictures: icons from the colour emoji font, and rounded plates."""

import io
from dataclasses import dataclass
from functools import cache

import numpy as np
from PIL import Image, ImageDraw, ImageFilter, ImageFont

from . import palette

_EMOJI_FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"
# The font holds bitmaps of this one size.
_EMOJI_SIZE = 109
_CANVAS = 192


@dataclass
class Picture:
    image: Image.Image

    def encode(self):
        stream = io.BytesIO()
        self.image.save(stream, "PNG")
        return stream.getvalue()


def rgba(color, alpha=1.0):
    return tuple(palette.to_bytes(np.append(color, alpha)).tolist())


@cache
def _emoji_font():
    return ImageFont.truetype(_EMOJI_FONT, _EMOJI_SIZE)


def emoji(symbol, size, tint=None, angle=0):
    """One emoji, cropped and fitted into a square. `tint` repaints it in shades of one colour."""
    image = Image.new("RGBA", (_CANVAS, _CANVAS))
    ImageDraw.Draw(image).text((28, 28), symbol, font=_emoji_font(), embedded_color=True)
    if not image.getchannel("A").getbbox():
        raise ValueError(f"the emoji font has no {symbol!r}")
    image = image.rotate(angle, Image.BICUBIC)
    image = image.crop(image.getchannel("A").getbbox())
    if tint is not None:
        brightness = np.asarray(image.convert("L")) / 255
        ramp = np.transpose([palette.darker(tint, 0.8), tint, palette.lighter(tint, 0.9)])
        colors = np.dstack([np.interp(brightness, (0, 0.6, 1), channel) for channel in ramp])
        image = Image.fromarray(np.dstack([palette.to_bytes(colors), image.getchannel("A")]))
    scale = size / max(image.size)
    return image.resize((round(image.width * scale), round(image.height * scale)), Image.LANCZOS)


def plate(width, height, color, radius, rim=None, rim_width=0):
    """A rounded rectangle, lit from above."""
    y, x = np.mgrid[0:height, 0:width] + 0.5
    beyond_x = np.abs(x - width / 2) - (width / 2 - radius)
    beyond_y = np.abs(y - height / 2) - (height / 2 - radius)
    inside = radius - np.hypot(beyond_x.clip(0), beyond_y.clip(0)) - np.maximum(beyond_x, beyond_y).clip(None, 0)
    colors = palette.mix(palette.lighter(color, 0.18), palette.darker(color, 0.35), (y / height)[..., None])
    if rim is not None:
        colors = palette.mix(rim, colors, np.clip(inside - rim_width + 0.5, 0, 1)[..., None])
    return Image.fromarray(palette.to_bytes(np.dstack([colors, inside + 0.5])))


def _paste_outlined(canvas, image, centre):
    layer = Image.new("RGBA", canvas.size)
    middle = round(centre * _CANVAS)
    layer.paste(image, (middle - image.width // 2, middle - image.height // 2))
    outline = Image.new("RGBA", canvas.size, rgba(palette.INK))
    outline.putalpha(layer.getchannel("A").filter(ImageFilter.GaussianBlur(2.5)).point(lambda alpha: alpha * 4))
    canvas.alpha_composite(outline)
    canvas.alpha_composite(layer)


def icon(symbol, backing=None, tint=None, badge=None, angle=0, size=96):
    """An outlined emoji. Skills stand on a `backing` colour, items on nothing; `badge` is a small second emoji."""
    canvas = Image.new("RGBA", (_CANVAS, _CANVAS))
    if backing is not None:
        canvas = plate(_CANVAS, _CANVAS, backing, 30, rim=palette.darker(backing, 0.65), rim_width=7)
    _paste_outlined(canvas, emoji(symbol, 164 if backing is None else 136, tint, angle), 0.5)
    if badge:
        _paste_outlined(canvas, emoji(badge, 72), 0.76)
    return Picture(canvas.resize((size, size), Image.LANCZOS))
