#pragma once

namespace Fenwyr {

class BaseGameEntity;
class BasePlayerCharacterEntity;
class BuildingEntity;
class ItemsContainerEntity;

/// What a player controller needs of the gameplay screen that it creates; a component on the screen's root.
class IControllerScreen {
public:
    virtual ~IControllerScreen() = default;

    virtual void OnControllerSetup(BasePlayerCharacterEntity& characterEntity) = 0;
    /// The character is null once it is gone.
    virtual void OnControllerDesetup(BasePlayerCharacterEntity* characterEntity) = 0;
    /// Called in every frame with the selection, or with null.
    virtual void SetTargetEntity(BaseGameEntity* entity) = 0;

    /// Whether a dialog or panel takes the input.
    virtual bool IsBlockController() const = 0;
    virtual bool IsPointerOverUIObject() const = 0;
    /// Whether the hotkey bar is aiming a hotkey.
    virtual bool IsUsingHotkey() const = 0;

    virtual void ShowConstructBuildingDialog(BuildingEntity& building) = 0;
    virtual void HideConstructBuildingDialog() = 0;
    virtual void ShowCurrentBuildingDialog(BuildingEntity& building) = 0;
    virtual void HideCurrentBuildingDialog() = 0;
    virtual void ShowItemsContainerDialog(ItemsContainerEntity& container) = 0;
    virtual void HideItemsContainerDialog() = 0;
    virtual void HideNpcDialog() = 0;
};

} // namespace Fenwyr
