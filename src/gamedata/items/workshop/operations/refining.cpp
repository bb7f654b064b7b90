/*
 * Tries to raise an equipment record by one level on a single roll, and applies the step's
 * penalties when it fails. MakePlan turns the requested ids into a RefinePlan: blacksmith ids
 * become flags, and held enhancers become boosts and units to spend. RefineItemAt tests payment
 * and guild, spends the enhancers, rolls, and leaves the outcome to RefineAttempt, which takes
 * materials and currencies last or nearly so. CanRefine and FindRefineShortfalls build the same
 * plan but spend nothing, so changes to MakePlan affect the preview and the attempt alike.
 */
#include "characters/currencies.hpp"
#include "core/amount_map.hpp"
#include "core/combat_types.hpp"
#include "core/generic_utils.hpp"
#include "core/text/ui_text_keys.hpp"
#include "core/weighted_randomizer.hpp"
#include "engine/base/math/random.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/item_extensions.hpp"
#include "gamedata/items/workshop/item_place.hpp"
#include "gamedata/items/workshop/item_refine.hpp"
#include "gamedata/items/workshop/materials.hpp"
#include "gamedata/player_log.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/quests/quest_task.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/stats/amounts.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/character_item.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/character_relates_data_extensions.hpp"
#include "records/extensions/inventory_extensions.hpp"
#include "records/social/guild_data.hpp"
#include "world/drops/item_drop_entity.hpp"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Fenwyr {
namespace {

using enum UITextKeys;

/// The level that players know as "+9".
constexpr int kCelebratedLevel = 10;
// Multiplies the gold part of the price when the guild blacksmith is asked for; see GoldFactor.
constexpr float kGuildGoldFactor = 10.0f;
constexpr float kGuildChancePerLevel = 0.01f;

/// What a request's enhancer ids come to.
struct RefinePlan {
    bool isAtGuild = false;
    bool isAtTower = false;
    /// The sums over the enhancers that the step accepts.
    ItemRefineEnhancer boost;
    const BaseItem* firstEnhancer = nullptr;
    /// One unit for each accepted id; they are used up before the roll.
    ItemMap enhancers;
    /// The step's materials, which are paid after the outcome.
    ItemMap materials;

    float GoldFactor() const { return isAtGuild ? kGuildGoldFactor : 1.0f; }
};

// Counts one unit and adds its boosts. The unit enters the plan whether or not the step lists the
// item; only a listed one changes the sums. Repeated units add up, so two enhancers of 0.05 raise
// the success rate by 0.1.
void AddEnhancer(RefinePlan& plan, const ItemRefineLevel& step, BaseItem& item) {
    ++plan.enhancers[&item];
    // Keeps the first one met, which is the only enhancer that the log entry names.
    plan.firstEnhancer = plan.firstEnhancer ? plan.firstEnhancer : &item;
    const auto listed = std::ranges::find_if(
        step.availableEnhancers, [&item](const ItemRefineEnhancer& entry) { return item.Equals(entry.item); });
    if (listed != step.availableEnhancers.end()) {
        plan.boost.increaseSuccessRate += listed->increaseSuccessRate;
        plan.boost.decreaseRequireGoldRate += listed->decreaseRequireGoldRate;
        plan.boost.chanceToNotDecreaseLevels += listed->chanceToNotDecreaseLevels;
        plan.boost.chanceToNotDestroyItem += listed->chanceToNotDestroyItem;
    }
}

/// An id for which no further unit is held is ignored.
RefinePlan MakePlan(const IPlayerCharacterData& character, const ItemRefineLevel& step, const std::vector<int>& ids) {
    RefinePlan plan;
    for (const int id : ids) {
        // The blacksmith ids are markers within the same list as the enhancers, so they are tested
        // before any item lookup and are never spent.
        if (id == ItemRefine::kGuildBlacksmithId) {
            plan.isAtGuild = true;
        } else if (id == ItemRefine::kTowerBlacksmithId) {
            plan.isAtTower = true;
        } else if (BaseItem* item = GameAccess::FindItem(id);
                   item && CountNonEquipItems(character, id) > plan.enhancers.Get(item)) {
            AddEnhancer(plan, step, *item);
        }
    }
    // The tower blacksmith asks for no materials. The step's currencies are still tested and paid.
    if (!plan.isAtTower) {
        GameDataHelpers::CombineItems(step.requireItems, plan.materials);
    }
    return plan;
}

bool CanPay(IPlayerCharacterData& character, const ItemRefineLevel& step, const RefinePlan& plan,
            std::string_view refinedId, UITextKeys& gameMessage) {
    const bool hasCurrencies = GameAccess::Rule().CurrenciesEnoughToRefineItem(
        character, step, plan.boost.decreaseRequireGoldRate, plan.GoldFactor());
    // Enhancers and materials are tested as one sum, because both leave the same inventory: an
    // item needed once as an enhancer and three times as a material must be held four times.
    ItemMap spending = plan.enhancers;
    GameDataHelpers::CombineItems(spending, plan.materials);
    return Materials::CanPay(character, hasCurrencies, spending, refinedId, gameMessage);
}

/// The chance that the guild blacksmith adds; nothing, and the reason, when he will not work for the character.
std::optional<float> GuildChance(const IPlayerCharacterData& character, const ItemRefine& table,
                                 UITextKeys& gameMessage) {
    const GuildSkill* skill = table.guildEnhanceIncreaseChance;
    const GuildData* guild = GameAccess::FindGuild(character.GuildId());
    // A missing guild matters only if there is a skill to look up, and this test is what allows
    // guild to be dereferenced below. Without a configured skill the level stays 0 and the refusal
    // is UI_ERROR_CANNOT_REFINE.
    if (character.GuildId() <= 0 || (skill && !guild)) {
        gameMessage = UI_ERROR_GUILD_NOT_FOUND;
        return std::nullopt;
    }
    const int level = skill ? guild->GetGuildSkillLevel(skill->DataId()) : 0;
    if (level < 1) {
        gameMessage = UI_ERROR_CANNOT_REFINE;
        return std::nullopt;
    }
    // Level 3 of the guild skill gives 0.03.
    return static_cast<float>(level) * kGuildChancePerLevel;
}

/// One attempt that has passed every test.
class RefineAttempt {
public:
    // Keeps references to the place, step and plan, so these must outlive the attempt. The record
    // is copied, which leaves its id and sockets readable even after the place has been destroyed.
    RefineAttempt(IPlayerCharacterData& character, const ItemPlace& place, const ItemRefineLevel& step,
                  const RefinePlan& plan)
        : _character(character), _place(place), _step(step), _plan(plan), _record(place.Record()) {}

    // Raises the level by one and empties the sockets that hold a broken stone, then writes the
    // record before payment. Level 10 alone goes on to the rewards, log entry, quests and
    // announcement.
    void Succeed() {
        ++_record.level;
        if (const BaseItem* brokenStone = GameAccess::Rule().brokenStone) {
            std::ranges::replace(_record.sockets, brokenStone->DataId(), 0);
        }
        _place.Write(_record);
        if (_record.level != kCelebratedLevel) {
            Pay();
            return;
        }
        IncreaseCurrencies(_character, _step.rewardCurrencies);
        Log("ITEM_UPGRADE_+9");
        Pay();
        // Last, because completing a quest looks for the refined record and may take items of its own.
        CompleteUpgradeQuests();
        if (BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton()) {
            manager->ServerSendSystemAnnounce(_character.CharacterName() + " +9 " + _record.GetItem()->Title() +
                                              " yükseltti.");
        }
    }

    // Makes up to two separate rolls. The first may destroy the item; if it is spared, or could
    // not be destroyed, the second may lower its level. The tower blacksmith rules out destruction
    // but not the loss of levels. A roll at or below the matching boost protects the item.
    void Fail() {
        const bool canBeDestroyed = _step.refineFailDestroyItem && !_plan.isAtTower;
        if (canBeDestroyed && Engine::Random::Value() > _plan.boost.chanceToNotDestroyItem) {
            Log("ITEM_UPGRADE_FAIL_DESTROY");
            _place.Destroy();
        } else if (Engine::Random::Value() > _plan.boost.chanceToNotDecreaseLevels) {
            // Levels stop at 1: a loss of 3 takes level 5 to 2, and level 2 to 1 rather than -1.
            _record.level = std::max(1, _record.level - _step.refineFailDecreaseLevels);
            _place.Write(_record);
        }
        // Given before the step's materials are taken, so the room those occupy is not yet free
        // for returned items.
        GiveConsolation();
        Pay();
    }

private:
    // Leaves out the enhancers, which RefineItemAt has already spent. The gold rate and factor are
    // the same ones that CanPay tested, so the sum taken matches the sum checked.
    void Pay() {
        Materials::Spend(_character, _plan.materials, _record.id);
        GameAccess::Rule().DecreaseCurrenciesWhenRefineItem(_character, _step, _plan.boost.decreaseRequireGoldRate,
                                                            _plan.GoldFactor());
    }

    // Draws one entry by weight and hands over its gold, items and currencies. A step without
    // entries, or a draw that yields none, gives nothing.
    void GiveConsolation() {
        WeightedRandomizer<const ItemRefineFailReturning*> randomizer;
        for (const ItemRefineFailReturning& entry : _step.failReturnings) {
            randomizer.Add(&entry, entry.randomWeight);
        }
        const ItemRefineFailReturning* returning = randomizer.TakeOne().value_or(nullptr);
        if (!returning) {
            return;
        }
        if (VerifyGold(_character, returning->returnGold)) {
            _character.SetGold(GenericUtils::Increase(_character.Gold(), returning->returnGold));
        }
        for (const ItemAmount& entry : returning->returnItems) {
            if (entry.item && entry.amount > 0) {
                GiveOrDrop(CharacterItem::Create(*entry.item, 1, entry.amount));
            }
        }
        IncreaseCurrencies(_character, returning->returnCurrencies);
    }

    // Items that would overfill a player's inventory are dropped in the world for that player
    // instead. Character data without a player entity has no place to drop them, so there they are
    // added without the test.
    void GiveOrDrop(const CharacterItem& item) {
        BasePlayerCharacterEntity* player = GameAccess::AsPlayer(_character);
        if (player && IncreasingItemsWillOverwhelming(_character, item.dataId, item.amount)) {
            ItemDropEntity::Drop(*player, RewardGivenType::None, item, {player->Id()});
        } else {
            IncreaseItems(_character, item);
        }
    }

    // Runs only for characters whose cached Premium flag is set. A task matches when it names this
    // item and exactly the level just reached.
    void CompleteUpgradeQuests() {
        BasePlayerCharacterEntity* player = GameAccess::AsPlayer(_character);
        if (!player || !GetCaches(*player).Premium) {
            return;
        }
        CompleteAutoAcceptQuests(*player, [this](const QuestTask& task) {
            // Reads the copy after its level was raised, so the comparison is with the new level.
            const ItemAmount& target = task.upgradeItem;
            return task.taskType == QuestTaskType::UpgradeItem && target.item &&
                   target.item->DataId() == _record.dataId && target.level == _record.level;
        });
    }

    void Log(std::string action) const {
        PlayerLog::Write(_character, {
                                         .action = std::move(action),
                                         .name = _record.GetItem()->defaultTitle,
                                         .level = _record.level,
                                         .amount = 1,
                                         .bonus = PlayerLog::JoinSockets(_record.sockets),
                                         .arg1 = "Enhancer ItemName: " +
                                                 (_plan.firstEnhancer ? _plan.firstEnhancer->defaultTitle : ""),
                                         .arg2 = "Refine Level: " + std::to_string(_record.level),
                                     });
    }

    IPlayerCharacterData& _character;
    const ItemPlace& _place;
    const ItemRefineLevel& _step;
    const RefinePlan& _plan;
    CharacterItem _record;
};

} // namespace

// Tests payment with an empty record id, as no particular record is known here. RefineItemAt
// repeats the test with the id of the record being refined.
bool ItemRefineLevel::CanRefine(IPlayerCharacterData& character, const std::vector<int>& materialDataIds,
                                UITextKeys& gameMessage) const {
    return CanPay(character, *this, MakePlan(character, *this, materialDataIds), {}, gameMessage);
}

bool ItemRefineLevel::CanRefine(IPlayerCharacterData& character, const std::vector<int>& materialDataIds) const {
    UITextKeys ignored = NONE;
    return CanRefine(character, materialDataIds, ignored);
}

bool BaseItem::CanRefine(IPlayerCharacterData& character, int level, const std::vector<int>& enhancerDataIds,
                         UITextKeys& gameMessage) const {
    if (!IsEquipment(this)) {
        return Refuse(gameMessage, UI_ERROR_ITEM_NOT_EQUIPMENT);
    }
    if (!itemRefine || level < 1) {
        return Refuse(gameMessage, UI_ERROR_CANNOT_REFINE);
    }
    const ItemRefineLevel* step = TryGetItemRefineLevel(level);
    if (!step) {
        return Refuse(gameMessage, UI_ERROR_REFINE_ITEM_REACHED_MAX_LEVEL);
    }
    // A limit below 1 means no limit. The whole request is counted, blacksmith ids and ids of
    // items not held included, so with a limit of 3 a list of four is refused.
    if (const int limit = GameAccess::Settings().refineEnhancerItemsLimit;
        limit >= 1 && std::ssize(enhancerDataIds) > limit) {
        return Refuse(gameMessage, UI_ERROR_REACHED_REFINE_ENHANCER_ITEMS_LIMIT);
    }
    return step->CanRefine(character, enhancerDataIds, gameMessage);
}

bool BaseItem::CanRefine(IPlayerCharacterData& character, int level, const std::vector<int>& enhancerDataIds) const {
    UITextKeys ignored = NONE;
    return CanRefine(character, level, enhancerDataIds, ignored);
}

// Lists what the character lacks for the next level, currencies first and then items. Ids without
// a held unit never enter the plan, so they do not appear as shortfalls. An empty result also
// comes back when the record has no item or no further step.
std::vector<Shortfall> FindRefineShortfalls(const IPlayerCharacterData& character, const CharacterItem& record,
                                            const std::vector<int>& enhancerDataIds) {
    const BaseItem* item = record.GetItem();
    const ItemRefineLevel* step = item ? item->TryGetItemRefineLevel(record.level) : nullptr;
    if (!step) {
        return {};
    }
    const RefinePlan plan = MakePlan(character, *step, enhancerDataIds);
    const BaseGameplayRule& rule = GameAccess::Rule();
    const int gold =
        rule.GetRefineItemGoldToPay(character, *step, plan.boost.decreaseRequireGoldRate, plan.GoldFactor());
    std::vector<Shortfall> shortfalls = rule.FindShortfallsToRefineItem(character, *step, gold);
    ItemMap spending = plan.enhancers;
    GameDataHelpers::CombineItems(spending, plan.materials);
    for (const auto& [material, amount] : spending) {
        if (const std::int64_t count = material ? Materials::CountHeld(character, *material, record.id) : 0;
            material && count < amount) {
            shortfalls.push_back({.item = material, .needed = amount, .held = count});
        }
    }
    return shortfalls;
}

// Returns true once an attempt was made, whether it succeeded or failed; gameMessage tells which.
// False means a refusal, with nothing spent.
bool RefineItemAt(IPlayerCharacterData& character, const ItemPlace& place, const std::vector<int>& enhancerDataIds,
                  UITextKeys& gameMessage) {
    const CharacterItem& record = place.Record();
    if (IsEmptySlot(record)) {
        return Refuse(gameMessage, UI_ERROR_ITEM_NOT_FOUND);
    }
    const BaseItem& item = *record.GetItem();
    if (!item.CanRefine(character, record.level, enhancerDataIds, gameMessage)) {
        return false;
    }
    const ItemRefineLevel& step = *item.TryGetItemRefineLevel(record.level);
    const RefinePlan plan = MakePlan(character, step, enhancerDataIds);
    if (!CanPay(character, step, plan, record.id, gameMessage)) {
        return false;
    }
    // An empty optional is a refusal whose reason GuildChance has already set, while 0 simply
    // means that no guild blacksmith was asked for.
    const std::optional<float> guildChance =
        plan.isAtGuild ? GuildChance(character, *item.itemRefine, gameMessage) : 0.0f;
    if (!guildChance) {
        return false;
    }

    const float bonus = Materials::SumOfSkillBonuses(character, item.itemRefine->increaseChance) + *guildChance +
                        plan.boost.increaseSuccessRate;
    // Spent first, so that what a failure gives back may take their room.
    Materials::Spend(character, plan.enhancers, record.id);
    // Built after the spend, so its copy of the record is read from the place as it stands now.
    RefineAttempt attempt(character, place, step, plan);
    // All chances are added, not multiplied: 0.02 from skills, 0.03 from the guild, 0.05 from
    // enhancers, nothing from stats and 0.4 from the step make 0.5, so a roll of 0.45 succeeds and
    // 0.55 fails.
    if (Engine::Random::Value() <= bonus + GetCaches(character).Stats.enhanceChance + step.successRate) {
        gameMessage = UI_REFINE_SUCCESS;
        attempt.Succeed();
    } else {
        gameMessage = UI_REFINE_FAIL;
        attempt.Fail();
    }
    return true;
}

} // namespace Fenwyr
