/*
 * Turns a character's outfit into equipment models and passes weapon actions on to what the hands
 * hold. SetEquipItems stores the outfit and starts UpdateEquipmentModels, a coroutine that gathers
 * a plan from listeners and the outfit, resolves it into claims and applies them to the main
 * model's equipment. Rebuilds do not overlap: _runningRebuild marks the one under way, and
 * _isRebuildPending asks for another after it. Weapon actions do nothing for an empty hand.
 */
#include "engine/base/log.hpp"
#include "engine/base/tasks/wait.hpp"
#include "game/game_instance.hpp"
#include "models/base_character_model.hpp"
#include "models/equipment/base_equipment_entity.hpp"
#include "models/equipment/bones_setup.hpp"

namespace Fenwyr {
namespace {

/// Lets a burst of requests that came during one rebuild end before the next begins.
constexpr float kPauseBetweenRebuilds = 0.1f;

// Null for an empty hand and also for a weapon whose node is not set, so callers must expect it.
Engine::Node* MissileOriginOf(const BaseEquipmentEntity* weapon) {
    return weapon ? weapon->missileDamageTransform.Get() : nullptr;
}

} // namespace

void BaseCharacterModel::SetEquipItems(std::span<const CharacterItem> equipItems,
                                       std::span<const EquipWeapons> selectableWeaponSets, std::uint8_t equipWeaponSet,
                                       bool isWeaponsSheathed) {
    Register();
    SetOutfit({.equipItems = {equipItems.begin(), equipItems.end()},
               .selectableWeaponSets = {selectableWeaponSets.begin(), selectableWeaponSets.end()},
               .equipWeaponSet = equipWeaponSet,
               .isWeaponsSheathed = isWeaponsSheathed});
}

void BaseCharacterModel::SetEquipItemsImmediately(std::span<const CharacterItem> equipItems,
                                                  std::span<const EquipWeapons> selectableWeaponSets,
                                                  std::uint8_t equipWeaponSet, bool isWeaponsSheathed) {
    // The flag holds only during this call, so outfits that are set later through SetEquipItems
    // are not affected.
    _updateEquipmentImmediately = true;
    SetEquipItems(equipItems, selectableWeaponSets, equipWeaponSet, isWeaponsSheathed);
    _updateEquipmentImmediately = false;
}

void BaseCharacterModel::SetOutfit(CharacterOutfit outfit) {
    // Replaced even while a rebuild runs, since the next one reads only the latest. If three
    // outfits arrive during one rebuild, a single further rebuild shows the third and the first
    // two are never built.
    _outfit = std::move(outfit);
    if (_runningRebuild.IsAlive()) {
        _isRebuildPending = true;
    } else {
        UpdateEquipmentModels();
    }
}

Engine::Task<> BaseCharacterModel::UpdateEquipmentModels() {
    // Marked before the listeners run and before the first wait, so that an outfit set from either
    // place is queued instead of starting a second rebuild.
    _runningRebuild = Life();
    // Cleared at the start, so that a request made from here on is noticed at the end.
    _isRebuildPending = false;
    // A failure is logged and goes no further. The mark below is then still cleared; if it stayed,
    // each later outfit would wait for a rebuild that never ends.
    try {
        EquipmentPlan plan;
        onBeforeUpdateEquipmentModels.Raise(*this, plan);
        if (!IsMainModel()) {
            // Otherwise taking a seat would strip the hair and whatever else the main model's listeners enter.
            MainModel().onBeforeUpdateEquipmentModels.Raise(*this, plan);
        }
        plan.AddOutfit(_outfit);
        const EquipmentPlan::Claims claims = co_await EquipmentPlan::Resolve(std::move(plan));
        // The equipment is kept by the main model even when this is one of its seat models, which
        // is why the model to dress is passed along. Listeners hear of a change only if Apply
        // reports one.
        if (MainModel()._equipment.Apply(*this, claims)) {
            OnEquipmentChanged();
        }
    } catch (const std::exception& error) {
        Engine::Log::Exception("BaseCharacterModel", error);
    }
    _runningRebuild = {};

    if (_isRebuildPending) {
        co_await Engine::Seconds(kPauseBetweenRebuilds);
    }
    // Asked again because the pause leaves room for SetOutfit to start a rebuild itself. That one
    // clears the flag and uses the latest outfit, so another would be wasted.
    if (_isRebuildPending && !_runningRebuild.IsAlive()) {
        UpdateEquipmentModels();
    }
}

void BaseCharacterModel::OnInstantiatedEquipment(const EquipmentModel& model, Engine::Node* instantiatedObject,
                                                 BaseEquipmentEntity* instantiatedEntity,
                                                 EquipmentInstantiatedObjectGroup* instantiatedObjectGroup,
                                                 EquipmentContainer& equipmentContainer) {
    // Raised before the bones are bound, and also for models whose bones are left alone below.
    onInstantiatedEquipment.Raise(model, instantiatedObject, instantiatedEntity, instantiatedObjectGroup,
                                  equipmentContainer);
    if (model.useInstantiatedObject || model.doNotSetupBones) {
        return;
    }
    const BaseEquipmentModelBonesSetupManager* bonesSetup = model.equipmentModelBonesSetupManager;
    // The model's own manager goes before the one for the whole game. With neither, the piece
    // keeps the bones it came with.
    if (!bonesSetup && GameInstance::Singleton()) {
        bonesSetup = GameInstance::Singleton()->equipmentModelBonesSetupManager;
    }
    if (bonesSetup) {
        bonesSetup->Setup(*this, instantiatedObject, instantiatedObjectGroup, equipmentContainer);
    }
}

void BaseCharacterModel::AssignEquipmentLayer(Engine::Node& node) const {
    AssignLayer(node, setEquipmentLayerFollowEntity, equipmentLayer);
}

Engine::Node* BaseCharacterModel::GetRightHandMissileDamageTransform() const {
    return MissileOriginOf(GetRightHandEquipmentEntity());
}

Engine::Node* BaseCharacterModel::GetLeftHandMissileDamageTransform() const {
    return MissileOriginOf(GetLeftHandEquipmentEntity());
}

void BaseCharacterModel::PlayEquippedWeaponLaunch(bool isLeftHand) {
    if (BaseEquipmentEntity* weapon = Equipment().HandEntity(isLeftHand)) {
        weapon->PlayLaunch();
    }
}

void BaseCharacterModel::PlayEquippedWeaponReload(bool isLeftHand) {
    if (BaseEquipmentEntity* weapon = Equipment().HandEntity(isLeftHand)) {
        weapon->PlayReload();
    }
}

void BaseCharacterModel::PlayEquippedWeaponReloaded(bool isLeftHand) {
    if (BaseEquipmentEntity* weapon = Equipment().HandEntity(isLeftHand)) {
        weapon->PlayReloaded();
    }
}

void BaseCharacterModel::PlayEquippedWeaponCharge(bool isLeftHand) {
    if (BaseEquipmentEntity* weapon = Equipment().HandEntity(isLeftHand)) {
        weapon->PlayCharge();
    }
}

void BaseCharacterModel::SetWeaponsVisible(bool visible) {
    // Showing them again must not give away a character that is hidden itself.
    const EVisibleState state = visible ? MainModel().VisibleState() : EVisibleState::Invisible;
    // Only what the hands hold is changed; other equipment goes on following the main model's
    // state by itself.
    for (BaseEquipmentEntity* weapon : {GetRightHandEquipmentEntity(), GetLeftHandEquipmentEntity()}) {
        if (weapon) {
            weapon->SetVisibleState(state);
        }
    }
}

} // namespace Fenwyr
