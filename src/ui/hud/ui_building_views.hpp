#pragma once

#include "ui/framework/ui_base.hpp"

namespace Fenwyr {

class BasePlayerCharacterController;
class BuildingEntity;

/// Asks to confirm the building that is being placed.
class UIConstructBuilding final : public UIBase {
public:
    TextRef textTitle;

    /// Lists the actions `OnClickConfirmBuild` and `OnClickCancelBuild`.
    void Describe(Engine::Fields& fields) override;

    static BasePlayerCharacterController* Controller();
    /// Only while a building is being placed.
    void Show() override;
    void OnClickConfirmBuild();
    void OnClickCancelBuild();

private:
    void OnEnable() override;
};

/// The menu of a placed building: what the player may do with it.
class UICurrentBuilding final : public UIBase {
public:
    TextRef textTitle;
    NodeList lockedObjects;
    NodeList unlockedObjects;
    NodeList lockableObjects;
    NodeList notLockableObjects;
    NodeList repairableObjects;
    NodeList notRepairableObjects;
    NodeList destroyableObjects;
    NodeList notDestroyableObjects;
    NodeList passwordDefinableObjects;
    NodeList notPasswordDefinableObjects;
    NodeList activatableObjects;
    NodeList notActivatableObjects;
    ButtonRef buttonLock;
    ButtonRef buttonUnlock;
    ButtonRef buttonRepair;
    ButtonRef buttonDestroy;
    ButtonRef buttonSetPassword;
    ButtonRef buttonActivate;

    /// Lists the actions `OnClickDeselect`, `OnClickRepair`, `OnClickDestroy`, `OnClickSetPassword`, `OnClickLock`,
    /// `OnClickUnlock` and `OnClickActivate`.
    void Describe(Engine::Fields& fields) override;

    static BasePlayerCharacterController* Controller();
    BuildingEntity* Building() const { return _buildingEntity; }
    using UIBase::Show;
    /// Null does nothing.
    void Show(BuildingEntity* buildingEntity);

    void OnClickDeselect();
    void OnClickRepair();
    void OnClickDestroy();
    void OnClickSetPassword();
    void OnClickLock();
    void OnClickUnlock();
    void OnClickActivate();

private:
    void OnEnable() override;
    void Update() override;
    /// Hands the building to the controller, then closes the menu.
    void Act(void (BasePlayerCharacterController::*action)(BuildingEntity*));

    Engine::Ref<BuildingEntity> _buildingEntity;
};

} // namespace Fenwyr
