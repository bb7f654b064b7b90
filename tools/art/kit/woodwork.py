"""Carpentry and ironwork that props, buildings and machines are put together from."""

import numpy as np

from . import palette as p
from .mesh import join
from .shapes import box, hoop, lathe, tube


def block(size, color, x=0.0, y=0.0, z=0.0, bevel=0.0):
    """A box that stands on (x, y, z)."""
    return box(size, color, bevel).moved(x, y + size[1] / 2, z)


def beam(start, end, radius, color=p.LEATHER):
    return tube([start, end], radius, color, 4)


def planks(size, count, color=p.WOOD, axis=0, seed=0):
    """A standing block, sawn along one axis into boards of slightly different shades."""
    pitch = size[axis] / count
    board = np.array(size, float)
    board[axis] = pitch * 0.94
    shades = np.random.RandomState(seed).uniform(0, 0.2, count)
    return join(box(board, p.darker(color, shade)).moved(*np.eye(3)[axis] * pitch * (index - (count - 1) / 2))
                for index, shade in enumerate(shades)).moved(y=size[1] / 2)


def wheel(radius, color=p.WOOD, spokes=6):
    """Lies flat, about the Y axis."""
    spoke = beam((0, 0, 0), (0, 0, radius), radius * 0.08, color)
    hub = lathe([(radius * 0.2, -radius * 0.15), (radius * 0.2, radius * 0.15)], p.IRON, 6)
    return hoop(radius, radius * 0.13, color, 12) + spoke.ringed(spokes) + hub


def cog(radius, color, teeth=10):
    return wheel(radius, color) + box(radius * np.array([0.22, 0.16, 0.3]), color).moved(z=radius * 1.15).ringed(teeth)


def barrel():
    profile = [(0.34, 0), (0.4, 0.2), (0.41, 0.28), (0.43, 0.5), (0.41, 0.72), (0.4, 0.8), (0.34, 1.0)]
    return lathe(profile, [p.WOOD, p.TAR, p.WOOD, p.WOOD, p.TAR, p.WOOD], 8).mottled()


def crate(size=0.9):
    post = block((0.14, 1.02, 0.14), p.LEATHER, 0.45, 0, 0.45)
    brace = beam((-0.45, 0.05, 0.48), (0.45, 0.95, 0.48), 0.06)
    return (planks((0.96, 1, 0.96), 3, p.ROPE, axis=1) + (post + brace).ringed(4)).scaled(size)


def sack(color=p.SAIL):
    bag = lathe([(0.2, 0), (0.32, 0.14), (0.3, 0.36), (0.09, 0.55), (0.17, 0.68)], color, 7).mottled().shaded()
    return bag + hoop(0.1, 0.03, p.LEATHER, 6).moved(y=0.55)


def chest(wood, metal):
    """A metre wide, with its hasp in front."""
    def lid(radius, half_width, color):
        return lathe([(radius, -half_width), (radius, half_width)], color, 8).turned(roll=90).moved(y=0.45)

    band = (block((0.1, 0.45, 0.68), metal) + lid(0.365, 0.05, metal)).moved(x=0.34)
    hasp = block((0.14, 0.18, 0.06), metal, 0, 0.34, 0.33, bevel=0.02)
    return planks((1, 0.45, 0.64), 3, wood, axis=1) + lid(0.34, 0.49, wood).mottled() + band.paired() + hasp
