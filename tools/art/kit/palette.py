"""The game's one palette: a sunlit seabed, tarred wood, oilcloth and brass. Colours are sRGB arrays in 0..1."""

import numpy as np


def rgb(code):
    return np.array([int(code[index:index + 2], 16) / 255 for index in (1, 3, 5)])


def mix(first, second, share):
    return first + (second - first) * share


def darker(color, share=0.25):
    """Shadows lean to the blue of the ink, never to grey."""
    return mix(color, INK, share)


def lighter(color, share=0.25):
    """Highlights lean to the warmth of the foam, never to pure white."""
    return mix(color, FOAM, share)


def to_linear(color):
    return np.where(color <= 0.04045, color / 12.92, ((color + 0.055) / 1.055) ** 2.4)


def to_bytes(color):
    return np.round(np.clip(color, 0, 1) * 255).astype(np.uint8)


INK = rgb("#1f2238")
FOAM = rgb("#fff8ea")
WHITE = rgb("#ffffff")

NAVY = rgb("#2f4470")
SEA = rgb("#2f8fb5")
LAGOON = rgb("#4fc7bd")
TEAL = rgb("#23807c")
KELP = rgb("#4c7d45")
MOSS = rgb("#8fb356")
SAND = rgb("#e6cf9a")
SILT = rgb("#b39b76")
MUD = rgb("#7d6a58")
ROCK = rgb("#8a8d99")
SLATE = rgb("#535a70")

CORAL = rgb("#ee7355")
CRIMSON = rgb("#c23b3f")
BLUSH = rgb("#f09a8c")
PLUM = rgb("#5f3a78")
VIOLET = rgb("#a274d6")
OILCLOTH = rgb("#f2bd3f")
FLAME = rgb("#ff9636")

SAIL = rgb("#eee3c8")
ROPE = rgb("#c9a66b")
WOOD = rgb("#9a6a42")
LEATHER = rgb("#6b452f")
TAR = rgb("#38333f")
BRASS = rgb("#dfae4a")
STEEL = rgb("#c3d0dc")
IRON = rgb("#77828f")

SKIN_FAIR = rgb("#f7d0b0")
SKIN_TAN = rgb("#e3ab80")
SKIN_BROWN = rgb("#b57a52")
SKIN_DEEP = rgb("#85553a")

HAIR_BLACK = rgb("#302c3d")
HAIR_BROWN = rgb("#6d4128")
HAIR_COPPER = rgb("#c4592c")
HAIR_FLAX = rgb("#e8c46c")
HAIR_SALT = rgb("#dcdde6")
