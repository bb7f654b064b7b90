"""The rig that every person shares, so that one set of clips serves them all. Bones have the engine's names."""

from kit.rig import Rig

HEAD_CENTRE = (0, 1.49, 0.01)
ANKLE_HEIGHT = 0.09
HIP_WIDTH = 0.105
SHOULDER_WIDTH = 0.255


def _build():
    rig = Rig()
    rig.bone("Hips", "Root", (0, 0.76, 0))
    rig.bone("Spine", "Hips", (0, 0.85, 0))
    rig.bone("Chest", "Spine", (0, 0.97, 0))
    rig.bone("UpperChest", "Chest", (0, 1.08, 0))
    rig.bone("Neck", "UpperChest", (0, 1.22, 0))
    rig.bone("Head", "Neck", (0, 1.29, 0))
    rig.bone_pair("RightUpperArm", "UpperChest", (SHOULDER_WIDTH, 1.15, 0))
    rig.bone_pair("RightLowerArm", "RightUpperArm", (SHOULDER_WIDTH, 0.92, 0))
    rig.bone_pair("RightHand", "RightLowerArm", (SHOULDER_WIDTH, 0.70, 0))
    rig.bone_pair("RightUpperLeg", "Hips", (HIP_WIDTH, 0.72, 0))
    rig.bone_pair("RightLowerLeg", "RightUpperLeg", (HIP_WIDTH, 0.40, 0))
    rig.bone_pair("RightFoot", "RightLowerLeg", (HIP_WIDTH, ANKLE_HEIGHT, 0))

    rig.socket("RightHandSocket", "RightHand", (SHOULDER_WIDTH, 0.635, 0), (90, 0, 0))
    rig.socket("LeftHandSocket", "LeftHand", (-SHOULDER_WIDTH, 0.635, 0), (90, 0, 0))
    rig.socket("BackSocket", "UpperChest", (0.17, 1.24, -0.23), (-145, 90, 0))
    rig.socket("HeadSocket", "Head", HEAD_CENTRE)
    return rig


RIG = _build()
