/*
 * Draws a dialog page for the playing character through the abstract view. RenderUI hides the
 * sub-views of other kinds, announces the switch, and lets one helper per group of kinds fill its
 * sub-view and build the menu. The menu indexes carry the choice back: a Normal page sends the
 * position in `menus`, the other kinds send fixed constants. Just the Normal page waits, so it
 * alone must check afterwards that the view still shows it. UnrenderUI clears what a render may
 * have left.
 */
#include "core/text/language_manager.hpp"
#include "core/text/shown.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_view.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/character_quest.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "world/npcs/npc_entity.hpp"

namespace Fenwyr {
namespace {

/// A level that is short is named with the map, as the map's gate names it.
std::string WarpRefusalText(UITextKeys refusal, const BaseMapInfo& map) {
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    // The level is compared again because the same refusal may come without the map's own level
    // being the cause. With level 5 against a needed 10, the text names the map, 10 and 5;
    // otherwise the plain message is used.
    if (refusal == UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL && player && player->Level() < map.requirement.level) {
        return Shown::Format(LanguageManager::GetText(UIFormatKeys::UI_FORMAT_MAP_NEEDS_LEVEL), map.Title(),
                             map.requirement.level, player->Level());
    }
    return LanguageManager::GetText(refusal);
}

} // namespace

// Leaves the view untouched when there is no playing character or the page's requirement is not
// met.
Engine::Task<> NpcDialog::RenderUI(INpcDialogView& view) {
    const Engine::Ref<BasePlayerCharacterEntity> player = GameInstance::PlayingCharacterEntity();
    if (!player || !showRequirement.HasRequirement(player)) {
        co_return;
    }
    // The page's own sub-view is not hidden, so drawing the same kind again updates it in place.
    if (type != NpcDialogType::Shop) {
        view.HideSellItems();
    }
    if (type != NpcDialogType::Quest) {
        view.HideQuest();
    }
    if (type != NpcDialogType::CraftItem) {
        view.HideCraft();
    }
    // Raised before the menu is filled, and on a Normal page before the wait, so listeners must
    // not count on the new entries being there.
    view.RaiseSwitchEvent(type);

    if (type == NpcDialogType::Normal) {
        // Both the view and the player are held by Ref, as either may be gone when the wait ends.
        const Engine::Ref<INpcDialogView> watchedView = &view;
        const MenuActions actions = co_await RenderNormalUI(player);
        // Meanwhile the view may have moved on to another dialog, whose menu these indexes would then choose from.
        if (watchedView && watchedView->Shows(*this)) {
            watchedView->ShowMenu(actions);
        }
    } else if (type == NpcDialogType::Quest) {
        view.ShowMenu(RenderQuestUI(view, *player));
    } else if (type == NpcDialogType::Shop) {
        view.ShowSellItems(sellItems);
        // An empty list closes the menu root, so that entries of the page before do not stay
        // beside the goods.
        view.ShowMenu({});
    } else if (type == NpcDialogType::CraftItem) {
        view.ShowMenu(RenderCraftUI(view));
    } else {
        view.ShowMenu(RenderServiceUI(view));
    }
}

// Clears all parts whatever the page's kind, including the price and the refusal, which the hiding
// at the start of RenderUI does not touch.
void NpcDialog::UnrenderUI(INpcDialogView& view) {
    view.HideMenu();
    view.HideSellItems();
    view.HideQuest();
    view.HideCraft();
    view.HideConfirmRequirement();
    view.ShowRefusal({});
}

Engine::Task<NpcDialog::MenuActions> NpcDialog::RenderNormalUI(Engine::Ref<BasePlayerCharacterEntity> player) const {
    MenuActions actions;
    // The player is tested on each round because the check before it may have waited. If the
    // player is gone the loop stops and returns the entries found so far.
    for (int index = 0; index < std::ssize(menus) && player; ++index) {
        if (co_await menus[index].IsPassConditions(*player)) {
            // Carries the position in `menus`, not in the shown list: when entries 0 and 2 pass,
            // the second one shown sends 2.
            actions.push_back({menus[index].Title(), menus[index].icon, index, menus[index].ComesAndGoes()});
        }
    }
    co_return actions;
}

// Shows the quest and offers what its state allows. The tests run from not started, through
// completed, to ready for completion, and the first that fits decides the menu.
NpcDialog::MenuActions NpcDialog::RenderQuestUI(INpcDialogView& view, BasePlayerCharacterEntity& player) const {
    if (!view.HasQuestView()) {
        return {};
    }
    if (!quest) {
        view.ShowQuest(nullptr, -1);
        return {};
    }
    const int index = IndexOf(player.Quests(), quest->DataId());
    // A quest that is not in the list gets a fresh record so that the view has something to show,
    // with index -1 to mark it. The record is local, so the view must not keep the pointer after
    // the call.
    const CharacterQuest record = index >= 0 ? player.Quests()[index] : CharacterQuest::Create(*quest);
    view.ShowQuest(&record, index);

    const auto offerIf = [&view](bool isOffered, NpcDialogCaption caption, int menuIndex) {
        return isOffered ? MenuActions{view.MakeMenuAction(caption, menuIndex)} : MenuActions{};
    };
    // A completed quest that can be received again is offered like a new one; a completed one that
    // cannot gets an empty menu below.
    if (index < 0 || (record.isComplete && quest->CanReceiveQuest(player))) {
        return {view.MakeMenuAction(NpcDialogCaption::QuestAccept, QUEST_ACCEPT_MENU_INDEX),
                view.MakeMenuAction(NpcDialogCaption::QuestDecline, QUEST_DECLINE_MENU_INDEX)};
    }
    if (record.isComplete) {
        return {};
    }
    // The cast gives null when the target is no NPC. This test stands before the delivery test, so
    // a quest that is ready offers completion and not another delivery.
    if (record.IsAllTasksDoneAndIsCompletingTarget(player, dynamic_cast<const NpcEntity*>(player.GetTargetEntity()))) {
        // With autoAcceptQuest set the menu stays empty here; it does not fall through to
        // QuestAbandon.
        return offerIf(!quest->autoAcceptQuest, NpcDialogCaption::QuestComplete, QUEST_COMPLETE_MENU_INDEX);
    }
    // A quest of this sort returns here in either case, so its menu holds the delivery entry or
    // nothing, and never QuestAbandon.
    if (quest->deliveryOneByOne) {
        return offerIf(player.CanDeliveryItem(quest->DataId()), NpcDialogCaption::QuestDelivery,
                       QUEST_DELIVERY_MENU_INDEX);
    }
    return {view.MakeMenuAction(NpcDialogCaption::QuestAbandon, QUEST_ABANDON_MENU_INDEX)};
}

NpcDialog::MenuActions NpcDialog::RenderCraftUI(INpcDialogView& view) {
    if (!view.HasCraftView()) {
        return {};
    }
    const ItemRandomByWeightTable* table = itemCraft.craftingItem;
    // Only the first entry of the table is looked at, and the tests run in this order so that
    // `front()` is not called on an empty list. Without an item there the craft view is shown
    // without a recipe and the menu stays empty.
    const bool hasResult = table && !table->randomItems.empty() && table->randomItems.front().item;
    view.ShowCraft(hasResult ? &itemCraft : nullptr);
    return hasResult ? RenderServiceUI(view) : MenuActions{};
}

// The map's own requirement is asked before the network manager, so its message wins when both
// would refuse. NONE also comes back when the player, the map or the manager is missing and the
// question cannot be put.
UITextKeys NpcDialog::WarpRefusal() const {
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    if (!player || !warpMap || !manager) {
        return UITextKeys::NONE;
    }
    if (UITextKeys message = UITextKeys::NONE; !warpMap->requirement.HasRequirement(player, message)) {
        return message;
    }
    return manager->WarpToMapRefusal(*player, warpMap->Id());
}

NpcDialog::MenuActions NpcDialog::RenderServiceUI(INpcDialogView& view) const {
    // A warp that cannot take this player is told as such, in place of its fare, which a render from before may still
    // show; only the way back is offered.
    if (const UITextKeys refusal = type == NpcDialogType::Warp ? WarpRefusal() : UITextKeys::NONE;
        refusal != UITextKeys::NONE) {
        view.HideConfirmRequirement();
        // `warpMap` is set here, because WarpRefusal returns NONE without one.
        view.ShowRefusal(WarpRefusalText(refusal, *warpMap));
        return {view.MakeMenuAction(NpcDialogCaption::WarpCancel, CANCEL_MENU_INDEX)};
    }
    // Clears a refusal that an earlier render may have left on the same view.
    view.ShowRefusal({});
    // These two kinds show a price, and only if there is one: 0 gold with no currencies and no
    // items shows nothing.
    if ((type == NpcDialogType::SaveRespawnPoint || type == NpcDialogType::Warp) &&
        confirmRequirement.HasConfirmConditions()) {
        view.ShowConfirmRequirement(confirmRequirement);
    }
    // All services share the same two indexes and differ in caption alone, so an index has meaning
    // only together with the dialog it was chosen on.
    const auto offer = [&view](NpcDialogCaption confirm, NpcDialogCaption cancel) {
        return MenuActions{view.MakeMenuAction(confirm, CONFIRM_MENU_INDEX),
                           view.MakeMenuAction(cancel, CANCEL_MENU_INDEX)};
    };
    switch (type) {
    case NpcDialogType::CraftItem:
        return offer(NpcDialogCaption::CraftItemConfirm, NpcDialogCaption::CraftItemCancel);
    case NpcDialogType::SaveRespawnPoint:
        return offer(NpcDialogCaption::SaveRespawnPointConfirm, NpcDialogCaption::SaveRespawnPointCancel);
    case NpcDialogType::Warp:
        return offer(NpcDialogCaption::WarpConfirm, NpcDialogCaption::WarpCancel);
    case NpcDialogType::RefineItem:
        return offer(NpcDialogCaption::RefineItemConfirm, NpcDialogCaption::RefineItemCancel);
    case NpcDialogType::PlayerStorage:
        return offer(NpcDialogCaption::PlayerStorageConfirm, NpcDialogCaption::PlayerStorageCancel);
    case NpcDialogType::GuildStorage:
        return offer(NpcDialogCaption::GuildStorageConfirm, NpcDialogCaption::GuildStorageCancel);
    case NpcDialogType::DismantleItem:
        return offer(NpcDialogCaption::DismantleItemConfirm, NpcDialogCaption::DismantleItemCancel);
    case NpcDialogType::RepairItem:
        return offer(NpcDialogCaption::RepairItemConfirm, NpcDialogCaption::RepairItemCancel);
    // Normal, Quest and Shop pages are drawn by other branches of RenderUI and do not come here.
    default:
        return {};
    }
}

} // namespace Fenwyr
