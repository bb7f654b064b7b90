#pragma once

#include "ui/social/groups/ui_social_group.hpp"

#include <initializer_list>
#include <span>
#include <vector>

namespace Fenwyr {

/// A social panel over a list that the server sends on request: the player always counts as in it, nobody leads and
/// nobody kicks, and some successful actions fetch the list again.
class UISocialCharacterList : public UISocialGroupView<UISocialCharacter> {
public:
    /// Shown while the list is empty.
    NodeRef memberListEmptyObject;

    void Describe(Engine::Fields& fields) override;

    int GetSocialId() const override { return 1; }
    int GetMaxMemberAmount() const override { return 0; }
    bool IsLeader(const std::string&) const override { return false; }
    bool CanKick(const std::string&) const override { return false; }
    bool OwningCharacterIsLeader() const override { return false; }
    bool OwningCharacterCanKick() const override { return false; }

    /// Asks the server for the list again.
    virtual void Refresh() = 0;

protected:
    /// The actions whose success, from the panel or from one of its rows, fetches the list again.
    explicit UISocialCharacterList(std::initializer_list<SocialAction> refreshingActions)
        : _refreshingActions(refreshingActions) {}

    void OnEnable() override;
    void OnDestroy() override;
    /// Lays the records out, keeping the selected character selected.
    void Rebuild(std::span<const SocialCharacterData> records);

private:
    void RunRefresh() { Refresh(); }
    void HookRefresh(SocialActionEvents& events);

    std::vector<SocialAction> _refreshingActions;
};

} // namespace Fenwyr
