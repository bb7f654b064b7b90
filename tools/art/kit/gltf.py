"""Writes models as binary glTF 2.0. That format is right-handed, so X is mirrored on the way out."""

import json
import struct

import numpy as np

from . import palette
from .maths import quaternions, rotation

_MIRROR = np.array([-1, 1, 1])
_MIRROR_ROTATION = np.array([1, -1, -1, 1])
_COMPONENT_TYPES = {"uint8": 5121, "uint16": 5123, "uint32": 5125, "float32": 5126}
_ELEMENT_TYPES = {1: "SCALAR", 3: "VEC3", 4: "VEC4", 16: "MAT4"}
_VERTEX_BUFFER = 34962
_INDEX_BUFFER = 34963


def encode(model):
    writer = _Writer(model.rig)
    writer.add_mesh("Mesh", model.mesh, model.glow)
    for clip in model.clips:
        writer.add_clip(clip)
    return writer.finish()


class _Writer:
    def __init__(self, rig):
        self._rig = rig
        self._roots = []
        self._node_of = {}
        self._buffer = bytearray()
        self._document = {"asset": {"version": "2.0", "generator": "Fenwyr art kit"}}
        if rig:
            self._add_rig()

    def add_mesh(self, name, mesh, glow):
        matte = {"metallicFactor": 0, "roughnessFactor": 0.9}
        primitives = [self._primitive(mesh, {"name": "Painted", "pbrMetallicRoughness": matte})]
        if glow:
            light = palette.to_linear(glow.colors[0]).round(4).tolist()
            material = {"name": "Glow", "pbrMetallicRoughness": matte, "emissiveFactor": light}
            primitives.append(self._primitive(glow, material))
        node = {"name": name, "mesh": self._append("meshes", {"name": name, "primitives": primitives})}
        if self._rig:
            node["skin"] = 0
        self._roots.append(self._append("nodes", node))

    def add_clip(self, clip):
        tracks = [(bone, "rotation", quaternions(keys) * _MIRROR_ROTATION) for bone, keys in clip.rotations.items()]
        tracks += [(bone, "translation", keys * _MIRROR) for bone, keys in clip.positions.items()]
        tracks += [(bone, "scale", keys) for bone, keys in clip.scales.items()]
        times = self._accessor(clip.times, np.float32, has_bounds=True)
        self._append("animations", {
            "name": clip.name,
            "extras": {"loop": clip.loops},
            "samplers": [{"input": times, "output": self._accessor(keys, np.float32)} for _, _, keys in tracks],
            "channels": [{"sampler": index, "target": {"node": self._node_of[bone], "path": path}}
                         for index, (bone, path, _) in enumerate(tracks)],
        })

    def finish(self):
        self._document.update(scene=0, scenes=[{"nodes": self._roots}], buffers=[{"byteLength": len(self._buffer)}])
        text = json.dumps(self._document, separators=(",", ":"), allow_nan=False).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text
        chunks += struct.pack("<I4s", len(self._buffer), b"BIN") + self._buffer
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks)) + chunks

    def _add_rig(self):
        for name, joint in self._rig.joints.items():
            node = {"name": name, "translation": (self._rig.offset(name) * _MIRROR).round(5).tolist()}
            if any(joint.euler):
                node["rotation"] = (quaternions(rotation([joint.euler]))[0] * _MIRROR_ROTATION).round(7).tolist()
            self._node_of[name] = self._append("nodes", node)
            if joint.parent:
                parent = self._document["nodes"][self._node_of[joint.parent]]
                parent.setdefault("children", []).append(self._node_of[name])
        self._roots.append(self._node_of["Root"])

        bones = self._rig.bones()
        inverse_binds = np.tile(np.eye(4), (len(bones), 1, 1))
        inverse_binds[:, 3, :3] = [-self._rig.position(bone) * _MIRROR for bone in bones]
        self._append("skins", {
            "skeleton": self._node_of["Root"],
            "joints": [self._node_of[bone] for bone in bones],
            "inverseBindMatrices": self._accessor(inverse_binds.reshape(-1, 16), np.float32),
        })

    def _primitive(self, mesh, material):
        mesh = mesh.scaled(*_MIRROR)
        columns = {"POSITION": mesh.positions, "NORMAL": mesh.normals, "COLOR_0": palette.to_linear(mesh.colors)}
        if self._rig:
            columns["JOINTS_0"], columns["WEIGHTS_0"] = self._strongest_bones(mesh)
        rows = np.round(np.hstack(list(columns.values())), 4) + 0.0
        _, kept, indices = np.unique(rows, axis=0, return_index=True, return_inverse=True)
        attributes = {
            name: self._accessor(values[kept], np.uint8 if name == "JOINTS_0" else np.float32, _VERTEX_BUFFER,
                                 has_bounds=name == "POSITION")
            for name, values in columns.items()
        }
        index_type = np.uint16 if len(kept) < 0xFFFF else np.uint32
        return {
            "attributes": attributes,
            "indices": self._accessor(indices.reshape(-1), index_type, _INDEX_BUFFER),
            "material": self._append("materials", material),
        }

    def _strongest_bones(self, mesh):
        bones = self._rig.bones()
        shares = np.zeros((len(mesh), max(len(bones), 4)))
        for bone, share in mesh.weights.items():
            shares[:, bones.index(bone)] = share
        joints = np.argsort(-shares, axis=1, kind="stable")[:, :4]
        weights = np.take_along_axis(shares, joints, axis=1)
        if not weights[:, 0].all():
            raise ValueError(f"the vertex at {mesh.positions[weights[:, 0].argmin()] * _MIRROR} is bound to no bone")
        return np.where(weights > 0, joints, 0), weights / weights.sum(axis=1, keepdims=True)

    def _accessor(self, values, number_type, target=None, has_bounds=False):
        if not np.isfinite(values).all():
            raise ValueError("a model holds a number that is not finite")
        values = np.asarray(values).astype(number_type).reshape(len(values), -1)
        view = {"buffer": 0, "byteOffset": len(self._buffer), "byteLength": values.nbytes}
        if target:
            view["target"] = target
        self._buffer += values.tobytes() + bytes(-values.nbytes % 4)
        accessor = {
            "bufferView": self._append("bufferViews", view),
            "componentType": _COMPONENT_TYPES[values.dtype.name],
            "type": _ELEMENT_TYPES[values.shape[1]],
            "count": len(values),
        }
        if has_bounds:
            accessor.update(min=values.min(axis=0).tolist(), max=values.max(axis=0).tolist())
        return self._append("accessors", accessor)

    def _append(self, section, entry):
        entries = self._document.setdefault(section, [])
        entries.append(entry)
        return len(entries) - 1
