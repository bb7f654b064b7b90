/*
 * Decides which entries of a dialog's menu a character gets to see, and answers what an entry
 * leads to and whether it is a lasting one. An entry first asks its target page, then puts all its
 * show conditions to the character and waits for their answers together. Conditions may call
 * functions that were registered by name, which are kept in one table for the whole process. The
 * file also describes these records, the confirm price and the shop goods to the field system.
 */
#include "gamedata/dialogs/npc_dialog_menu.hpp"

#include "characters/player_character.hpp"
#include "core/text/language.hpp"
#include "engine/base/lifetime.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/object.hpp"
#include "engine/base/tasks/task.hpp"
#include "engine/render/sprite.hpp"
#include "game/definitions/insignia.hpp"
#include "gamedata/dialogs/base_npc_dialog.hpp"
#include "gamedata/dialogs/npc_dialog.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/quests/quest.hpp"
#include "records/character/character_quest.hpp"
#include "records/character/i_player_character_data.hpp"

#include <algorithm>
#include <unordered_map>
#include <utility>

namespace Fenwyr {
namespace {

// Being local to the function, the table is built on first use, so a registration that runs during
// static initialisation finds it ready whatever the order of the files.
auto& Callbacks() {
    static std::unordered_map<std::string, std::function<bool(const std::string&)>> s_callbacks;
    return s_callbacks;
}

} // namespace

// A later registration under the same name replaces the earlier one. The function must not be
// empty, since Invoke calls it without a test.
void NpcDialogConditionData::Register(std::string name, std::function<bool(const std::string& characterId)> function) {
    Callbacks()[std::move(name)] = std::move(function);
}

bool NpcDialogConditionData::Invoke(const std::string& characterId) const {
    const auto found = Callbacks().find(callback);
    return found != Callbacks().end() && found->second(characterId);
}

void NpcDialogConditionData::Describe(Engine::Fields& fields) {
    fields.Add("callback", callback);
}

Engine::Task<bool> NpcDialogCondition::IsPass(IPlayerCharacterData& character) const {
    const CharacterQuest* record = quest ? quest->FindRecord(character) : nullptr;
    switch (conditionType) {
    case NpcDialogConditionType::LevelMoreThanOrEqual:
        co_return character.Level() >= level;
    case NpcDialogConditionType::LevelLessThanOrEqual:
        co_return character.Level() <= level;
    case NpcDialogConditionType::QuestNotStarted:
        co_return !record;
    // Stays true once the tasks are done, until the record is marked complete, so at that point
    // this kind and QuestTasksCompleted both pass.
    case NpcDialogConditionType::QuestOngoing:
        co_return record && !record->isComplete;
    case NpcDialogConditionType::QuestTasksCompleted:
        co_return record && !record->isComplete && record->IsAllTasksDone(character);
    case NpcDialogConditionType::QuestCompleted:
        co_return record && record->isComplete;
    case NpcDialogConditionType::FactionIs:
    case NpcDialogConditionType::PlayerCharacterIs:
        co_return HoldsForWhoTheCharacterIs(character);
    // The one kind that may wait; the others answer without suspending. An unset asset fails
    // without a wait.
    case NpcDialogConditionType::CustomByAsset:
        co_return customConditionAsset&& co_await customConditionAsset->IsPass(character);
    case NpcDialogConditionType::CustomByCallback:
        co_return customConditionCallback.Invoke(character.Id());
    }
    // Reached by a value that is none of the enum's, which then does not hide the entry.
    co_return true;
}

// Compares data ids rather than pointers. An unset faction or character kind fails, even for a
// character that has no faction.
bool NpcDialogCondition::HoldsForWhoTheCharacterIs(const IPlayerCharacterData& character) const {
    switch (conditionType) {
    case NpcDialogConditionType::FactionIs:
        return faction && faction->DataId() == character.FactionId();
    case NpcDialogConditionType::PlayerCharacterIs:
        return playerCharacter && playerCharacter->DataId() == character.DataId();
    default:
        return false;
    }
}

void NpcDialogCondition::Describe(Engine::Fields& fields) {
    fields.Add("conditionType", conditionType);
    fields.Add("playerCharacter", playerCharacter);
    fields.Add("faction", faction);
    fields.Add("quest", quest);
    fields.Add("level", level);
    fields.Add("customConditionAsset", customConditionAsset);
    fields.Add("customConditionCallback", customConditionCallback);
}

std::string NpcDialogMenu::Title() const {
    return Language::GetText(titles, title);
}

// One changeable condition is enough: an entry with FactionIs and a level test comes and goes
// because of the level. An entry with no page and no conditions does not.
bool NpcDialogMenu::ComesAndGoes() const {
    const auto* page = dynamic_cast<const NpcDialog*>(dialog);
    return (page && page->type == NpcDialogType::Quest) ||
           std::ranges::any_of(showConditions, [](const NpcDialogCondition& condition) {
               return condition.conditionType != NpcDialogConditionType::FactionIs &&
                      condition.conditionType != NpcDialogConditionType::PlayerCharacterIs;
           });
}

// ComesAndGoes must be ruled out first, because HoldsForWhoTheCharacterIs has no real answer for
// the other kinds. With no conditions the entry stands for all characters.
bool NpcDialogMenu::StandsFor(const IPlayerCharacterData& character) const {
    return !ComesAndGoes() && std::ranges::all_of(showConditions, [&](const NpcDialogCondition& condition) {
        return condition.HoldsForWhoTheCharacterIs(character);
    });
}

bool NpcDialogMenu::LeadsLike(const NpcDialogMenu& other) const {
    // The close flag outweighs a page that is set, so two closing entries are alike even when
    // their `dialog` differs. The pages are compared only when neither entry ends the talk.
    const bool ends = isCloseMenu || !dialog;
    return ends == (other.isCloseMenu || !other.dialog) && (ends || dialog == other.dialog);
}

Engine::Task<bool> NpcDialogMenu::IsPassConditions(IPlayerCharacterData& character) const {
    // A plain record is no object and has nothing to watch; its owner keeps it for the length of the check.
    const Engine::Object* object = Engine::AsObject(&character);
    // Taken before the first wait, while the character is sure to exist. If the character ends
    // during that wait, the test below returns false before the reference is used again.
    const Engine::LifeToken existence = object ? object->Existence() : Engine::LifeToken();
    if (dialog && (!co_await dialog->IsPassMenuCondition(character) || existence.HasEnded())) {
        co_return false;
    }
    std::vector<Engine::Task<bool>> checks;
    checks.reserve(showConditions.size());
    // All the checks are made before they are awaited together, so a failing condition does not
    // spare the later ones from being asked.
    for (const NpcDialogCondition& condition : showConditions) {
        checks.push_back(condition.IsPass(character));
    }
    co_return co_await AllPass(std::move(checks));
}

void NpcDialogMenu::Describe(Engine::Fields& fields) {
    fields.Add("title", title);
    fields.Add("titles", titles);
    fields.Add("icon", icon);
    fields.Add("showConditions", showConditions);
    fields.Add("isCloseMenu", isCloseMenu);
    fields.Add("dialog", dialog);
}

// An empty list passes, since it holds no false answer; this is how an entry without conditions
// comes to be shown.
Engine::Task<bool> AllPass(std::vector<Engine::Task<bool>> checks) {
    const std::vector<bool> answers = co_await Engine::WhenAll(std::move(checks));
    co_return std::ranges::count(answers, false) == 0;
}

void NpcDialogConfirmRequirement::Describe(Engine::Fields& fields) {
    fields.Add("gold", gold);
    fields.Add("currencyAmounts", currencyAmounts);
    fields.Add("itemAmounts", itemAmounts);
}

// An amount of 5 gives 5, and an amount of 0 on an item that stacks to 20 gives 20. Without an
// item the amount is returned as it is, which avoids reading a null item's stack size.
int NpcSellItem::ItemsPerPurchase() const {
    return amount >= 1 || !item ? amount : item->maxStack;
}

void NpcSellItem::Describe(Engine::Fields& fields) {
    fields.Add("item", item);
    fields.Add("amount", amount);
    fields.Add("sellPrice", sellPrice);
    fields.Add("itemLevel", itemLevel);
    fields.Add("sellPrices", sellPrices);
}

} // namespace Fenwyr
