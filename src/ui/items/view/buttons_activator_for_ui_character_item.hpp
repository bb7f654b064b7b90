#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

namespace Fenwyr {

class UICharacterItem;

/// Shows the buttons of the item view on its node that fit the item and the windows that are open.
class ButtonsActivatorForUICharacterItem final : public Engine::Component {
public:
    ButtonRef buttonEquip;
    ButtonRef buttonUnEquip;
    ButtonRef buttonUse;
    ButtonRef buttonRefine;
    /// Left as the screen has it.
    ButtonRef buttonDismantle;
    ButtonRef buttonRepair;
    ButtonRef buttonSocketEnhance;
    ButtonRef buttonSell;
    ButtonRef buttonOffer;
    ButtonRef buttonMoveToStorage;
    ButtonRef buttonMoveFromStorage;
    /// Hidden by every refresh, and shown by none.
    ButtonRef buttonDrop;
    ButtonRef buttonPickUpFromContainer;
    ButtonRef buttonExtentDuration;
    ButtonRef buttonShowChest;
    ButtonRef buttonShowBonusList;

    /// Lists the action `DeactivateAllButtons`.
    void Describe(Engine::Fields& fields) override;

    void DeactivateAllButtons() const;

private:
    void OnCreate() override;

    void OnSetEquippedData() const;
    void OnSetUnEquippedData() const;
    void OnSetUsableData() const;
    void OnSetStorageItemData() const;
    void OnSetItemsContainerItemData() const;
    void ShowEquipmentButtons() const;
    void ShowExtentButton() const;
    void SetActive(Engine::Button* button, bool isActive) const;

    Engine::Ref<UICharacterItem> _ui;
};

/// Switches an equipment slot between the look of a worn item and its empty placeholder.
class EquipPlaceHolderActivatorForUICharacterItem final : public Engine::Component {
public:
    NodeList activateWhileEquippedObjects;
    NodeList activateWhileUnEquippedObjects;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnSetEquippedData() const;
    void OnSetUnEquippedData() const;

    Engine::Ref<UICharacterItem> _ui;
};

/// Marks an item view's title for the screen; it does nothing itself.
class UICharacterItemTitleSetter final : public Engine::Component {};

} // namespace Fenwyr
