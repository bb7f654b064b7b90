"""Vectors and rotations in the engine's space (X right, Y up, Z forward). Everything works on whole arrays at once."""

import numpy as np


def vec(x, y, z):
    """A vector, or an array of them when any component is an array."""
    return np.stack(np.broadcast_arrays(x, y, z), axis=-1).astype(float)


def length(vectors):
    return np.linalg.norm(vectors, axis=-1, keepdims=True)


def normalized(vectors):
    return vectors / np.maximum(length(vectors), 1e-9)


def dot(first, second):
    return np.sum(first * second, axis=-1, keepdims=True)


def lerp(first, second, share):
    return first + (second - first) * share


def smoothstep(low, high, value):
    share = np.clip((value - low) / (high - low), 0, 1)
    return share * share * (3 - 2 * share)


def wave(phase, shift=0.0):
    """A sine with a period of 1, late by `shift`."""
    return np.sin(2 * np.pi * (phase - shift))


def _about_axis(axis, radians):
    first, second = (axis + 1) % 3, (axis + 2) % 3
    matrix = np.zeros(np.shape(radians) + (3, 3))
    matrix[..., axis, axis] = 1
    matrix[..., first, first] = matrix[..., second, second] = np.cos(radians)
    matrix[..., second, first] = np.sin(radians)
    matrix[..., first, second] = -np.sin(radians)
    return matrix


def rotation(euler):
    """The matrix of (pitch, yaw, roll) in degrees: positive pitch bows, yaw turns right, roll leans left."""
    pitch, yaw, roll = np.moveaxis(np.radians(np.asarray(euler, float)), -1, 0)
    return _about_axis(1, yaw) @ _about_axis(0, pitch) @ _about_axis(2, roll)


def inverse(rotations):
    return np.swapaxes(rotations, -1, -2)


def rotate(rotations, vectors):
    return (rotations @ np.asarray(vectors, float)[..., None])[..., 0]


def frame(along, toward):
    """The rotation whose Y axis is `along` and whose Z axis is as near to `toward` as it can be."""
    y_axis = normalized(np.asarray(along, float))
    x_axis = normalized(np.cross(y_axis, toward))
    return np.stack(np.broadcast_arrays(x_axis, y_axis, np.cross(x_axis, y_axis)), axis=-1)


def from_to(start, end):
    """The shortest rotation between two unit vectors that are not opposite."""
    x, y, z = np.moveaxis(np.cross(start, end), -1, 0)
    skew = np.stack([vec(0, -z, y), vec(z, 0, -x), vec(-y, x, 0)], axis=-2)
    return np.eye(3) + skew + skew @ skew / np.maximum(1 + dot(start, end), 1e-6)[..., None]


def quaternions(rotations):
    """(x, y, z, w) for a sequence of matrices, each in the same hemisphere as the one before."""
    (xx, xy, xz), (yx, yy, yz), (zx, zy, zz) = np.moveaxis(rotations, 0, -1)
    candidates = np.array([
        [1 + xx - yy - zz, xy + yx, xz + zx, zy - yz],
        [xy + yx, 1 - xx + yy - zz, yz + zy, xz - zx],
        [xz + zx, yz + zy, 1 - xx - yy + zz, yx - xy],
        [zy - yz, xz - zx, yx - xy, 1 + xx + yy + zz],
    ]).transpose(2, 0, 1)
    best_conditioned = np.argmax(np.diagonal(candidates, axis1=1, axis2=2), axis=1)
    result = normalized(candidates[np.arange(len(candidates)), best_conditioned])
    result[1:] *= np.cumprod(np.where(dot(result[1:], result[:-1]) < 0, -1, 1), axis=0)
    return result


def spline(key_times, key_values, times):
    """A smooth curve through the keys that never overshoots them, and rests at both ends."""
    key_times = np.asarray(key_times, float)
    values = np.asarray(key_values, float)
    per_key = (-1,) + (1,) * (values.ndim - 1)
    spans = np.diff(key_times).reshape(per_key)
    slopes = np.diff(values, axis=0) / spans
    product = slopes[:-1] * slopes[1:]
    tangents = np.zeros_like(values)
    np.divide(2 * product, slopes[:-1] + slopes[1:], out=tangents[1:-1], where=product > 0)

    index = np.clip(np.searchsorted(key_times, times, side="right") - 1, 0, len(spans) - 1)
    t = np.clip((times - key_times[index]).reshape(per_key) / spans[index], 0, 1)
    bend = t * (1 - t) * ((1 - t) * tangents[index] - t * tangents[index + 1]) * spans[index]
    return lerp(values[index], values[index + 1], smoothstep(0, 1, t)) + bend


def noise(x, z, size, seed, octaves=3):
    """Smooth value noise in about -1..1, with hills `size` apart."""
    lattice = np.random.RandomState(seed).uniform(-1, 1, (64, 64))
    total = 0
    for octave in range(octaves):
        cell_x, within_x = np.divmod(x * 2 ** octave / size + 7.3 * octave, 1)
        cell_z, within_z = np.divmod(z * 2 ** octave / size + 3.7 * octave, 1)
        columns = [(cell_x.astype(int) + step) % 64 for step in (0, 1)]
        rows = [(cell_z.astype(int) + step) % 64 for step in (0, 1)]
        near, far = (lerp(lattice[row, columns[0]], lattice[row, columns[1]], smoothstep(0, 1, within_x))
                     for row in rows)
        total = total + lerp(near, far, smoothstep(0, 1, within_z)) / 2 ** octave
    return total
