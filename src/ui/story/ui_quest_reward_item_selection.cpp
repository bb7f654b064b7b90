/*
 * Fills a list with a quest's selectable rewards, selects one for the player and sends the final
 * pick. SuggestReward leaves a quest id and a place in file-wide state; the next UpdateData that
 * gets a quest takes it, and Update then selects the matching entry once. Two numberings meet
 * here: list entries, which skip rewards without an item, and places among the quest's rewards,
 * which the command carries. RewardIndexOf and EntryIndexOf turn one into the other.
 */
#include "ui/story/ui_quest_reward_item_selection.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/quests/quest.hpp"

#include <algorithm>
#include <ranges>
#include <utility>

namespace Fenwyr {

namespace {

struct SuggestedReward {
    int questDataId = 0;
    int rewardIndex = -1;
};

/// One player looks at one quest's details at a time.
SuggestedReward suggested;

} // namespace

void UIQuestRewardItemSelection::SuggestReward(int questDataId, int rewardIndex) {
    // Replaces whatever was waiting, so the latest suggestion is the one that counts.
    suggested = {questDataId, rewardIndex};
}

void UIQuestRewardItemSelection::Describe(Engine::Fields& fields) {
    UICharacterItems::Describe(fields);
    fields.Action("UpdateData", this,
                  static_cast<void (UIQuestRewardItemSelection::*)(int)>(&UIQuestRewardItemSelection::UpdateData));
    fields.Action("OnClickSelectRewardItem", this, &UIQuestRewardItemSelection::OnClickSelectRewardItem);
}

void UIQuestRewardItemSelection::OnEnable() {
    UICharacterItems::OnEnable();
    CacheSelectionManager().selectionMode = UISelectionMode::Toggle;
    _choosesFirst = true;
}

void UIQuestRewardItemSelection::Update() {
    UICharacterItems::Update();
    UICharacterItemSelectionManager& manager = CacheSelectionManager();
    // Once the list has settled after it was filled or opened; afterwards the player's choice stands.
    if (!std::exchange(_choosesFirst, false) || manager.Count() == 0) {
        return;
    }
    // The remembered entry can lie past the end if the list shows fewer entries than expected; the
    // first is chosen then.
    const int entry = _firstEntry < manager.Count() ? _firstEntry : 0;
    if (manager.IndexOf(manager.GetSelectedUI()) != entry) {
        manager.SelectAt(entry);
    }
}

void UIQuestRewardItemSelection::UpdateData(int questDataId) {
    UpdateData(GameInstance::Quests.ValueOr(questDataId));
}

void UIQuestRewardItemSelection::SetUntypedData(const std::any& data) {
    if (const auto* quest = std::any_cast<Quest*>(&data)) {
        UpdateData(*quest);
    } else if (const auto* dataId = std::any_cast<int>(&data)) {
        UpdateData(*dataId);
    }
}

void UIQuestRewardItemSelection::UpdateData(Quest* quest) {
    if (!quest) {
        return;
    }
    _quest = quest;
    _choosesFirst = true;
    _firstEntry = 0;
    // Taking the suggestion clears it whichever quest it names, so one meant for another quest is
    // dropped here. A place whose reward has no item gives -1, which is raised to entry 0.
    if (const SuggestedReward taken = std::exchange(suggested, {}); taken.questDataId == quest->DataId()) {
        _firstEntry = std::max(0, EntryIndexOf(taken.rewardIndex));
    }
    inventoryType = InventoryType::Unknow;
    UpdateData(GameInstance::PlayingCharacterEntity(), std::span<const ItemAmount>(quest->selectableRewardItems));
}

int UIQuestRewardItemSelection::RewardIndexOf(int entryIndex) const {
    if (!_quest || entryIndex < 0) {
        return -1;
    }
    // The list leaves out rewards without an item, while the server counts every reward of the quest.
    const std::vector<ItemAmount>& rewards = _quest->selectableRewardItems;
    // With rewards sword, none, potion, entry 1 passes the sword and drops to 0, skips the gap
    // without counting, and returns place 2 at the potion.
    for (int index = 0; index < std::ssize(rewards); ++index) {
        if (rewards[index].item && entryIndex-- == 0) {
            return index;
        }
    }
    return -1;
}

int UIQuestRewardItemSelection::EntryIndexOf(int rewardIndex) const {
    if (!_quest || rewardIndex < 0 || rewardIndex >= std::ssize(_quest->selectableRewardItems) ||
        !_quest->selectableRewardItems[rewardIndex].item) {
        return -1;
    }
    // Counts the filled places before this one: place 2 of sword, none, potion is entry 1.
    const auto before = _quest->selectableRewardItems | std::views::take(rewardIndex);
    return static_cast<int>(std::ranges::count_if(before, [](const ItemAmount& reward) { return reward.item; }));
}

void UIQuestRewardItemSelection::OnClickSelectRewardItem() {
    const UICharacterItem* selected = CacheSelectionManager().SelectedUI();
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    const int rewardIndex = selected ? RewardIndexOf(selected->IndexOfData) : -1;
    // The place travels as one byte, hence the limit of 255; when nothing can be sent, the view
    // stays open.
    if (!player || rewardIndex < 0 || rewardIndex > 255) {
        return;
    }
    player->NpcAction().CallCmdSelectQuestRewardItem(static_cast<std::uint8_t>(rewardIndex));
    Hide();
}

} // namespace Fenwyr
