#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/quests/quest.hpp"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
struct Sprite;
} // namespace Engine

class BaseNpcDialog;
struct CharacterQuest;
struct ItemCraft;

FENWYR_ENUM(NpcDialogType, std::uint8_t, Normal, Quest, Shop, CraftItem, SaveRespawnPoint, Warp, RefineItem,
            PlayerStorage, GuildStorage, DismantleItem, RepairItem);

/// The fixed menu entries, whose texts and icons are settings of the view.
FENWYR_ENUM(NpcDialogCaption, std::uint8_t, QuestAccept, QuestDecline, QuestAbandon, QuestComplete, QuestDelivery,
            CraftItemConfirm, CraftItemCancel, SaveRespawnPointConfirm, SaveRespawnPointCancel, WarpConfirm, WarpCancel,
            RefineItemConfirm, RefineItemCancel, DismantleItemConfirm, DismantleItemCancel, PlayerStorageConfirm,
            PlayerStorageCancel, GuildStorageConfirm, GuildStorageCancel, RepairItemConfirm, RepairItemCancel);

/// One offered menu entry; choosing it sends `menuIndex` to the server.
struct UINpcDialogMenuAction {
    std::string title;
    std::shared_ptr<Engine::Sprite> icon;
    int menuIndex = 0;
    /// Whether the entry comes and goes with the player's progress, such as a quest's line, rather than standing on
    /// every visit.
    bool comesAndGoes = false;
};

/// The screen that a dialog renders itself into. A call about a sub-view that the screen lacks does nothing.
class INpcDialogView {
public:
    virtual ~INpcDialogView() = default;

    /// Whether the view still shows this dialog; a render that has waited for its menu asks before it fills the menu.
    virtual bool Shows(const BaseNpcDialog& dialog) const = 0;
    /// Raises the view's `onSwitchTo...Dialog` event of that kind.
    virtual void RaiseSwitchEvent(NpcDialogType type) = 0;
    virtual UINpcDialogMenuAction MakeMenuAction(NpcDialogCaption caption, int menuIndex) const = 0;
    /// One entry for each action; the menu root is active exactly when there is any.
    virtual void ShowMenu(const std::vector<UINpcDialogMenuAction>& actions) = 0;
    virtual void HideMenu() = 0;

    /// Activates the shop and lays the goods that name an item out on its 6 by 6 grid, each with its index in the list.
    virtual void ShowSellItems(const std::vector<NpcSellItem>& sellItems) = 0;
    /// Deactivates the shop and hides its detail view.
    virtual void HideSellItems() = 0;

    virtual bool HasQuestView() const = 0;
    /// The index is the record's in the character's list, or -1. Without a record the view is shown as it is.
    virtual void ShowQuest(const CharacterQuest* quest, int indexOfQuest) = 0;
    virtual void HideQuest() = 0;

    virtual bool HasCraftView() const = 0;
    /// Sets the recipe up as an NPC's. Without a recipe the view is shown as it is.
    virtual void ShowCraft(ItemCraft* itemCraft) = 0;
    virtual void HideCraft() = 0;

    virtual void ShowConfirmRequirement(const NpcDialogConfirmRequirement& requirement) = 0;
    virtual void HideConfirmRequirement() = 0;
    /// Why what the dialog offers cannot be done by this player, told in place of its cost; an empty text hides it.
    virtual void ShowRefusal(const std::string& refusal) = 0;
};

} // namespace Fenwyr
