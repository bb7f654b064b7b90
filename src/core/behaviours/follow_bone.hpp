#pragma once

#include "engine/animation/human_bone.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr {
namespace Engine {
class Animator;
} // namespace Engine

/// Keeps its node at a humanoid bone.
class FollowBone final : public Engine::Component {
public:
    Engine::HumanBone bone = Engine::HumanBone::UpperChest;
    bool followPosition = true;
    bool followRotation = true;
    /// Both are in world space.
    Vector3 positionOffsets;
    Vector3 rotationOffsets;
    /// Left empty, the nearest one on or above the node.
    Engine::Ref<Engine::Animator> animator;

    void ForceUpdate();
    /// The children keep their world poses.
    void MoveChildrenToSelectedBone();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void LateUpdate() override;
    void FindAnimator();
    Engine::Node* Bone() const;
};

} // namespace Fenwyr
