"""Walking, running, sprinting and sneaking, in eight directions. At a gait's `speed` the feet do not slide."""

from dataclasses import dataclass
from functools import partial

import numpy as np

from kit.clip import footfall
from kit.maths import rotate, rotation, vec, wave

from .pose import Pose, cycle
from .skeleton import ANKLE_HEIGHT, HIP_WIDTH


@dataclass(frozen=True)
class Gait:
    speed: float  # Metres a second, going forward.
    seconds: float  # For two steps.
    contact: float  # The share of the cycle that each foot is on the ground.
    lift: float
    sink: float  # How far the hips ride below their rest.
    bounce: float  # Negative when the body is highest over the planted foot, as in a walk.
    lean: float
    arm_swing: float  # Degrees each way.
    arm_reach: float  # From shoulder to wrist: a short reach bends the elbow.


WALK = Gait(speed=1.3, seconds=0.8, contact=0.55, lift=0.09, sink=0.04, bounce=-0.02, lean=3, arm_swing=26,
            arm_reach=0.42)
RUN = Gait(speed=4.5, seconds=0.56, contact=0.26, lift=0.27, sink=0.05, bounce=0.035, lean=13, arm_swing=48,
           arm_reach=0.33)
SPRINT = Gait(speed=6.75, seconds=0.46, contact=0.23, lift=0.34, sink=0.07, bounce=0.035, lean=24, arm_swing=64,
              arm_reach=0.32)
SNEAK = Gait(speed=1.5, seconds=0.7, contact=0.55, lift=0.09, sink=0.25, bounce=-0.012, lean=32, arm_swing=16,
             arm_reach=0.33)

# The clip's suffix, the way of travel, and how far the pelvis turns to it.
DIRECTIONS = [
    ("", 0, 0), ("Back", 180, 0), ("Left", -90, -60), ("Right", 90, 60),
    ("ForwardLeft", -45, -35), ("ForwardRight", 45, 35), ("BackLeft", -135, 35), ("BackRight", 135, -35),
]
BACKWARD_SPEED_RATE = 0.75


def stride(gait, heading, facing, phase):
    is_backing = abs(heading) > 90
    pace = BACKWARD_SPEED_RATE if is_backing else 1.0
    half_step = gait.speed * pace * gait.seconds * gait.contact / 2
    way = rotate(rotation((0, heading, 0)), (0, 0, 1))
    across = rotate(rotation((0, facing, 0)), (HIP_WIDTH, 0, 0))
    sign = -1 if is_backing else 1

    def foot(side, shift):
        ahead, lift = footfall(phase + shift, gait.contact)
        trailing = np.clip(-ahead * sign, 0, 1)
        heel = ANKLE_HEIGHT + lift * gait.lift * pace + 0.05 * trailing ** 2
        ankle = across * side + way * ((ahead - 0.15) * half_step)[:, None] + vec(0, heel, 0)
        pitch = 30 * trailing ** 2 + 170 * gait.lift * lift * trailing - 16 * np.clip(ahead * sign, 0, 1) ** 2
        return ankle, vec(pitch, facing + 5 * side, 0)

    left_foot, left_sole = foot(-1, 0.5)
    right_foot, right_sole = foot(1, 0.0)
    swing = wave(phase, -0.21) * sign * pace
    dip = wave(2 * phase, gait.contact - 0.25)
    lean = gait.lean if gait is SNEAK or not is_backing else -0.2 * gait.lean
    return Pose(
        hips=vec(0.012 * wave(phase), -gait.sink - gait.bounce * dip, 0),
        pelvis=vec(0.4 * lean, facing - 9 * swing, 2.5 * wave(phase)),
        torso=vec(0.6 * lean + 1.5 * dip, -0.8 * facing + 0.45 * gait.arm_swing * swing, -2.5 * wave(phase)),
        head=vec(0.2 * lean + 1.5 * wave(2 * phase, gait.contact - 0.1), 0.1 * facing, 0),
        left_foot=left_foot, left_sole=left_sole, right_foot=right_foot, right_sole=right_sole,
        left_hand=_swinging_hand(gait, -1, swing), right_hand=_swinging_hand(gait, 1, -swing),
        left_aim=vec(-0.35, 0.25 + 0.3 * swing, 0.7), right_aim=vec(0.35, 0.25 - 0.3 * swing, 0.7),
    )


def _swinging_hand(gait, side, swing):
    angle = np.radians(gait.arm_swing * swing + 200 * (0.45 - gait.arm_reach))
    return vec(side * (0.07 - 0.04 * swing), -gait.arm_reach * np.cos(angle), gait.arm_reach * np.sin(angle))


def clips():
    for name, gait in (("Walk", WALK), ("Run", RUN), ("Sprint", SPRINT), ("Crouch", SNEAK)):
        for suffix, heading, facing in DIRECTIONS:
            yield cycle(name + suffix, gait.seconds, partial(stride, gait, heading, facing))
