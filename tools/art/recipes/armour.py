"""The Oilcloth set. The coat and the boots bend with their wearer; the hat goes on the head's socket."""

from humanoid.body import BODIES, skirt, trunk
from humanoid.skeleton import HIP_WIDTH, RIG
from kit import palette as p
from kit.rig import Model
from kit.shapes import box, lathe


def coat():
    """Cut wide enough to cover either body and the class's own clothes."""
    body = BODIES["broad"]
    sleeve = lathe([(0.1, 0.93), (0.102, 0.97), (0.105, 1.15), (0.07, 1.235), (0, 1.25)],
                   [p.LEATHER, p.OILCLOTH, p.OILCLOTH, p.OILCLOTH], 7)
    sleeves = sleeve.moved(x=RIG.position("RightUpperArm")[0]).bound("RightUpperArm").paired()
    tails = skirt(body, p.OILCLOTH, p.LEATHER, flare=0.1).scaled(1.06, 1, 1.06)
    return trunk(body, [(1.235, p.OILCLOTH)], padding=0.03) + sleeves + tails


def boots():
    leg = lathe([(0.088, 0.08), (0.092, 0.15), (0.115, 0.3), (0.128, 0.37)], [p.OILCLOTH, p.OILCLOTH, p.LEATHER], 7)
    foot = box((0.18, 0.15, 0.3), p.OILCLOTH, 0.04).moved(0, 0.08, 0.045)
    return (leg.bound("RightLowerLeg") + foot.bound("RightFoot")).moved(x=HIP_WIDTH).paired()


def hat():
    crown = lathe([(0.42, 0.07), (0.3, 0.15), (0.295, 0.2), (0.25, 0.33), (0.1, 0.39)],
                  [p.OILCLOTH, p.LEATHER, p.OILCLOTH, p.OILCLOTH], 12)
    return crown.turned(pitch=-14)


def build():
    yield "models/armour/oilcloth_coat.glb", Model(coat(), RIG)
    yield "models/armour/oilcloth_boots.glb", Model(boots(), RIG)
    yield "models/armour/oilcloth_hat.glb", Model(hat())
