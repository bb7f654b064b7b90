/*
 * Lists the humanoid bones and derives their count from the last entry. The values follow the
 * order of the list, so a name inserted in the middle renumbers all those behind it.
 */
#pragma once

#include "engine/base/objects/enum.hpp"

namespace Fenwyr::Engine {

/// The bones that a humanoid may have, numbered from 0.
FENWYR_ENUM(HumanBone, int, Hips, LeftUpperLeg, RightUpperLeg, LeftLowerLeg, RightLowerLeg, LeftFoot, RightFoot, Spine,
            Chest, Neck, Head, LeftShoulder, RightShoulder, LeftUpperArm, RightUpperArm, LeftLowerArm, RightLowerArm,
            LeftHand, RightHand, LeftToes, RightToes, LeftEye, RightEye, Jaw, LeftThumbProximal, LeftThumbIntermediate,
            LeftThumbDistal, LeftIndexProximal, LeftIndexIntermediate, LeftIndexDistal, LeftMiddleProximal,
            LeftMiddleIntermediate, LeftMiddleDistal, LeftRingProximal, LeftRingIntermediate, LeftRingDistal,
            LeftLittleProximal, LeftLittleIntermediate, LeftLittleDistal, RightThumbProximal, RightThumbIntermediate,
            RightThumbDistal, RightIndexProximal, RightIndexIntermediate, RightIndexDistal, RightMiddleProximal,
            RightMiddleIntermediate, RightMiddleDistal, RightRingProximal, RightRingIntermediate, RightRingDistal,
            RightLittleProximal, RightLittleIntermediate, RightLittleDistal, UpperChest);

// Rests on UpperChest being the last entry: Hips is 0 and UpperChest is 54, which gives 55. A bone
// added behind it has to be named here instead.
inline constexpr int kHumanBoneCount = ToNumber(HumanBone::UpperChest) + 1;

} // namespace Fenwyr::Engine
