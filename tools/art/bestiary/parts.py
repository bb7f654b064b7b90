"""Body parts that many creatures share. A part that moves adds its bones to the creature that it is given."""

from kit import palette as p
from kit.shapes import blob, limb, tube


def eye(radius):
    """A round eye with a glint, looking forward."""
    pupil = blob((0.55, 0.62, 0.3), p.INK, 8, 3).moved(z=0.78)
    glint = blob(0.17, p.WHITE, 5, 2).moved(0.2, 0.25, 1.0)
    return (blob(1, p.FOAM, 8, 5) + pupil + glint).smoothed().scaled(radius)


def pointed_leg(creature, name, hip, knee, foot, radius, color, tip_color):
    """The right one of a pair of crab's legs."""
    creature.leg_pair(name, hip, knee, foot)
    thigh = limb(hip, knee, radius * 0.86, radius, color, 5).bound(f"Right{name}Upper")
    return thigh + tube([knee, foot], [radius, radius * 0.2], tip_color, 5).bound(f"Right{name}Lower")


def footed_leg(creature, name, hip, knee, ankle, radius, color, foot):
    """The right one of a pair of legs that end in `foot`, which is modelled on the ground under the ankle."""
    creature.leg_pair(name, hip, knee, ankle)
    thigh = limb(hip, knee, radius, radius * 0.9, color, 5).bound(f"Right{name}Upper")
    shin = limb(knee, ankle, radius * 0.9, radius * 0.75, color, 5).bound(f"Right{name}Lower")
    return thigh + shin + foot.moved(ankle[0], 0, ankle[2]).bound(f"Right{name}Foot")


def flipper(size, color):
    return blob((size * 0.7, size * 0.25, size), color, 6, 3).moved(0, size * 0.2, size * 0.4)


def swinging_arm(creature, shoulder):
    """Adds "RightArm" and its mirror image, which hang at rest and strike from overhead."""
    creature.limb("RightArm", "Body", shoulder, sway=(10, 0, 0), wind_up=(-150, 0, 12), strike=(-50, 0, -8),
                  limp=(-20, 0, 50))
