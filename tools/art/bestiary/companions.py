"""Creatures on the players' side."""

from kit import palette as p
from kit.creature import Creature
from kit.shapes import blob, box, cone, hoop, lathe, limb, tube

from .parts import eye, flipper, footed_leg, pointed_leg, swinging_arm


def bilgeling():
    """An inky imp under a bucket, with a flame on its tail."""
    imp = Creature(centre=(0, 0.4, 0), height=0.85, speed=4.5, step_seconds=0.28)
    swinging_arm(imp, (0.24, 0.48, 0.04))
    imp.limb("Tail", "Body", (0, 0.3, -0.2), sway=(8, 25, 0), wind_up=(-20, 0, 0), strike=(30, 0, 0))
    body = blob((0.28, 0.3, 0.26), p.PLUM, 8, 5).moved(y=0.47) + eye(0.085).moved(0.1, 0.55, 0.2).paired()
    body += cone((0.06, 0.42, 0.24), (0.06, 0.33, 0.25), 0.028, p.FOAM, 4).paired()
    bucket = lathe([(0.25, 0), (0.24, 0.05), (0.2, 0.22), (0.19, 0.27)], [p.IRON, p.WOOD, p.IRON]).mottled()
    arm = limb((0.24, 0.48, 0.04), (0.37, 0.27, 0.1), 0.05, 0.075, p.VIOLET, 5)
    leg = footed_leg(imp, "Leg", (0.12, 0.26, 0), (0.15, 0.15, 0.08), (0.13, 0.04, 0), 0.05, p.PLUM,
                     flipper(0.11, p.VIOLET))
    tail = tube([(0, 0.3, -0.2), (0, 0.3, -0.42), (0, 0.55, -0.52)], [0.06, 0.04, 0.02], p.PLUM, 4)
    flame = lathe([(0, 0), (0.08, 0.07), (0, 0.26)], p.FLAME, 5).moved(0, 0.53, -0.52)
    mesh = (body + bucket.turned(-14, 0, 10).moved(y=0.67)).bound("Body") + tail.bound("Tail")
    return imp.model(mesh + (arm.bound("RightArm") + leg).paired(), flame.bound("Tail"))


def dock_otter():
    """An otter in a red kerchief."""
    otter = Creature(centre=(0, 0.27, 0), height=0.44, speed=4.5, step_seconds=0.26)
    otter.limb("Head", "Body", (0, 0.36, 0.26), sway=(4, 10, 5), wind_up=(-25, 0, 0), strike=(20, 0, 0))
    otter.limb("Tail", "Body", (0, 0.27, -0.3), sway=(5, 22, 0), wind_up=(30, 0, 0))
    body = blob((0.17, 0.16, 0.38), p.WOOD, 8, 5).painted(p.SAND, lambda x, y, z: y < -0.07).moved(y=0.28)
    head = blob((0.18, 0.15, 0.16), p.WOOD, 8, 5) + blob((0.11, 0.07, 0.08), p.SAIL, 7, 3).moved(0, -0.05, 0.12)
    head += blob((0.035, 0.025, 0.025), p.INK, 5, 2).moved(0, -0.01, 0.2)
    head += (eye(0.045).moved(0.08, 0.045, 0.115) + blob(0.045, p.LEATHER, 5, 3).moved(0.15, 0.11, -0.03)).paired()
    kerchief = hoop(0.13, 0.04, p.CRIMSON, 8).turned(pitch=50).moved(0, 0.37, 0.27)
    tail = tube([(0, 0.28, -0.3), (0, 0.22, -0.52), (0, 0.27, -0.78)], [0.1, 0.075, 0.01], p.LEATHER)
    mesh = (body + kerchief).bound("Body") + head.moved(0, 0.48, 0.37).bound("Head") + tail.bound("Tail")
    for name, z in (("Front", 0.18), ("Hind", -0.2)):
        mesh += footed_leg(otter, name, (0.11, 0.23, z), (0.13, 0.13, z - 0.08), (0.12, 0.03, z), 0.05, p.WOOD,
                           flipper(0.08, p.LEATHER)).paired()
    return otter.model(mesh)


def stiltcrab():
    """A blue crab on very long legs, saddled."""
    crab = Creature(centre=(0, 1.3, 0), height=1.62, speed=8.5, step_seconds=0.34)
    crab.limb("RightEye", "Body", (0.18, 1.4, 0.5), sway=(6, 0, 8))
    shell = lathe([(0.2, 1.05), (0.5, 1.15), (0.58, 1.3), (0.42, 1.48), (0, 1.56)], [p.SAIL, p.SAIL, p.SEA, p.SEA], 10,
                  1.25).mottled()
    saddle = box((0.5, 0.12, 0.62), p.CRIMSON, 0.04).moved(y=1.55) + box((0.44, 0.3, 0.1), p.BRASS, 0.04).moved(0, 1.68, -0.32)
    stalk = limb((0.18, 1.38, 0.5), (0.23, 1.66, 0.66), 0.04, 0.03, p.SEA, 5) + eye(0.1).moved(0.23, 1.73, 0.68)
    claw = tube([(0.35, 1.2, 0.5), (0.5, 1.05, 0.8), (0.38, 1.1, 1.05), (0.22, 1.15, 1.22)], [0.06, 0.08, 0.15, 0],
                [p.SEA, p.FLAME, p.FLAME])
    side = stalk.bound("RightEye") + claw.bound("Body")
    for name, z in (("Front", 0.35), ("Middle", 0), ("Hind", -0.35)):
        side += pointed_leg(crab, name, (0.45, 1.25, z), (1.05, 1.6, z * 2), (1.1, 0, z * 2.6), 0.075, p.SEA, p.FLAME)
    return crab.model((shell + saddle).bound("Body") + side.paired())
