/*
 * Runs the window that refines one equipment item: it collects the chosen enhancers and blacksmith
 * service as ids in `_enhancerDataIds`, previews price and chance, and sends the request. Each
 * change of the choice ends in `OnUpdateCharacterItems`, which derives the flags, both lists, the
 * price and the texts afresh from the item and those ids. `OnClickRefine` sends the same ids, and
 * `ResponseRefineItem` tells the outcome, empties the choice, raises the events and hides the
 * window. The refusal helpers read the choice and the guild flag, so they must run before the
 * choice is emptied.
 */
#include "ui/items/workshop/ui_refine_item.hpp"

#include "core/behaviours/system_behaviours.hpp"
#include "core/text/shown.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/inventory_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/stats/currency.hpp"
#include "net/client/client_generic_actions.hpp"
#include "net/client/hubs/client_inventory_actions.hpp"
#include "net/client/item_answer_wait.hpp"
#include "net/client/response_dialogs.hpp"
#include "net/protocol/inventory_messages.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/social/guild_data.hpp"
#include "ui/character/amounts/ui_required_amounts.hpp"
#include "ui/framework/view_helpers.hpp"
#include "ui/items/lists/ui_character_items.hpp"
#include "ui/items/lists/ui_item_amounts.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace Fenwyr {

namespace {

// Both ids travel in `_enhancerDataIds` among the item ids, so code that walks that list has to
// tell them apart from enhancers the player carries.
constexpr int kGuildBlacksmith = ItemRefine::kGuildBlacksmithId;
constexpr int kTowerBlacksmith = ItemRefine::kTowerBlacksmithId;
/// What the guild blacksmith adds to the shown chance, and how it multiplies the gold.
constexpr float kGuildSuccessBonus = 0.1f;
constexpr float kGuildGoldRate = 10.0f;

void PrepareList(UICharacterItems& list) {
    list.inventoryType = InventoryType::Unknow;
    list.CacheSelectionManager().selectionMode = UISelectionMode::SelectSingle;
}

/// Takes one unit of the item off the first stack that has it; a stack that runs out leaves the list.
void TakeOne(std::vector<CharacterItem>& records, int dataId) {
    // Works on the caller's copy of the records: a stack of 3 becomes 2, a stack of 1 is erased,
    // and an id that no stack has changes nothing.
    const auto found = std::ranges::find_if(
        records, [dataId](const CharacterItem& record) { return record.dataId == dataId && record.amount > 0; });
    if (found == records.end()) {
        return;
    }
    if (--found->amount <= 0) {
        records.erase(found);
    }
}

} // namespace

void UIRefineItem::Describe(Engine::Fields& fields) {
    UIBaseOwningCharacterItem::Describe(fields);
    FENWYR_FIELDS(fields, formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeySuccessRate,
                  formatKeyRefiningLevel, uiRefiningItem, uiRequireItemAmounts, uiRequireCurrencyAmounts,
                  uiTextRequireGold, uiTextSuccessRate, uiTextRefiningLevel, uiRefineEnhancerItems,
                  uiAppliedRefineEnhancerItems, failSound, successSound, vibration, leftTowerBlacksmith, onStart,
                  onDone, onSuccess, onFail);
    fields.Action("OnClickAddRefineEnhancer", this, &UIRefineItem::OnClickAddRefineEnhancer);
    fields.Action("OnClickRemoveRefineEnhancer", this, &UIRefineItem::OnClickRemoveRefineEnhancer);
    fields.Action("OnClickRefine", this, &UIRefineItem::OnClickRefine);
    fields.Action("AddEnchancer", this, &UIRefineItem::AddEnchancer);
}

void UIRefineItem::OnCreate() {
    UIBaseOwningCharacterItem::OnCreate();
    if (!uiCharacterItem) {
        uiCharacterItem = uiRefiningItem;
    }
}

void UIRefineItem::OnStart() {
    UIBaseOwningCharacterItem::OnStart();
    // Replaces whatever value the field had before. `OnClickRefine` spends it, and neither
    // `OnReset` nor an answer gives it back.
    leftTowerBlacksmith = 1;
}

IEquipmentItem* UIRefineItem::EquipmentItem() const {
    return GetCharacterItem().GetEquipmentItem();
}

void UIRefineItem::AddEnchancer(int dataId) {
    // Earlier choices are dropped and the limit is not looked at. Enhancers can still be added
    // afterwards, since `OnClickAddRefineEnhancer` appends, so a blacksmith and enhancers can be
    // chosen together.
    _enhancerDataIds = {dataId};
    OnUpdateCharacterItems();
}

void UIRefineItem::OnClickAddRefineEnhancer() {
    if (!uiRefineEnhancerItems) {
        return;
    }
    const std::vector<UICharacterItem*> selected = uiRefineEnhancerItems->CacheSelectionManager().GetSelectedUIs();
    if (selected.empty()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHOOSE_ENHANCER_FIRST);
        return;
    }
    // A limit below 1, which is also what a missing game instance gives, means no limit. With a
    // limit of 3 and 3 ids chosen, 3 + 1 > 3 stops the next one. A blacksmith id in the list takes
    // up one of the places.
    const int limit = GameInstance::Singleton() ? GameInstance::Singleton()->refineEnhancerItemsLimit : 0;
    for (const UICharacterItem* entry : selected) {
        if (limit >= 1 && std::ssize(_enhancerDataIds) + 1 > limit) {
            ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_REACHED_REFINE_ENHANCER_ITEMS_LIMIT);
            // Leaves the loop but not the method: entries added before the limit was reached stay
            // chosen, and the refresh below still shows them.
            break;
        }
        _enhancerDataIds.push_back(entry->GetCharacterItem().dataId);
    }
    // Waits until the loop is over, because it refills the list that the selected entries belong
    // to.
    OnUpdateCharacterItems();
}

void UIRefineItem::OnClickRemoveRefineEnhancer() {
    if (!uiAppliedRefineEnhancerItems) {
        return;
    }
    const std::vector<UICharacterItem*> selected =
        uiAppliedRefineEnhancerItems->CacheSelectionManager().GetSelectedUIs();
    if (selected.empty()) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_CHOOSE_ENHANCER_FIRST);
        return;
    }
    for (const UICharacterItem* entry : selected) {
        // Erases a single occurrence for each selected entry, so an enhancer chosen twice stays
        // chosen once. An id that is already gone is passed over.
        if (const auto found = std::ranges::find(_enhancerDataIds, entry->GetCharacterItem().dataId);
            found != _enhancerDataIds.end()) {
            _enhancerDataIds.erase(found);
        }
    }
    OnUpdateCharacterItems();
}

// Besides finding the step, sets `_canRefine` and, at the top level, `_reachedMaxLevel`. The
// caller has to clear both first, because an empty slot or a missing character returns before
// either is touched.
const ItemRefineLevel* UIRefineItem::ShownLevel(const CharacterItem& record) {
    IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    if (IsEmptySlot(record) || !character) {
        return nullptr;
    }
    const BaseItem* item = record.GetItem();
    // This starting value stands when the record is no equipment item: `CanRefine` is then not
    // called, and the switch falls to its default without using `item`.
    UITextKeys message = UITextKeys::UI_ERROR_CANNOT_REFINE;
    _canRefine = record.GetEquipmentItem() && item->CanRefine(*character, record.level, _enhancerDataIds, message);
    if (_canRefine) {
        return item->TryGetItemRefineLevel(record.level);
    }
    switch (message) {
    case UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD:
    case UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS:
    case UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS:
        // The unmet price is still shown.
        return item->TryGetItemRefineLevel(record.level);
    case UITextKeys::UI_ERROR_REFINE_ITEM_REACHED_MAX_LEVEL:
        _reachedMaxLevel = true;
        return nullptr;
    default:
        return nullptr;
    }
}

void UIRefineItem::OnUpdateCharacterItems() {
    // A hidden window, or one whose item is gone, keeps its last flags and price; nothing below is
    // worked out for it.
    if (!IsVisible() || !StillHoldsActiveItem()) {
        return;
    }
    _canRefine = false;
    _reachedMaxLevel = false;
    // `OnClickRefine` and the refusal helpers read these flags rather than the ids, so each change
    // of the ids has to be followed by this refresh.
    _guildBlacksmith = std::ranges::find(_enhancerDataIds, kGuildBlacksmith) != _enhancerDataIds.end();
    _towerBlacksmith = std::ranges::find(_enhancerDataIds, kTowerBlacksmith) != _enhancerDataIds.end();

    const CharacterItem record = GetCharacterItem();
    const ItemRefineLevel* level = ShownLevel(record);
    // The guild bonus is only the starting value. `UpdateAppliedList` adds the share of each
    // chosen enhancer to it and to `goldDecrease`, so it has to run before the price and the
    // texts: 0.1 from the guild and 0.05 from one enhancer make 0.15.
    float successBonus = _guildBlacksmith ? kGuildSuccessBonus : 0.0f;
    float goldDecrease = 0.0f;
    const float goldIncrease = _guildBlacksmith ? kGuildGoldRate : 1.0f;
    UpdateEnhancerList(level);
    UpdateAppliedList(level, successBonus, goldDecrease);
    UpdateInnerItemView();
    UI::ShowRequirement(uiRequireItemAmounts, level ? level->requireItems : std::vector<ItemAmount>{},
                        !_towerBlacksmith);
    UI::ShowRequirement(uiRequireCurrencyAmounts, level ? level->requireCurrencies : std::vector<CurrencyAmount>{});
    // Cleared first, so that without a step or a character no price from an earlier item is left
    // for `UpdateTexts` to show.
    _price.reset();
    if (const IPlayerCharacterData* character = GameInstance::PlayingCharacter(); level && character) {
        _price = GameAccess::Rule().GetRefineItemRequireGold(*character, *level, goldDecrease, goldIncrease);
    }
    UpdateTexts(level, successBonus);
}

void UIRefineItem::UpdateEnhancerList(const ItemRefineLevel* level) const {
    if (!uiRefineEnhancerItems) {
        return;
    }
    PrepareList(*uiRefineEnhancerItems);
    IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    std::vector<CharacterItem> owned;
    if (level && character) {
        for (const CharacterItem& record : character->NonEquipItems()) {
            for (const ItemRefineEnhancer& enhancer : level->availableEnhancers) {
                if (enhancer.item && !IsEmptySlot(record) && enhancer.item->DataId() == record.dataId) {
                    owned.push_back(record);
                }
            }
        }
        // Chosen units come off the shown stacks: of 2 carried, choosing one leaves 1 on offer and
        // choosing both removes the entry. The blacksmiths are skipped because they are services,
        // not items out of the inventory.
        for (const int id : _enhancerDataIds) {
            if (id != kGuildBlacksmith && id != kTowerBlacksmith) {
                TakeOne(owned, id);
            }
        }
    }
    // Also called with an empty list when there is no step, which clears the enhancers offered for
    // the item before.
    uiRefineEnhancerItems->UpdateData(character, owned);
}

void UIRefineItem::UpdateAppliedList(const ItemRefineLevel* level, float& successBonus, float& goldDecrease) const {
    std::vector<CharacterItem> applied;
    if (level) {
        for (const int id : _enhancerDataIds) {
            // The guild blacksmith gets no entry here, and his bonus is already in `successBonus`
            // when this is called.
            if (id == kGuildBlacksmith) {
                continue;
            }
            applied.push_back(CharacterItem::Create(id, 1, 1));
            // Counts per chosen unit, so the same enhancer chosen twice adds its rates twice. An
            // id that the step does not offer is listed but adds nothing. The sums are made even
            // when the window has no list for the applied ones, as price and chance depend on
            // them.
            for (const ItemRefineEnhancer& enhancer : level->availableEnhancers) {
                if (enhancer.item && enhancer.item->DataId() == id) {
                    goldDecrease += enhancer.decreaseRequireGoldRate;
                    successBonus += enhancer.increaseSuccessRate;
                }
            }
        }
    }
    if (uiAppliedRefineEnhancerItems) {
        PrepareList(*uiAppliedRefineEnhancerItems);
        uiAppliedRefineEnhancerItems->UpdateData(GameInstance::PlayingCharacter(), applied);
    }
}

void UIRefineItem::UpdateTexts(const ItemRefineLevel* level, float successBonus) const {
    // The price is read beside the gold carried, as in every window that asks for gold; with no step to pay for, or
    // nothing to pay, there is no gold line.
    UI::ShowGoldPrice(uiTextRequireGold, nullptr,
                      {formatKeyRequireGold, formatKeyRequireGoldNotEnough, formatKeyRequireGold}, _price);
    // Rates are fractions: a step of 0.5 with a bonus of 0.15 gives 0.65 and is shown as 65.
    // Without a step the chance is 0, whatever was chosen.
    const float chance = level ? successBonus + level->successRate : 0.0f;
    UI::SetFormat(uiTextSuccessRate, formatKeySuccessRate, Shown::N2(chance * 100.0f));
    // Without an item there is no level to name, and "+-1" would be read as a level below the first.
    UI::SetFormat(uiTextRefiningLevel, formatKeyRefiningLevel, Shown::N0(level ? Level() : std::max(Level() - 1, 0)));
}

void UIRefineItem::OnClickRefine() {
    if (RefusesPress({.isBusy = _busy})) {
        return;
    }
    Activate();
    // Raised before the tower blacksmith is checked, so a press that he turns down has an
    // `onStart` without an `onDone`.
    onStart.Raise();
    if (_towerBlacksmith) {
        if (leftTowerBlacksmith < 1) {
            ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_TOWER_SMITH_SERVED_ONCE);
            return;
        }
        // Spent on the press, before the outcome is known; a refusal or a failed refine does not
        // bring it back.
        leftTowerBlacksmith = 0;
    }
    if (!GameInstance::ClientInventoryHandlers) {
        return;
    }
    // Holds what the request call returns, and `RefusesPress` is given it on the next press.
    // `ResponseRefineItem` clears it again.
    _busy = GameInstance::ClientInventoryHandlers->RequestRefineItem(
        {.inventoryType = GetInventoryType(), .index = IndexOfData(), .enhancerDataIds = _enhancerDataIds},
        ItemAnswerWait::Await(
            AnswerToView(this, &UIRefineItem::ResponseRefineItem, &ClientInventoryActions::ResponseRefineItem)));
}

// False, with nothing told, when there is no character or this copy shows no shortfall; the caller
// then goes on to the other explanations.
bool UIRefineItem::TellWhatIsLacking() const {
    const IPlayerCharacterData* character = GameInstance::PlayingCharacter();
    if (!character) {
        return false;
    }
    const std::vector<Shortfall> shortfalls = FindRefineShortfalls(*character, GetCharacterItem(), _enhancerDataIds);
    for (const Shortfall& shortfall : shortfalls) {
        const std::string needed = Engine::Text::N0(shortfall.needed);
        const std::string held = Engine::Text::N0(shortfall.held);
        // A shortfall with neither item nor currency is gold. The order of the arguments differs
        // by case: an item sends amount needed, data id and amount held, a currency sends title,
        // needed and held. A changed format has to keep to its own order.
        if (shortfall.item) {
            ClientGenericActions::ClientReceiveGameMessage(
                UIFormatKeys::UI_FORMAT_REFINE_NEEDS_ITEM,
                {needed, Engine::Text::ToString(shortfall.item->DataId()), held});
        } else if (shortfall.currency) {
            ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_REFINE_NEEDS_CURRENCY,
                                                           {shortfall.currency->Title(), needed, held});
        } else {
            ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_REFINE_NEEDS_GOLD, {needed, held});
        }
    }
    return !shortfalls.empty();
}

bool UIRefineItem::TellWhyTheGuildBlacksmithRefused(UITextKeys message) const {
    if (!_guildBlacksmith) {
        return false;
    }
    if (message == UITextKeys::UI_ERROR_GUILD_NOT_FOUND) {
        ClientGenericActions::ClientReceiveGameMessage(UITextKeys::UI_ERROR_GUILD_ANVIL_NEEDS_GUILD);
        return true;
    }
    // He also turns an item down when the guild has not learnt the skill that his refining for it takes.
    const BaseItem* item = GetCharacterItem().GetItem();
    const GuildSkill* skill = item && item->itemRefine ? item->itemRefine->guildEnhanceIncreaseChance : nullptr;
    // Only a plain refusal of an item that names a guild skill, for a member of a guild with that
    // skill below level 1, is explained here. With the skill at level 1 or higher the reason lies
    // elsewhere, and the general message is left to tell it.
    if (message != UITextKeys::UI_ERROR_CANNOT_REFINE || !skill || !GameInstance::JoinedGuild ||
        GameInstance::JoinedGuild->GetGuildSkillLevel(skill->DataId()) >= 1) {
        return false;
    }
    ClientGenericActions::ClientReceiveGameMessage(UIFormatKeys::UI_FORMAT_GUILD_SKILL_NOT_LEARNT, {skill->Title()});
    return true;
}

void UIRefineItem::ResponseRefineItem(const ResponseContext& context, AckResponseCode responseCode,
                                      const ResponseRefineItemMessage& response) {
    _busy = false;
    // A refine turned down for its price says what is lacking and how much, and one that the guild blacksmith turns
    // down says what he works for, in place of the bare refusal.
    const bool isShort = response.message == UITextKeys::UI_ERROR_NOT_ENOUGH_GOLD ||
                         response.message == UITextKeys::UI_ERROR_NOT_ENOUGH_ITEMS ||
                         response.message == UITextKeys::UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS;
    // The guild explanation is tried only if no shortfall was told, so one answer does not bring
    // both.
    if ((isShort && TellWhatIsLacking()) || TellWhyTheGuildBlacksmithRefused(response.message)) {
        // The player has already been told, so only the event is raised, and its listeners still
        // learn of the answer.
        ClientInventoryActions::onResponseRefineItem.Raise(context, responseCode, response);
    } else {
        ClientInventoryActions::ResponseRefineItem(context, responseCode, response);
    }
    // Emptied only now, because the shortfalls above are counted with the chosen enhancers. The
    // refresh that follows has to come before `Hide`, as it does nothing for a window that is not
    // visible.
    _enhancerDataIds.clear();
    OnUpdateCharacterItems();
    // Follows every answer. `onSuccess` and `onFail` come after it only for a refine that took
    // place, so a refusal raises `onDone` alone.
    onDone.Raise();
    if (response.message == UITextKeys::UI_REFINE_FAIL) {
        if (failSound) {
            failSound->Play();
        }
        if (vibration) {
            vibration->Vibrate();
        }
        onFail.Raise();
    } else if (response.message == UITextKeys::UI_REFINE_SUCCESS) {
        if (successSound) {
            successSound->Play();
        }
        onSuccess.Raise();
    }
    Hide();
}

} // namespace Fenwyr
