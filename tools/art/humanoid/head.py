"""Heads, faces and hair, modelled about the head socket (the middle of the skull)."""

from dataclasses import dataclass

import numpy as np

from kit import palette
from kit.maths import vec
from kit.mesh import Mesh, join
from kit.shapes import blob, circle, cone, hoop, lathe, loft, tube

_SKULL = [(0.0, -0.225), (0.1, -0.215), (0.185, -0.165), (0.228, -0.085), (0.238, 0.0), (0.232, 0.08),
          (0.195, 0.16), (0.115, 0.218), (0.0, 0.235)]
_SKULL_DEPTH = 0.93


@dataclass(frozen=True)
class Face:
    eyes: np.ndarray = None  # The colour of the iris; dark when left out.
    frown: float = 0.0  # Degrees that the brows slope to the nose: positive is stern, negative is gentle.
    smile: float = 0.012
    nose: float = 1.0
    has_lashes: bool = False
    has_beard: bool = False


def _on_face(x, y, lift=0.0):
    """The point of the skull's front that lies behind (x, y)."""
    radius = np.interp(y, [height for _, height in _SKULL], [radius for radius, _ in _SKULL])
    return vec(x, y, np.sqrt(radius ** 2 - np.square(x)) * _SKULL_DEPTH + lift)


def _lens(width, height, color):
    """A thin oval that faces forward."""
    return lathe([(1, -0.008), (0.9, 0.005)], color, 8).turned(pitch=90).scaled(width, height, 1)


def _eye(face):
    iris = palette.HAIR_BROWN if face.eyes is None else face.eyes
    eye = join([
        _lens(0.043, 0.052, palette.FOAM).moved(0.002, 0, 0),
        _lens(0.032, 0.045, palette.darker(iris, 0.3)).moved(-0.004, -0.001, 0.005),
        _lens(0.02, 0.03, palette.INK).moved(-0.004, 0.002, 0.009),
        _lens(0.01, 0.012, palette.WHITE).moved(0.006, 0.018, 0.013),
    ])
    lid = [(-0.04, 0.024, 0.004), (-0.018, 0.048, 0.006), (0.02, 0.048, 0.006), (0.046, 0.024, 0.002)]
    flick = [(0.066, 0.036, -0.004)] if face.has_lashes else []
    eye += tube(lid + flick, 0.008 if face.has_lashes else 0.006, palette.INK, 4)
    return eye.turned(pitch=4, yaw=23).moved(*_on_face(0.095, -0.028, -0.002))


def _brow(face, color):
    across = np.array([0.05, 0.095, 0.145])
    heights = 0.056 + (across - 0.095) * np.tan(np.radians(face.frown)) + (0, 0.008, -0.004)
    thickness = 0.008 if face.has_lashes else 0.013
    return tube(_on_face(across, heights, 0.002), thickness * np.array([1, 1.1, 0.6]), color, 4)


def _mouth(face):
    across = np.linspace(-0.042, 0.042, 5)
    heights = -0.135 + face.smile * (across / 0.042) ** 2
    lift = 0.026 if face.has_beard else -0.001
    return tube(_on_face(across, heights, lift), [0.004, 0.007, 0.008, 0.007, 0.004],
                palette.darker(palette.CRIMSON, 0.45), 4)


def head(skin, face, hair_color):
    skull = lathe(_SKULL, skin, 14, _SKULL_DEPTH).smoothed()
    ear = blob((0.028, 0.05, 0.036), skin, 6, 3).smoothed().moved(0.236, -0.04, -0.005)
    nose = blob(np.array([0.024, 0.022, 0.026]) * face.nose, palette.mix(skin, palette.BLUSH, 0.4), 6, 3).smoothed()
    cheek = _lens(0.03, 0.017, palette.mix(skin, palette.BLUSH, 0.6)).turned(22, 38)
    side = ear + _eye(face) + _brow(face, palette.darker(hair_color)) + cheek.moved(*_on_face(0.14, -0.105, -0.005))
    result = skull + side.paired() + nose.moved(*_on_face(0, -0.078)) + _mouth(face)
    if face.has_beard:
        result += lathe([(0.05, -0.3), (0.15, -0.25), (0.215, -0.16), (0.222, -0.112)], hair_color, 10).moved(z=0.008)
    return result


def cap(color, front=0.12, side=0.0, back=-0.15, swell=1.0):
    """A shell over the skull that ends at the given heights: the start of all hair, hoods and headscarves."""
    around = circle(16)
    edge = np.interp(around[:, 2], [-0.7, -0.2, 0.3, 0.65], [back, side, side, front])
    rings = [around * 0.15 + vec(0, edge, 0)]
    for share in (0, 0.3, 0.6, 0.82, 0.95):
        height = edge + (0.275 - edge) * share
        radius = 0.268 * np.sqrt(1 - (np.maximum(height, 0.3 * height) / 0.28) ** 2)
        rings.append(around * radius[:, None] * (1, 1, 0.96) + vec(0, height, -0.008))
    return loft(rings, color).scaled(swell)


def _lock(yaw, tip_height, sweep, color, width=0.06):
    """A tuft that lies on the skull from the crown down, `yaw` degrees from the nose."""
    path = [(0, 0.235, 0.1), (sweep * 0.3, 0.17, 0.2), (sweep, tip_height, 0.245)]
    return tube(path, [width * 0.7, width, 0.004], color, 4).turned(yaw=yaw)


def _fringe(color, sweep):
    return join(_lock(yaw, tip, sweep, color) for yaw, tip in ((-48, 0.04), (-22, 0.085), (4, 0.075), (32, 0.09)))


def _nape(color, tip_height):
    """Tufts down the back of the head, which is the side that a player mostly sees."""
    path = [(0, 0.17, 0.16), (0, 0.02, 0.245), (0, tip_height, 0.265)]
    return join(tube(path, [0.04, 0.07, 0.004], color, 4).turned(yaw=yaw) for yaw in range(120, 241, 30))


def _tousled(color):
    tufts = [(0, 0.1, 0.2), (55, 0.14, 0.14), (-60, 0.14, 0.15), (125, 0.17, 0.1), (-130, 0.17, 0.1),
             (180, 0.12, 0.17)]
    spikes = join(cone((0, 0.17, 0.06), (0, 0.19 + rise, 0.1 + out), 0.11, color, 4).turned(yaw=yaw)
                  for yaw, out, rise in tufts)
    return cap(color) + _fringe(color, 0.03) + _nape(color, -0.18) + spikes


def _bob(color):
    cheek_lock = tube([(0.2, 0.12, 0.11), (0.235, -0.04, 0.11), (0.2, -0.2, 0.11)], [0.05, 0.052, 0.012], color, 5)
    return cap(color, side=-0.17, back=-0.2, swell=1.03) + _fringe(color, -0.02) + _nape(color, -0.25) + cheek_lock.paired()


def _ponytail(color):
    path = [(0, 0.15, -0.2), (0, 0.23, -0.31), (0, 0.14, -0.41), (0, -0.06, -0.41), (0, -0.27, -0.34)]
    tie = hoop(0.055, 0.022, palette.CORAL, 6).pointed((0, 0.7, -1), (0, 1, 0)).moved(0, 0.19, -0.255)
    return cap(color) + _fringe(color, 0.04) + tube(path, [0.04, 0.07, 0.095, 0.075, 0.005], color) + tie


def _braids(color):
    beads = [(0.062, (0.22, -0.1, -0.08)), (0.054, (0.235, -0.19, -0.1)), (0.044, (0.24, -0.265, -0.12))]
    braid = join(blob(radius, color, 6, 3).moved(*place) for radius, place in beads)
    return cap(color, side=-0.05) + _fringe(color, 0) + braid.paired()


def _topknot(color):
    knot = blob((0.09, 0.085, 0.09), color, 7, 4).moved(0, 0.345, -0.06)
    return cap(color, front=0.14) + knot + hoop(0.055, 0.02, palette.CRIMSON, 7).moved(0, 0.275, -0.05)


HAIRSTYLES = {
    "tousled": _tousled,
    "cropped": lambda color: cap(color, back=-0.12) + _fringe(color, 0.02) + _nape(color, -0.13),
    "bob": _bob,
    "ponytail": _ponytail,
    "braids": _braids,
    "topknot": _topknot,
}


def hair(style, color):
    return HAIRSTYLES[style](color).shaded(0.22) if style else Mesh()
