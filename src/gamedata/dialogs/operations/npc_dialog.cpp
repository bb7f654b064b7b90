/*
 * Describes a stock dialog page to the field system, follows the links from it to other pages, and
 * checks that the page holds the data its kind needs. Links come in two sorts, the targets of the
 * menu entries and the result links listed in one table, and both the walk in LeadsTo and the
 * wiring in SetDialogByPort cover the two. PrepareRelatesData and PagesOfTheTalk build on LeadsTo,
 * so a link it leaves out is missed by both of them.
 */
#include "gamedata/dialogs/npc_dialog.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog_menu.hpp"
#include "gamedata/dialogs/npc_dialog_view.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/related_data.hpp"
#include "records/character/i_player_character_data.hpp"

#include <algorithm>
#include <string_view>

namespace Fenwyr {
namespace {

// Ties a port name to the member that holds the link, so that one loop can read or set the link on
// a dialog through `this->*field.member`.
struct ResultDialogField {
    std::string_view name;
    BaseNpcDialog* NpcDialog::* member;
};

// A new result link needs a row here besides its line in Describe. Without the row LeadsTo does
// not follow it and SetDialogByPort cannot set it, though the field still loads.
constexpr ResultDialogField kResultDialogs[] = {
    {"questAcceptedDialog", &NpcDialog::questAcceptedDialog},
    {"questDeclinedDialog", &NpcDialog::questDeclinedDialog},
    {"questAbandonedDialog", &NpcDialog::questAbandonedDialog},
    {"questCompletedDialog", &NpcDialog::questCompletedDialog},
    {"questDeliveredDialog", &NpcDialog::questDeliveredDialog},
    {"craftDoneDialog", &NpcDialog::craftDoneDialog},
    {"craftItemWillOverwhelmingDialog", &NpcDialog::craftItemWillOverwhelmingDialog},
    {"craftNotMeetRequirementsDialog", &NpcDialog::craftNotMeetRequirementsDialog},
    {"craftCancelDialog", &NpcDialog::craftCancelDialog},
    {"saveRespawnConfirmDialog", &NpcDialog::saveRespawnConfirmDialog},
    {"saveRespawnCancelDialog", &NpcDialog::saveRespawnCancelDialog},
    {"warpCancelDialog", &NpcDialog::warpCancelDialog},
    {"refineItemCancelDialog", &NpcDialog::refineItemCancelDialog},
    {"dismantleItemCancelDialog", &NpcDialog::dismantleItemCancelDialog},
    {"storageCancelDialog", &NpcDialog::storageCancelDialog},
    {"repairItemCancelDialog", &NpcDialog::repairItemCancelDialog},
};

// The trailing space is part of the match: "menus 2" leaves "2" to be parsed, while "menus2" is
// not taken for a menu port.
constexpr std::string_view kMenuPortPrefix = "menus ";

} // namespace

void NpcDialog::Describe(Engine::Fields& fields) {
    BaseNpcDialog::Describe(fields);
    // An asset's "type" names its class, so the kind is authored under another name.
    fields.Add("dialogType", type);
    fields.Add("menus", menus);
    fields.Add("confirmRequirement", confirmRequirement);
    fields.Add("quest", quest);
    fields.Add("questAcceptedDialog", questAcceptedDialog);
    fields.Add("questDeclinedDialog", questDeclinedDialog);
    fields.Add("questAbandonedDialog", questAbandonedDialog);
    fields.Add("questCompletedDialog", questCompletedDialog);
    fields.Add("questDeliveredDialog", questDeliveredDialog);
    fields.Add("sellItems", sellItems);
    fields.Add("itemCraft", itemCraft);
    fields.Add("craftDoneDialog", craftDoneDialog);
    fields.Add("craftItemWillOverwhelmingDialog", craftItemWillOverwhelmingDialog);
    fields.Add("craftNotMeetRequirementsDialog", craftNotMeetRequirementsDialog);
    fields.Add("craftCancelDialog", craftCancelDialog);
    fields.Add("saveRespawnMap", saveRespawnMap);
    fields.Add("saveRespawnPosition", saveRespawnPosition);
    fields.Add("saveRespawnConfirmDialog", saveRespawnConfirmDialog);
    fields.Add("saveRespawnCancelDialog", saveRespawnCancelDialog);
    fields.Add("warpPortalType", warpPortalType);
    fields.Add("warpMap", warpMap);
    fields.Add("warpPosition", warpPosition);
    fields.Add("warpOverrideRotation", warpOverrideRotation);
    fields.Add("warpRotation", warpRotation);
    fields.Add("warpCancelDialog", warpCancelDialog);
    fields.Add("refineItemCancelDialog", refineItemCancelDialog);
    fields.Add("dismantleItemCancelDialog", dismantleItemCancelDialog);
    fields.Add("storageCancelDialog", storageCancelDialog);
    fields.Add("repairItemCancelDialog", repairItemCancelDialog);
}

// Menu targets come first, in menu order, then the result links in table order. Empty links are
// left out, but a page that two links share is listed twice, so a caller that needs it once must
// filter.
std::vector<BaseNpcDialog*> NpcDialog::LeadsTo() const {
    std::vector<BaseNpcDialog*> dialogs;
    for (const NpcDialogMenu& menu : menus) {
        if (menu.dialog) {
            dialogs.push_back(menu.dialog);
        }
    }
    for (const ResultDialogField& field : kResultDialogs) {
        if (BaseNpcDialog* dialog = this->*field.member) {
            dialogs.push_back(dialog);
        }
    }
    return dialogs;
}

// Registers the data of all the kinds, whatever `type` is, so a map or quest set on a page of
// another kind is registered too.
void NpcDialog::PrepareRelatesData() {
    RelatedData::Register(LeadsTo());
    for (const NpcSellItem& good : sellItems) {
        RelatedData::Register(good.item, good.sellPrices);
    }
    itemCraft.PrepareRelatesData();
    RelatedData::Register(saveRespawnMap, warpMap, quest);
}

// Asked by the menu entry that leads here, before its own conditions. Pages of other kinds let the
// entry show; a Quest page does so while its quest can be received, and hides the entry when it
// has no quest.
Engine::Task<bool> NpcDialog::IsPassMenuCondition(IPlayerCharacterData& character) const {
    co_return type != NpcDialogType::Quest || (quest && quest->CanReceiveQuest(character));
}

// Stops at the first mismatch and logs it under the dialog's id. Kinds outside these four pass as
// they are, so a Shop without goods is valid.
bool NpcDialog::ValidateDialog(BasePlayerCharacterEntity&) const {
    std::string_view warning;
    if (type == NpcDialogType::Quest && !quest) {
        warning = "Quest dialog's quest is empty";
    } else if (type == NpcDialogType::CraftItem && !itemCraft.craftingItem) {
        warning = "Item craft dialog's crafting item is empty";
    } else if (type == NpcDialogType::SaveRespawnPoint && !saveRespawnMap) {
        warning = "Save respawn point dialog's save respawn map is empty";
    } else if (type == NpcDialogType::Warp && !warpMap) {
        warning = "Warp dialog's warp map is empty";
    } else {
        return true;
    }
    Engine::Log::Warning(Id(), warning);
    return false;
}

// Sets the link that the port names, or clears it when `to` is null. A port that belongs to
// another node, or whose name matches no link, changes nothing.
void NpcDialog::SetDialogByPort(const NpcDialogPort& from, const NpcDialogPort* to) {
    if (from.node != this) {
        return;
    }
    BaseNpcDialog* target = to ? to->node : nullptr;
    if (from.fieldName.starts_with(kMenuPortPrefix)) {
        // Text that is no number becomes -1 and fails the range check below, as does an index past
        // the end: on a page with three menus "menus 2" is set and "menus 3" is ignored.
        const int index = Engine::Text::ParseInt(from.fieldName.substr(kMenuPortPrefix.size())).value_or(-1);
        if (index >= 0 && index < std::ssize(menus)) {
            menus[index].dialog = target;
        }
    }
    for (const ResultDialogField& field : kResultDialogs) {
        if (field.name == from.fieldName) {
            this->*field.member = target;
        }
    }
}

// Gathers the stock pages that can be reached from the given dialogs, through their links and
// through the graphs they belong to. The given list must hold no null, since each entry is
// dereferenced, and no duplicates, since they would come out twice.
std::vector<const NpcDialog*> PagesOfTheTalk(std::vector<const BaseNpcDialog*> reached) {
    std::vector<const NpcDialogGraph*> talks;
    std::vector<const NpcDialog*> pages;
    // `reached` is both the queue and the record of what was seen, and it grows during the loop.
    // The loop therefore goes by index, as a push may reallocate the vector and end its iterators.
    for (std::size_t next = 0; next < reached.size(); ++next) {
        const BaseNpcDialog* dialog = reached[next];
        // Refusing what is already listed is what ends the walk on a cycle: when A leads to B and
        // B back to A, the list stays at A and B.
        const auto reach = [&](const BaseNpcDialog* other) {
            if (other && std::ranges::find(reached, other) == reached.end()) {
                reached.push_back(other);
            }
        };
        // A graph brings in all its nodes, even those that no link leads to, and is opened once
        // however many of its pages turn up.
        if (const NpcDialogGraph* talk = dialog->Graph(); talk && std::ranges::find(talks, talk) == talks.end()) {
            talks.push_back(talk);
            std::ranges::for_each(talk->nodes, reach);
        }
        // Dialogs of other classes add their graph's nodes to the walk, but they are not returned
        // and their own links are not followed.
        if (const auto* stock = dynamic_cast<const NpcDialog*>(dialog)) {
            std::ranges::for_each(stock->LeadsTo(), reach);
            pages.push_back(stock);
        }
    }
    return pages;
}

} // namespace Fenwyr
