#include "ui/story/ui_quest_reward_item_selection.hpp"

#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_npc_action_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/quests/quest.hpp"

namespace Fenwyr {

using namespace Engine;

void UIQuestRewardItemSelection::Describe(Fields& fields) {
    UICharacterItems::Describe(fields);
    fields.Action("OnClickSelectRewardItem", this, &UIQuestRewardItemSelection::OnClickSelectRewardItem);
}

void UIQuestRewardItemSelection::OnEnable() {
    UICharacterItems::OnEnable();
    CacheSelectionManager().selectionMode = UISelectionMode::Toggle;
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
    inventoryType = InventoryType::Unknow;
    UpdateData(GameInstance::PlayingCharacterEntity(), std::span<const ItemAmount>(quest->selectableRewardItems));
}

void UIQuestRewardItemSelection::OnClickSelectRewardItem() {
    const UICharacterItem* selected = CacheSelectionManager().SelectedUI();
    BasePlayerCharacterEntity* player = GameInstance::PlayingCharacterEntity();
    if (!selected || !player || selected->IndexOfData < 0 || selected->IndexOfData > 255) {
        return;
    }
    player->NpcAction().CallCmdSelectQuestRewardItem(static_cast<std::uint8_t>(selected->IndexOfData));
    Hide();
}

} // namespace Fenwyr
