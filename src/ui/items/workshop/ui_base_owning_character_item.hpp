#pragma once

#include "core/text/language.hpp"
#include "engine/base/objects/follower.hpp"
#include "records/character/character_item.hpp"
#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/framework/wrappers.hpp"

#include <cstdint>
#include <optional>
#include <string>

namespace Fenwyr {

class BaseCharacterEntity;
class UICharacterItem;
class UICurrencyAmounts;
class UIItemAmounts;
struct CurrencyAmount;
struct ItemAmount;

/// A place in the playing character's lists. (`NonEquipItems`, -1) names none.
struct UIOwningCharacterItemData {
    InventoryType inventoryType = InventoryType::NonEquipItems;
    int indexOfData = -1;

    static UIOwningCharacterItemData None() { return {}; }
    bool operator==(const UIOwningCharacterItemData&) const = default;
};

/// What a press of such a window's button is held to, besides an earlier item request that is still unanswered.
struct ItemPressCheck {
    /// The window's own request is still unanswered.
    bool isBusy = false;
    /// The item must lie in the bag; otherwise one of any list serves.
    bool bagOnly = false;
};

/// The base of the windows that work on one of the player's items: it holds the item's place, not a copy, and reads
/// whatever lies there each time.
class UIBaseOwningCharacterItem : public UISelectionEntry<UIOwningCharacterItemData> {
public:
    Engine::Ref<UICharacterItem> uiCharacterItem;
    NodeList hasItemObjects;
    NodeList noItemObjects;

    void Describe(Engine::Fields& fields) override;
    /// Also when the window is open already: it then starts afresh on the place it holds, and comes to the front.
    void Show() override;

    InventoryType GetInventoryType() const { return _data.inventoryType; }
    int IndexOfData() const { return _data.indexOfData; }
    /// Read anew on every call; the empty record when the place holds nothing.
    CharacterItem GetCharacterItem() const;
    int Level() const { return GetCharacterItem().level; }
    int Amount() const { return GetCharacterItem().amount; }
    bool HasItem() const;

    /// Refreshes the window from the character's current items; nothing while it is hidden.
    virtual void OnUpdateCharacterItems() = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;
    void UpdateData() override;
    /// Clears the tracking, then refreshes.
    void OnShow() override;
    void OnHide() override;
    /// Resets what a window keeps from one opening to the next.
    virtual void OnReset() {}

    /// Shows the record in the inner item view, or hides that view.
    void UpdateInnerItemView() const;
    /// Remembers the record that an operation was sent for.
    void Activate();
    /// False, with the place let go, once the operated item has left its place.
    bool StillHoldsActiveItem();
    /// Tells the player why a press of the window's button goes out no further: while a request is unanswered, or
    /// while the window holds no item that `check` allows. False when nothing stands in the way.
    bool RefusesPress(ItemPressCheck check = {}) const;

private:
    bool _activated = false;
    UIOwningCharacterItemData _activePlace;
    std::string _activeItemId;
    Engine::Follower<BaseCharacterEntity> _follower;
};

namespace UI {

/// Shows an amounts view with these amounts compared to what the player has, or hides it when there are none.
void ShowRequirement(UIItemAmounts* view, const std::vector<ItemAmount>& amounts, bool isShown = true);
void ShowRequirement(UICurrencyAmounts* view, const std::vector<CurrencyAmount>& amounts, bool isShown = true);
/// The same, as plain amounts.
void ShowAmounts(UIItemAmounts* view, const std::vector<ItemAmount>& amounts);
void ShowAmounts(UICurrencyAmounts* view, const std::vector<CurrencyAmount>& amounts);

/// How a gold price is written: against the gold that the player has, in the second format when that is short, and
/// alone.
struct GoldPriceFormats {
    const UILocaleKeySetting& requireGold;
    const UILocaleKeySetting& requireGoldNotEnough;
    const UILocaleKeySetting& simpleRequireGold;
};
/// Writes a price into its two texts: the first is hidden without a price, the short one then reads 0.
void ShowGoldPrice(TextWrapper* label, TextWrapper* simpleLabel, const GoldPriceFormats& formats,
                   std::optional<std::int64_t> price);

} // namespace UI

} // namespace Fenwyr
