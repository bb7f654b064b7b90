#include "gamedata/items/equipment/equipment_types.hpp"

#include "core/amount_map.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/game_data_const.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/related_data.hpp"

namespace Fenwyr {

void ArmorType::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("equippableSlots", equippableSlots);
    fields.Add("equipPosition", equipPosition);
}

// Upper case makes positions match whatever case they were written in: "Head" and "head" both give
// "HEAD". A type without a position is known by its id, so two such types keep apart as long as
// their upper-case ids differ.
std::string ArmorType::EquipPosition() const {
    return Engine::Text::ToUpper(equipPosition.empty() ? Id() : equipPosition);
}

// Overwrites the id and title of the object it is called on and returns that same object, so call
// it on a new type and not on one in use.
ArmorType* ArmorType::GenerateDefaultArmorType() {
    name = GameDataConst::UNKNOW_ARMOR_TYPE_ID;
    defaultTitle = GameDataConst::UNKNOW_ARMOR_TYPE_TITLE;
    return this;
}

void WeaponType::PlayableCharacterModelSettingsData::Describe(Engine::Fields& fields) {
    fields.Add("applyWeaponAnimations", applyWeaponAnimations);
    fields.Add("weaponAnimations", weaponAnimations);
    fields.Add("applyLeftHandWeaponAnimations", applyLeftHandWeaponAnimations);
    fields.Add("leftHandWeaponAnimations", leftHandWeaponAnimations);
}

void WeaponType::Describe(Engine::Fields& fields) {
    BaseGameData::Describe(fields);
    fields.Add("equipType", equipType);
    fields.Add("dualWieldRestriction", dualWieldRestriction);
    fields.Add("equippableSetIndexes", equippableSetIndexes);
    fields.Add("damageInfo", damageInfo);
    fields.Add("effectivenessAttributes", effectivenessAttributes);
    fields.Add("ammoType", ammoType);
    fields.Add("playableCharacterModelSettings", playableCharacterModelSettings);
}

// `damageInfo` is a member with references of its own, so it has to be asked separately; the base
// class does not know of it.
void WeaponType::PrepareRelatesData() {
    BaseGameData::PrepareRelatesData();
    damageInfo.PrepareRelatesData();
    RelatedData::Register(ammoType);
}

const AttributeMap& WeaponType::CacheEffectivenessAttributes() const {
    if (!_cacheEffectivenessAttributes) {
        // `emplace` puts an empty map into the cache and returns a reference to it, which the
        // helper then fills in place. Later calls skip this, so changes to
        // `effectivenessAttributes` after the first call are not seen.
        GameDataHelpers::CombineDamageEffectivenessAttributes(effectivenessAttributes,
                                                              _cacheEffectivenessAttributes.emplace(AttributeMap{}));
    }
    return *_cacheEffectivenessAttributes;
}

WeaponType* WeaponType::GenerateDefaultWeaponType() {
    name = GameDataConst::UNKNOW_WEAPON_TYPE_ID;
    defaultTitle = GameDataConst::UNKNOW_WEAPON_TYPE_TITLE;
    return this;
}

} // namespace Fenwyr
