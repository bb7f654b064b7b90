"""Everything that a body does apart from striding and fighting."""

import numpy as np

from kit.clip import footfall
from kit.maths import vec, wave

from .pose import Pose, cycle, keyed

STAND = Pose()
SQUAT = STAND.but(hips=(0, -0.2, -0.05), pelvis=(14, 0, 0), torso=(16, 0, 0), head=(8, 0, 0),
                  left_hand=(-0.16, -0.3, 0.16), right_hand=(0.16, -0.3, 0.16),
                  left_aim=(-0.2, 0.3, 0.8), right_aim=(0.2, 0.3, 0.8))
CROUCH = SQUAT.but(hips=(0, -0.28, -0.06), torso=(20, 0, 0), head=(4, 0, 0), left_foot=(-0.16, 0.09, 0.12),
                   right_foot=(0.16, 0.12, -0.16), right_sole=(22, 14, 0))
AIRBORNE = STAND.but(hips=(0, 0, 0), torso=(6, 0, 0), head=(8, 0, 0), left_foot=(-0.14, 0.3, 0.14),
                     right_foot=(0.14, 0.2, -0.14), left_sole=(20, -8, 0), right_sole=(45, 8, 0),
                     left_hand=(-0.36, -0.04, 0.08), right_hand=(0.36, -0.04, 0.08),
                     left_aim=(-0.4, 0.3, 0.8), right_aim=(0.4, 0.3, 0.8))
# Seated poses put the seat at the model's origin.
SEATED = STAND.but(hips=(0, -0.64, 0), pelvis=(-6, 0, 0), torso=(8, 0, 0), left_foot=(-0.13, -0.22, 0.36),
                   right_foot=(0.13, -0.22, 0.36), left_knee=(-0.15, 1, 1), right_knee=(0.15, 1, 1),
                   left_hand=(0.05, -0.3, 0.22), right_hand=(-0.05, -0.3, 0.22),
                   left_aim=(-0.4, 0.4, 0.8), right_aim=(0.4, 0.4, 0.8))
ASTRIDE = SEATED.but(pelvis=(6, 0, 0), left_foot=(-0.38, -0.27, 0.14), right_foot=(0.38, -0.27, 0.14),
                     left_knee=(-0.8, 0.6, 1), right_knee=(0.8, 0.6, 1), left_sole=(10, -25, 0),
                     right_sole=(10, 25, 0), left_hand=(0.13, -0.22, 0.3), right_hand=(-0.13, -0.22, 0.3))
LYING = STAND.but(hips=(0, -0.61, -0.35), pelvis=(-86, 0, 0), torso=(4, 0, 0), head=(-72, 14, 24),
                  left_foot=(-0.22, 0.1, 0.27), right_foot=(0.17, 0.1, 0.17), left_sole=(-60, -35, 0),
                  right_sole=(-40, 30, 0), left_hand=(-0.38, -0.11, -0.14), right_hand=(0.33, -0.11, 0.22),
                  left_aim=(-0.4, 0, -0.9), right_aim=(0.8, 0, -0.5), left_elbow=(-0.5, -1, 0),
                  right_elbow=(1, 0.6, 0))


def breathing(pose, depth=1.0):
    """A loop that keeps a still pose alive."""

    def pose_at(phase):
        breath = depth * wave(phase)
        late = depth * wave(phase, 0.12)
        return pose.but(
            hips=pose.hips + vec(0, -0.008 - 0.008 * breath, 0),
            torso=pose.torso + vec(2 * breath, 0, 0),
            head=pose.head + vec(1.8 * late, 0, 0),
            left_hand=pose.left_hand + vec(0.008 * late, 0.004 * late, 0),
            right_hand=pose.right_hand + vec(-0.008 * late, 0.004 * late, 0),
        )

    return pose_at


def _fall(phase):
    flail = vec(0, 0.05 * wave(phase), 0.06 * wave(phase, 0.25))
    return AIRBORNE.but(left_hand=AIRBORNE.left_hand + flail, right_hand=AIRBORNE.right_hand - flail,
                        left_foot=AIRBORNE.left_foot - flail, right_foot=AIRBORNE.right_foot + flail)


def _tread_water(phase):
    scull = wave(phase)
    return STAND.but(
        hips=vec(0, 0.025 * wave(phase, 0.1), 0), pelvis=(10, 0, 0), head=(-4, 0, 0),
        left_foot=vec(-0.15, 0.24 + 0.09 * scull, -0.08 + 0.12 * wave(phase, 0.25)), left_sole=(50, 0, 0),
        right_foot=vec(0.15, 0.24 - 0.09 * scull, -0.08 - 0.12 * wave(phase, 0.25)), right_sole=(50, 0, 0),
        left_hand=vec(-0.22 - 0.12 * scull, -0.15, 0.22 - 0.1 * scull),
        right_hand=vec(0.22 + 0.12 * scull, -0.15, 0.22 - 0.1 * scull),
    )


def _swim(phase):
    kick = wave(2 * phase)
    spread = 0.1 + 0.2 * wave(phase)
    reach = 0.2 + 0.2 * wave(phase, -0.25)
    return STAND.but(
        hips=vec(0, 0.14 + 0.025 * wave(phase), -0.1), pelvis=(72, 0, 0), torso=vec(-10 - 5 * wave(phase), 0, 0),
        head=vec(8 - 5 * wave(phase), 0, 0),
        left_foot=vec(-0.12, 0.72 + 0.12 * kick, -0.7), left_sole=vec(135 + 18 * kick, 0, 0),
        right_foot=vec(0.12, 0.72 - 0.12 * kick, -0.7), right_sole=vec(135 - 18 * kick, 0, 0),
        left_hand=vec(-spread, -0.13, reach), right_hand=vec(spread, -0.13, reach),
        left_elbow=(-1, -0.6, -0.3), right_elbow=(1, -0.6, -0.3), left_aim=(-0.5, 0, 0.8), right_aim=(0.5, 0, 0.8),
    )


def _climb(phase):
    def rung(shift):
        height, away = footfall(phase + shift, 0.55)
        return vec(0, 0.17 * height, -0.07 * away)

    return STAND.but(
        hips=vec(0.025 * wave(phase), 0, -0.03), pelvis=vec(4, 0, 4 * wave(phase)),
        torso=vec(2, 0, -7 * wave(phase)), head=(-16, 0, 0),
        left_foot=rung(0) + (-0.13, 0.31, 0.17), right_foot=rung(0.5) + (0.13, 0.31, 0.17),
        left_hand=rung(0.5) + (-0.01, 0.1, 0.28), right_hand=rung(0) + (0.01, 0.1, 0.28),
        left_elbow=(-0.7, -1, 0), right_elbow=(0.7, -1, 0), left_aim=(-0.7, 0.7, 0), right_aim=(0.7, 0.7, 0),
    )


def _crawl(phase):
    def paw(shift):
        ahead, lift = footfall(phase + shift, 0.6)
        return vec(0, 0.05 * lift, 0.13 * ahead)

    return STAND.but(
        hips=(0, -0.55, -0.15), pelvis=vec(82, 0, 9 * wave(phase, -0.25)),
        torso=vec(-18, 0, -14 * wave(phase, -0.25)), head=(8, 0, 0),
        left_foot=paw(0) + (-0.2, 0.14, -0.64), right_foot=paw(0.5) + (0.2, 0.14, -0.64),
        left_sole=(115, 0, 0), right_sole=(115, 0, 0), left_knee=(-1, 0, 0.4), right_knee=(1, 0, 0.4),
        left_hand=paw(0.5) + (0.03, -0.27, 0.2), right_hand=paw(0) + (-0.03, -0.27, 0.2),
        left_elbow=(-0.8, -1, 0), right_elbow=(0.8, -1, 0), left_aim=(-0.3, 0.2, 0.9), right_aim=(0.3, 0.2, 0.9),
    )


def _held_at(motion, phase):
    """One moment of a cycle, as a pose."""
    return motion(np.array(phase))


def _jumps():
    stretched = STAND.but(hips=(0, 0.02, 0), torso=(-8, 0, 0), head=(-10, 0, 0), left_foot=(-0.12, 0.36, 0.16),
                          right_foot=(0.12, 0.1, -0.12), right_sole=(55, 0, 0), left_hand=(-0.2, -0.25, -0.22),
                          right_hand=(0.16, 0.14, 0.28), right_aim=(0.4, 0.8, 0.4))
    yield keyed("Jump", {0: SQUAT, 0.14: stretched, 0.5: AIRBORNE})
    yield cycle("Fall", 0.7, _fall)
    yield keyed("Land", {0: STAND.but(left_hand=AIRBORNE.left_hand, right_hand=AIRBORNE.right_hand), 0.07: SQUAT,
                         0.23: STAND})


def _dashes():
    dart = STAND.but(hips=(0, -0.14, 0.05), pelvis=(26, 0, 0), torso=(18, 0, 0), head=(8, 0, 0),
                     left_foot=(-0.12, 0.2, 0.24), right_foot=(0.12, 0.26, -0.46), right_sole=(75, 0, 0),
                     left_hand=(-0.14, -0.14, -0.37), right_hand=(0.14, -0.14, -0.37),
                     left_elbow=(-0.5, 1, -0.6), right_elbow=(0.5, 1, -0.6))
    skid = SQUAT.but(pelvis=(-8, 20, 0), left_foot=(-0.12, 0.09, 0.34), right_foot=(0.16, 0.09, -0.14))
    yield keyed("DashStart", {0: SQUAT, 0.13: dart})
    yield cycle("DashLoop", 0.3, breathing(dart))
    yield keyed("DashEnd", {0: dart, 0.1: skid, 0.3: STAND})


def _mishaps():
    struck = STAND.but(hips=(0, -0.05, -0.07), pelvis=(-5, 0, 0), torso=(-20, 10, 4), head=(-20, 8, 8),
                       left_hand=(-0.2, -0.2, 0.22), right_hand=(0.22, -0.22, 0.18))
    toppling = struck.but(hips=(0, -0.3, -0.26), pelvis=(-38, 0, 0), torso=(14, 0, 0), head=(-10, 0, 8),
                          left_foot=(-0.17, 0.13, 0.12), left_hand=(-0.2, 0.05, 0.32), right_hand=(0.2, 0, 0.32))
    rebound = LYING.but(hips=(0, -0.56, -0.35), torso=(14, 0, 0), head=(-55, 6, 10), left_foot=(-0.2, 0.3, 0.24),
                        right_foot=(0.17, 0.24, 0.2))
    yield keyed("Hurt", {0: STAND, 0.07: struck, 0.2: STAND.but(torso=(7, 0, 0), head=(8, 0, 0)), 0.37: STAND})
    yield keyed("Dead", {0: STAND, 0.13: struck, 0.4: toppling, 0.57: LYING, 0.7: rebound, 0.87: LYING, 1.1: LYING})


def _gestures():
    stoop = CROUCH.but(hips=(0, -0.34, -0.08), pelvis=(36, 0, 0), torso=(34, -18, 0), head=(38, 0, 0),
                       left_foot=STAND.left_foot, right_foot=STAND.right_foot, right_sole=STAND.right_sole,
                       right_hand=(-0.08, -0.4, 0.14), left_hand=(-0.12, -0.2, -0.16))
    pocket = STAND.but(torso=(6, 0, 0), head=(14, 8, 0), right_hand=(-0.06, -0.22, 0.2), right_aim=(0.3, 0.4, 0.8))
    yield keyed("PickUp", {0: STAND, 0.27: stoop, 0.37: stoop, 0.6: pocket, 0.8: STAND})

    raised = STAND.but(torso=(-3, 0, 5), head=(-3, 0, 7), right_hand=(0.16, 0.24, 0.14), right_elbow=(1, -1, 0),
                       right_aim=(0, 0, 0))
    swung = raised.but(right_hand=(0.32, 0.16, 0.14))
    yield keyed("Wave", {0: STAND, 0.25: raised, 0.45: swung, 0.65: raised, 0.85: swung, 1.05: raised, 1.4: STAND})

    leap = AIRBORNE.but(hips=(0, 0.2, 0), torso=(-12, 0, 0), head=(-18, 0, 0), left_foot=(-0.14, 0.42, -0.1),
                        left_hand=(-0.2, 0.36, 0.08), right_hand=(0.2, 0.36, 0.08), right_foot=(0.14, 0.38, -0.14),
                        left_aim=(-0.3, 1, 0), right_aim=(0.3, 1, 0))
    yield keyed("Cheer", {0: STAND, 0.17: SQUAT, 0.43: leap, 0.7: SQUAT, 1.0: STAND})


def clips():
    yield cycle("Idle", 2.4, breathing(STAND))
    yield cycle("CrouchIdle", 2.4, breathing(CROUCH))
    yield cycle("CrawlIdle", 2.4, breathing(_held_at(_crawl, 0.3), 0.5))
    yield cycle("Crawl", 0.8, _crawl)
    yield cycle("CrawlBack", 0.8, lambda phase: _crawl(1 - phase))
    yield cycle("SwimIdle", 1.6, _tread_water)
    yield cycle("Swim", 1.1, _swim)
    yield cycle("ClimbIdle", 2.4, breathing(_held_at(_climb, 0.0), 0.5))
    yield cycle("Climb", 0.7, _climb)
    yield cycle("ClimbDown", 0.7, lambda phase: _climb(1 - phase))
    yield cycle("Sit", 2.4, breathing(SEATED, 0.6))
    yield cycle("Ride", 0.6, breathing(ASTRIDE, 1.6))
    yield from _jumps()
    yield from _dashes()
    yield from _mishaps()
    yield from _gestures()
