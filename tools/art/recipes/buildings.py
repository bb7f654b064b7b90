"""What players build. Decks and walls fit a grid of four metres."""

from kit import palette as p
from kit.rig import Model
from kit.shapes import blob, cone, hoop, lathe, limb
from kit.woodwork import block, chest, planks

from .weapons import mallet


def _posts():
    return block((0.24, 2.6, 0.26), p.LEATHER, x=1.88).paired() + block((4, 0.18, 0.24), p.LEATHER, y=2.4)


def deck():
    return Model(planks((4, 0.12, 4), 9, p.ROPE).moved(y=0.18) + block((3.9, 0.5, 3.9), p.LEATHER, y=-0.3))


def plank_wall():
    return Model(planks((4, 2.5, 0.14), 8, axis=1) + _posts())


def cabin_door_frame():
    side = planks((1.3, 2.5, 0.14), 8, axis=1).moved(x=1.35) + block((0.12, 2.2, 0.22), p.SAIL, x=0.76)
    return Model(side.paired() + block((1.64, 0.25, 0.22), p.SAIL, y=2.2) + _posts())


def cabin_door():
    porthole = hoop(0.2, 0.07, p.BRASS).turned(pitch=90) + blob((0.2, 0.2, 0.06), p.LAGOON, 8, 3)
    handle = blob((0.06, 0.06, 0.13), p.BRASS, 6, 3).moved(1.2, 1.0, 0)
    return Model(planks((1.4, 2.2, 0.08), 5, p.TEAL).moved(x=0.7) + porthole.moved(0.7, 1.55, 0) + handle)


def sea_locker():
    return Model(chest(p.NAVY, p.STEEL).scaled(1.2))


def driftfire():
    stones = blob((0.2, 0.14, 0.16), p.ROCK, 5, 3, roughness=0.15).moved(0, 0.07, 0.58).ringed(9).mottled(0.12)
    logs = limb((0, 0.05, 0.42), (0.05, 0.42, 0.04), 0.07, 0.05, p.LEATHER, 5).ringed(5)
    flames = lathe([(0.2, 0.1), (0.24, 0.3), (0, 0.85)], p.FLAME, 5) + cone((0, 0.15, 0.16), (0, 0.55, 0.26), 0.1, p.FLAME).ringed(3)
    return Model(stones + logs, glow=flames)


def riggers_bench():
    legs = (block((0.14, 0.8, 0.14), p.LEATHER, 0.85, 0, 0.32) + block((0.14, 1.6, 0.14), p.LEATHER, 0.85, 0, -0.38)).paired()
    top = planks((2, 0.1, 0.9), 3, p.ROPE, axis=2).moved(y=0.8) + block((1.8, 0.4, 0.06), p.WOOD, 0, 1.15, -0.38)
    coil = hoop(0.2, 0.06, p.SAIL).moved(-0.5, 0.96, 0)
    tools = mallet(p.IRON).turned(90, 60, 90).moved(0.1, 0.97, 0) + block((0.22, 0.24, 0.3), p.IRON, 0.78, 0.9, 0.25, 0.04)
    return Model(legs + top + coil + coil.moved(y=0.1) + tools)


def build():
    for building in (deck, plank_wall, cabin_door_frame, cabin_door, sea_locker, driftfire, riggers_bench):
        yield f"models/buildings/{building.__name__}.glb", building()
