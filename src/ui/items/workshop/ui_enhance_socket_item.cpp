/*
 * Drives the window that sets enhancers into the sockets of one equipment item and takes them out
 * again. Two lists feed it: the item's own sockets, where the player picks a position, and the
 * enhancers carried in the bag. A press first passes a chain of refusals, then sends the selection
 * and sets _busy; the answer goes through RefusalOf to Answered, which reports it, refills both
 * lists and clears _busy. Update shows each frame what a removal requires and why no enhancer is
 * listed. A socket is named throughout by its place in the item's sockets, even when only some are
 * listed.
 */
#include "ui/items/workshop/ui_enhance_socket_item.hpp"

#include "core/text/language_manager.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/workshop/item_sockets.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"

#include <algorithm>
#include <utility>

namespace Fenwyr {

void UIEnhanceSocketItem::Describe(Engine::Fields& fields) {
    UIBaseOwningCharacterItem::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold,
                  uiSocketEnhancerItems, uiTextNoFittingEnhancer, uiAppliedSocketEnhancerItems, uiRequireItemAmounts,
                  uiRequireCurrencyAmounts, uiTextRequireGold, uiTextSimpleRequireGold, listedPositions);
    fields.Action("UpdateAppliedSocketEnhancerItems", this, &UIEnhanceSocketItem::UpdateAppliedSocketEnhancerItems);
    fields.Action("UpdateSocketEnhancerItems", this, &UIEnhanceSocketItem::UpdateSocketEnhancerItems);
    fields.Action("OnClickEnhanceSocket", this, &UIEnhanceSocketItem::OnClickEnhanceSocket);
    fields.Action("OnClickRemoveEnhancer", this, &UIEnhanceSocketItem::OnClickRemoveEnhancer);
}

// _busy is cleared when the window opens, closes or is destroyed, so an answer that never came
// cannot lock it. A request still under way goes on blocking presses through
// ItemAnswerWait::IsWaiting().
void UIEnhanceSocketItem::OnEnable() {
    UIBaseOwningCharacterItem::OnEnable();
    _busy = false;
}

void UIEnhanceSocketItem::OnDisable() {
    UIBaseOwningCharacterItem::OnDisable();
    _busy = false;
}

void UIEnhanceSocketItem::OnDestroy() {
    UIBaseOwningCharacterItem::OnDestroy();
    _busy = false;
}

IEquipmentItem* UIEnhanceSocketItem::EquipmentItem() const {
    return GetCharacterItem().GetEquipmentItem();
}

// Gives the position in the item's sockets, which is not the row when the list shows only some of
// them, or -1 when nothing is chosen.
int UIEnhanceSocketItem::SelectedSocketIndex() const {
    const UICharacterItem* selected =
        uiAppliedSocketEnhancerItems ? uiAppliedSocketEnhancerItems->CacheSelectionManager().SelectedUI() : nullptr;
    return selected ? selected->IndexOfData : -1;
}

std::optional<SocketEnhancerType> UIEnhanceSocketItem::SelectedSocketEnhancerType() const {
    const IEquipmentItem* equipment = EquipmentItem();
    const int index = SelectedSocketIndex();
    if (!equipment || index < 0) {
        return std::nullopt;
    }
    // The kinds are given socket by socket, and the sockets come after the bonus positions, which have none.
    const ItemRandomByWeightTable* table = equipment->RandomBonus();
    // With maxBonus 5, index 6 is socket 1 and takes types[1], while index 3 gives -2 and has no
    // kind. A negative maxBonus counts as 0, so it cannot shift the sockets.
    const int socket = index - (table ? std::max(table->maxBonus, 0) : 0);
    const std::vector<SocketEnhancerType>& types = equipment->AvailableSocketEnhancerTypes();
    if (socket < 0 || socket >= std::ssize(types)) {
        return std::nullopt;
    }
    return types[socket];
}

// 0 stands for no choice, and Update and EnhancingRefusal rely on that. It also comes back when
// the selected entry is not a socket enhancer.
int UIEnhanceSocketItem::SelectedEnhancerId() const {
    const UICharacterItem* selected =
        uiSocketEnhancerItems ? uiSocketEnhancerItems->CacheSelectionManager().SelectedUI() : nullptr;
    const ISocketEnhancerItem* enhancer = selected ? selected->GetCharacterItem().GetSocketEnhancerItem() : nullptr;
    return enhancer ? enhancer->Definition().DataId() : 0;
}

void UIEnhanceSocketItem::OnUpdateCharacterItems() {
    if (!IsVisible() || !StillHoldsActiveItem()) {
        return;
    }
    UpdateInnerItemView();
    UpdateAppliedSocketEnhancerItems();
    UpdateSocketEnhancerItems();
}

void UIEnhanceSocketItem::UpdateAppliedSocketEnhancerItems() {
    if (!uiAppliedSocketEnhancerItems) {
        return;
    }
    UICharacterItemSelectionManager& manager = uiAppliedSocketEnhancerItems->CacheSelectionManager();
    // The handlers come off before the list is refilled and go back on at the end, so that the
    // reselecting below does not reach OnSocketSelectionChanged. Removing them first also keeps
    // them from piling up each time this runs.
    manager.eventOnSelected.Remove(this, &UIEnhanceSocketItem::OnSocketSelectionChanged);
    manager.eventOnDeselected.Remove(this, &UIEnhanceSocketItem::OnSocketSelectionChanged);
    manager.selectionMode = UISelectionMode::SelectSingle;
    uiAppliedSocketEnhancerItems->inventoryType = InventoryType::Unknow;
    const CharacterItem record = GetCharacterItem();
    if (listedPositions == SocketPositions::All) {
        uiAppliedSocketEnhancerItems->overrideGetFilteredListFunction = GetFilteredAppliedSocketEnhancerItems;
    } else {
        // Each entry keeps its position in the item's sockets, which is what a request names.
        const IEquipmentItem* equipment = record.GetEquipmentItem();
        const ItemRandomByWeightTable* table = equipment ? equipment->RandomBonus() : nullptr;
        const int bonusSlots = table ? std::max(table->maxBonus, 0) : 0;
        const bool stones = listedPositions == SocketPositions::StoneSockets;
        // The lambda copies its two values, because the list keeps it after this method has
        // returned. With 5 bonus slots, StoneSockets keeps places 5 and up, and the narrowed list
        // without stones keeps 0 to 4.
        uiAppliedSocketEnhancerItems->overrideGetFilteredListFunction =
            [bonusSlots, stones](std::span<const CharacterItem> records, const ItemListFilter& filter) {
                IndexedItems listed = GetFilteredAppliedSocketEnhancerItems(records, filter);
                std::erase_if(listed, [&](const auto& entry) { return (entry.first >= bonusSlots) != stones; });
                return listed;
            };
    }
    // The character's recache lists the same item again, often (a buff or a summon ticks each second), and the
    // socket chosen stays chosen; showing the window or an answer lists it afresh.
    const int keptSocket = record.id == std::exchange(_listedItemId, record.id) ? SelectedSocketIndex() : -1;
    // Each socket gets an entry, an empty slot where the id is not a known item, because an
    // entry's place is the socket's index. Leaving out the gaps would make a request name the
    // wrong socket.
    std::vector<CharacterItem> sockets;
    for (const int id : record.sockets) {
        sockets.push_back(GameAccess::FindItem(id) ? CharacterItem::Create(id, 1, 1)
                                                   : CharacterItem::CreateEmptySlot());
    }
    uiAppliedSocketEnhancerItems->UpdateData(GameInstance::PlayingCharacter(), sockets);
    // Entries are matched by IndexOfData and not by row: with 5 bonus slots and only the stone
    // sockets listed, position 6 is in row 1. If the kept position is no longer listed, this
    // selects nothing.
    for (int entry = 0; keptSocket >= 0 && entry < manager.Count(); ++entry) {
        if (UICharacterItem* socket = manager.Get(entry); socket && socket->IndexOfData == keptSocket) {
            manager.Select(socket);
        }
    }
    manager.eventOnSelected.Add(this, &UIEnhanceSocketItem::OnSocketSelectionChanged);
    manager.eventOnDeselected.Add(this, &UIEnhanceSocketItem::OnSocketSelectionChanged);
}

void UIEnhanceSocketItem::UpdateSocketEnhancerItems() {
    if (!uiSocketEnhancerItems) {
        return;
    }
    uiSocketEnhancerItems->CacheSelectionManager().selectionMode = UISelectionMode::SelectSingle;
    uiSocketEnhancerItems->filterItemTypes = {ItemType::SocketEnhancer};
    std::vector<SocketEnhancerType> types;
    if (const IEquipmentItem* equipment = EquipmentItem()) {
        for (const SocketEnhancerType type : equipment->AvailableSocketEnhancerTypes()) {
            // Several sockets may take the same kind, and the filter names each kind once.
            if (std::ranges::find(types, type) == types.end()) {
                types.push_back(type);
            }
        }
    }
    uiSocketEnhancerItems->filterSocketEnhancerTypes = std::move(types);
    // Without a playing character the filters are set but the list is not refilled.
    if (IPlayerCharacterData* character = GameInstance::PlayingCharacter()) {
        uiSocketEnhancerItems->UpdateData(*character);
    }
}

void UIEnhanceSocketItem::Update() {
    UIBaseOwningCharacterItem::Update();
    const EnhancerRemoval& removal = GameInstance::Singleton()->enhancerRemoval;
    const bool isChosen = SelectedEnhancerId() != 0;
    UI::ShowRequirement(uiRequireItemAmounts, removal.requireItems, isChosen);
    UI::ShowRequirement(uiRequireCurrencyAmounts, removal.requireCurrencies, isChosen);
    UI::ShowGoldPrice(uiTextRequireGold, uiTextSimpleRequireGold,
                      {formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySimpleRequireGold},
                      isChosen ? std::optional<std::int64_t>(removal.requireGold) : std::nullopt);
    ShowWhyNoEnhancerIsListed();
}

// True only when the bag holds at least one enhancer and none of them works on the item. A bag
// without enhancers gives false, which lets EnhancingRefusal tell "none fits" from "none chosen".
// The first one that works ends the search.
bool UIEnhanceSocketItem::CarriesOnlyUnfittingEnhancers() const {
    const IEquipmentItem* equipment = EquipmentItem();
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    if (!equipment || equipment->AvailableSocketEnhancerTypes().empty() || !character) {
        return false;
    }
    const std::vector<SocketEnhancerType>& types = equipment->AvailableSocketEnhancerTypes();
    // The tools of the item's bonus table work on it too, though they go into no socket of a kind.
    const ItemRandomByWeightTable* table = equipment->RandomBonus();
    const std::vector<const BaseItem*> tools =
        table ? std::vector<const BaseItem*>{table->AddSocket, table->Add_1_4_Bonus, table->Add_5_Bonus,
                                             table->ChangeAllBonus, table->ChangeOneBonus}
              : std::vector<const BaseItem*>{};
    bool carriesAny = false;
    for (const CharacterItem& record : character->NonEquipItems().Items()) {
        const ISocketEnhancerItem* enhancer = IsEmptySlot(record) ? nullptr : record.GetSocketEnhancerItem();
        if (!enhancer) {
            continue;
        }
        if (std::ranges::find(types, enhancer->GetSocketEnhancerType()) != types.end() ||
            std::ranges::find(tools, record.GetItem()) != tools.end()) {
            return false;
        }
        carriesAny = true;
    }
    return carriesAny;
}

// Call this only while CarriesOnlyUnfittingEnhancers() is true: that shows there is an equipment
// item, which is used here without a test.
std::string UIEnhanceSocketItem::NoFittingEnhancerText() const {
    const std::vector<SocketEnhancerType>& types = EquipmentItem()->AvailableSocketEnhancerTypes();
    // The game's own enhancers of the kinds that the item takes, what a failed setting leaves aside.
    const BaseItem* brokenStone = GameAccess::Rule().brokenStone;
    std::vector<std::string> fitting;
    for (const auto& [dataId, item] : GameInstance::Items) {
        const ISocketEnhancerItem* enhancer = item ? item->ViewAs<ISocketEnhancerItem>() : nullptr;
        if (enhancer && item != brokenStone &&
            std::ranges::find(types, enhancer->GetSocketEnhancerType()) != types.end()) {
            fitting.push_back(item->Title());
        }
    }
    const std::string noneFits = LanguageManager::GetText(UITextKeys::UI_ERROR_NO_CARRIED_ENHANCER_FITS);
    // When no enhancer in the game fits, the message stands alone, without a line that would list
    // nothing.
    if (fitting.empty()) {
        return noneFits;
    }
    return noneFits + "\n" +
           Engine::Text::Format(LanguageManager::GetText("UI_FORMAT_ENHANCERS_THAT_FIT", "It takes: {0}"),
                                Engine::Text::Join(fitting, ", "));
}

void UIEnhanceSocketItem::ShowWhyNoEnhancerIsListed() {
    if (!uiSocketEnhancerItems || !uiTextNoFittingEnhancer) {
        return;
    }
    Engine::Node& noneFits = uiTextNoFittingEnhancer->GetNode();
    // The list's own empty object is remembered before the swap below replaces it. The test
    // against noneFits keeps this view's text from being stored in its place, after which the
    // plain one could not be put back.
    if (!_plainEmptyObject && uiSocketEnhancerItems->listEmptyObject.Get() != &noneFits) {
        _plainEmptyObject = uiSocketEnhancerItems->listEmptyObject;
    }
    const bool onlyUnfitting = CarriesOnlyUnfittingEnhancers();
    Engine::Node* wanted = onlyUnfitting ? &noneFits : _plainEmptyObject.Get();
    // This runs each frame, so objects are switched only when the wanted one changes. The old one
    // is hidden while the list still points to it, and the new one is shown only if the list has
    // no entries.
    if (uiSocketEnhancerItems->listEmptyObject.Get() != wanted) {
        const bool listsNothing = uiSocketEnhancerItems->CacheSelectionManager().Count() == 0;
        UI::SetActive(uiSocketEnhancerItems->listEmptyObject, false);
        uiSocketEnhancerItems->listEmptyObject = wanted;
        UI::SetActive(wanted, listsNothing);
    }
    // The text is written again even without a swap, so that it follows a change to another item.
    if (onlyUnfitting) {
        UI::SetText(uiTextNoFittingEnhancer.Get(), NoFittingEnhancerText());
    }
}

// Tells whether stones already set rule out the chosen socket. Only Weapon and Armor sockets are
// held to this. With no socket chosen the optional is empty and equals neither, so the answer is
// false and *socketType below has a value.
bool UIEnhanceSocketItem::ClashesWithSocketedStones(const CharacterItem& record) const {
    const std::optional<SocketEnhancerType> socketType = SelectedSocketEnhancerType();
    if (socketType != SocketEnhancerType::Weapon && socketType != SocketEnhancerType::Armor) {
        return false;
    }
    const std::string& ownCategory = record.GetItem()->category;
    for (const int id : record.sockets) {
        BaseItem* stone = id != 0 ? GameAccess::FindItem(id) : nullptr;
        const ISocketEnhancerItem* enhancer = stone ? stone->ViewAs<ISocketEnhancerItem>() : nullptr;
        if (!enhancer || enhancer->GetSocketEnhancerType() == SocketEnhancerType::Bonus) {
            continue;
        }
        // With an Armor socket chosen, a Weapon stone in any socket clashes, and so does a stone
        // whose category is the item's own. Empty sockets and Bonus enhancers have been passed
        // over above.
        if (stone->category == ownCategory || enhancer->GetSocketEnhancerType() != *socketType) {
            return true;
        }
    }
    return false;
}

// Both tests are needed: _busy is this window's own request, while IsWaiting() still holds after
// the window was closed and opened again.
bool UIEnhanceSocketItem::IsWaitingForAnswer() const {
    return _busy || ItemAnswerWait::IsWaiting();
}

// The first refusal found is the one told, so the order matters: waiting, then the item, then the
// choice of enhancer. A missing choice of socket is not refused here; the request then carries
// socketIndex -1.
std::optional<UITextKeys> UIEnhanceSocketItem::EnhancingRefusal(const CharacterItem& record) const {
    if (IsWaitingForAnswer()) {
        return UITextKeys::UI_ERROR_WAIT_FOR_ANSWER;
    }
    if (IsEmptySlot(record)) {
        return UITextKeys::UI_ERROR_ITEM_NOT_FOUND;
    }
    const IEquipmentItem* equipment = record.GetEquipmentItem();
    if (!equipment) {
        return UITextKeys::UI_ERROR_ITEM_NOT_EQUIPMENT;
    }
    if (equipment->AvailableSocketEnhancerTypes().empty() || ClashesWithSocketedStones(record)) {
        return UITextKeys::UI_ERROR_CANNOT_ENHANCE_SOCKET;
    }
    if (SelectedEnhancerId() == 0) {
        return CarriesOnlyUnfittingEnhancers() ? UITextKeys::UI_ERROR_NO_CARRIED_ENHANCER_FITS
                                               : UITextKeys::UI_ERROR_CHOOSE_ENHANCER_FIRST;
    }
    return std::nullopt;
}

std::optional<UITextKeys> UIEnhanceSocketItem::RemovalRefusal() const {
    if (IsWaitingForAnswer()) {
        return UITextKeys::UI_ERROR_WAIT_FOR_ANSWER;
    }
    if (!HasItem()) {
        return UITextKeys::UI_ERROR_ITEM_NOT_FOUND;
    }
    // Removal needs a chosen socket, since nothing else in its request says which enhancer to take
    // out.
    if (SelectedSocketIndex() < 0) {
        return UITextKeys::UI_ERROR_CHOOSE_SOCKET_FIRST;
    }
    return std::nullopt;
}

// Success is not announced; errors and a failed setting are. Clearing _listedItemId makes the
// refill below treat the item as a new one, so the socket chosen before is not selected again.
// _busy is cleared last, once both lists are up to date.
void UIEnhanceSocketItem::Answered(UITextKeys message) {
    if (IsError(message) || message == UITextKeys::UI_LABEL_SETTING_FAILED) {
        ClientGenericActions::ClientReceiveGameMessage(message);
    }
    _listedItemId.clear();
    UpdateAppliedSocketEnhancerItems();
    UpdateSocketEnhancerItems();
    _busy = false;
}

// Gives a reason to a failed answer that came without one: dealing if the player's character is
// dealing, otherwise waiting. A success, or an answer with its own message, passes unchanged, so
// NONE comes back only with Success.
UITextKeys UIEnhanceSocketItem::RefusalOf(AckResponseCode responseCode, UITextKeys message) const {
    if (responseCode == AckResponseCode::Success || message != UITextKeys::NONE) {
        return message;
    }
    const BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    return player && player->IsDealing() ? UITextKeys::UI_ERROR_CHARACTER_IS_DEALING
                                         : UITextKeys::UI_ERROR_WAIT_FOR_ANSWER;
}

void UIEnhanceSocketItem::ResponseEnhanceSocketItem(const ResponseContext&, AckResponseCode responseCode,
                                                    const ResponseEnhanceSocketItemMessage& response) {
    UITextKeys message = RefusalOf(responseCode, response.message);
    if (message == UITextKeys::UI_FAIL) {
        // A setting whose chance failed has spent the enhancer and is answered as done: the socket shows nothing, or
        // what it left behind. One refused with the same word has spent nothing: no socket that the item may hold was
        // free for it.
        message = responseCode == AckResponseCode::Success ? UITextKeys::UI_LABEL_SETTING_FAILED
                                                           : UITextKeys::UI_ERROR_NO_EMPTY_SOCKET;
    }
    Answered(message);
}

void UIEnhanceSocketItem::ResponseRemoveEnhancerFromItem(const ResponseContext&, AckResponseCode responseCode,
                                                         const ResponseRemoveEnhancerFromItemMessage& response) {
    Answered(RefusalOf(responseCode, response.message));
}

// Serves as the list's filter when all positions are shown, and as the first step of the narrowed
// one, which then removes entries by position.
IndexedItems UIEnhanceSocketItem::GetFilteredAppliedSocketEnhancerItems(std::span<const CharacterItem> records,
                                                                        const ItemListFilter& filter) {
    return UICharacterItemsUtils::GetUnfilteredList(records, filter);
}

void UIEnhanceSocketItem::OnClickEnhanceSocket() {
    const CharacterItem record = GetCharacterItem();
    if (const std::optional<UITextKeys> refusal = EnhancingRefusal(record)) {
        ClientGenericActions::ClientReceiveGameMessage(*refusal);
        return;
    }
    if (!GameInstance::ClientInventoryHandlers) {
        return;
    }
    Activate();
    // The socket is named by its place in the item, bonus positions included, and the enhancer by
    // its data id, not by its place in the bag. _busy takes the request's result and is cleared by
    // Answered or by closing the window.
    _busy = GameInstance::ClientInventoryHandlers->RequestEnhanceSocketItem(
        {.inventoryType = GetInventoryType(),
         .index = IndexOfData(),
         .enhancerId = SelectedEnhancerId(),
         .socketIndex = SelectedSocketIndex()},
        ItemAnswerWait::Await<ResponseEnhanceSocketItemMessage>(
            [self = Engine::Ref(this)](const ResponseContext& context, AckResponseCode code,
                                       const ResponseEnhanceSocketItemMessage& response) {
                // The answer may come when the window no longer exists, and then there is nothing
                // to refresh.
                if (self) {
                    self->ResponseEnhanceSocketItem(context, code, response);
                }
            }));
}

void UIEnhanceSocketItem::OnClickRemoveEnhancer() {
    if (const std::optional<UITextKeys> refusal = RemovalRefusal()) {
        ClientGenericActions::ClientReceiveGameMessage(*refusal);
        return;
    }
    if (!GameInstance::ClientInventoryHandlers) {
        return;
    }
    Activate();
    _busy = GameInstance::ClientInventoryHandlers->RequestRemoveEnhancerFromItem(
        {.inventoryType = GetInventoryType(), .index = IndexOfData(), .socketIndex = SelectedSocketIndex()},
        ItemAnswerWait::Await<ResponseRemoveEnhancerFromItemMessage>(
            [self = Engine::Ref(this)](const ResponseContext& context, AckResponseCode code,
                                       const ResponseRemoveEnhancerFromItemMessage& response) {
                if (self) {
                    self->ResponseRemoveEnhancerFromItem(context, code, response);
                }
            }));
}

} // namespace Fenwyr
