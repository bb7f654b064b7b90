#pragma once

#include "ui/items/lists/ui_character_items.hpp"

namespace Fenwyr {

class Quest;

/// Lets the player pick one of a quest's rewards when handing it in at an NPC.
class UIQuestRewardItemSelection final : public UICharacterItems {
public:
    /// Lists the action `OnClickSelectRewardItem`.
    void Describe(Engine::Fields& fields) override;

    using UICharacterItems::UpdateData;
    /// An id that names no quest does nothing.
    void UpdateData(int questDataId);
    /// Null does nothing.
    void UpdateData(const Quest* quest);
    /// Sends the chosen reward's place among the quest's choices, and closes.
    void OnClickSelectRewardItem();

protected:
    void OnEnable() override;
};

} // namespace Fenwyr
