"""The plates, frames and glyphs that the theme dresses the screens in: deep water, driftwood and brass."""

import json
from dataclasses import dataclass

import numpy as np
from PIL import Image, ImageDraw

from kit import palette as p
from kit.pictures import Picture

DEEP = p.mix(p.INK, p.NAVY, 0.3)
ABYSS = p.INK * 0.62
OLD_BRASS = p.mix(p.BRASS, p.LEATHER, 0.35)
HAIRLINE = p.mix(p.NAVY, p.SLATE, 0.6)


@dataclass
class Slices:
    """The sidecar that keeps a picture's edges from stretching."""

    border: int

    def encode(self):
        return json.dumps({"border": [self.border] * 4}).encode()


def frame(top, bottom=None, rims=(), radius=5, alpha=1.0, gloss=0.0, size=40):
    """A rounded box that shades from `top` to `bottom`. `rims` are (colour, width) from the outside in."""
    y, x = np.mgrid[0:size, 0:size] + 0.5
    beyond_x, beyond_y = (np.abs(axis - size / 2) - (size / 2 - radius) for axis in (x, y))
    depth = radius - np.hypot(beyond_x.clip(0), beyond_y.clip(0)) - np.maximum(beyond_x, beyond_y).clip(None, 0)
    colors = p.mix(top, top if bottom is None else bottom, (y / size)[..., None])
    edge = sum(width for _, width in rims)
    shine = gloss * np.clip(edge + 1.5 - depth, 0, 1) * (y < radius + 1)
    colors = p.mix(colors, p.FOAM, shine[..., None])
    opacity = np.full((size, size), alpha)
    for color, width in reversed(rims):
        cover = np.clip(edge + 0.5 - depth, 0, 1)
        colors = p.mix(colors, color, cover[..., None])
        opacity = np.maximum(opacity, cover)
        edge -= width
    return Image.fromarray(p.to_bytes(np.dstack([colors, opacity * np.clip(depth + 0.5, 0, 1)])))


def button(color):
    rims = [(ABYSS, 1), (p.lighter(color, 0.2), 1)]
    return frame(p.lighter(color, 0.06), p.darker(color, 0.38), rims, radius=6, gloss=0.22)


def glyph(*strokes, size=32):
    """White strokes through points that run from 0 to 1."""
    large = size * 4
    mask = Image.new("L", (large, large))
    draw = ImageDraw.Draw(mask)
    half = large * 0.075
    for stroke in strokes:
        points = [(x * large, y * large) for x, y in stroke]
        draw.line(points, fill=255, width=round(2 * half))
        for x, y in points:
            draw.ellipse((x - half, y - half, x + half, y + half), fill=255)
    image = Image.new("RGBA", (size, size), "white")
    image.putalpha(mask.resize((size, size), Image.LANCZOS))
    return image


def pointer(size=32):
    """An arrowhead to the right, white and rimmed with ink, so it shows on any ground."""
    large = size * 4
    head = [(0.1, 0.1), (0.94, 0.5), (0.1, 0.9), (0.32, 0.5)]
    image = Image.new("RGBA", (large, large), (0, 0, 0, 0))
    draw = ImageDraw.Draw(image)
    ink = tuple(int(c) for c in p.to_bytes(ABYSS)) + (255,)
    draw.polygon([(x * large, y * large) for x, y in head], fill=ink, outline=ink, width=round(large * 0.08))
    inner = [(0.2, 0.24), (0.8, 0.5), (0.2, 0.76), (0.36, 0.5)]
    draw.polygon([(x * large, y * large) for x, y in inner], fill=(255, 255, 255, 255))
    return image.resize((size, size), Image.LANCZOS)


def disc_corners(size=128):
    """A rounded tile with the disc cut out of it, for covering what a round window shows beyond its edge."""
    tile = np.asarray(frame(p.WHITE, radius=14, size=size), dtype=float)[..., 3]
    hole = np.asarray(frame(p.WHITE, radius=size // 2, size=size), dtype=float)[..., 3]
    opacity = tile / 255 * (1 - hole / 255)
    return Image.fromarray(p.to_bytes(np.dstack([np.broadcast_to(p.WHITE, (size, size, 3)), opacity])))


def divider():
    fade = np.sin(np.linspace(0, np.pi, 128)) ** 0.5
    return Image.fromarray(p.to_bytes(np.dstack([np.broadcast_to(OLD_BRASS, (2, 128, 3)), np.tile(fade, (2, 1))])))


def sliced_pictures():
    return {
        "panel": frame(DEEP, p.INK, [(ABYSS, 1), (OLD_BRASS, 2), (ABYSS, 1)], radius=9),
        "title_bar": frame(p.mix(p.LEATHER, p.WOOD, 0.3), p.darker(p.LEATHER, 0.45), [(ABYSS, 1)], 6, gloss=0.2),
        "hud_panel": frame(p.INK, ABYSS, [(p.darker(OLD_BRASS, 0.35), 1)], radius=7),
        "tooltip": frame(p.INK * 0.85, ABYSS, [(ABYSS, 1), (OLD_BRASS, 1)], radius=6),
        "well": frame(ABYSS, p.INK * 0.8, [(p.darker(HAIRLINE, 0.3), 1)]),
        "cell": frame(ABYSS, DEEP, [(ABYSS, 1), (HAIRLINE, 1)]),
        "row": frame(p.mix(p.INK, p.NAVY, 0.62), p.mix(p.INK, p.NAVY, 0.42), [(HAIRLINE, 1)]),
        "selected": frame(p.OILCLOTH, rims=[(p.OILCLOTH, 2)], alpha=0.12),
        "outline": frame(p.WHITE, rims=[(p.WHITE, 2)], alpha=0.0),
        "fill": frame(p.WHITE, p.WHITE * 0.62, radius=4),
        "button": button(p.TEAL),
        "button_primary": button(p.mix(p.BRASS, p.FLAME, 0.2) * 0.86),
        "button_danger": button(p.CRIMSON * 0.9),
        "button_quiet": button(p.mix(p.NAVY, p.SLATE, 0.35)),
    }


def whole_pictures():
    return {
        "knob": frame(p.lighter(p.BRASS, 0.4), OLD_BRASS, [(ABYSS, 2)], radius=20),
        "disc": frame(p.WHITE, radius=64, size=128),
        "ring": frame(p.WHITE, rims=[(p.WHITE, 5)], radius=64, alpha=0.0, size=128),
        "disc_corners": disc_corners(),
        "pointer": pointer(),
        "divider": divider(),
        "cross": glyph([(0.2, 0.2), (0.8, 0.8)], [(0.8, 0.2), (0.2, 0.8)]),
        "arrow_left": glyph([(0.65, 0.15), (0.3, 0.5), (0.65, 0.85)]),
        "arrow_right": glyph([(0.35, 0.15), (0.7, 0.5), (0.35, 0.85)]),
        # Two arrows the opposite ways, one over the other: a swap, as of one weapon set for another.
        "swap": glyph(
            [(0.15, 0.3), (0.85, 0.3)],
            [(0.62, 0.1), (0.85, 0.3), (0.62, 0.5)],
            [(0.85, 0.7), (0.15, 0.7)],
            [(0.38, 0.5), (0.15, 0.7), (0.38, 0.9)],
        ),
    }


def build():
    for name, image in sliced_pictures().items():
        yield f"pictures/interface/{name}.png", Picture(image)
        yield f"pictures/interface/{name}.png.sprite", Slices(10 if name == "panel" else 7)
    for name, image in whole_pictures().items():
        yield f"pictures/interface/{name}.png", Picture(image)
