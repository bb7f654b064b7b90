#!/usr/bin/python3
"""Draws a contact sheet of a recipe's models or clips, without building or starting the game."""

import argparse
import fnmatch
import sys
from pathlib import Path

sys.dont_write_bytecode = True

import numpy as np
from PIL import Image, ImageDraw

import recipes
from kit import palette
from kit.maths import normalized, rotation
from kit.mesh import Mesh
from kit.rig import Model

SUN = normalized(np.array([-0.4, 0.7, -0.6]))
BACKDROP = palette.mix(palette.SEA, palette.SAIL, 0.65)


def whole_mesh(model):
    return model.mesh + model.glow if model.glow else model.mesh


def posed(model, clip, frame, held):
    mesh = whole_mesh(model)
    positions, normals = 0, 0
    for bone, share in mesh.weights.items():
        turn, place = (values[frame] for values in clip.placement(bone))
        scale = clip.scales[bone][frame] if bone in clip.scales else 1
        positions += ((mesh.positions - model.rig.position(bone)) * scale @ turn.T + place) * share[:, None]
        normals += mesh.normals @ turn.T * share[:, None]
    mesh = Mesh(positions, normalized(normals), mesh.colors)
    if held:
        turn, place = (values[frame] for values in clip.placement("RightHandSocket"))
        mesh += whole_mesh(held).transformed(turn).moved(*place)
    return mesh


def draw(mesh, view, centre, span, size, label):
    """An orthographic picture with a depth buffer."""
    mesh = mesh.moved(*-centre).transformed(view)
    points = mesh.positions * (1, -1, 1) * size / span + (size / 2, size / 2, 0)
    colors = mesh.colors * (0.62 + 0.45 * np.clip(mesh.normals @ SUN, 0, 1))[:, None]
    pixels = np.tile(BACKDROP, (size, size, 1))
    depths = np.full((size, size), np.inf)
    for corners, corner_colors in zip(points.reshape(-1, 3, 3), colors.reshape(-1, 3, 3)):
        plane = np.column_stack([corners[:, :2], np.ones(3)])
        if np.linalg.det(plane) < 1e-6:
            continue
        left, top = np.clip(corners[:, :2].min(axis=0), 0, size).astype(int)
        right, bottom = np.clip(corners[:, :2].max(axis=0) + 1, 0, size).astype(int)
        window = np.s_[top:bottom, left:right]
        rows, columns = np.mgrid[window] + 0.5
        shares = np.dstack([columns, rows, np.ones_like(rows)]) @ np.linalg.inv(plane)
        depth = shares @ corners[:, 2]
        seen = (shares >= 0).all(axis=2) & (depth < depths[window])
        depths[window][seen] = depth[seen]
        pixels[window][seen] = shares[seen] @ corner_colors
    picture = Image.fromarray(palette.to_bytes(pixels))
    ImageDraw.Draw(picture).text((4, 2), label, fill="black")
    return picture


def find_models(query):
    recipe, _, pattern = query.partition(":")
    return {Path(path).stem: asset for path, asset in recipes.build(recipe)
            if isinstance(asset, Model) and fnmatch.fnmatch(Path(path).stem, pattern or "*")}


def shots(model, name, options):
    """Yields a label and a mesh for each picture of one model."""
    if not options.clips:
        yield name, whole_mesh(model)
        return
    held = next(iter(find_models(options.hold).values())) if options.hold else None
    for clip in model.clips:
        if any(fnmatch.fnmatch(clip.name, pattern) for pattern in options.clips):
            for phase in options.phases:
                yield f"{clip.name} {phase}", posed(model, clip, round(phase * (len(clip.times) - 1)), held)


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("models", help="RECIPE or RECIPE:PATTERN, such as characters:ninja*")
    parser.add_argument("picture", type=Path)
    parser.add_argument("--clips", nargs="+", help="patterns of clip names")
    parser.add_argument("--phases", nargs="+", type=float, default=[0.1, 0.33, 0.5, 0.65])
    parser.add_argument("--hold", help="a model for the right hand, such as weapons:cutlass")
    parser.add_argument("--yaw", type=float, default=150, help="180 shows the front, 90 the right side")
    parser.add_argument("--size", type=int, default=320)
    parser.add_argument("--columns", type=int, default=4)
    options = parser.parse_args()

    view = rotation((-14, 0, 0)) @ rotation((0, options.yaw, 0))
    pictures = []
    for name, model in find_models(options.models).items():
        low, high = model.mesh.positions.min(axis=0), model.mesh.positions.max(axis=0)
        span = (high - low).max() * (1.3 if options.clips else 1.12)
        for label, mesh in shots(model, name, options):
            pictures.append(draw(mesh, view, (low + high) / 2, span, options.size, label))

    rows = -(-len(pictures) // options.columns)
    sheet = Image.new("RGB", (options.columns * options.size, rows * options.size))
    for index, picture in enumerate(pictures):
        row, column = divmod(index, options.columns)
        sheet.paste(picture, (column * options.size, row * options.size))
    sheet.save(options.picture)


if __name__ == "__main__":
    main()
