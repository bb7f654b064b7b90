/*
 * Carries the player's building actions from the controller to the character's building component
 * and the gameplay screen. Placing a new building turns on one shared pointer,
 * _constructingBuildingEntity: a ghost is instantiated from a prefab, offered in a dialog once it
 * can be built, and destroyed on confirming or when its place does not allow it. Commands on a
 * building that already stands go out by its object id and then drop the selection. The dialog
 * methods do nothing while there is no gameplay screen.
 */
#include "control/base_player_character_controller.hpp"
#include "core/gameplay/game_entity_extensions.hpp"
#include "core/text/language_manager.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/scene/instantiate.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_building_component.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "world/buildings/building_entity.hpp"
#include "world/buildings/placement/building_area.hpp"

namespace Fenwyr {

namespace {

/// Null without a playing character that can build.
PlayerCharacterBuildingComponent* BuildingActions() {
    const BasePlayerCharacterEntity* character = GameInstance::PlayingCharacterEntity();
    return character ? character->Building() : nullptr;
}

} // namespace

BuildingEntity* BasePlayerCharacterController::TargetBuildingEntity() const {
    // The cast gives null when the target is some other kind of entity, so callers can test one
    // pointer for both "no target" and "not a building".
    return dynamic_cast<BuildingEntity*>(TargetGameEntity());
}

AimPosition BasePlayerCharacterController::UpdateBuildAim(const Vector2& aimAxes, BuildingEntity& prefab) {
    return BuildAimController->UpdateAimControls(aimAxes, prefab);
}

void BasePlayerCharacterController::FinishBuildAim(bool isCancel) {
    BuildAimController->FinishAimControls(isCancel);
}

void BasePlayerCharacterController::InstantiateConstructingBuilding(BuildingEntity& prefab) {
    // The ghost is set up with Character() below, so without a character none is made and the
    // pointer keeps its value.
    if (!HasCharacter()) {
        return;
    }
    _constructingBuildingEntity = Engine::Instantiate(prefab);
    _constructingBuildingEntity->GetNode().name += "(Constructing)";
    _constructingBuildingEntity->SetupAsBuildMode(Character());
}

void BasePlayerCharacterController::DestroyConstructingBuilding() {
    // The member is emptied before the node is destroyed, so a second call finds null and does
    // nothing, and the controller keeps no pointer to a destroyed ghost.
    if (const BuildingEntity* ghost = std::exchange(_constructingBuildingEntity, nullptr)) {
        Engine::Destroy(ghost->GetNode());
    }
}

void BasePlayerCharacterController::ConfirmBuild() {
    const BuildingEntity* ghost = _constructingBuildingEntity;
    if (!ghost) {
        return;
    }
    // CanBuild is asked again here, since the ghost's answer may differ from the one it gave when
    // the dialog was opened.
    if (PlayerCharacterBuildingComponent* actions = BuildingActions(); actions && ghost->CanBuild()) {
        // The bag may have been sorted or rearranged since the kit was used.
        if (const int kitIndex = FindBagItemAgain(*GameInstance::PlayingCharacterEntity(), _buildingItemId);
            kitIndex >= 0) {
            // A parent id of 0 stands for a ghost that lies on no building area.
            const Engine::ObjectId parentId = ghost->buildingArea ? ghost->buildingArea->GetEntityObjectId() : 0;
            actions->CallCmdConstructBuilding(kitIndex, ghost->Position(), ghost->Rotation(), parentId);
        }
    }
    // The ghost goes whether or not a command was sent. This has to come last, because the command
    // reads its position, rotation and area.
    DestroyConstructingBuilding();
}

void BasePlayerCharacterController::ShowConstructBuildingDialog() {
    BuildingEntity* ghost = _constructingBuildingEntity;
    // A ghost that cannot be built where it stands is given up together with its dialog, so the
    // player has to start placing again.
    if (!ghost || !ghost->CanBuild()) {
        DestroyConstructingBuilding();
        HideConstructBuildingDialog();
    } else if (UISceneGameplay) {
        UISceneGameplay->ShowConstructBuildingDialog(*ghost);
    }
}

void BasePlayerCharacterController::HideConstructBuildingDialog() const {
    if (UISceneGameplay) {
        UISceneGameplay->HideConstructBuildingDialog();
    }
}

void BasePlayerCharacterController::ShowCurrentBuildingDialog() const {
    if (BuildingEntity* building = TargetBuildingEntity(); building && UISceneGameplay) {
        UISceneGameplay->ShowCurrentBuildingDialog(*building);
    }
}

void BasePlayerCharacterController::HideCurrentBuildingDialog() const {
    if (UISceneGameplay) {
        UISceneGameplay->HideCurrentBuildingDialog();
    }
}

// The command is a pointer to a component method that takes an object id, which lets repair,
// destroy, lock and unlock share the null check and the deselecting. The selection is dropped even
// if the character has no building component and nothing was sent.
void BasePlayerCharacterController::SendBuildingCommand(const BuildingEntity* building, BuildingCommand command) {
    if (!building) {
        return;
    }
    if (PlayerCharacterBuildingComponent* actions = BuildingActions()) {
        (actions->*command)(building->GetObjectId());
    }
    DeselectBuilding();
}

void BasePlayerCharacterController::RepairBuilding(BuildingEntity* building) {
    SendBuildingCommand(building, &PlayerCharacterBuildingComponent::CallCmdRepairBuilding);
}

void BasePlayerCharacterController::DestroyBuilding(BuildingEntity* building) {
    SendBuildingCommand(building, &PlayerCharacterBuildingComponent::CallCmdDestroyBuilding);
}

void BasePlayerCharacterController::LockBuilding(BuildingEntity* building) {
    SendBuildingCommand(building, &PlayerCharacterBuildingComponent::CallCmdLockBuilding);
}

void BasePlayerCharacterController::UnlockBuilding(BuildingEntity* building) {
    SendBuildingCommand(building, &PlayerCharacterBuildingComponent::CallCmdUnlockBuilding);
}

void BasePlayerCharacterController::ActivateBuilding(BuildingEntity* building) {
    if (building) {
        // Activation is called on the building itself, not sent through the character's building
        // component as the other commands are.
        building->OnActivate();
        DeselectBuilding();
    }
}

void BasePlayerCharacterController::SetBuildingPassword(BuildingEntity* building) {
    if (!building) {
        return;
    }
    // The callback runs when the player confirms, perhaps long after this method returns. It
    // therefore keeps the object id instead of the building pointer, and looks up the building
    // component anew, sending nothing if there is none by then.
    const auto send = [objectId = building->GetObjectId()](const std::string& password) {
        if (PlayerCharacterBuildingComponent* actions = BuildingActions()) {
            actions->CallCmdSetBuildingPassword(objectId, password);
        }
    };
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance) {
        const std::string title = LanguageManager::GetText(UITextKeys::UI_SET_BUILDING_PASSWORD);
        dialogs->ShowPasswordDialog({
            .title = title,
            .description = LanguageManager::GetText(UITextKeys::UI_SET_BUILDING_PASSWORD_DESCRIPTION),
            .onConfirm = send,
            .contentType = building->passwordContentType,
            .characterLimit = building->passwordLength,
            .placeholder = title,
        });
    }
    // The callback holds its own id, so dropping the selection here does not disturb a password
    // dialog that is still open.
    DeselectBuilding();
}

} // namespace Fenwyr
