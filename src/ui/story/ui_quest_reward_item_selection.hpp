#pragma once

#include "ui/framework/selection/ui_selection_entry.hpp"
#include "ui/items/lists/ui_character_items.hpp"

namespace Fenwyr {

class Quest;

/// Lets the player pick one of a quest's rewards when handing it in at an NPC.
///
/// Screens that show views by their data give it the quest, or the quest's data id.
class UIQuestRewardItemSelection final : public UICharacterItems, public IUISelectionEntry {
public:
    /// Lists the action `OnClickSelectRewardItem`.
    void Describe(Engine::Fields& fields) override;

    using UICharacterItems::UpdateData;
    /// An id that names no quest does nothing.
    void UpdateData(int questDataId);
    /// Null does nothing.
    void UpdateData(Quest* quest);
    /// Sends the chosen reward's place among the quest's choices, and closes.
    void OnClickSelectRewardItem();
    /// The reward, by its place among the quest's choices, that the player last looked at in a quest's details; the
    /// next choice for that quest starts on it rather than on the first.
    static void SuggestReward(int questDataId, int rewardIndex);

    bool IsSelected() const override { return false; }
    void ForceUpdate() override { UpdateData(_quest); }
    void SetUntypedData(const std::any& data) override;
    std::any GetData() const override { return _quest; }

protected:
    void OnEnable() override;
    /// Chooses the suggested reward, else the first, until the player picks another.
    void Update() override;

private:
    /// The position among the quest's selectable rewards of the list's entry; -1 for none.
    int RewardIndexOf(int entryIndex) const;
    /// The list's entry of a position among the quest's selectable rewards; -1 for none.
    int EntryIndexOf(int rewardIndex) const;

    Quest* _quest = nullptr;
    bool _choosesFirst = false;
    int _firstEntry = 0;
};

} // namespace Fenwyr
