/*
 * Ties an equipment model to its item and its wearer. Setup subscribes to the visible state of the
 * wearer's main model, stores the item and applies the present state, and later changes arrive
 * through SetVisibleState. The launch, reload and charge methods raise events for listeners, and
 * PlayLaunch also plays effects on a connected client.
 */
#include "models/equipment/base_equipment_entity.hpp"

#include "engine/base/math/random.hpp"
#include "engine/base/objects/fields.hpp"
#include "models/base_character_model.hpp"
#include "models/effects/game_effect.hpp"
#include "net/base_game_network_manager.hpp"

namespace Fenwyr {

void BaseEquipmentEntity::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    DescribeVisibility(fields);
    fields.Add("weaponLaunchEffects", weaponLaunchEffects);
    fields.Add("poolingWeaponLaunchEffects", poolingWeaponLaunchEffects);
    fields.Add("missileDamageTransform", missileDamageTransform);
    fields.Add("onSetup", onSetup);
    fields.Add("onEnable", onEnable);
    fields.Add("onDisable", onDisable);
    fields.Add("onPlayLaunch", onPlayLaunch);
    fields.Add("onPlayReload", onPlayReload);
    fields.Add("onPlayReloaded", onPlayReloaded);
    fields.Add("onPlayCharge", onPlayCharge);
    fields.Add("onItemChanged", onItemChanged);
    fields.Add("mainHandSupportTransform", mainHandSupportTransform, Engine::Effect::None);
    fields.Add("reloadAnimPosOffsets", reloadAnimPosOffsets, Engine::Effect::None);
    fields.Add("adsTransform", adsTransform, Engine::Effect::None);
    fields.Action("PlayLaunch", this, &BaseEquipmentEntity::PlayLaunch);
    fields.Action("PlayReload", this, &BaseEquipmentEntity::PlayReload);
    fields.Action("PlayReloaded", this, &BaseEquipmentEntity::PlayReloaded);
    fields.Action("PlayCharge", this, &BaseEquipmentEntity::PlayCharge);
    fields.Action("SetMissileDamageTransformAsPoolingEffectsContainer", this,
                  &BaseEquipmentEntity::SetMissileDamageTransformAsPoolingEffectsContainer);
    fields.Action("SetVisibleState", this, &BaseEquipmentEntity::SetVisibleState);
}

std::vector<PoolDescriptor*> BaseEquipmentEntity::PoolDescriptors() const {
    return PoolDescriptorsOf(poolingWeaponLaunchEffects);
}

void BaseEquipmentEntity::OnEnable() {
    // Hides the launch effects each time the piece is enabled, so that none shows before
    // PlayLaunch picks it. Empty slots are skipped.
    for (GameEffect* effect : weaponLaunchEffects) {
        if (effect) {
            effect->GetNode().SetActive(false);
        }
    }
    onEnable.Raise();
}

void BaseEquipmentEntity::OnDisable() {
    onDisable.Raise();
}

void BaseEquipmentEntity::Setup(BaseCharacterModel& characterModel, const std::string& equipPosition,
                                const CharacterItem& item) {
    // Leaves the former wearer first. Otherwise a piece that moves to another character would
    // still hide along with the old one, and a second Setup for the same wearer would subscribe
    // twice.
    if (_characterModel) {
        _characterModel->MainModel().onVisibleStateChange.RemoveAll(this);
    }
    _characterModel = characterModel;
    // Only a main model is ever hidden, also while one of its seat models is active.
    characterModel.MainModel().onVisibleStateChange.Add(this, &BaseEquipmentEntity::SetVisibleState);
    _equipPosition = equipPosition;
    // Comes before the visible state is applied, so that a subclass whose CurrentVisibleMaterials
    // depends on the item already has the new one.
    SetItem(item);
    // The subscription reports only later changes, so the state that the wearer is already in has
    // to be fetched once.
    SetVisibleState(WearerVisibleState());
    onSetup.Raise();
}

void BaseEquipmentEntity::SetItem(const CharacterItem& item) {
    // Stored before the hook and the event, so that both find the new item through Item().
    _item = item;
    OnItemChanged(item);
    onItemChanged.Raise(item);
}

void BaseEquipmentEntity::PlayLaunch() {
    // An inactive weapon skips the event as well as the effects.
    if (!GetNode().IsActive()) {
        return;
    }
    const BaseGameNetworkManager* network = BaseGameNetworkManager::Singleton();
    // Effects need a connected client to see them, but onPlayLaunch is raised without one too.
    if (network && network->IsClientConnected()) {
        const int count = static_cast<int>(weaponLaunchEffects.size());
        // An empty list skips the draw, and an empty slot that is drawn plays nothing. The pooled
        // effect below is chosen separately and plays in either case.
        if (GameEffect* effect = count > 0 ? weaponLaunchEffects[Engine::Random::Range(0, count)].Get() : nullptr) {
            effect->Play();
        }
        PlayRandomEffectOf(poolingWeaponLaunchEffects);
    }
    onPlayLaunch.Raise();
}

void BaseEquipmentEntity::SetVisibleState(EVisibleState visibleState) {
    // Recorded first, so that code reached from the two calls below already reads the new state
    // through ShownState.
    _shownState = visibleState;
    ApplyHiding(GetNode(), visibleState);
    // Only the visible state asks the virtual method, so a subclass can change how the piece
    // normally looks but not the materials of the other states.
    ApplyMaterials(visibleState == EVisibleState::Visible ? CurrentVisibleMaterials() : MaterialsFor(visibleState));
}

void BaseEquipmentEntity::SetMissileDamageTransformAsPoolingEffectsContainer() {
    // Overwrites the container of each pooled effect, including one that was set by hand.
    for (GameEffectPoolContainer& effect : poolingWeaponLaunchEffects) {
        effect.container = missileDamageTransform;
    }
}

EVisibleState BaseEquipmentEntity::WearerVisibleState() const {
    return _characterModel ? _characterModel->MainModel().VisibleState() : EVisibleState::Visible;
}

} // namespace Fenwyr
