"""A four-direction deckhand for 2D maps, with frames named like "DownStand" or "LeftStep1"."""

import json
from dataclasses import dataclass

from PIL import Image, ImageDraw

from kit import palette as p
from kit.pictures import Picture, rgba

_CELL = 32
_ZOOM = 4
# Empty pixels between frames, so that filtering shows nothing of a neighbour.
_GUTTER = 8
_DIRECTIONS = ("Down", "Up", "Left", "Right")
_POSES = ("Stand", "Step1", "Step2", "Raise", "Strike", "Lie")
# Where the blade ends, by whether the figure is seen from the side.
_BLADE_TIPS = {"Raise": {False: (26, 6), True: (14, 2)}, "Strike": {False: (12, 29), True: (31, 21)}}


@dataclass
class Sidecar:
    settings: dict

    def encode(self):
        return json.dumps(self.settings).encode()


def _figure(direction, pose):
    if direction == "Left":
        return _figure("Right", pose).transpose(Image.FLIP_LEFT_RIGHT)
    if pose == "Lie":
        return _figure(direction, "Stand").rotate(90, translate=(-3, 10))
    image = Image.new("RGBA", (_CELL, _CELL))
    draw = ImageDraw.Draw(image)
    is_sideways = direction == "Right"
    for left, step in ((12, "Step1"), (17, "Step2")):
        draw.rectangle((left, 24, left + 2, 28 if pose == step else 31), rgba(p.NAVY))
    for row in range(16, 24, 2):
        draw.rectangle((11, row, 20, row + 1), rgba(p.SEA if row % 4 else p.SAIL))
    draw.ellipse((10, 5, 21, 16), rgba(p.HAIR_BROWN if direction == "Up" else p.SKIN_TAN))
    draw.pieslice((10, 4, 21, 14), 180, 360, rgba(p.CORAL))
    for eye in {"Down": (13, 18), "Right": (19,)}.get(direction, ()):
        draw.line((eye, 11, eye, 12), rgba(p.INK))
    if pose in _BLADE_TIPS:
        draw.line((21, 20, *_BLADE_TIPS[pose][is_sideways]), rgba(p.STEEL), 2)
    return image


def build():
    size = _CELL * _ZOOM
    pitch = size + _GUTTER
    sheet = Image.new("RGBA", (pitch * len(_POSES), pitch * len(_DIRECTIONS)))
    frames = {}
    for row, direction in enumerate(_DIRECTIONS):
        for column, pose in enumerate(_POSES):
            sheet.paste(_figure(direction, pose).resize((size, size), Image.NEAREST), (column * pitch, row * pitch))
            frames[direction + pose] = [column * pitch, row * pitch, size, size]
    yield "sprites/deckhand.png", Picture(sheet)
    yield "sprites/deckhand.png.sprite", Sidecar({"pixelsPerUnit": 80, "pivot": [0.5, 0], "frames": frames})
