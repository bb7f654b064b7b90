"""Vertex-coloured triangles. Every operation gives a new mesh, and `+` joins two."""

from dataclasses import dataclass, field, replace

import numpy as np

from . import palette
from .maths import dot, frame, normalized, rotation, smoothstep


def _no_corners():
    return np.zeros((0, 3))


@dataclass(frozen=True)
class Mesh:
    """Three rows make a triangle. `weights` holds, for each bone that moves the mesh, its share of every row."""

    positions: np.ndarray = field(default_factory=_no_corners)
    normals: np.ndarray = field(default_factory=_no_corners)
    colors: np.ndarray = field(default_factory=_no_corners)
    weights: dict = field(default_factory=dict)

    @staticmethod
    def of_triangles(triangles, colors):
        """A flat-shaded mesh with one colour a triangle. Triangles without area are dropped."""
        normals = np.cross(triangles[:, 1] - triangles[:, 0], triangles[:, 2] - triangles[:, 0])
        kept = dot(normals, normals)[:, 0] > 1e-16
        colors = np.broadcast_to(colors, normals.shape)
        return Mesh(triangles[kept].reshape(-1, 3), normalized(normals[kept]).repeat(3, 0), colors[kept].repeat(3, 0))

    def __len__(self):
        return len(self.positions)

    def __add__(self, other):
        return join([self, other])

    def moved(self, x=0.0, y=0.0, z=0.0):
        return replace(self, positions=self.positions + (x, y, z))

    def turned(self, pitch=0.0, yaw=0.0, roll=0.0):
        return self.transformed(rotation((pitch, yaw, roll)))

    def pointed(self, along, toward=(0.01, 0.02, 1)):
        """Turns the mesh's Y axis to `along`."""
        return self.transformed(frame(along, toward))

    def scaled(self, x, y=None, z=None):
        return self.transformed(np.diag([x, x if y is None else y, x if z is None else z]))

    def transformed(self, matrix):
        normals = normalized(self.normals @ np.linalg.inv(matrix))
        result = replace(self, positions=self.positions @ matrix.T, normals=normals)
        return result._rewound() if np.linalg.det(matrix) < 0 else result

    def mirrored(self):
        """The same thing on the other side of the body, bound to that side's bones."""
        mirror = self.scaled(-1, 1, 1)
        return replace(mirror, weights={other_side(bone): share for bone, share in mirror.weights.items()})

    def paired(self):
        return self + self.mirrored()

    def ringed(self, count, start=0.0):
        """Copies spaced evenly around the Y axis."""
        return join(self.turned(yaw=start + 360 * index / count) for index in range(count))

    def smoothed(self):
        """Shades the mesh as one rounded surface. Best kept for faces, where facets read as wrinkles."""
        _, corner = np.unique(np.round(self.positions, 5) + 0.0, axis=0, return_inverse=True)
        corner = corner.reshape(-1)
        sums = np.zeros((corner.max() + 1, 3))
        np.add.at(sums, corner, self.normals)
        return replace(self, normals=normalized(sums)[corner])

    def painted(self, color, where=None):
        """Recolours the triangles whose centres satisfy `where(x, y, z)`, or all of them."""
        centres = self.positions.reshape(-1, 3, 3).mean(axis=1).repeat(3, 0)
        chosen = np.ones(len(self), bool) if where is None else where(*centres.T)
        return replace(self, colors=np.where(chosen[:, None], color, self.colors))

    def shaded(self, share=0.2):
        """Darkens towards the bottom, as the ground's shadow would."""
        height = self.positions[:, 1:2]
        depth = 1 - smoothstep(height.min(), height.max(), height)
        return replace(self, colors=palette.darker(self.colors, share * depth))

    def mottled(self, share=0.06, seed=0):
        """Varies the brightness from triangle to triangle, for stone, bark and shell."""
        change = np.random.RandomState(seed).uniform(-share, share, (len(self) // 3, 1)).repeat(3, 0)
        return replace(self, colors=np.clip(self.colors * (1 + change), 0, 1))

    def bound(self, bone):
        """Moves rigidly with one bone."""
        return replace(self, weights={bone: np.ones(len(self))})

    def blended(self, stops, axis=1):
        """Bends between bones. `stops` maps each bone to the coordinate at which it alone moves the mesh."""
        bones = sorted(stops, key=stops.get)
        places = [stops[bone] for bone in bones]
        shares = [np.interp(self.positions[:, axis], places, row) for row in np.eye(len(bones))]
        return replace(self, weights=dict(zip(bones, shares)))

    def _rewound(self):
        order = np.arange(len(self)).reshape(-1, 3)[:, ::-1].ravel()
        weights = {bone: share[order] for bone, share in self.weights.items()}
        return Mesh(self.positions[order], self.normals[order], self.colors[order], weights)


def other_side(name):
    if name.startswith("Left"):
        return "Right" + name.removeprefix("Left")
    if name.startswith("Right"):
        return "Left" + name.removeprefix("Right")
    return name


def join(meshes):
    meshes = [Mesh(), *meshes]
    bones = dict.fromkeys(bone for mesh in meshes for bone in mesh.weights)
    return Mesh(
        np.concatenate([mesh.positions for mesh in meshes]),
        np.concatenate([mesh.normals for mesh in meshes]),
        np.concatenate([mesh.colors for mesh in meshes]),
        {bone: np.concatenate([mesh.weights.get(bone, np.zeros(len(mesh))) for mesh in meshes]) for bone in bones},
    )
