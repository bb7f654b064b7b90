#pragma once

#include "ui/framework/behaviours/ui_drag_handler.hpp"

#include <cstdint>

namespace Fenwyr {

class UICharacterHotkey;
class UICharacterItem;

/// Carries an item view, and remembers where the item lives. A drag that no target takes may act by itself.
class UICharacterItemDragHandler : public UIDragHandler {
public:
    FENWYR_MEMBER_ENUM(SourceLocation, std::uint8_t, NonEquipItems = 0, EquipItems = 1, StorageItems = 2,
                       ItemsContainer = 3, Hotkey = 4, Unknow = 254);

    /// A drag that no target takes does nothing.
    bool requireDropArea = false;
    /// Only a drop area drops items.
    bool enableDropItemAction = true;
    bool enableUnequipItemAction = true;
    bool enableMoveFromStorageAction = true;
    bool enablePickupFromContainerAction = true;
    bool enableUnassignHotkeyAction = true;

    void Describe(Engine::Fields& fields) override;

    SourceLocation Location() const { return _location; }
    UICharacterItem* UIItem() const;
    UICharacterHotkey* UIHotkey() const;

    /// The location follows from the view's inventory type.
    void SetupForItem(UICharacterItem& ui);
    void SetupForHotkey(UICharacterHotkey& ui);

    /// False until it is set up, so a blank cell stays where it is.
    bool CanDrag() const override;
    void OnEndDrag(const Engine::PointerEvent& event) override;

protected:
    void OnStart() override;

private:
    SourceLocation _location = SourceLocation::NonEquipItems;
    Engine::Ref<UICharacterItem> _uiItem;
    Engine::Ref<UICharacterHotkey> _uiHotkey;
};

} // namespace Fenwyr
