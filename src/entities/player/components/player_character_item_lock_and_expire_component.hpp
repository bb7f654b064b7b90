#pragma once

#include "entities/base/entity_component.hpp"

namespace Fenwyr {

class BasePlayerCharacterEntity;

/// Server: counts the locks of a player's items down, and takes away those that have expired.
class PlayerCharacterItemLockAndExpireComponent : public BaseGameEntityComponent<BasePlayerCharacterEntity> {
public:
    static constexpr float ITEM_UPDATE_DURATION = 1.0f;

    void EntityUpdate() override;

private:
    void UpdateInventory(std::int64_t now);
    void UpdateEquipItems(std::int64_t now);
    void UpdateWeaponSets(std::int64_t now);

    /// Unscaled seconds since the last pass.
    float _updatingTime = 0.0f;
};

} // namespace Fenwyr
