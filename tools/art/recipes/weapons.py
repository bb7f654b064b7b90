"""Held things. The fist is at the origin, the grip runs along Y, and the edge or muzzle faces +Z."""

from dataclasses import dataclass

import numpy as np

from kit import palette as p
from kit.rig import Model
from kit.shapes import blob, box, cone, hoop, lathe, loft, slab, tube
from kit.woodwork import planks


@dataclass(frozen=True)
class Grade:
    """What a weapon is made of, which tells its worth from afar."""

    edge: np.ndarray
    fittings: np.ndarray
    wood: np.ndarray
    cloth: np.ndarray


DECKHAND = Grade(p.STEEL, p.IRON, p.WOOD, p.ROPE)
PILOT = Grade(p.lighter(p.SEA, 0.55), p.BRASS, p.NAVY, p.CRIMSON)
EBB = Grade(p.LAGOON, p.VIOLET, p.TAR, p.FOAM)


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


def _shaft(bottom, top, color, radius=0.026):
    return lathe([(radius, bottom), (radius, top)], color, 6)


def cutlass(grade):
    steel = blade([(0.09, -0.03, 0.04), (0.35, -0.03, 0.055), (0.58, -0.06, 0.055), (0.7, -0.095, 0.02),
                   (0.82, -0.14, -0.135)], grade.edge)
    guard = lathe([(0.03, 0.07), (0.062, 0.085), (0.062, 0.1), (0.03, 0.11)], grade.fittings, 8, depth=1.5)
    knuckle_bow = tube([(0, 0.09, 0.08), (0, 0.03, 0.115), (0, -0.06, 0.095), (0, -0.105, 0.01)], 0.016,
                       grade.fittings, 4)
    return steel + _shaft(-0.09, 0.08, grade.wood) + guard + knuckle_bow + blob(0.036, grade.cloth, 6, 3).moved(y=-0.11)


def knife(grade):
    steel = blade([(0.08, -0.025, 0.035), (0.26, -0.03, 0.05), (0.44, -0.045, -0.04)], grade.edge)
    ring = hoop(0.035, 0.012, grade.cloth, 6).turned(roll=90).moved(y=-0.12)
    return steel + _shaft(-0.09, 0.08, grade.wood) + box((0.05, 0.025, 0.14), grade.fittings).moved(y=0.08) + ring


def boathook(grade):
    spike = lathe([(0.03, 1.0), (0.06, 1.16), (0, 1.48)], grade.edge, 4)
    hook = tube([(0, 0.98, 0), (0, 1.12, 0.16), (0, 1.04, 0.31), (0, 0.82, 0.3)], [0.04, 0.05, 0.04, 0], grade.edge, 4)
    collars = _shaft(0.88, 1.02, grade.fittings, 0.042) + _shaft(0.7, 0.84, grade.cloth, 0.036)
    return _shaft(-0.5, 1.0, grade.wood) + spike + hook + collars + blob(0.045, grade.fittings, 6, 3).moved(y=-0.5)


def bow(grade):
    arm = tube([(0, 0, 0), (0, 0.2, 0), (0, 0.42, -0.08), (0, 0.56, -0.18), (0, 0.66, -0.15)],
               [0.028, 0.034, 0.028, 0.02, 0.01], [grade.wood, grade.wood, grade.fittings, grade.edge], 5)
    return arm + arm.scaled(1, -1, 1) + _shaft(-0.08, 0.08, grade.cloth, 0.036) + _shaft(-0.56, 0.56, p.FOAM, 0.006).moved(z=-0.18)


def rattle(grade):
    gourd = blob((0.12, 0.14, 0.12), [grade.cloth, grade.edge, grade.fittings, grade.edge, grade.cloth]).moved(y=0.45)
    shell = tube([(0, 0.45, 0.11), (0, 0.38, 0.17)], 0.008, p.ROPE, 3) + blob((0.035, 0.05, 0.03), p.CORAL, 5, 2).moved(0, 0.33, 0.18)
    return _shaft(-0.14, 0.34, grade.wood) + gourd + shell.ringed(5) + cone((0, 0.57, 0), (0, 0.72, 0), 0.04, p.LAGOON)


def hatch_lid():
    boards = planks((0.05, 0.6, 0.52), 4, axis=2).moved(y=-0.3)
    straps = box((0.07, 0.06, 0.54), p.IRON).moved(y=0.2)
    ring = hoop(0.07, 0.018, p.BRASS, 8).turned(roll=90).moved(x=-0.04)
    return (boards + straps + straps.moved(y=-0.4) + ring).moved(x=-0.09)


def mudpick():
    head = tube([(0, 0.5, -0.3), (0, 0.6, -0.12), (0, 0.6, 0.14), (0, 0.47, 0.38)], [0.01, 0.05, 0.05, 0], p.IRON, 4)
    return _shaft(-0.15, 0.66, p.WOOD) + head


def fishing_line():
    rod = tube([(0, -0.15, 0), (0, 0.6, 0), (0, 1.1, 0.08), (0, 1.4, 0.24)], [0.024, 0.02, 0.014, 0.007], p.ROPE, 5)
    line = tube([(0, 1.4, 0.24), (0, 1.3, 0.6)], 0.005, p.FOAM, 3) + blob(0.04, p.CRIMSON, 5, 3).moved(0, 1.3, 0.6)
    return rod + line + hoop(0.04, 0.02, p.BRASS, 6).turned(roll=90).moved(0, 0.14, 0.05)


def mallet(head):
    return _shaft(-0.1, 0.42, p.LEATHER) + box((0.14, 0.14, 0.28), head, 0.025).moved(y=0.4)


def arrow():
    """Lies along +Z, as it flies."""
    vane = slab([(0, -0.4), (0.06, -0.42), (0.06, -0.3), (0, -0.24)], 0.008, p.CRIMSON).ringed(3)
    return (_shaft(-0.4, 0.3, p.ROPE, 0.013) + cone((0, 0.28, 0), (0, 0.44, 0), 0.04, p.STEEL, 4) + vane).turned(pitch=90)


def build():
    meshes = {"cutlass": cutlass(DECKHAND), "ebbcutter": cutlass(EBB).scaled(1.25), "hatch_lid": hatch_lid(),
              "mudpick": mudpick(), "fishing_line": fishing_line(), "repair_mallet": mallet(p.WOOD), "arrow": arrow()}
    for kind in (cutlass, knife, boathook, bow, rattle):
        meshes[f"deckhand_{kind.__name__}"] = kind(DECKHAND)
        meshes[f"pilot_{kind.__name__}"] = kind(PILOT).scaled(1.08)
    for name, mesh in meshes.items():
        yield f"models/weapons/{name}.glb", Model(mesh)
