"""Held things. The fist is at the origin, the grip runs along Y, and the edge or muzzle faces +Z."""

import numpy as np

from kit import palette as p
from kit.rig import Model
from kit.shapes import blob, lathe, loft, tube


def blade(stations, color, thickness=0.014):
    """A single-edged blade through (height, back, edge) stations, the last two being Z coordinates."""
    rings = []
    for height, back, edge in stations:
        half = thickness * min(1, (edge - back) / 0.05)
        shoulder = back + (edge - back) * 0.6
        rings.append([(half, height, back), (half, height, shoulder), (0, height, edge), (-half, height, shoulder),
                      (-half, height, back)])
    heights, backs, edges = np.transpose(stations)
    shoulders = backs + (edges - backs) * 0.6
    return loft(rings, color).painted(p.lighter(color, 0.7), lambda x, y, z: z > np.interp(y, heights, shoulders))


def cutlass():
    steel = blade([(0.09, -0.03, 0.04), (0.35, -0.03, 0.055), (0.58, -0.06, 0.055), (0.7, -0.095, 0.02),
                   (0.82, -0.14, -0.135)], p.STEEL)
    grip = lathe([(0.022, -0.09), (0.028, 0), (0.022, 0.08)], p.LEATHER, 6)
    guard = lathe([(0.03, 0.07), (0.062, 0.085), (0.062, 0.1), (0.03, 0.11)], p.BRASS, 8, depth=1.5)
    knuckle_bow = tube([(0, 0.09, 0.08), (0, 0.03, 0.115), (0, -0.06, 0.095), (0, -0.105, 0.01)], 0.016, p.BRASS, 4)
    return steel + grip + guard + knuckle_bow + blob(0.036, p.BRASS, 6, 3).moved(y=-0.11)


def build():
    yield "models/weapons/cutlass.glb", Model(cutlass())
