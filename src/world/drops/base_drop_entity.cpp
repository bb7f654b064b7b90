/*
 * Takes a drop from ready to removed. Init clears the picked-up flag and starts the loot lock; a
 * pick-up then has to pass the loot check and the subclass's handing over before PickedUp
 * announces it, arranges a replacement and schedules the removal.
 */
#include "world/drops/base_drop_entity.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/refusal.hpp"
#include "world/respawning.hpp"

namespace Fenwyr {

void BaseDropEntity::Describe(Engine::Fields& fields) {
    BaseGameEntity::Describe(fields);
    fields.Add("destroyDelay", destroyDelay);
    fields.Add("destroyRespawnDelay", destroyRespawnDelay);
    fields.Add("onPickedUp", onPickedUp);
}

void BaseDropEntity::EntityAwake() {
    BaseGameEntity::EntityAwake();
    GetNode().tag = CurrentGameInstance().itemDropTag.Tag();
    GetNode().SetLayer(CurrentGameInstance().itemDropLayer);
}

void BaseDropEntity::OnSetup() {
    BaseGameEntity::OnSetup();
    // A scene object has no dropping code to call Init before the spawn, so the server does it
    // here, without looters.
    if (IsServer() && Identity()->IsSceneObject()) {
        Init();
    }
}

void BaseDropEntity::OnNetworkDestroy(Engine::DestroyReason reason) {
    BaseGameEntity::OnNetworkDestroy(reason);
    _givenType = RewardGivenType::None;
}

void BaseDropEntity::Init(const std::vector<std::string>& looters) {
    _isPickedUp = false;
    _lootLock.Start(looters);
}

bool BaseDropEntity::IsAbleToLoot(const BaseCharacterEntity& character) const {
    return !_isPickedUp && _lootLock.Admits(character.Id());
}

bool BaseDropEntity::ProceedPickingUpAtServer(BaseCharacterEntity& character, UITextKeys& message) {
    if (!IsAbleToLoot(character)) {
        return Refuse(message, UITextKeys::UI_ERROR_NOT_ABLE_TO_LOOT);
    }
    // Cleared first, so the implementation writes a message only when it has a reason to give.
    message = UITextKeys::NONE;
    if (!ProceedPickingUpAtServer_Implementation(character, message)) {
        return false;
    }
    PickedUp();
    return true;
}

void BaseDropEntity::PickedUp() {
    // The exchange sets the flag and tests its old value together, so a second call during the
    // delay neither announces nor replaces the drop again.
    if (!IsServer() || std::exchange(_isPickedUp, true)) {
        return;
    }
    CallRpcOnPickedUp();
    // Both waits count from now: with delays of 2 and 5 seconds the replacement is due after 7,
    // which is 5 after the removal.
    const float delay = destroyDelay + destroyRespawnDelay;
    if (!AskAreaForReplacement(delay)) {
        Respawning::ReturnToScene(*this, Position(), Respawning::Delay(delay));
    }
    NetworkDestroy(destroyDelay);
}

float BaseDropEntity::GetActivatableDistance() const {
    return CurrentGameInstance().pickUpItemDistance;
}

void BaseDropEntity::OnPickupActivate() {
    if (BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity()) {
        player->CallCmdPickup(GetObjectId());
    }
}

} // namespace Fenwyr
