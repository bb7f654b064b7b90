#pragma once

#include "engine/base/math/math.hpp"

#include <memory>
#include <vector>

namespace Fenwyr::Engine {

/// Where one bone is relative to its parent; in an additive pose, how far it has moved. The default changes nothing.
struct BonePose {
    Vector3 position = Math::kZero;
    Quaternion rotation = Math::kIdentity;
    Vector3 scale = Math::kOne;
};

/// The weight of one blend shape of the mesh on one bone.
struct ShapeWeight {
    int bone = 0;
    int shape = 0;
    float weight = 0.0f;
};

/// Everything that clips say about one skeleton at one moment.
struct Pose {
    std::vector<BonePose> bones;
    /// A shape that is not listed has weight 0.
    std::vector<ShapeWeight> shapes;
    /// Since the last pose, in the space of the root bone's parent.
    Vector3 rootMotion = Math::kZero;
    /// The sprite to show, if any.
    const std::shared_ptr<void>* frame = nullptr;

    /// Lists the shape when it is missing.
    float& Shape(int bone, int shape);
};

/// Which of a skeleton's bones a blend touches.
struct BoneSelection {
    std::vector<int> bones;
    bool hasRoot = false;
};

/// Moves `pose` a share of the way to `target`.
void BlendPose(Pose& pose, const Pose& target, float share, const BoneSelection& selection);
/// Puts a share of an additive pose on top of `pose`.
void AddPose(Pose& pose, const Pose& change, float share, const BoneSelection& selection);

} // namespace Fenwyr::Engine
