#include "characters/player_character.hpp"
#include "characters/progression.hpp"
#include "core/generic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/definitions/insignia.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "records/character_data_extensions.hpp"
#include "world/vehicles/vehicle_entity.hpp"

namespace Fenwyr {
namespace {

constexpr int kDeliveryWaitSeconds = 86400;
constexpr float kBaseDeliveryChance = 0.3f;
constexpr float kSummonedLevelSpread = 0.5f;

/// A quest that a character has an entry for.
struct HeldQuest {
    const Quest& quest;
    int index;
    CharacterQuest entry;

    const std::vector<QuestTask>& Tasks() const { return quest.GetTasks(entry.randomTasksIndex); }
};

std::optional<HeldQuest> FindHeld(const IPlayerCharacterData& player, int questDataId) {
    const Quest* quest = GameInstance::Quests.ValueOr(questDataId);
    const int index = IndexOf(player.Quests(), questDataId);
    return quest && index >= 0 ? std::optional(HeldQuest{*quest, index, player.Quests()[index]}) : std::nullopt;
}

bool IsCollecting(const QuestTask& task) {
    return task.taskType == QuestTaskType::CollectItem && task.itemAmount.item;
}

bool IsResearcherElixir(const CharacterSkill& skill) {
    return skill.GetSkill() && skill.GetSkill()->ResearcherElixir;
}

std::int64_t ServerSeconds() {
    return GameAccess::ServerTimestamp().value_or(0) / 1000;
}

/// The chosen, the drawn and the fixed items; nothing for a choice that the quest does not offer.
std::optional<std::vector<ItemAmount>> RewardItems(const Quest& quest, std::uint8_t selectedRewardIndex) {
    std::vector<ItemAmount> items;
    if (!quest.selectableRewardItems.empty()) {
        if (selectedRewardIndex >= quest.selectableRewardItems.size()) {
            return std::nullopt;
        }
        items.push_back(quest.selectableRewardItems[selectedRewardIndex]);
    }
    const std::vector<ItemRandomByWeight> drawable = DrawableEntries(quest.randomRewardItems);
    if (const ItemRandomByWeight* drawn = PickByWeight(drawable)) {
        items.push_back({.item = drawn->item, .amount = drawn->GetPickedAmount()});
    }
    items.insert(items.end(), quest.rewardItems.begin(), quest.rewardItems.end());
    return items;
}

void TeachSkills(ICharacterData& character, const std::vector<SkillLevel>& skills) {
    for (const auto& [skill, level] : skills) {
        if (!skill) {
            continue;
        }
        if (const int index = IndexOfSkill(character, skill->DataId()); index >= 0) {
            character.Skills().Set(
                index, CharacterSkill::Create(*skill, GenericUtils::Increase(character.Skills()[index].level, level)));
        } else {
            character.Skills().Add(CharacterSkill::Create(*skill, level));
        }
    }
}

} // namespace

void BasePlayerCharacterEntity::OnKillMonster(BaseMonsterCharacterEntity& monster) {
    for (int index = 0; IsServer() && index < _quests.Count(); ++index) {
        if (CharacterQuest entry = _quests[index]; entry.AddKillMonster(monster, 1)) {
            _quests.Set(index, std::move(entry));
        }
    }
}

void BasePlayerCharacterEntity::ChangeQuestTracking(int questDataId, bool isTracking) {
    if (std::optional<HeldQuest> held = FindHeld(*this, questDataId)) {
        held->entry.isTracking = isTracking;
        _quests.Set(held->index, held->entry);
    }
}

void BasePlayerCharacterEntity::AcceptQuest(int questDataId) {
    const Quest* quest = GameInstance::Quests.ValueOr(questDataId);
    if (!quest) {
        return;
    }
    if (quest->mountAfterReceiveQuest) {
        if (MountDataId() != 0) {
            ExitVehicleAndForget();
            return;
        }
        Mount(quest->mountAfterReceiveQuest);
    }
    for (const Quest* abandoned : quest->abandonQuests) {
        if (abandoned) {
            AbandonQuest(abandoned->DataId());
        }
    }

    const CharacterQuest entry = CharacterQuest::Create(*quest);
    if (const int index = IndexOf(_quests, questDataId); index >= 0) {
        _quests.Set(index, entry);
    } else {
        _quests.Add(entry);
    }
    bool hasTalkTask = false;
    for (const QuestTask& task : quest->GetTasks(entry.randomTasksIndex)) {
        hasTalkTask = hasTalkTask || task.taskType == QuestTaskType::TalkToNpc;
        if (quest->deliveryOneByOne && IsCollecting(task)) {
            ResetDeliveryItem(task.itemAmount.amount);
        }
    }
    if (hasTalkTask && quest->selectableRewardItems.empty()) {
        CompleteQuest(questDataId, 0);
    }
}

void BasePlayerCharacterEntity::AbandonQuest(int questDataId) {
    if (const std::optional<HeldQuest> held = FindHeld(*this, questDataId); held && !held->entry.isComplete) {
        SendGameMessage(UITextKeys::UI_FAIL);
        _quests.RemoveAt(held->index);
    }
}

void BasePlayerCharacterEntity::OnVehicleLeft(UITextKeys why) {
    if (why != UITextKeys::NONE) {
        SendGameMessage(why);
    }
    if (AbandonRideOnlyQuests()) {
        SendGameMessage(UITextKeys::UI_LABEL_QUEST_FAILED_OFF_RIDE);
    }
}

bool BasePlayerCharacterEntity::AbandonRideOnlyQuests() {
    bool hasFailed = false;
    for (const CharacterQuest& entry : std::vector(_quests.Items())) {
        if (entry.GetQuest() && entry.GetQuest()->failIfUnmount) {
            hasFailed = hasFailed || !entry.isComplete;
            AbandonQuest(entry.dataId);
        }
    }
    return hasFailed;
}

UITextKeys BasePlayerCharacterEntity::SeatRefusal() const {
    const bool isBoundToTheRide = std::ranges::any_of(_quests.Items(), [](const CharacterQuest& entry) {
        return entry.GetQuest() && entry.GetQuest()->failIfUnmount && !entry.isComplete;
    });
    return isBoundToTheRide ? UITextKeys::UI_ERROR_GETTING_OFF_FAILS_THE_RIDE : BaseCharacterEntity::SeatRefusal();
}

bool BasePlayerCharacterEntity::CompleteQuest(int questDataId, std::uint8_t selectedRewardIndex) {
    std::optional<HeldQuest> held = FindHeld(*this, questDataId);
    if (!held || held->entry.isComplete) {
        return false;
    }
    const Quest& quest = held->quest;
    if ((!quest.randomTasks.empty() && !held->entry.IsAllTasksDone(*this)) ||
        !quest.requirement.MeetsCompletionConditions(*this)) {
        return false;
    }
    const std::optional<std::vector<ItemAmount>> items = RewardItems(quest, selectedRewardIndex);
    if (!items) {
        SendGameMessage(UITextKeys::UI_ERROR_INVALID_ITEM_INDEX);
        return false;
    }
    if (!items->empty() && IncreasingItemsWillOverwhelming(*this, *items)) {
        SendGameMessage(UITextKeys::UI_ERROR_WILL_OVERWHELMING);
        return false;
    }

    for (const QuestTask& task : held->Tasks()) {
        if (IsCollecting(task) && !task.doNotDecreaseItemsOnQuestComplete) {
            DecreaseItems(*this, task.itemAmount.item->DataId(), task.itemAmount.amount);
        }
    }
    GiveQuestRewards(quest, *items);
    held->entry.isComplete = true;
    held->entry.completeTime = Engine::Clock::UnixSeconds();
    _quests.Set(held->index, held->entry);
    TeachSkills(*this, quest.skills);
    if (quest.summonMonsterAfterCompleteQuest) {
        SummonQuestMonster(*quest.summonMonsterAfterCompleteQuest);
    }
    return true;
}

void BasePlayerCharacterEntity::GiveQuestRewards(const Quest& quest, std::span<const ItemAmount> items) {
    constexpr RewardGivenType kGivenType = RewardGivenType::Quest;

    IncreaseItems(*this, items, [this](const CharacterItem& item) { OnRewardItem(kGivenType, item); });
    FillEmptySlots(*this);
    if (quest.resetAttributes) {
        ResetAttributes(*this);
    }
    if (quest.resetSkills) {
        ResetSkills(*this);
    }
    if (quest.changeCharacterClass) {
        SetDataId(quest.changeCharacterClass->DataId());
    }
    if (quest.changeCharacterFaction) {
        SetFactionId(quest.changeCharacterFaction->DataId());
        SetGuildId(0);
    }
    const Reward reward = CurrentGameplayRule().MakeQuestReward(quest);
    RewardExp(reward.exp, 1, kGivenType, 1, 1);
    RewardGold(reward.gold, 1, kGivenType, 1, 1);
    RewardCurrencies(reward.currencies, 1, kGivenType, 1, 1);
    if (quest.coinReward > 0) {
        AddCash(quest.coinReward);
    }
    SetStatPoint(StatPoint() + static_cast<float>(quest.rewardStatPoints));
    SetSkillPoint(SkillPoint() + static_cast<float>(quest.rewardSkillPoints));
}

void BasePlayerCharacterEntity::SummonQuestMonster(const BaseMonsterCharacterEntity& source) {
    Engine::NetworkObjects& objects = Manager()->Objects();
    if (Engine::NetworkIdentity* instance =
            objects.Templates().Take(source.HashAssetId(), MovementTransform().Position())) {
        auto& monster = *instance->FindComponent<BaseMonsterCharacterEntity>();
        monster.SetLevel(monster.RandomLevel(kSummonedLevelSpread));
        monster.dontSpawnAfterDead = true;
        objects.Spawn(*instance);
    }
}

bool BasePlayerCharacterEntity::IsDeliveryPossible(int questDataId, int waitSeconds) const {
    const std::optional<HeldQuest> held = FindHeld(*this, questDataId);
    if (!held || !held->quest.deliveryOneByOne || GetValue(_privateInts, KEY_DELIVERY_REMAINING) < 1) {
        return false;
    }
    const std::int64_t waited =
        ServerSeconds() - Math::ToInt64(std::max(GetValue(_privateFloats, KEY_LAST_DELIVERY_TIME), 0.0f));
    if (waited < waitSeconds && std::ranges::none_of(Skills(), IsResearcherElixir)) {
        return false;
    }
    return std::ranges::all_of(held->Tasks(), [this](const QuestTask& task) {
        return !IsCollecting(task) || HasOneInNonEquipItems(*this, task.itemAmount.item->DataId());
    });
}

bool BasePlayerCharacterEntity::CanDeliveryItem(int questDataId) const {
    const float shortening = std::clamp(CachedData().Stats.biologistChance, -1.0f, 1.0f);
    return IsDeliveryPossible(questDataId, kDeliveryWaitSeconds - Math::ToInt(shortening * kDeliveryWaitSeconds));
}

bool BasePlayerCharacterEntity::DeliveryQuest(int questDataId) {
    if (!IsDeliveryPossible(questDataId, kDeliveryWaitSeconds)) {
        return false;
    }
    for (const QuestTask& task : FindHeld(*this, questDataId)->Tasks()) {
        if (IsCollecting(task)) {
            DecreaseItems(*this, task.itemAmount.item->DataId(), 1);
        }
    }
    DecreaseDeliveryItem();
    for (int index = Skills().Count() - 1; index >= 0; --index) {
        if (IsResearcherElixir(Skills()[index])) {
            Skills().RemoveAt(index);
        }
    }
    return true;
}

void BasePlayerCharacterEntity::DecreaseDeliveryItem() {
    const float chance =
        CachedData().Stats.biologistChance + kBaseDeliveryChance + CurrentGameplayRule().IncreaseBiologistChance;
    const bool isAccepted = Engine::Random::Value() < chance;
    SendGameMessage(isAccepted ? UITextKeys::UI_LABEL_SUCCESS : UITextKeys::UI_FAIL);
    if (isAccepted) {
        SetValue(_privateInts, KEY_DELIVERY_REMAINING, GetValue(_privateInts, KEY_DELIVERY_REMAINING) - 1);
    }
    SetValue(_privateFloats, KEY_LAST_DELIVERY_TIME, static_cast<float>(ServerSeconds()));
}

void BasePlayerCharacterEntity::ResetDeliveryItem(int amount) {
    SetValue(_privateInts, KEY_DELIVERY_REMAINING, amount);
    SetValue(_privateFloats, KEY_LAST_DELIVERY_TIME, 0.0f);
}

} // namespace Fenwyr
