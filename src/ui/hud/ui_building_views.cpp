/*
 * Drives two building dialogs: one confirms a building still being placed, the other is the action
 * menu of a building already placed. Neither changes a building itself; clicks are passed to the
 * player's controller, and the dialog then hides. The first asks the controller for its building
 * each time, while the second keeps the one given to Show and works on that until another replaces
 * it. Widget state is worked out in OnEnable, not every frame, so an open menu keeps the picture
 * it had when it was filled.
 */
#include "ui/hud/ui_building_views.hpp"

#include "control/base_player_character_controller.hpp"
#include "engine/widgets/controls/button.hpp"
#include "game/game_instance.hpp"
#include "ui/framework/view_helpers.hpp"
#include "world/buildings/building_entity.hpp"

namespace Fenwyr {

void UIConstructBuilding::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, textTitle);
    // The string is the name the handler is registered under, so renaming the method alone leaves
    // that name unchanged.
    fields.Action("OnClickConfirmBuild", this, &UIConstructBuilding::OnClickConfirmBuild);
    fields.Action("OnClickCancelBuild", this, &UIConstructBuilding::OnClickCancelBuild);
}

BasePlayerCharacterController* UIConstructBuilding::Controller() {
    return BasePlayerCharacterController::Singleton();
}

void UIConstructBuilding::Show() {
    const BasePlayerCharacterController* controller = Controller();
    if (controller && controller->ConstructingBuildingEntity()) {
        UIBase::Show();
    }
}

void UIConstructBuilding::OnClickConfirmBuild() {
    if (BasePlayerCharacterController* controller = Controller()) {
        controller->ConfirmBuild();
    }
    // Runs without a controller too, so the dialog closes in either case.
    Hide();
}

void UIConstructBuilding::OnClickCancelBuild() {
    if (BasePlayerCharacterController* controller = Controller()) {
        controller->CancelBuild();
    }
    Hide();
}

void UIConstructBuilding::OnEnable() {
    const BasePlayerCharacterController* controller = Controller();
    // Checked again although Show has tested it, since this reads the controller afresh; with no
    // building the label keeps its former text.
    if (const BuildingEntity* building = controller ? controller->ConstructingBuildingEntity() : nullptr) {
        UI::SetText(textTitle, building->Title());
    }
}

void UICurrentBuilding::Describe(Engine::Fields& fields) {
    UIBase::Describe(fields);
    FENWYR_FIELDS(fields, textTitle, lockedObjects, unlockedObjects, lockableObjects, notLockableObjects,
                  repairableObjects, notRepairableObjects, destroyableObjects, notDestroyableObjects,
                  passwordDefinableObjects, notPasswordDefinableObjects, activatableObjects, notActivatableObjects,
                  buttonLock, buttonUnlock, buttonRepair, buttonDestroy, buttonSetPassword, buttonActivate);
    fields.Action("OnClickDeselect", this, &UICurrentBuilding::OnClickDeselect);
    fields.Action("OnClickRepair", this, &UICurrentBuilding::OnClickRepair);
    fields.Action("OnClickDestroy", this, &UICurrentBuilding::OnClickDestroy);
    fields.Action("OnClickSetPassword", this, &UICurrentBuilding::OnClickSetPassword);
    fields.Action("OnClickLock", this, &UICurrentBuilding::OnClickLock);
    fields.Action("OnClickUnlock", this, &UICurrentBuilding::OnClickUnlock);
    fields.Action("OnClickActivate", this, &UICurrentBuilding::OnClickActivate);
}

BasePlayerCharacterController* UICurrentBuilding::Controller() {
    return BasePlayerCharacterController::Singleton();
}

void UICurrentBuilding::Show(BuildingEntity* buildingEntity) {
    if (!buildingEntity) {
        return;
    }
    _buildingEntity = buildingEntity;
    // An open menu can be given another building, so it is refilled here directly instead of
    // counting on Show to enable it again.
    if (IsVisible()) {
        OnEnable();
    }
    UIBase::Show();
}

void UICurrentBuilding::OnClickDeselect() {
    if (BasePlayerCharacterController* controller = Controller()) {
        // Takes no building, which is why this handler does not go through Act as the others do.
        controller->DeselectBuilding();
    }
    Hide();
}

void UICurrentBuilding::OnClickRepair() {
    Act(&BasePlayerCharacterController::RepairBuilding);
}

void UICurrentBuilding::OnClickDestroy() {
    Act(&BasePlayerCharacterController::DestroyBuilding);
}

void UICurrentBuilding::OnClickSetPassword() {
    Act(&BasePlayerCharacterController::SetBuildingPassword);
}

void UICurrentBuilding::OnClickLock() {
    Act(&BasePlayerCharacterController::LockBuilding);
}

void UICurrentBuilding::OnClickUnlock() {
    Act(&BasePlayerCharacterController::UnlockBuilding);
}

void UICurrentBuilding::OnClickActivate() {
    Act(&BasePlayerCharacterController::ActivateBuilding);
}

void UICurrentBuilding::Act(void (BasePlayerCharacterController::*action)(BuildingEntity*)) {
    // With either one missing the action is skipped, but the menu still closes.
    if (BasePlayerCharacterController* controller = Controller(); controller && _buildingEntity) {
        (controller->*action)(_buildingEntity);
    }
    Hide();
}

void UICurrentBuilding::OnEnable() {
    const BuildingEntity* building = _buildingEntity;
    // The inherited Show takes no building, so the menu can be enabled before one was ever set.
    if (!building) {
        return;
    }
    UI::SetText(textTitle, building->Title());
    const IPlayerCharacterData* player = GameInstance::PlayingCharacter();
    const bool creator = player && building->IsCreator(player);
    const bool locked = building->IsLocked();
    const bool lockable = building->Lockable();
    UITextKeys ignored{};
    // The player test must stand before the dereference. Only the yes or no is used; the message
    // key that the call asks for is dropped.
    const bool repairable = building->CanRepairByMenu() && player && building->TryGetRepairAmount(*player, ignored);
    const bool activatable = building->CanActivate();

    UI::Switch(locked, lockedObjects, unlockedObjects);
    // Two separate calls rather than a Switch, because both groups can be off: for anyone but the
    // creator, or a building that takes no lock. For the creator of a lockable building that is
    // locked, this group is off, the next is on, and only the unlock button works.
    UI::SetActive(lockableObjects, creator && lockable && !locked);
    UI::SetActive(notLockableObjects, creator && lockable && locked);
    UI::SetInteractable(buttonLock, creator && lockable && !locked);
    UI::SetInteractable(buttonUnlock, creator && lockable && locked);
    UI::Switch(repairable, repairableObjects, notRepairableObjects);
    UI::SetInteractable(buttonRepair, repairable);
    UI::Switch(creator, destroyableObjects, notDestroyableObjects);
    UI::SetInteractable(buttonDestroy, creator);
    // Setting a password needs the lock to be on already, so an unlocked building shows the second
    // group even to its creator.
    UI::Switch(creator && locked, passwordDefinableObjects, notPasswordDefinableObjects);
    UI::SetInteractable(buttonSetPassword, creator && locked);
    // Unlike locking, destroying and the password, this does not depend on who created the
    // building.
    UI::Switch(activatable, activatableObjects, notActivatableObjects);
    UI::SetInteractable(buttonActivate, activatable);
}

void UICurrentBuilding::Update() {
    const BuildingEntity* building = _buildingEntity;
    // Closes the menu when its building dies or is no longer there, and also when it was opened
    // without one.
    if (IsVisible() && (!building || building->IsDead())) {
        Hide();
    }
}

} // namespace Fenwyr
