"""The terrain builder. Places are (x, z) in metres from the land's middle; brushes are arrays of shares in 0..1."""

import json
from dataclasses import dataclass
from pathlib import PurePath

import numpy as np
from PIL import Image

from . import palette
from .maths import lerp, noise, smoothstep
from .pictures import Picture


@dataclass(frozen=True)
class Prototype:
    """A model that the terrain scatters. With a `radius` it is solid: an upright "Capsule" or "Box", or its "Mesh"."""

    model: str
    radius: float = 0.0
    height: float = 2.0
    shape: str = "Capsule"

    def describe(self):
        entry = {"name": PurePath(self.model).stem, "model": self.model}
        if self.radius:
            entry["collider"] = {"shape": self.shape, "center": [0, self.height / 2, 0], "radius": self.radius,
                                 "height": self.height, "size": [2 * self.radius, self.height, 2 * self.radius]}
        return entry


class Terrain:
    """A square, coloured height field. Put its node at `origin()`, and its places and heights are the world's."""

    def __init__(self, size, color, spacing=1.0, floor=-10.0, ceiling=30.0):
        self.size = size
        self._floor = floor
        self._ceiling = ceiling
        steps = np.linspace(-size / 2, size / 2, round(size / spacing) + 1)
        self.x, self.z = np.meshgrid(steps, steps)
        self.heights = np.zeros_like(self.x)
        self.colors = np.tile(color, self.x.shape + (1,))
        self._spacing = steps[1] - steps[0]
        self._prototypes = []
        self._trees = []

    def origin(self):
        return (-self.size / 2, self._floor, -self.size / 2)

    def noise(self, size, seed, octaves=3):
        return noise(self.x, self.z, size, seed, octaves)

    def disc(self, centre, radius, fade):
        """A brush that is full within `radius` and gone `fade` metres further out."""
        return smoothstep(radius + fade, radius, np.hypot(self.x - centre[0], self.z - centre[1]))

    def path(self, points, width, fade):
        """A brush along a line of places."""
        here = np.dstack([self.x, self.z])
        nearest = np.inf
        for start, end in zip(np.array(points[:-1]), np.array(points[1:])):
            share = np.clip((here - start) @ (end - start) / np.sum((end - start) ** 2), 0, 1)
            nearest = np.minimum(nearest, np.linalg.norm(here - lerp(start, end, share[..., None]), axis=-1))
        return smoothstep(width / 2 + fade, width / 2, nearest)

    def rim(self, width):
        """A brush that grows towards the edges, for the hills that keep players in."""
        return smoothstep(self.size / 2 - width, self.size / 2, (self.x ** 6 + self.z ** 6) ** (1 / 6))

    def steepness(self):
        """Degrees."""
        return np.degrees(np.arctan(np.hypot(*np.gradient(self.heights, self._spacing))))

    def lift(self, metres):
        self.heights = self.heights + metres

    def level(self, brush, height):
        self.heights = lerp(self.heights, height, brush)

    def paint(self, brush, color):
        self.colors = lerp(self.colors, color, np.clip(brush, 0, 1)[..., None])

    def mottle(self, share=0.04, seed=0):
        """Varies the brightness from sample to sample, without which a player cannot see that the ground moves."""
        self.colors = self.colors * (1 + np.random.RandomState(seed).uniform(-share, share, self.x.shape + (1,)))

    def height_at(self, x, z):
        """Follows the same triangles as the engine."""
        cells = np.clip((np.array([x, z]) + self.size / 2) / self._spacing, 0, len(self.heights) - 1.0001)
        (column, row), (across, along) = cells.astype(int), cells % 1
        near, far = self.heights[row, column], self.heights[row + 1, column + 1]
        corner = self.heights[row, column + 1] if across > along else self.heights[row + 1, column]
        return near + (corner - near) * max(across, along) + (far - corner) * min(across, along)

    def plant(self, prototype, x, z, yaw=0.0, scale=1.0):
        """Call after the ground has its final shape."""
        if prototype not in self._prototypes:
            self._prototypes.append(prototype)
        extent = (self.size, self._ceiling - self._floor, self.size)
        position = (np.array([x, self.height_at(x, z), z]) - self.origin()) / extent
        self._trees.append({"prototype": self._prototypes.index(prototype), "position": position.round(5).tolist(),
                            "rotation": round(np.radians(yaw), 3), "widthScale": round(scale, 3),
                            "heightScale": round(scale, 3)})

    def scatter(self, prototype, count, brush, seed, scales=(0.8, 1.3)):
        """Plants at random, most thickly where the brush is fullest."""
        random = np.random.RandomState(seed)
        chances = np.clip(brush, 0, 1).ravel()
        for sample in random.choice(chances.size, count, replace=False, p=chances / chances.sum()):
            place = (self.x.flat[sample], self.z.flat[sample]) + random.uniform(-0.4, 0.4, 2) * self._spacing
            x, z = np.clip(place, -self.size / 2, self.size / 2)
            self.plant(prototype, x, z, random.uniform(0, 360), random.uniform(*scales))

    def minimap(self, pixels=512, water_level=None):
        """The land from above, with +Z at the top."""
        along, across = np.gradient(self.heights, self._spacing)
        colors = self.colors * np.clip(1 + 0.35 * (across - along), 0.6, 1.2)[..., None]
        if water_level is not None:
            colors = lerp(colors, palette.SEA, 0.85 * smoothstep(0, 0.5, water_level - self.heights)[..., None])
        return Picture(Image.fromarray(palette.to_bytes(colors[::-1])).resize((pixels, pixels), Image.BICUBIC))

    def encode(self):
        if self.heights.min() < self._floor or self.heights.max() > self._ceiling:
            raise ValueError("the ground leaves the space between the terrain's floor and ceiling")
        header = {
            "size": [self.size, self._ceiling - self._floor, self.size],
            "columns": len(self.heights),
            "rows": len(self.heights),
            "prototypes": [prototype.describe() for prototype in self._prototypes],
            "trees": self._trees,
        }
        heights = (self.heights - self._floor).astype("<f4")
        return json.dumps(header).encode() + b"\n" + heights.tobytes() + palette.to_bytes(self.colors).tobytes()
