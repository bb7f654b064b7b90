"""A person's pose as a puppeteer would set it: where the hips, hands and feet are. Knees and elbows follow."""

from dataclasses import dataclass, fields, replace

import numpy as np

from kit.clip import Clip, frame_times, tween
from kit.maths import from_to, length, lerp, normalized, rotate, rotation

from .skeleton import ANKLE_HEIGHT, RIG

_EULER_FIELDS = {"pelvis", "torso", "head", "left_sole", "right_sole", "spin"}


@dataclass(frozen=True)
class Pose:
    """Lengths are metres along the model's axes, and turns are (pitch, yaw, roll). The default stands at ease."""

    hips: tuple = (0, -0.015, 0)  # From their place at rest.
    pelvis: tuple = (0, 0, 0)
    torso: tuple = (0, 0, 0)  # On top of the pelvis, spread along the spine.
    head: tuple = (0, 0, 0)  # In model space, so the gaze holds while the body twists.
    spin: tuple = (0, 0, 0)  # Turns the finished pose about the hips.

    left_foot: tuple = (-0.135, ANKLE_HEIGHT, 0.02)  # The ankle, from the model's origin.
    right_foot: tuple = (0.135, ANKLE_HEIGHT, -0.02)
    left_sole: tuple = (0, -10, 0)
    right_sole: tuple = (0, 10, 0)
    left_knee: tuple = (-0.15, 0.3, 1)  # The way it points, turning with the pelvis.
    right_knee: tuple = (0.15, 0.3, 1)

    left_hand: tuple = (-0.09, -0.41, 0.07)  # The wrist, from its shoulder.
    right_hand: tuple = (0.09, -0.41, 0.07)
    left_aim: tuple = (-0.25, 0, 0.7)  # The way a held blade points; zero leaves the wrist straight.
    right_aim: tuple = (0.25, 0, 0.7)
    left_elbow: tuple = (-0.5, -0.4, -1)  # The way it points, turning with the chest.
    right_elbow: tuple = (0.5, -0.4, -1)
    two_handed: float = 0.0  # At 1 the left hand holds what the right one holds...
    second_grip: tuple = (0, 0.22, 0)  # ...at this point of it.

    def but(self, **changes):
        return replace(self, **changes)

    def mirrored(self):
        """The same pose with left and right exchanged."""
        changes = {}
        for name in (item.name for item in fields(self) if item.name != "two_handed"):
            twin = name.replace("left", "right") if "left" in name else name.replace("right", "left")
            changes[twin] = np.multiply(getattr(self, name), (1, -1, -1) if name in _EULER_FIELDS else (-1, 1, 1))
        return self.but(**changes)


def keyed(name, keys):
    """A clip through `{seconds: pose}`."""
    seconds = max(keys)
    return _solve(Clip(name, RIG, seconds), tween(keys, frame_times(seconds)))


def cycle(name, seconds, pose_at):
    """A looping clip from a function that gives the pose for an array of phases in 0..1."""
    clip = Clip(name, RIG, seconds, loops=True)
    return _solve(clip, pose_at(clip.phase))


def _solve(clip, pose):
    clip.shift("Hips", pose.hips)
    clip.turn("Hips", pose.pelvis)
    for bone in ("Spine", "Chest", "UpperChest"):
        clip.turn(bone, np.divide(pose.torso, 3))
    clip.orient("Head", rotation(pose.head))

    _place_leg(clip, "Left", pose.left_foot, pose.left_sole, pose.left_knee)
    _place_leg(clip, "Right", pose.right_foot, pose.right_sole, pose.right_knee)
    _place_arms(clip, pose)
    clip.set_rotation("Hips", rotation(pose.spin) @ clip.rotations["Hips"])
    return clip


def _place_leg(clip, side, ankle, sole, knee):
    pelvis, _ = clip.placement("Hips")
    clip.reach(f"{side}Foot", np.asarray(ankle), rotate(pelvis, knee), rest_pole=(0, 0, 1))
    clip.orient(f"{side}Foot", rotation(sole))


def _place_arms(clip, pose):
    _, right_shoulder = clip.placement("RightUpperArm")
    _place_arm(clip, "Right", right_shoulder + pose.right_hand, pose.right_aim, pose.right_elbow)

    _, left_shoulder = clip.placement("LeftUpperArm")
    held, grip = clip.placement("RightHandSocket")
    grip = grip + rotate(held, pose.second_grip)
    wrist_at_grip = grip - normalized(grip - left_shoulder) * length(RIG.offset("LeftHandSocket"))
    share = np.asarray(pose.two_handed)[..., None]
    wrist = lerp(left_shoulder + pose.left_hand, wrist_at_grip, share)
    _place_arm(clip, "Left", wrist, lerp(np.asarray(pose.left_aim), held[..., 1], share), pose.left_elbow)


def _place_arm(clip, side, wrist, aim, elbow):
    chest, _ = clip.placement("UpperChest")
    clip.reach(f"{side}Hand", wrist, rotate(chest, elbow), rest_pole=(0, 0, -1))
    forearm, _ = clip.placement(f"{side}LowerArm")
    straight = forearm[..., 2]
    aim = np.asarray(aim, float)
    blade = normalized(aim + straight * np.clip(1 - 1.5 * length(aim), 0, 1))
    clip.orient(f"{side}Hand", from_to(straight, blade) @ forearm)
