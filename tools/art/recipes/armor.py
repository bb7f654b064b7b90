"""Armour that bends with its wearer: garments on the shared rig."""

from humanoid.body import BODIES, skirt, trunk
from humanoid.skeleton import RIG
from kit import palette as p
from kit.rig import Model


def build():
    body = BODIES["broad"]
    coat = trunk(body, [(1.235, p.OILCLOTH)], padding=0.03) + skirt(body, p.OILCLOTH, p.LEATHER, flare=0.1)
    yield "models/armor/oilskin_coat.glb", Model(coat, RIG)
