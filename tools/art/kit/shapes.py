"""Closed, flat-shaded solids. Where a shape has bands, `color` is one colour or a list with one for each band."""

import numpy as np

from .maths import from_to, normalized, vec
from .mesh import Mesh


def loft(rings, color):
    """Skins a stack of rings that have equally many points, and caps both ends."""
    rings = np.asarray(rings, float)
    band_colors = np.broadcast_to(color, (len(rings) - 1, 3))
    band_colors = np.concatenate([band_colors[:1], band_colors, band_colors[-1:]])
    first_cap, last_cap = (np.broadcast_to(ring.mean(axis=0), ring.shape) for ring in (rings[0], rings[-1]))
    rings = np.concatenate([[first_cap], rings, [last_cap]])
    beside = np.roll(rings, -1, axis=1)
    corners = [rings[:-1], beside[:-1], beside[1:], rings[:-1], beside[1:], rings[1:]]
    triangles = np.stack(corners, axis=2).reshape(-1, 3, 3)
    is_inside_out = np.linalg.det(triangles).sum() < 0
    if is_inside_out:
        triangles = triangles[:, ::-1]
    return Mesh.of_triangles(triangles, band_colors.repeat(2 * rings.shape[1], axis=0))


def circle(sides):
    """A unit ring about the Y axis, with a flat side facing forward."""
    angles = 2 * np.pi * (np.arange(sides) + 0.5) / sides
    return vec(np.sin(angles), 0, np.cos(angles))


def lathe(profile, color, sides=8, depth=1.0):
    """Turns (radius, height) points about the Y axis. `depth` flattens the result from front to back."""
    ring = circle(sides) * (1, 1, depth)
    return loft([ring * radius + (0, height, 0) for radius, height in profile], color)


def tube(path, radii, color, sides=6):
    """A rope, horn, tail or branch along a list of points, with one radius or one for each point."""
    path = np.asarray(path, float)
    directions = normalized(np.gradient(path, axis=0))
    heading = vec(0, 1 if directions[0, 1] >= 0 else -1, 0)
    ring = circle(sides)
    rings = []
    for point, direction, radius in zip(path, directions, np.broadcast_to(radii, len(path))):
        ring = ring @ from_to(heading, direction).T
        heading = direction
        rings.append(point + ring * radius)
    return loft(rings, color)


def limb(start, end, start_radius, end_radius, color, sides=6):
    """A tapered rod with rounded ends, which stays whole at a bent joint."""
    start, end = np.asarray(start, float), np.asarray(end, float)
    along = normalized(end - start)
    path = [start - along * start_radius * 0.7, start, end, end + along * end_radius * 0.7]
    return tube(path, [start_radius * 0.55, start_radius, end_radius, end_radius * 0.55], color, sides)


def cone(start, tip, radius, color, sides=5):
    return tube([start, tip], [radius, 0], color, sides)


def blob(radii, color, sides=8, bands=5, roughness=0.0, seed=0):
    """A ball with one radius or three. `roughness` dents it into a rock or a bush."""
    latitudes = np.linspace(-np.pi / 2, np.pi / 2, bands + 1)
    rings = np.array([circle(sides) * np.cos(latitude) + (0, np.sin(latitude), 0) for latitude in latitudes])
    if roughness:
        rings[1:-1] += np.random.RandomState(seed).uniform(-roughness, roughness, rings[1:-1].shape)
    return loft(rings * radii, color)


def box(size, color, bevel=0.0):
    """A centred box, with its edges cut back by `bevel`."""
    x, y, z = np.asarray(size) / 2

    def ring(height, inset):
        wide, deep = x - inset, z - inset
        half = [(wide - bevel, deep), (wide, deep - bevel), (wide, bevel - deep), (wide - bevel, -deep)]
        return [(side * across, height, side * ahead) for side in (1, -1) for across, ahead in half]

    return loft([ring(-y, bevel), ring(bevel - y, 0), ring(y - bevel, 0), ring(y, bevel)], color)


def slab(outline, thickness, color, taper=1.0):
    """An (x, y) outline, all in view of its centre, thickened along Z. A `taper` below 1 sharpens the rim."""
    rim = vec(*np.transpose(outline), 0)
    face = rim.mean(axis=0) + (rim - rim.mean(axis=0)) * taper
    return loft([face - (0, 0, thickness / 2), rim, face + (0, 0, thickness / 2)], color)


def hoop(radius, thickness, color, sides=10, depth=1.0):
    """A ring about the Y axis."""
    section = [(0, -1), (1, 0), (0, 1), (-1, 0), (0, -1)]
    rings = [circle(sides) * (1, 1, depth) * (radius + out * thickness) + (0, up * thickness, 0) for out, up in section]
    solid = loft(rings, color)
    # The loft's two caps lie back to back across the hole.
    walls = slice(3 * sides, -3 * sides)
    return Mesh(solid.positions[walls], solid.normals[walls], solid.colors[walls])
