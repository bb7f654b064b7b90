#pragma once

#include "models/equipment/equipment_container.hpp"

namespace Fenwyr {

class BaseCharacterModel;
class BaseEquipmentEntity;
class GameEffect;
class GameEntityModel;

/// Enters its node in a model's equipment sockets, under the node's name. It counts if done before the model's
/// creation.
class EquipmentContainerSetter final : public Engine::Component, public EquipmentContainerContents {
public:
    void Describe(Engine::Fields& fields) override;
    void ApplyToCharacterModel(BaseCharacterModel* characterModel);
};

/// Enters its node in a model's effect sockets, under the node's name.
class EffectContainerSetter final : public Engine::Component {
public:
    Engine::Ref<Engine::Node> defaultModel;

    void Describe(Engine::Fields& fields) override;
    void ApplyToCharacterModel(GameEntityModel* model);
};

/// An author's note of which muzzle flash goes with which guns.
class GunMuzzleSetter final : public Engine::Component {
public:
    GameEffect* effect = nullptr;
    Vector3 effectAngles;
    std::vector<Engine::Ref<BaseEquipmentEntity>> equipmentEntities;

    void Describe(Engine::Fields& fields) override;
};

} // namespace Fenwyr
