"""Attacks, tool work and spells. Blows land, and shots and spells leave, at `IMPACT` of the clip."""

from kit.maths import vec, wave

from . import gaits
from .motions import SQUAT, STAND, breathing
from .pose import cycle, keyed

IMPACT = 0.5

GUARD = STAND.but(hips=(0, -0.06, 0), pelvis=(3, 12, 0), torso=(5, 0, 0), left_foot=(-0.16, 0.09, 0.13),
                  right_foot=(0.17, 0.09, -0.13), right_sole=(0, 28, 0), left_hand=(-0.06, -0.26, 0.2),
                  right_hand=(0.1, -0.28, 0.2), left_aim=(-0.1, 0.6, 0.8), right_aim=(0.15, 0.7, 0.7))
COILED = GUARD.but(hips=(0.02, -0.06, -0.07), pelvis=(-3, 22, 0), torso=(-10, 30, 0), head=(-3, 8, 0))
LUNGING = GUARD.but(hips=(-0.01, -0.13, 0.1), pelvis=(10, -10, 0), torso=(14, -24, 0), head=(6, -4, 0),
                    right_foot=(0.17, 0.12, -0.13), right_sole=(22, 14, 0), left_hand=(-0.16, -0.27, -0.06))

_POLE_ARMS = dict(two_handed=1.0, second_grip=(0, 0.3, 0), right_hand=(-0.08, -0.33, 0.22),
                  right_aim=(-0.62, 0.6, 0.45))
_GUN_ARMS = dict(two_handed=1.0, second_grip=(0, 0, 0.16), right_hand=(-0.1, -0.13, 0.27), right_aim=(0, 1, 0),
                 right_elbow=(0.2, -1, 0), left_elbow=(-0.4, -1, 0))
# Between shots the bow stands upright in the left fist, clear of the arm and the leg. Held out as a blade is, its
# limbs lie flat and the steel tip of the near one reads as a knife.
_BOW_CARRY = dict(left_hand=(-0.13, -0.38, 0.1), left_aim=(-0.1, 1, 0.25), left_elbow=(-1, -0.4, -0.6))
POLE_GUARD = GUARD.but(**_POLE_ARMS)
AIMING = GUARD.but(torso=(3, 22, 0), **_GUN_ARMS)


def _strike(name, seconds, rest, wind_up, impact, follow_through):
    """Slow anticipation, a fast blow, a held finish and an easy return."""
    shares = {0: rest, 0.3: wind_up, 0.37: wind_up, IMPACT: impact, 0.6: follow_through, 0.7: follow_through, 1: rest}
    return keyed(name, {share * seconds: pose for share, pose in shares.items()})


def _one_handed():
    cut = (COILED.but(right_hand=(0.2, 0.27, -0.06), right_aim=(0.3, 0.6, -0.7), right_elbow=(1, -0.4, 0.3)),
           LUNGING.but(right_hand=(-0.05, -0.03, 0.43), right_aim=(0, 0.4, 0.9), right_elbow=(0.6, -1, 0)),
           LUNGING.but(torso=(22, -40, 0), right_hand=(-0.25, -0.28, 0.22), right_aim=(-0.75, -0.35, 0.55)))
    backhand = (GUARD.but(pelvis=(3, -10, 0), torso=(4, -42, 0), right_hand=(-0.32, -0.04, 0.16),
                          right_aim=(-0.85, 0.35, -0.35), right_elbow=(1, -0.3, 0.5), left_hand=(-0.14, -0.3, -0.06)),
                LUNGING.but(torso=(10, 0, 0), right_hand=(-0.02, -0.08, 0.43), right_aim=(-0.3, 0.1, 0.95),
                            right_elbow=(1, -0.3, 0)),
                LUNGING.but(pelvis=(8, 16, 0), torso=(6, 30, 0), right_hand=(0.4, -0.06, 0.14),
                            right_aim=(0.85, 0.15, 0.5), right_elbow=(0.3, -0.3, -1)))
    stab = LUNGING.but(torso=(14, -36, 0), right_hand=(-0.1, -0.04, 0.43), right_aim=(-0.05, 0.1, 1))
    thrust = (COILED.but(right_hand=(0.12, -0.2, -0.1), right_aim=(0, 0.15, 1)), stab, stab)
    for number, poses in enumerate((cut, backhand, thrust), 1):
        yield _strike(f"OneHandAttack{number}", 0.7, GUARD, *poses)
    for number, poses in enumerate((cut, thrust), 1):
        yield _strike(f"DualAttackRight{number}", 0.5, GUARD, *poses)
        yield _strike(f"DualAttackLeft{number}", 0.5, GUARD, *(_left_handed(pose) for pose in poses))

    jab = stab.but(right_aim=(0, 0, 0))
    yield _strike("Punch", 0.55, GUARD, COILED.but(right_hand=(0.1, -0.12, 0.06), right_aim=(0, 0, 0)), jab, jab)
    yield _strike("Throw", 0.7, GUARD, cut[0], cut[1].but(right_hand=(0, 0.16, 0.4)), cut[2])
    yield keyed("Charge", {0: GUARD, 0.3: cut[0], 1.0: cut[0].but(torso=(-14, 38, 0))})

    whirl = SQUAT.but(hips=(0, -0.1, 0), pelvis=(4, 0, 0), torso=(4, 0, 0), left_hand=(-0.4, -0.1, 0),
                      right_hand=(0.42, -0.08, 0.08), right_aim=(0.9, 0.05, 0.4), left_aim=(-0.9, 0.05, 0.4))
    yield keyed("SpinAttack", {0: GUARD, 0.2: whirl.but(spin=(0, 50, 0)), 0.65: whirl.but(spin=(0, -375, 0)),
                               0.9: GUARD.but(spin=(0, -360, 0))})


def _left_handed(pose):
    """The mirror image of a blow, from the same footing."""
    return pose.mirrored().but(left_foot=pose.left_foot, right_foot=pose.right_foot, left_sole=pose.left_sole,
                               right_sole=pose.right_sole)


def _two_handed():
    hold = dict(two_handed=1.0, second_grip=(0, -0.15, 0))
    overhead = (COILED.but(torso=(-16, 22, 0), right_hand=(-0.02, 0.2, 0.22), right_aim=(0.3, 0.65, -0.7),
                           right_elbow=(1, -0.6, 0.2), **hold),
                LUNGING.but(torso=(22, 0, 0), right_hand=(-0.2, -0.14, 0.35), right_aim=(0, 0.1, 1), **hold),
                LUNGING.but(hips=(0, -0.18, 0.1), torso=(30, 0, 0), right_hand=(-0.2, -0.26, 0.26),
                            right_aim=(0, -0.3, 0.95), **hold))
    sweep = (COILED.but(torso=(0, 48, 0), right_hand=(0.14, -0.17, 0.16), right_aim=(0.85, 0.3, -0.4), **hold),
             LUNGING.but(torso=(10, 4, 0), right_hand=(-0.18, -0.18, 0.34), right_aim=(0.15, 0.08, 1), **hold),
             LUNGING.but(torso=(10, -44, 0), right_hand=(-0.36, -0.18, 0.12), right_aim=(-0.95, 0.1, 0.2), **hold))
    yield _strike("TwoHandAttack1", 0.95, POLE_GUARD, *overhead)
    yield _strike("TwoHandAttack2", 0.95, POLE_GUARD, *sweep)
    yield _strike("ToolAttack", 0.9, GUARD, *overhead)

    airborne = overhead[0].but(hips=(0, 0.3, 0), left_foot=(-0.15, 0.6, 0.12), right_foot=(0.15, 0.5, -0.2))
    landed = overhead[2].but(hips=(0, -0.28, 0.1))
    yield keyed("SlamAttack", {0: GUARD, 0.13: SQUAT, 0.36: airborne, 0.5: landed, 0.72: landed, 1.0: GUARD})

    waiting = GUARD.but(right_hand=(-0.14, -0.24, 0.28), right_aim=(0, 0.55, 0.85), **hold)
    yield keyed("FishingCast", {0: GUARD, 0.4: overhead[0], 0.7: waiting, 1.1: waiting, 1.4: GUARD})


def _bow():
    nocked = GUARD.but(pelvis=(0, 25, 0), torso=(0, 25, 0), head=(0, 10, 0), left_hand=(0.12, -0.04, 0.38),
                       left_aim=(0.15, 1, 0), left_elbow=(-0.6, -1, 0), right_hand=(-0.16, 0, 0.4),
                       right_aim=(0, 1, 0), right_elbow=(1, 0, -0.3))
    drawn = nocked.but(torso=(-4, 45, 0), left_hand=(0.13, 0.04, 0.42), right_hand=(0.05, 0.05, 0.17))
    loosed = drawn.but(torso=(-8, 50, 0), right_hand=(0.2, 0.08, -0.06))
    yield keyed("BowAttack", {0: GUARD, 0.16: nocked, 0.34: drawn, 0.4: drawn, 0.46: loosed, 0.56: loosed, 0.8: GUARD})
    yield keyed("BowCharge", {0: GUARD, 0.2: nocked, 0.6: drawn, 1.0: drawn})
    yield keyed("BowRelease", {0: drawn, 0.06: loosed, 0.2: loosed, 0.45: GUARD})


def _gun():
    kicked = AIMING.but(torso=(-5, 26, 0), head=(-4, 0, 0), right_hand=(-0.1, -0.08, 0.22), right_aim=(0, 1, -0.3))
    lowered = AIMING.but(head=(20, 0, 0), right_hand=(-0.08, -0.22, 0.25), right_aim=(0.4, 0.8, -0.4))
    at_belt = lowered.but(two_handed=0.0, left_hand=(0, -0.38, 0))
    yield keyed("GunAttack", {0: AIMING, 0.04: kicked, 0.27: AIMING})
    yield keyed("Reload", {0: AIMING, 0.2: lowered, 0.45: at_belt, 0.55: at_belt, 0.8: lowered, 0.95: kicked,
                           1.2: AIMING})


def _stances():
    def carrying(arms, twist, phase, gait=gaits.RUN):
        running = gaits.stride(gait, 0, 0, phase)
        return running.but(torso=running.torso * (1, 0.5, 1) + (0, twist, 0), **arms)

    yield cycle("CombatIdle", 1.4, breathing(GUARD, 1.4))
    yield cycle("TwoHandIdle", 2.0, breathing(POLE_GUARD))
    yield cycle("TwoHandRun", gaits.RUN.seconds, lambda phase: carrying(_POLE_ARMS, 0, phase))
    yield cycle("GunIdle", 2.0, breathing(AIMING, 0.5))
    yield cycle("GunRun", gaits.RUN.seconds, lambda phase: carrying(_GUN_ARMS, 30, phase))
    yield cycle("BowIdle", 2.4, breathing(STAND.but(**_BOW_CARRY)))
    for name, gait in (("Walk", gaits.WALK), ("Run", gaits.RUN), ("Sprint", gaits.SPRINT)):
        yield cycle(f"Bow{name}", gait.seconds, lambda phase, gait=gait: carrying(_BOW_CARRY, 0, phase, gait))
    yield cycle("ShieldIdle", 2.4, breathing(STAND.but(left_hand=(0.02, -0.25, 0.24), left_aim=(0, 1, 0),
                                                        left_elbow=(-1, -0.5, -0.3))))
    at_shoulder = STAND.but(torso=(0, 12, 0), head=(0, 14, 0), right_hand=(0.06, 0.2, -0.08),
                            right_aim=(-0.4, -0.3, -0.85), right_elbow=(0.6, 0, 1))
    yield keyed("Sheathe", {0: STAND, 0.22: at_shoulder, 0.28: at_shoulder, 0.5: STAND})


def _channel(phase):
    stir = vec(0.03 * wave(phase), 0.045 * wave(phase, 0.25), 0)
    return GUARD.but(hips=vec(0, -0.07 + 0.012 * wave(phase), 0), pelvis=(0, 0, 0), head=(10, 0, 0),
                     left_hand=stir + (0.08, -0.13, 0.3), right_hand=(-0.08, -0.13, 0.3) - stir,
                     left_aim=(-0.5, 0.7, 0.5), right_aim=(0.5, 0.7, 0.5))


def _spells():
    gathered = COILED.but(left_hand=(0.26, -0.16, 0.14), right_hand=(0.06, -0.14, 0.12), right_aim=(0.2, 1, 0))
    pushed = LUNGING.but(pelvis=(8, 0, 0), torso=(10, 0, 0), left_hand=(0.1, 0, 0.42), right_hand=(-0.1, 0, 0.42),
                         left_aim=(0, 0.9, 0.4), right_aim=(0, 0.8, 0.6))
    bowed = SQUAT.but(head=(22, 0, 0), left_hand=(0.14, -0.22, 0.22), right_hand=(-0.14, -0.22, 0.22))
    lifted = STAND.but(hips=(0, 0, 0), torso=(-16, 0, 0), head=(-24, 0, 0), left_hand=(-0.24, 0.32, 0.12),
                       right_hand=(0.2, 0.36, 0.12), left_aim=(-0.3, 1, 0), right_aim=(0.2, 1, 0),
                       left_elbow=(-1, -0.6, 0), right_elbow=(1, -0.6, 0))
    yield cycle("CastLoop", 0.9, _channel)
    yield _strike("CastForward", 0.7, GUARD, gathered, pushed, pushed)
    yield _strike("CastUp", 0.9, STAND, bowed, lifted, lifted)


def clips():
    for group in (_stances, _one_handed, _two_handed, _bow, _gun, _spells):
        yield from group()
