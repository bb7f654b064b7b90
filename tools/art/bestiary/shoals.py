"""What was left on the seabed when the tide went out."""

import numpy as np

from kit import palette as p
from kit.creature import Creature, Fixture
from kit.mesh import join
from kit.shapes import blob, cone, hoop, lathe, limb, slab, tube

from .parts import eye, flipper, footed_leg, pointed_leg, swinging_arm


def _snipper_shell():
    shell = lathe([(0.22, 0.2), (0.42, 0.28), (0.48, 0.38), (0.42, 0.52), (0.26, 0.62), (0, 0.65)],
                  [p.SAND, p.SAND, p.CORAL, p.CORAL, p.CORAL], 10, 0.8).mottled()
    spines = join(cone((0.4, 0.42, z), (0.58, 0.52, z * 1.3), 0.06, p.CRIMSON) for z in (-0.16, 0, 0.16))
    frond = tube([(0, 0.6, 0.02), (0, 0.72, 0.08), (0, 0.76, 0.2), (0, 0.64, 0.33)], [0.03, 0.06, 0.06, 0.005],
                 [p.KELP, p.KELP, p.MOSS], 4)
    mouth = tube([(-0.09, 0.37, 0.365), (0, 0.4, 0.375), (0.09, 0.37, 0.365)], 0.014, p.INK, 4)
    return shell + spines.paired() + frond.ringed(5, start=36).moved(z=-0.1) + mouth


def _snipper_claw(crab):
    crab.limb("RightClaw", "Body", (0.34, 0.36, 0.22), sway=(7, 4, 0), wind_up=(-55, 22, 0), strike=(8, -28, 0),
              limp=(15, 35, 0))
    crab.limb("RightPincer", "RightClaw", (0.5, 0.47, 0.62), sway=(-9, 0, 0), wind_up=(-42, 0, 0), strike=(16, 0, 0),
              limp=(-25, 0, 0))
    arm = limb((0.34, 0.36, 0.22), (0.52, 0.37, 0.42), 0.055, 0.065, p.CRIMSON, 5)
    palm = blob((0.13, 0.15, 0.17), p.CORAL, 7, 4).mottled().moved(0.52, 0.41, 0.55)
    jaw = tube([(0.51, 0.35, 0.62), (0.48, 0.33, 0.78), (0.44, 0.4, 0.92)], [0.085, 0.06, 0], [p.CORAL, p.FOAM], 5)
    pincer = tube([(0.5, 0.48, 0.6), (0.48, 0.55, 0.78), (0.44, 0.47, 0.95)], [0.085, 0.07, 0], [p.CORAL, p.FOAM], 5)
    return (arm + palm + jaw).bound("RightClaw") + pincer.bound("RightPincer")


def wrack_snipper():
    """A cross crab under a wig of seaweed."""
    crab = Creature(centre=(0, 0.38, 0), height=0.65, step_seconds=0.36)
    crab.limb("RightEye", "Body", (0.13, 0.55, 0.22), sway=(5, 0, 8), wind_up=(-12, 0, 0), strike=(20, 0, 0),
              limp=(50, 0, -40))
    stalk = limb((0.13, 0.52, 0.22), (0.15, 0.7, 0.27), 0.035, 0.028, p.CORAL, 5) + eye(0.085).moved(0.15, 0.76, 0.28)
    brow = limb((0.07, 0.81, 0.34), (0.22, 0.86, 0.31), 0.024, 0.02, p.CRIMSON, 4)
    side = (stalk + brow).bound("RightEye") + _snipper_claw(crab)
    for name, z in (("Front", 0.12), ("Middle", -0.04), ("Hind", -0.2)):
        side += pointed_leg(crab, name, (0.34, 0.3, z), (0.62, 0.44, z * 1.5 - 0.04), (0.72, 0, z * 1.8 - 0.06), 0.058,
                            p.CORAL, p.CRIMSON)
    return crab.model(_snipper_shell().bound("Body") + side.paired())


def dab_waddler():
    """A spotted flatfish that gets about on two webbed feet."""
    fish = Creature(centre=(0, 0.36, 0), height=0.5, step_seconds=0.3)
    fish.limb("Tail", "Body", (0, 0.36, -0.42), sway=(14, 10, 0), wind_up=(35, 0, 0), strike=(-25, 0, 0))
    body = blob((0.4, 0.14, 0.52), p.SEA, 10, 4).painted(p.FOAM, lambda x, y, z: y < -0.02)
    body += blob((0.54, 0.03, 0.5), p.LAGOON, 14, 2).mottled(0.15).moved(z=-0.04)
    body += join(blob((0.06, 0.03, 0.06), p.FLAME, 5, 2).moved(x, 0.11, z)
                 for x, z in ((0.17, -0.05), (-0.15, -0.16), (0.02, -0.28), (-0.14, 0.06)))
    body += eye(0.1).moved(0.11, 0.18, 0.27) + eye(0.075).moved(-0.09, 0.15, 0.32)
    body += hoop(0.05, 0.028, p.BLUSH, 7).turned(pitch=90).scaled(1.4, 0.8, 1).moved(0, 0, 0.5)
    tail = slab([(0.06, 0), (0.24, -0.34), (0, -0.26), (-0.24, -0.34), (-0.06, 0)], 0.05, p.LAGOON, 0.5)
    leg = footed_leg(fish, "Leg", (0.15, 0.3, 0), (0.17, 0.17, 0.09), (0.16, 0.04, 0), 0.035, p.FLAME,
                     flipper(0.14, p.FLAME))
    return fish.model(body.moved(y=0.36).bound("Body") + tail.turned(pitch=90).moved(0, 0.36, -0.42).bound("Tail")
                      + leg.paired())


def _valve():
    """Half a ribbed shell, hinged at the origin and opening downwards."""
    valve = lathe([(0.47, 0), (0.44, 0.1), (0.3, 0.22), (0, 0.28)], p.FOAM, 18, 0.92).moved(z=0.4)
    ribbed = valve.painted(p.BLUSH, lambda x, y, z: np.floor(np.arctan2(x, z - 0.4) * 9 / np.pi + 0.5) % 2 == 0)
    return ribbed.painted(p.PLUM, lambda x, y, z: y < 0.01)


def cockle_hopper():
    """A cockle that peers out of its shell and bounces on its one foot."""
    cockle = Creature(centre=(0, 0.4, 0), height=0.85, step_seconds=0.45)
    hinge = (0, 0.42, -0.4)
    cockle.limb("Lid", "Body", hinge, sway=(6, 0, 0), wind_up=(-35, 0, 0), strike=(24, 0, 0), limp=(24, 0, 0))
    foot = tube([(0, 0.25, 0), (0, 0.1, -0.08), (0, 0.06, 0.1), (0, 0.06, 0.3)], [0.13, 0.11, 0.09, 0.04], p.FLAME)
    flesh = blob((0.3, 0.13, 0.28), p.CORAL, 8, 4).moved(y=0.44) + eye(0.095).moved(0.12, 0.55, 0.2).paired()
    lower = _valve().turned(roll=180).moved(*hinge)
    return cockle.model((foot + flesh + lower).bound("Body") + _valve().turned(pitch=-26).moved(*hinge).bound("Lid"))


def brine_gargler():
    """A warty green toadfish with its throat full of brine."""
    toad = Creature(centre=(0, 0.65, 0), height=1.2, step_seconds=0.42)
    toad.limb("Throat", "Body", (0, 0.7, 0.1), sway=(7, 0, 0), wind_up=(-22, 0, 0), strike=(20, 0, 0))
    toad.limb("RightFin", "Body", (0.5, 0.7, 0), sway=(0, 22, 0), wind_up=(0, -35, 25), strike=(0, 40, 0))
    body = blob((0.56, 0.48, 0.56), p.MOSS, 10, 6).mottled().painted(p.KELP, lambda x, y, z: y - z > 0.3)
    spine = cone((0, 0.42, 0), (0, 0.72, 0), 0.08, p.PLUM, 4)
    body += join(spine.turned(pitch, 0, roll) for pitch in (-10, -45, -80) for roll in (-40, 0, 40))
    body += hoop(0.15, 0.065, p.VIOLET, 8).turned(pitch=80).scaled(1.3, 0.9, 1).moved(0, 0.08, 0.56)
    body += blob((0.17, 0.12, 0.05), p.INK, 6, 2).moved(0, 0.08, 0.55)
    lid = blob((0.15, 0.08, 0.15), p.KELP, 7, 3).turned(roll=22).moved(y=0.09)
    body += (eye(0.13) + lid).moved(0.26, 0.36, 0.35).paired()
    throat = blob((0.38, 0.27, 0.32), p.OILCLOTH, 8, 4).moved(0, 0.42, 0.3)
    fin = slab([(0, 0.06), (0.34, 0.24), (0.4, 0), (0.3, -0.18), (0, -0.06)], 0.05, p.VIOLET, 0.4).moved(0.5, 0.7, 0)
    leg = footed_leg(toad, "Leg", (0.3, 0.4, -0.1), (0.48, 0.28, 0.12), (0.38, 0.06, -0.05), 0.1, p.KELP,
                     flipper(0.24, p.VIOLET))
    return toad.model(body.moved(y=0.7).bound("Body") + throat.bound("Throat") + (fin.bound("RightFin") + leg).paired())


def silt_nipper():
    """A small mud-brown shrimp, mostly mandibles."""
    shrimp = Creature(centre=(0, 0.22, 0), height=0.42, step_seconds=0.26)
    shrimp.limb("Tail", "Body", (0, 0.25, -0.15), sway=(10, 12, 0), wind_up=(30, 0, 0), strike=(-15, 0, 0))
    shrimp.limb("RightJaw", "Body", (0.11, 0.2, 0.24), sway=(0, 12, 0), wind_up=(0, 45, 0), strike=(0, -25, 0))
    body = blob((0.21, 0.17, 0.28), p.MUD, 8, 4).mottled().moved(0, 0.25, 0.04)
    tail = tube([(0, 0.26, -0.12), (0, 0.32, -0.3), (0, 0.46, -0.42), (0, 0.62, -0.38), (0, 0.7, -0.24)],
                [0.16, 0.14, 0.1, 0.07, 0], [p.SILT, p.MUD, p.SILT, p.VIOLET])
    jaw = tube([(0.11, 0.2, 0.24), (0.2, 0.2, 0.42), (0.06, 0.2, 0.6)], [0.055, 0.05, 0], [p.PLUM, p.VIOLET], 4)
    side = jaw.bound("RightJaw") + eye(0.07).moved(0.09, 0.38, 0.22).bound("Body")
    for name, z in (("Front", 0.1), ("Hind", -0.08)):
        side += pointed_leg(shrimp, name, (0.15, 0.2, z), (0.36, 0.3, z * 1.5), (0.42, 0, z * 2), 0.035, p.MUD, p.PLUM)
    return shrimp.model(body.bound("Body") + tail.bound("Tail") + side.paired())


def thirsting_dravok_stone():
    """A black monolith with a gaping face, and the water that it has drunk shining through the cracks."""
    stone = Fixture(centre=(0, 0.3, 0), height=3.3)
    stone.limb("Halo", "Body", (0, 2.4, 0), sway=(4, 40, 4), wind_up=(0, 90, 0), strike=(0, -60, 0), limp=(30, 0, 20))
    rock = p.mix(p.TAR, p.PLUM, 0.45)
    pillar = lathe([(1.0, -0.4), (1.05, 0.9), (0.95, 2.3), (0.6, 3.0), (0.1, 3.4)], rock, 6, 0.8).mottled(0.18)
    shards = cone((0, -0.2, 0.9), (0, 1.0, 1.5), 0.38, p.SLATE, 4).ringed(5, start=36).mottled(0.12)
    motes = blob((0.16, 0.3, 0.16), p.VIOLET, 4, 2).moved(0, 2.5, 1.4).ringed(5)
    socket = slab([(0.1, 2.0), (0.44, 2.06), (0.46, 2.28)], 0.14, p.LAGOON).moved(z=0.66)
    maw = slab([(0, 0.9), (0.24, 1.2), (0.18, 1.65), (-0.18, 1.65), (-0.24, 1.2)], 0.14, p.LAGOON).moved(z=0.69)
    vein = tube([(0.88, 0.1, 0.1), (0.93, 0.8, 0.3), (0.98, 1.4, -0.05), (0.84, 2.1, 0.2), (0.66, 2.8, 0)],
                [0.1, 0.08, 0.07, 0.06, 0.02], p.LAGOON, 4)
    face = socket.paired() + maw
    glow = face + face.turned(yaw=180) + vein.paired()
    return stone.model((pillar + shards).bound("Body") + motes.bound("Halo"), glow.bound("Body"))


def _dame_shell():
    shell = lathe([(1.55, 1.35), (1.6, 1.5), (1.0, 2.05), (0.45, 2.75), (0.1, 3.15)],
                  [p.FOAM, p.VIOLET, p.PLUM, p.VIOLET], 16).mottled()
    rib = tube([(0, 1.42, 1.7), (0, 2.08, 1.0), (0, 2.8, 0.42)], [0.11, 0.08, 0.04], p.FOAM, 4)
    crown = hoop(0.26, 0.07, p.BRASS, 8).moved(y=2.98) + cone((0, 3, 0.24), (0, 3.42, 0.38), 0.09, p.BRASS, 4).ringed(6)
    return (shell + rib.ringed(10, start=18) + crown).moved(y=0.1).turned(pitch=-11).moved(z=0.2)


def dame_limpet():
    """A grand lady in pearls, who wears her shell as a hat."""
    dame = Creature(centre=(0, 1.0, 0), height=2.0, step_seconds=0.6)
    swinging_arm(dame, (0.95, 1.05, 0.35))
    gown = lathe([(1.45, 0), (1.35, 0.22), (1.05, 0.45), (1.0, 1.0), (0.85, 1.7)],
                 [p.CORAL, p.BLUSH, p.BLUSH, p.BLUSH], 12).smoothed()
    frill = blob((0.34, 0.17, 0.26), p.FOAM, 6, 3).moved(0, 0.12, 1.35).ringed(12)
    pearls = blob(0.1, p.WHITE, 5, 3).moved(0, 0, 1.08).ringed(22).turned(pitch=10).moved(y=0.78)
    lid = blob((0.24, 0.12, 0.23), p.TEAL, 7, 3).turned(roll=14).moved(y=0.13)
    face = (eye(0.21) + lid).moved(0.33, 1.32, 0.82).paired()
    face += hoop(0.1, 0.06, p.CRIMSON, 7).turned(pitch=90).scaled(1.5, 0.8, 1).moved(0, 0.97, 1.0)
    arm = tube([(0.9, 1.05, 0.35), (1.4, 0.9, 0.6), (1.55, 0.55, 0.85)], [0.22, 0.17, 0.15], [p.BLUSH, p.FOAM])
    arm += blob(0.28, p.FOAM, 7, 4).moved(1.56, 0.42, 0.92)
    return dame.model((gown + frill + pearls + face + _dame_shell()).bound("Body") + arm.bound("RightArm").paired())
