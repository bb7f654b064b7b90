/*
 * Copies the world pose of an animator's bone to the node, late in the frame, with fixed offsets
 * added. The animator is looked up once and then kept, and the bone is asked for anew at each use.
 * Without an animator or a matching bone the node stays where it is.
 */
#include "core/behaviours/follow_bone.hpp"

#include "engine/animation/animator.hpp"
#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr {

void FollowBone::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("bone", bone);
    fields.Add("followPosition", followPosition);
    fields.Add("followRotation", followRotation);
    fields.Add("positionOffsets", positionOffsets);
    fields.Add("rotationOffsets", rotationOffsets);
    fields.Add("animator", animator);
    fields.Action("ForceUpdate", this, &FollowBone::ForceUpdate);
    fields.Action("MoveChildrenToSelectedBone", this, &FollowBone::MoveChildrenToSelectedBone);
}

// Looks for the animator first, so it also works before OnCreate has run.
void FollowBone::ForceUpdate() {
    FindAnimator();
    LateUpdate();
}

void FollowBone::MoveChildrenToSelectedBone() {
    FindAnimator();
    if (Engine::Node* target = Bone()) {
        // A list of its own, so moving children away does not disturb the loop. They move last to
        // first: A, B, C go over as C, B, A.
        std::vector<Engine::Node*> children = GetNode().Children();
        std::ranges::reverse(children);
        for (Engine::Node* child : children) {
            child->SetParent(target);
        }
    }
}

void FollowBone::OnCreate() {
    FindAnimator();
}

void FollowBone::LateUpdate() {
    const Engine::Node* target = Bone();
    if (target && followPosition) {
        // Added along the world axes, so the offset does not turn with the bone.
        GetNode().SetPosition(target->Position() + positionOffsets);
    }
    if (target && followRotation) {
        // The angles are summed axis by axis: a bone at (0, 90, 0) with an offset of (0, 10, 0)
        // gives (0, 100, 0).
        GetNode().SetEulerAngles(target->EulerAngles() + rotationOffsets);
    }
}

void FollowBone::FindAnimator() {
    if (!animator) {
        animator = FindInParents<Engine::Animator>();
    }
}

Engine::Node* FollowBone::Bone() const {
    return animator ? animator->FindBone(bone) : nullptr;
}

} // namespace Fenwyr
