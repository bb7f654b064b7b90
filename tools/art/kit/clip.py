"""The clip builder: poses a rig for all the frames of a clip at once."""

from dataclasses import fields, replace

import numpy as np

from .maths import dot, frame, inverse, length, normalized, rotate, rotation, spline

FRAMES_PER_SECOND = 30


def frame_times(seconds):
    return np.linspace(0, seconds, round(seconds * FRAMES_PER_SECOND) + 1)


def tween(keys, times):
    """Blends `{seconds: pose}` into one pose whose fields hold a value for each of `times`. Poses are dataclasses."""
    poses = list(keys.values())
    curves = {item.name: spline(list(keys), [getattr(pose, item.name) for pose in poses], times)
              for item in fields(poses[0])}
    return replace(poses[0], **curves)


class Clip:
    """Local rotations, positions and scales of bones. Every argument is one value, or one for each frame."""

    def __init__(self, name, rig, seconds, loops=False):
        self.name = name
        self.loops = loops
        self.rig = rig
        self.times = frame_times(seconds)
        self.phase = self.times / seconds
        self.rotations = {}
        self.positions = {}
        self.scales = {}

    def turn(self, bone, euler):
        self.set_rotation(bone, rotation(euler))

    def shift(self, bone, offset):
        self.positions[bone] = self._each_frame(self.rig.offset(bone) + offset, 3)

    def stretch(self, bone, scale):
        """Squashes or swells a bone. `reach` takes no account of it."""
        self.scales[bone] = self._each_frame(scale, 3)

    def set_rotation(self, bone, local_rotation):
        self.rotations[bone] = self._each_frame(local_rotation, 3, 3)

    def orient(self, bone, model_rotation):
        """Turns a bone in model space, however its parent is turned."""
        parent_rotation, _ = self.placement(self.rig.joints[bone].parent)
        self.set_rotation(bone, inverse(parent_rotation) @ model_rotation)

    def placement(self, bone):
        """A joint's rotation and position in model space, as posed so far."""
        joint = self.rig.joints[bone]
        local_rotation = self.rotations[bone] if bone in self.rotations else rotation(joint.euler)
        local_position = self.positions.get(bone, self.rig.offset(bone))
        if joint.parent is None:
            return self._each_frame(local_rotation, 3, 3), self._each_frame(local_position, 3)
        parent_rotation, parent_position = self.placement(joint.parent)
        return parent_rotation @ local_rotation, parent_position + rotate(parent_rotation, local_position)

    def reach(self, end, target, pole, rest_pole):
        """Bends the two bones above `end` so that it comes to `target`, or as near as it can.

        The middle joint points to `pole`; `rest_pole` is the way that it points in the rig at rest.
        """
        lower = self.rig.joints[end].parent
        upper = self.rig.joints[lower].parent
        upper_rest, lower_rest = self.rig.offset(lower), self.rig.offset(end)
        upper_length, lower_length = length(upper_rest), length(lower_rest)
        _, start = self.placement(upper)

        direction = normalized(target - start)
        shortest = abs(upper_length - lower_length) + 0.02
        distance = np.clip(length(target - start), shortest, (upper_length + lower_length) * 0.998)
        along = (distance ** 2 + upper_length ** 2 - lower_length ** 2) / (2 * distance)
        outward = normalized(pole - direction * dot(pole, direction))
        middle = direction * along + outward * np.sqrt(np.maximum(upper_length ** 2 - along ** 2, 0))

        hinge = np.cross(direction, outward)
        rest_hinge = np.cross(upper_rest + lower_rest, rest_pole)
        self.orient(upper, frame(middle, hinge) @ inverse(frame(upper_rest, rest_hinge)))
        self.orient(lower, frame(direction * distance - middle, hinge) @ inverse(frame(lower_rest, rest_hinge)))

    def _each_frame(self, value, *shape):
        return np.broadcast_to(np.asarray(value, float), (len(self.times), *shape))


def footfall(phase, contact_share):
    """One foot's cycle as (ahead, lift): from 1 to -1 at an even pace on the ground, then back in an arc of 0..1."""
    phase = phase % 1
    swing = np.clip((phase - contact_share) / (1 - contact_share), 0, 1)
    ahead = np.where(phase < contact_share, 1 - 2 * phase / contact_share, -np.cos(np.pi * swing))
    # The foot trails on after leaving the ground and reaches out before landing, so it never stops dead.
    follow_through = 0.5 * (1 - contact_share) ** 2 * np.sin(2 * np.pi * swing)
    return ahead - follow_through, np.sin(np.pi * swing ** 0.8)
