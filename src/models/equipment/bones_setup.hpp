#pragma once

#include "engine/animation/human_bone.hpp"
#include "engine/assets/asset.hpp"
#include "engine/base/ordered_map.hpp"
#include "engine/scene/component.hpp"

#include <vector>

namespace Fenwyr {

namespace Engine {
class Animator;
class SkinnedMeshRenderer;
} // namespace Engine

class BaseCharacterModel;
struct EquipmentContainer;
struct EquipmentInstantiatedObjectGroup;

using BonesByName = Engine::OrderedMap<std::string, Engine::Node*>;

/// A node and all below it. The shallowest of a name counts, so that the skeleton of a piece that hangs in one of the
/// sockets is never taken for the wearer's.
BonesByName CollectBones(Engine::Node& top);

/// A way of making a skinned piece of equipment bend with its wearer.
class BaseEquipmentModelBonesSetupManager : public Engine::Asset {
public:
    /// Binds the node and those of the group; either may be null. A 2D game binds nothing.
    void Setup(BaseCharacterModel& characterModel, Engine::Node* instantiatedObject,
               const EquipmentInstantiatedObjectGroup* instantiatedObjectGroup,
               const EquipmentContainer& equipmentContainer) const;

protected:
    /// `defaultModel` is the socket's, whose skeleton is preferred to the wearer's.
    virtual void SetupObject(BaseCharacterModel& wearer, Engine::Node& piece, Engine::Node* defaultModel) const = 0;
    void WarnOfWearer(const BaseCharacterModel& wearer, const Engine::Node& piece, std::string_view lacking) const;
};

/// Gives the piece the wearer's bones of the same names.
class EquipmentModelBonesSetupByBoneNamesManager final : public BaseEquipmentModelBonesSetupManager {
    void SetupObject(BaseCharacterModel& wearer, Engine::Node& piece, Engine::Node* defaultModel) const override;
};

/// Gives the piece the wearer's whole bone list, for which it must have been made.
class EquipmentModelBonesSetupByBonesListReplacingManager final : public BaseEquipmentModelBonesSetupManager {
    void SetupObject(BaseCharacterModel& wearer, Engine::Node& piece, Engine::Node* defaultModel) const override;
};

/// Leaves the piece its own humanoid skeleton, and copies the wearer's pose onto it in every frame.
class EquipmentModelBonesSetupByHumanBodyBonesManager final : public BaseEquipmentModelBonesSetupManager {
    void SetupObject(BaseCharacterModel& wearer, Engine::Node& piece, Engine::Node* defaultModel) const override;
};

/// Copies the pose of one humanoid skeleton onto another, after animation.
class EquipmentModelBonesSetupByHumanBodyBonesUpdater final : public Engine::Component {
public:
    /// Stands in for a bone that the piece's own skeleton lacks.
    struct PredefinedBone {
        Engine::HumanBone boneType = Engine::HumanBone::Hips;
        Engine::Ref<Engine::Node> boneTransform;

        void Describe(Engine::Fields& fields);
    };

    std::vector<PredefinedBone> predefinedBones;

    void Describe(Engine::Fields& fields) override;
    void PrepareTransforms(Engine::Animator& source, Engine::Animator& destination);

private:
    struct BonePair {
        Engine::Ref<Engine::Node> source;
        Engine::Ref<Engine::Node> destination;
    };

    void LateUpdate() override;

    /// Parents come before their children, whose world poses they would otherwise disturb.
    std::vector<BonePair> _pairs;
};

/// A tool that freezes a skinned mesh, in its present pose, into a new rigid one.
class SkinnedToStaticMesh final : public Engine::Component {
public:
    Engine::Ref<Engine::SkinnedMeshRenderer> skinnedMeshRenderer;

    void Describe(Engine::Fields& fields) override;
    void BakeMeshToStatic();
};

} // namespace Fenwyr
