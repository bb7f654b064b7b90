/*
 * Decides whether a character may craft a recipe, and carries the craft out. CanCraft runs through
 * the conditions and reports the first that fails. CraftItem fixes which records will pay before
 * it changes anything, then accepts quests, rolls, gives the results, takes the ingredients and
 * finally checks crafting quests. The plan names records by id, since the inventory may shift
 * between planning and taking.
 */
#include "characters/currencies.hpp"
#include "core/combat_types.hpp"
#include "core/generic_utils.hpp"
#include "core/min_max.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/ordered_map.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_drop.hpp"
#include "gamedata/items/drops/item_random_by_weight_table.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/item_interfaces.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/items/workshop/materials.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/quests/quest_task.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/stats/amounts.hpp"
#include "records/character/character_item.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/extensions/lookup_extensions.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr {
namespace {

using enum UITextKeys;

/// Units to take from each inventory record, by record id.
using Takings = Engine::OrderedMap<std::string, int>;

// The level matters for equipment only; other items match by data id alone. The ingredient's item
// must not be null.
bool Fits(const CharacterItem& record, const ItemAmount& ingredient) {
    return record.dataId == ingredient.item->DataId() &&
           (!IsEquipment(ingredient.item) || record.level >= ingredient.level);
}

/// Sets aside up to `owed` further units of the record; gives what is still owed.
int SetAside(Takings& takings, const CharacterItem& record, int owed) {
    // The first access creates an entry of 0. Because the count is kept per record, several
    // ingredients can share one stack without claiming a unit twice.
    int& taken = takings[record.id];
    // With 10 in the record, 6 already taken and 7 owed, 4 more are set aside and 3 stay owed.
    // owed must not be negative, as the clamp needs its upper bound to be at least 0.
    const int more = std::clamp(record.amount - taken, 0, owed);
    taken += more;
    return owed - more;
}

/// The records that pay for the ingredients, `source` among them if given; nothing when they are not all held.
std::optional<Takings> PlanIngredients(const IPlayerCharacterData& character, std::vector<ItemAmount> ingredients,
                                       const CharacterItem* source) {
    // The most demanding entries choose first, so that a modest one cannot take the only copy that they accept.
    std::ranges::stable_sort(ingredients, std::greater{}, &ItemAmount::level);
    Takings takings;
    // For entries of levels 5 and 1 and copies at levels 5 and 2, the level 5 entry takes the
    // first copy and leaves the other for the level 1 entry.
    for (const ItemAmount& ingredient : ingredients) {
        // One entry without an item or amount rejects the whole plan. TakeIngredients relies on
        // this when it reads each ingredient's item untested.
        if (!ingredient.item || ingredient.amount < 1) {
            return std::nullopt;
        }
        int owed = ingredient.amount;
        // The source goes to the first equipment entry that accepts it, ahead of other copies. The
        // exchange sets the pointer to null, so it is placed once, and a pointer that is still set
        // at the end means that no entry accepted it. The loop below may meet the same record
        // again, but SetAside remembers what was taken from it.
        if (source && IsEquipment(ingredient.item) && Fits(*source, ingredient)) {
            owed = SetAside(takings, *std::exchange(source, nullptr), owed);
        }
        for (const CharacterItem& record : character.NonEquipItems()) {
            if (owed > 0 && Fits(record, ingredient)) {
                owed = SetAside(takings, record, owed);
            }
        }
        if (owed > 0) {
            return std::nullopt;
        }
    }
    return source ? std::nullopt : std::optional(std::move(takings));
}

UITextKeys IngredientRefusal(const ItemCraft& recipe, const IPlayerCharacterData& character) {
    for (const ItemAmount& ingredient : recipe.requireItems) {
        if (!ingredient.item) {
            continue;
        }
        // Counts copies of every level, so too few copies and copies of too low a level get
        // different messages.
        if (CountNonEquipItems(character, ingredient.item->DataId()) < ingredient.amount) {
            return UI_ERROR_NOT_ENOUGH_ITEMS;
        }
        if (!HasNonEquipItemsForLevel(character, ingredient.item->DataId(), ingredient.level)) {
            return UI_ERROR_NOT_ALLOWED;
        }
    }
    // Entries that pass one by one may still compete: two that each ask for one unit of the same
    // item both pass above when one is held, but the plan fails. The plan also refuses the entries
    // without an item that the loop skipped.
    return PlanIngredients(character, recipe.requireItems, nullptr) ? NONE : UI_ERROR_NOT_ENOUGH_ITEMS;
}

bool HasRoomForResult(const ItemCraft& recipe, IPlayerCharacterData& character) {
    if (!GameAccess::Settings().IsLimitInventorySlot()) {
        return true;
    }
    const ItemRandomByWeightTable* table = recipe.craftingItem;
    // A table that gives everything is counted at one slot per entry, a single pick at one, and no
    // table at none. With 28 slots used of 30, a table of three entries is refused. Slots that the
    // ingredients will free are not counted, as results are given before ingredients are taken.
    const std::int64_t slotsNeeded = !table ? 0 : table->takeAll ? std::ssize(table->randomItems) : 1;
    const CharacterDataCache& cache = GetCaches(character);
    return cache.TotalItemSlot + slotsNeeded <= cache.LimitItemSlot;
}

bool LacksEvolution(const ItemCraft& recipe, const CharacterItem& source) {
    const IWeaponItem* weapon = source.GetWeaponItem();
    // The source's randomSeed is what is compared with the score: for a requirement of 50, 49
    // lacks it and 50 does not. Sources that are not weapons, weapons without evolution points and
    // requirements below 1 pass untested.
    return weapon && weapon->EvolutionPoint() && recipe.requiredEvulotionScore >= 1 &&
           source.randomSeed < recipe.requiredEvulotionScore;
}

std::vector<CharacterItem> MakeEveryEntry(const ItemCraft& recipe, const IPlayerCharacterData& character,
                                          const std::vector<int>& carried) {
    const std::vector<float> doubleChances = Materials::SkillBonuses(character, recipe.doubleItemChanceBySkill);
    // The last bonus is used, in the order of the character's skills, and not the sum: 10 followed
    // by 4 gives 4.
    const float doubleChance = doubleChances.empty() ? 0.0f : doubleChances.back();
    std::vector<CharacterItem> results;
    for (const ItemRandomByWeight& entry : recipe.craftingItem->randomItems) {
        if (!entry.item) {
            continue;
        }
        // Looks at the recipe's own chance, before any bonus from skills, stats or rules. Such
        // equipment is never doubled.
        const bool isUpgrade = IsEquipment(entry.item) && recipe.craftingChance == 1.0f;
        // Each entry rolls for itself, in percentage points.
        const bool isDoubled = !isUpgrade && doubleChance > static_cast<float>(Engine::Random::Range(0, 100));
        const MinMaxInt amounts{entry.minAmount, entry.maxAmount};
        // Doubling applies to the bounds before the roll, so 3 to 5 becomes 6 to 10.
        results.push_back(CharacterItem::Create(*entry.item, 1, (isDoubled ? amounts * 2.0f : amounts).Random()));
        if (isUpgrade) {
            results.back().sockets = carried;
        }
    }
    return results;
}

std::vector<CharacterItem> MakeOnePick(const ItemRandomByWeightTable& table, const std::vector<int>& carried) {
    const ItemRandomByWeight* pick = table.RandomItemWithAmount();
    // Without a pick the list is empty, so nothing is added, though GiveResults still settles the
    // recipe's price and rewards.
    if (!pick) {
        return {};
    }
    const IEquipmentItem* equipment = AsEquipment(pick->item);
    const bool rollsBonus = equipment && equipment->RandomBonus() && equipment->RandomBonus()->onylChangeBonusOnCreate;
    CharacterItem result =
        CharacterItem::Create(*pick->item, 1, Engine::Random::Range(pick->minAmount, pick->maxAmount), rollsBonus);
    if (equipment) {
        // Appended to the sockets that the new record already has, whereas MakeEveryEntry replaces
        // them. This does not depend on the recipe's chance.
        result.sockets.insert(result.sockets.end(), carried.begin(), carried.end());
    }
    return {result};
}

/// Gives what the recipe makes and charges its price; returns the data ids of the records added.
std::vector<int> GiveResults(const ItemCraft& recipe, IPlayerCharacterData& character,
                             const std::vector<int>& carried) {
    std::vector<int> craftedIds;
    if (const ItemRandomByWeightTable* table = recipe.craftingItem) {
        for (const CharacterItem& result :
             table->takeAll ? MakeEveryEntry(recipe, character, carried) : MakeOnePick(*table, carried)) {
            // A result that cannot be added brings no notice and no quest credit, and the next one
            // is still tried.
            if (!IncreaseItems(character, result)) {
                continue;
            }
            craftedIds.push_back(result.dataId);
            if (BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character)) {
                player->OnRewardItem(RewardGivenType::Crafting, result);
            }
        }
    } else {
        GameAccess::Tell(character, UI_LABEL_SUCCESS);
    }
    if (recipe.dragonCoin > 0) {
        CreditUserCash(character, recipe.dragonCoin);
    }
    // The recipe's price is charged here and nowhere else, so a failed roll does not cost it.
    GameAccess::Rule().DecreaseCurrenciesWhenCraftItem(character, recipe);
    IncreaseCurrencies(character, recipe.rewardCurrencies);
    // The gold is read after the price has been charged; a value saved earlier would give back
    // what the rule took.
    character.SetGold(GenericUtils::Increase(character.Gold(), recipe.rewardGold));
    return craftedIds;
}

void TakeIngredients(const ItemCraft& recipe, IPlayerCharacterData& character, const Takings& takings,
                     const std::vector<int>& carried) {
    // Logs what the recipe asks for, one entry per ingredient, and not the records that pay.
    for (const ItemAmount& ingredient : recipe.requireItems) {
        PlayerLog::Write(character, {
                                        .action = "CRAFT_DECREASE_ITEM",
                                        .name = ingredient.item->defaultTitle,
                                        .level = ingredient.level,
                                        .amount = ingredient.amount,
                                        .bonus = PlayerLog::JoinSockets(carried),
                                    });
    }
    for (const auto& [recordId, amount] : takings) {
        // The index is looked up for each record, because added results and earlier removals may
        // have moved it.
        DecreaseItemsByIndex(character, IndexOfNonEquipItem(character, recordId), amount, false);
    }
    FillEmptySlots(character);
}

} // namespace

bool ItemCraft::CanCraft(IPlayerCharacterData& character, UITextKeys& gameMessage) const {
    if (!GameAccess::Rule().CurrenciesEnoughToCraftItem(character, *this)) {
        return Refuse(gameMessage, UI_ERROR_NOT_ENOUGH_CURRENCY_AMOUNTS);
    }
    if (character.Level() < requiredLevel) {
        return Refuse(gameMessage, UI_ERROR_NOT_ENOUGH_LEVEL);
    }
    if (!GameAccess::HasLearnt(character, requireSkill)) {
        return Refuse(gameMessage, UI_ERROR_NOT_ENOUGH_SKILL_LEVELS);
    }
    // Sets NONE when the ingredients suffice, which is also the message of a full success unless a
    // later test refuses.
    gameMessage = IngredientRefusal(*this, character);
    if (gameMessage != NONE) {
        return false;
    }
    if (!VerifyGold(character, rewardGold)) {
        return Refuse(gameMessage, UI_ERROR_EXCEEDED_MAXIMUM_GOLD_LIMIT);
    }
    if (!HasRoomForResult(*this, character)) {
        return Refuse(gameMessage, UI_ERROR_WILL_OVERWHELMING);
    }
    // Empty quest entries are ignored. One quest that cannot be received refuses the craft, but
    // only for a player entity.
    const auto isRefused = [&character](const Quest* quest) { return quest && !quest->CanReceiveQuest(character); };
    if (GameAccess::AsPlayer(character) && std::ranges::any_of(addQuests, isRefused)) {
        return Refuse(gameMessage, UI_ERROR_NOT_ALLOWED);
    }
    return true;
}

bool ItemCraft::CanCraft(IPlayerCharacterData& character) const {
    UITextKeys ignored = NONE;
    return CanCraft(character, ignored);
}

float ItemCraft::GetCraftChance(IPlayerCharacterData& character) const {
    // The sum is not capped, so bonuses can lift it above the recipe's own chance without limit.
    return craftingChance + GameAccess::Rule().IncreaseCraftingChance + GetCaches(character).Stats.craftingChance +
           Materials::SumOfSkillBonuses(character, increaseChanceBySkill);
}

void ItemCraft::CraftItem(IPlayerCharacterData& character, std::string_view itemId) const {
    const float chance = GetCraftChance(character);
    // An itemId is ignored when the recipe asks for no equipment, as there is then no entry that
    // the source could pay for.
    const bool hasSource = !itemId.empty() && std::ranges::any_of(requireItems, [](const ItemAmount& entry) {
        return IsEquipment(entry.item);
    });
    const int sourceIndex = hasSource ? IndexOfNonEquipItem(character, itemId) : -1;
    // A copy, so its sockets can still be read once the record has been taken. An id that is not
    // found gives the empty record, which the plan must still place like any other source.
    const CharacterItem source = sourceIndex >= 0 ? character.NonEquipItems()[sourceIndex] : CharacterItem::Empty;
    const std::optional<Takings> takings = PlanIngredients(character, requireItems, hasSource ? &source : nullptr);
    // Nothing has changed up to here, so a refusal costs nothing. A lack of evolution score gives
    // the same message as missing items.
    if (!takings || LacksEvolution(*this, source)) {
        GameAccess::Tell(character, UI_ERROR_NOT_ENOUGH_ITEMS);
        return;
    }

    if (BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character)) {
        for (const Quest* quest : addQuests) {
            // Tested again for each quest, since accepting one may change whether the next can be
            // received. This comes before the roll, so a failed craft still brings the quests.
            if (quest && quest->CanReceiveQuest(character)) {
                player->AcceptQuest(quest->DataId());
            }
        }
    }
    std::vector<int> craftedIds;
    if (Engine::Random::Value() <= chance) {
        craftedIds = GiveResults(*this, character, source.sockets);
    } else {
        GameAccess::Tell(character, UI_FAIL);
    }
    // Runs after either outcome, using the plan made before the roll.
    TakeIngredients(*this, character, *takings, source.sockets);
    // Last, because completing a quest may take items that the recipe still had to be paid with.
    for (const int dataId : craftedIds) {
        CheckQuest(character, dataId);
    }
}

void ItemCraft::CheckQuest(IPlayerCharacterData& character, int dataId) {
    BasePlayerCharacterEntity* player = GameAccess::AsPlayer(character);
    // For a character that is no player entity, or has no premium, this does nothing.
    if (!player || !GetCaches(character).Premium) {
        return;
    }
    CompleteAutoAcceptQuests(*player, [dataId](const QuestTask& task) {
        return task.taskType == QuestTaskType::CraftItem && task.craftItem.item &&
               task.craftItem.item->DataId() == dataId;
    });
}

} // namespace Fenwyr
