"""Skeletons, and the models that are built on them."""

from dataclasses import dataclass, field

import numpy as np

from . import gltf
from .mesh import Mesh, other_side


@dataclass(frozen=True)
class Joint:
    """A bone or a socket. `position` is in model space; only sockets are turned at rest."""

    parent: str
    position: np.ndarray
    euler: tuple = (0, 0, 0)
    is_socket: bool = False


class Rig:
    """Named joints under one bone called "Root", parents before children."""

    def __init__(self):
        self.joints = {"Root": Joint(None, np.zeros(3))}

    def bone(self, name, parent, position):
        self.joints[name] = Joint(parent, np.array(position, float))

    def bone_pair(self, name, parent, position):
        """Adds a bone whose name starts with "Right", and its mirror image."""
        self.bone(name, parent, position)
        self.bone(other_side(name), other_side(parent), np.multiply(position, (-1, 1, 1)))

    def socket(self, name, parent, position, euler=(0, 0, 0)):
        """Adds a place where the game attaches things."""
        self.joints[name] = Joint(parent, np.array(position, float), euler, is_socket=True)

    def bones(self):
        return [name for name, joint in self.joints.items() if not joint.is_socket]

    def position(self, name):
        return self.joints[name].position

    def offset(self, name):
        """Where a joint rests relative to its parent."""
        joint = self.joints[name]
        return joint.position - self.position(joint.parent) if joint.parent else joint.position


@dataclass
class Model:
    """What becomes one .glb file. `glow` is a second mesh that shines by itself, in one colour."""

    mesh: Mesh
    rig: Rig = None
    clips: list = field(default_factory=list)
    glow: Mesh = None

    def encode(self):
        return gltf.encode(self)
