"""Monsters, pets and mounts."""

from kit import palette as p
from kit.creature import Creature
from kit.mesh import join
from kit.shapes import blob, cone, lathe, limb, tube


def eye(radius):
    """A round eye with a glint, looking forward."""
    pupil = blob((0.55, 0.62, 0.3), p.INK, 8, 3).moved(z=0.78)
    glint = blob(0.17, p.WHITE, 5, 2).moved(0.2, 0.25, 1.0)
    return (blob(1, p.FOAM, 8, 5) + pupil + glint).smoothed().scaled(radius)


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


def _snipper_leg(crab, name, z):
    hip, knee, foot = (0.34, 0.3, z), (0.62, 0.44, z * 1.5 - 0.04), (0.72, 0, z * 1.8 - 0.06)
    crab.leg_pair(name, hip, knee, foot)
    thigh = limb(hip, knee, 0.05, 0.058, p.CORAL, 5).bound(f"Right{name}Upper")
    return thigh + tube([knee, foot], [0.058, 0.012], p.CRIMSON, 5).bound(f"Right{name}Lower")


def wrack_snipper():
    """A cross crab under a wig of seaweed."""
    crab = Creature(centre=(0, 0.38, 0), height=0.65, step_seconds=0.36)
    crab.limb("RightEye", "Body", (0.13, 0.55, 0.22), sway=(5, 0, 8), wind_up=(-12, 0, 0), strike=(20, 0, 0),
              limp=(50, 0, -40))
    stalk = limb((0.13, 0.52, 0.22), (0.15, 0.7, 0.27), 0.035, 0.028, p.CORAL, 5) + eye(0.085).moved(0.15, 0.76, 0.28)
    brow = limb((0.07, 0.81, 0.34), (0.22, 0.86, 0.31), 0.024, 0.02, p.CRIMSON, 4)
    side = (stalk + brow).bound("RightEye") + _snipper_claw(crab)
    side += join(_snipper_leg(crab, name, z) for name, z in (("Front", 0.12), ("Middle", -0.04), ("Hind", -0.2)))
    return crab.model(_snipper_shell().bound("Body") + side.paired())


def build():
    yield "models/creatures/wrack_snipper.glb", wrack_snipper()
