"""The machines of the sluice and the weir."""

from kit import palette as p
from kit.creature import Biped, Fixture
from kit.mesh import join
from kit.shapes import blob, box, cone, hoop, lathe, limb, tube
from kit.woodwork import cog

from .parts import footed_leg, swinging_arm


def _iron_leg(machine, hip, radius, color):
    x, y, _ = hip
    boot = box((2.6 * radius, 1.3 * radius, 3.8 * radius), p.TAR, 0.3 * radius).moved(0, 0.65 * radius, 0.5 * radius)
    return footed_leg(machine, "Leg", hip, (x * 1.1, y * 0.58, y * 0.3), (x * 1.1, radius, 0), radius, color, boot)


def sluice_clanker():
    """A rusty boiler in a diver's helmet, with anchor flukes for fists."""
    machine = Biped(centre=(0, 1.0, 0), height=1.5, depth=0.45)
    swinging_arm(machine, (0.6, 1.35, 0))
    rust = p.mix(p.CORAL, p.LEATHER, 0.55)
    boiler = lathe([(0.3, 0.68), (0.5, 0.82), (0.52, 0.92), (0.55, 1.3), (0.53, 1.4), (0.3, 1.55)],
                   [p.IRON, p.BRASS, rust, p.BRASS, p.IRON], 10, 0.85).mottled()
    helmet = blob(0.32, p.BRASS, 8, 5).moved(y=1.72) + hoop(0.17, 0.045, p.TAR, 8).turned(pitch=90).moved(0, 1.72, 0.28)
    flue = tube([(0.2, 1.1, -0.4), (0.25, 1.4, -0.55), (0.25, 2.05, -0.55)], [0.09, 0.09, 0.13], p.TAR)
    arm = blob(0.2, p.IRON, 6, 4).moved(0.62, 1.37, 0) + limb((0.65, 1.3, 0), (0.76, 0.75, 0.1), 0.1, 0.13, rust)
    arm += tube([(0.76, 0.85, -0.25), (0.77, 0.58, -0.1), (0.77, 0.55, 0.25), (0.76, 0.85, 0.48)],
                [0.02, 0.12, 0.12, 0.02], p.STEEL, 4)
    side = arm.bound("RightArm") + _iron_leg(machine, (0.25, 0.75, 0), 0.12, p.IRON)
    grate = join(box((0.06, 0.22, 0.06), p.FLAME).moved(x, 1.1, 0.44) for x in (-0.12, 0, 0.12))
    glow = blob((0.15, 0.15, 0.06), p.FLAME, 8, 3).moved(0, 1.72, 0.29) + grate
    return machine.model((boiler + helmet + flue).bound("Body") + side.paired(), glow.bound("Body"))


def the_ninth_gatewright():
    """A walking sluice gate, green with age, with a great wheel at its back and two mauls."""
    giant = Biped(centre=(0, 1.8, 0), height=2.6, depth=0.8, step_seconds=0.7)
    swinging_arm(giant, (1.2, 2.7, 0))
    giant.limb("Wheel", "Body", (0, 2.9, -0.7), sway=(0, 0, 35), wind_up=(0, 0, 120), strike=(0, 0, -60))
    chest = lathe([(0.55, 1.25), (0.75, 1.5), (0.75, 1.68), (1.15, 2.6), (1.1, 2.8), (0.45, 3.05)],
                  [p.TAR, p.BRASS, p.TEAL, p.BRASS, p.TEAL], 8, 0.62).mottled(0.1)
    bars = join(box((0.09, 0.85, 0.1), p.TAR).moved(x, 2.2, 0.64) for x in (-0.3, -0.1, 0.1, 0.3))
    head = box((0.66, 0.6, 0.62), p.IRON, 0.1).moved(0, 3.25, 0.1)
    head += cone((0, 3.5, 0.25), (0, 3.95, 0.34), 0.09, p.BRASS, 4).ringed(9).moved(z=0.1)
    pauldron = lathe([(0.52, 0), (0.5, 0.14), (0.3, 0.42), (0, 0.5)], [p.BRASS, p.TEAL, p.TEAL]).turned(roll=-25)
    arm = pauldron.moved(1.25, 2.6, 0) + limb((1.3, 2.6, 0), (1.5, 1.5, 0.15), 0.2, 0.24, p.IRON)
    maul = lathe([(0.42, -0.55), (0.42, -0.35), (0.36, -0.35), (0.36, 0.35), (0.42, 0.35), (0.42, 0.55)],
                 [p.BRASS, p.TAR, p.TAR, p.TAR, p.BRASS])
    arm += maul.turned(pitch=90).moved(1.52, 1.15, 0.2)
    side = arm.bound("RightArm") + _iron_leg(giant, (0.45, 1.35, 0), 0.25, p.TEAL)
    wheel = cog(1.15, p.BRASS, teeth=9).turned(pitch=90).moved(0, 2.9, -0.75)
    glow = box((0.74, 0.72, 0.1), p.LAGOON).moved(0, 2.2, 0.58) + box((0.46, 0.11, 0.06), p.LAGOON).moved(0, 3.28, 0.41)
    return giant.model((chest + bars + head).bound("Body") + wheel.bound("Wheel") + side.paired(), glow.bound("Body"))


def weir_windlass():
    """The capstan that holds the weir shut."""
    windlass = Fixture(centre=(0, 0.3, 0), height=3.0)
    windlass.limb("Drum", "Body", (0, 1, 0), sway=(0, 14, 0), wind_up=(0, 60, 0), strike=(0, -40, 0), limp=(12, 90, 0))
    plinth = lathe([(1.8, -0.1), (1.8, 0.25), (1.45, 0.25), (1.4, 0.5)], p.SLATE, 10).mottled()
    drum = lathe([(1.05, 0.5), (0.72, 0.9), (0.66, 1.9), (1.0, 2.05), (1.0, 2.45), (0.4, 2.65)],
                 [p.IRON, p.WOOD, p.BRASS, p.CRIMSON, p.BRASS], 10).mottled()
    rope = join(hoop(0.76, 0.13, p.ROPE).moved(y=height) for height in (1.05, 1.3, 1.55))
    bars = tube([(0, 2.25, 0.9), (0, 2.25, 1.8), (0, 2.25, 2.05)], [0.1, 0.09, 0.13], [p.WOOD, p.BRASS]).ringed(6)
    heart = blob((0.3, 0.45, 0.3), p.LAGOON, 5, 2).moved(y=3.0)
    return windlass.model(plinth.bound("Body") + (drum + rope + bars).bound("Drum"), heart.bound("Drum"))
