"""Things that stand on the ground, with their feet at the origin."""

from kit import palette as p
from kit.mesh import join
from kit.rig import Model
from kit.shapes import blob, cone, tube


def boulder():
    big = blob((1.0, 0.85, 0.9), p.ROCK, 7, 4, roughness=0.16, seed=3).moved(y=0.45)
    small = blob((0.5, 0.4, 0.45), p.ROCK, 6, 3, roughness=0.18, seed=5).moved(0.85, 0.15, 0.4)
    return (big + small).painted(p.MOSS, lambda x, y, z: y > 1.08).mottled().shaded(0.3)


def coral_tree():
    bough = tube([(0, 0.7, 0), (0, 1.2, 0.55), (0, 1.9, 0.8), (0, 2.4, 0.75)], [0.2, 0.16, 0.13, 0.09],
                 [p.CORAL, p.CORAL, p.BLUSH], 5)
    twig = tube([(0, 1.3, 0.6), (0.35, 1.5, 1.0), (0.45, 1.9, 1.2)], [0.12, 0.1, 0.07], [p.CORAL, p.BLUSH], 5)
    stem = tube([(0, -0.2, 0), (0, 0.8, 0), (0.1, 1.9, 0), (0, 2.9, 0.1)], [0.38, 0.24, 0.17, 0.1],
                [p.CORAL, p.CORAL, p.BLUSH])
    boughs = join((bough + twig).scaled(scale).turned(yaw=yaw) for yaw, scale in ((0, 1), (125, 0.8), (235, 1.1)))
    return (stem + boughs).mottled().shaded(0.3)


def wrack():
    frond = tube([(0, -0.05, 0.04), (0, 0.3, 0.1), (0, 0.55, 0.24), (0, 0.6, 0.48)], [0.03, 0.075, 0.06, 0],
                 [p.KELP, p.KELP, p.MOSS], 3)
    return (frond.ringed(4) + frond.scaled(0.6, 1.4, 0.5).ringed(2, start=45)).shaded()


def pebbles():
    stones = [(0.13, p.ROCK, 0, 0), (0.08, p.SILT, 0.3, 0.14), (0.06, p.FOAM, -0.12, 0.32)]
    return join(blob((size, size * 0.6, size), color, 5, 3, roughness=0.15, seed=seed).moved(x, 0.015, z)
                for seed, (size, color, x, z) in enumerate(stones))


def starfish():
    return cone((0, 0.02, 0), (0, 0.01, 0.22), 0.06, p.CORAL, 4).ringed(5)


def build():
    for prop in (boulder, coral_tree, wrack, pebbles, starfish):
        yield f"models/props/{prop.__name__}.glb", Model(prop())
