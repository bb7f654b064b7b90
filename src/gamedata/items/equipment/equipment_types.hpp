#pragma once

#include "core/amount_map.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/items/item_enums.hpp"
#include "gamedata/presentation/animation_sets.hpp"
#include "gamedata/stats/amounts.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
} // namespace Engine

/// A place on the body where armour is worn.
class ArmorType : public BaseGameData {
public:
    /// How many pieces of the type can be worn at once.
    std::uint8_t equippableSlots = 1;
    std::string equipPosition;

    void Describe(Engine::Fields& fields) override;
    /// `equipPosition`, or else the id, in upper case.
    std::string EquipPosition() const;
    /// Turns a new type into the one for armour that names none.
    ArmorType* GenerateDefaultArmorType();
};

/// A kind of ammunition, by which weapons and ammunition items meet.
class AmmoType : public BaseGameData {};

/// A family of weapons: how they are held, how they hit and how they are animated.
class WeaponType : public BaseGameData {
public:
    /// Animations that the weapon type brings along for any graph-driven character model.
    struct PlayableCharacterModelSettingsData {
        bool applyWeaponAnimations = false;
        Playables::WeaponAnimations weaponAnimations;
        bool applyLeftHandWeaponAnimations = false;
        Playables::WieldWeaponAnimations leftHandWeaponAnimations;

        void Describe(Engine::Fields& fields);
    };

    WeaponItemEquipType equipType = WeaponItemEquipType::MainHandOnly;
    DualWieldRestriction dualWieldRestriction = DualWieldRestriction::None;
    std::vector<std::uint8_t> equippableSetIndexes;
    DamageInfo damageInfo;
    std::vector<DamageEffectivenessAttribute> effectivenessAttributes;
    AmmoType* ammoType = nullptr;
    PlayableCharacterModelSettingsData playableCharacterModelSettings;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    const AttributeMap& CacheEffectivenessAttributes() const;
    /// Turns a new type into the one for weapons that name none.
    WeaponType* GenerateDefaultWeaponType();

private:
    mutable std::optional<AttributeMap> _cacheEffectivenessAttributes;
};

} // namespace Fenwyr
