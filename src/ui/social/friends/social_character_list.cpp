/*
 * Rebuilds a panel of character rows from server records and ties successful actions to a new
 * fetch. The panel hooks its own events when enabled, and rows are hooked as they are laid out, so
 * an action taken from either place ends in Refresh.
 */
#include "ui/social/friends/social_character_list.hpp"

namespace Fenwyr {

void UISocialCharacterList::Describe(Engine::Fields& fields) {
    UISocialGroupView::Describe(fields);
    FENWYR_FIELDS(fields, memberListEmptyObject);
}

void UISocialCharacterList::HookRefresh(SocialActionEvents& events) {
    // Adding the method again does nothing, so a re-enabled panel or a reused row refreshes once.
    for (const SocialAction action : _refreshingActions) {
        events.EventOf(action).Add(this, &UISocialCharacterList::RunRefresh);
    }
}

void UISocialCharacterList::OnEnable() {
    UISocialGroupView::OnEnable();
    HookRefresh(*this);
}

void UISocialCharacterList::OnDestroy() {
    UISocialGroupView::OnDestroy();
    _refreshingActions.clear();
}

void UISocialCharacterList::Rebuild(std::span<const SocialCharacterData> records) {
    memberAmount = static_cast<int>(records.size());
    UpdateUIs();
    UISocialCharacterSelectionManager& manager = MemberSelectionManager();
    const UISocialCharacter* selected = manager.SelectedUI();
    // The id is copied because the rows are about to be cleared and refilled, and a reused row
    // would then hold another character's record.
    const std::string selectedId = selected ? selected->Data().id : std::string();
    manager.DeselectSelectedUI();
    manager.Clear();
    UISocialCharacter* reselected = nullptr;
    MemberList().GenerateViews<UISocialCharacter>(
        records, [&](int index, const SocialCharacterData& record, UISocialCharacter& ui) {
            ui.uiSocialGroup = this;
            ui.index = index;
            ui.SetData(record);
            HookRefresh(ui);
            manager.Add(&ui);
            if (!selectedId.empty() && record.id == selectedId) {
                reselected = &ui;
            }
        });
    // Selecting waits until the rows are generated and added; if the id is gone from the records,
    // this step is skipped.
    if (reselected) {
        manager.Select(reselected);
    }
    UI::SetActive(memberListEmptyObject, records.empty());
}

} // namespace Fenwyr
