/*
 * Shows loaded, reserve and total ammunition for both hands of the playing character. Enabling the
 * view refreshes it at once and then follows the character, so that each onRecached event runs the
 * same refresh again; disabling it stops the following. Every refresh takes the equipped weapons
 * and passes each hand's record with that hand's widgets to UpdateUI, which keeps no state between
 * calls.
 */
#include "ui/items/view/ui_ammo_amount.hpp"

#include "core/text/shown.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "records/extensions/weapon_extensions.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

void UIAmmoAmount::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    // Both hands share one struct, so their fields are added by hand under separate names; screens
    // bind to these strings, not to the member names.
    fields.Add("uiRightHandAmmoRoot", rightHand.root);
    fields.Add("uiTextRightHandCurrentAmmo", rightHand.currentAmmo);
    fields.Add("uiTextRightHandReserveAmmo", rightHand.reserveAmmo);
    fields.Add("uiTextRightHandSumAmmo", rightHand.sumAmmo);
    fields.Add("rightHandRequireAmmoSymbols", rightHand.requireAmmoSymbols);
    fields.Add("rightHandNoRequireAmmoSymbols", rightHand.noRequireAmmoSymbols);
    fields.Add("gageRightHandAmmo", rightHand.gage);
    fields.Add("uiLeftHandAmmoRoot", leftHand.root);
    fields.Add("uiTextLeftHandCurrentAmmo", leftHand.currentAmmo);
    fields.Add("uiTextLeftHandReserveAmmo", leftHand.reserveAmmo);
    fields.Add("uiTextLeftHandSumAmmo", leftHand.sumAmmo);
    fields.Add("leftHandRequireAmmoSymbols", leftHand.requireAmmoSymbols);
    fields.Add("leftHandNoRequireAmmoSymbols", leftHand.noRequireAmmoSymbols);
    fields.Add("gageLeftHandAmmo", leftHand.gage);
    fields.Action("UpdateOwningCharacterData", this, &UIAmmoAmount::UpdateOwningCharacterData);
}

void UIAmmoAmount::OnEnable() {
    UIBase::OnEnable();
    // Draws the current values right away, as the event subscribed to below only reports later
    // changes.
    UpdateOwningCharacterData();
    _follower.Follow(GameInstance::PlayingCharacterEntity());
    // The listener is attached through the follower, so Follow has to name the character first.
    _follower.Listen(&BasePlayerCharacterEntity::onRecached, this, &UIAmmoAmount::UpdateOwningCharacterData);
}

void UIAmmoAmount::OnDisable() {
    // Stops before the base class is disabled, so that character events no longer refresh a
    // disabled view.
    _follower.Stop();
    UIBase::OnDisable();
}

void UIAmmoAmount::UpdateOwningCharacterData() {
    // This check guards UpdateData, which uses the character without testing it.
    if (GameInstance::PlayingCharacterEntity()) {
        UpdateData();
    }
}

void UIAmmoAmount::UpdateData() {
    const EquipWeapons weapons = GameInstance::PlayingCharacterEntity()->GetEquipWeapons();
    UpdateUI(rightHand, weapons.rightHand);
    UpdateUI(leftHand, weapons.leftHand);
}

void UIAmmoAmount::UpdateUI(Hand& hand, const CharacterItem& record) {
    const IWeaponItem* weapon = record.GetWeaponItem();
    const WeaponType* type = weapon ? weapon->GetWeaponType() : nullptr;
    // Ammunition can come from the weapon type or from the weapon's own list of item ids; either
    // one is enough. An empty hand or a weapon with neither hides the hand's root.
    const bool usesAmmo = weapon && ((type && type->ammoType) || !weapon->AmmoItemIds().empty());
    UI::SetActive(hand.root, usesAmmo);
    const int current = record.ammo;
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // Counting needs a character and a weapon that uses ammunition; otherwise the reserve is 0.
    const int reserve = usesAmmo && player ? CountAllAmmos(*player, weapon) : 0;
    const int capacity = weapon ? weapon->AmmoCapacity() : 0;
    // A weapon without a capacity draws on the reserve alone, so its loaded count and its gauge
    // are hidden while reserve and total stay.
    UI::SetTextIf(usesAmmo && capacity > 0, hand.currentAmmo, Shown::N0(current));
    UI::SetTextIf(usesAmmo, hand.reserveAmmo, Shown::N0(reserve));
    UI::SetActive(hand.sumAmmo, usesAmmo);
    // With 12 rounds loaded and 90 carried, the total reads 102 and a gauge with capacity 30 is
    // given 12 of 30.
    UI::SetText(hand.sumAmmo, Shown::N0(current + reserve));
    UI::Switch(usesAmmo, hand.requireAmmoSymbols, hand.noRequireAmmoSymbols);
    hand.gage.SetVisible(usesAmmo && capacity > 0);
    if (usesAmmo) {
        hand.gage.Update(static_cast<float>(current), static_cast<float>(capacity));
    }
}

} // namespace Fenwyr
