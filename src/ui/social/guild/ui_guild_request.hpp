#pragma once

#include "ui/social/friends/social_character_list.hpp"

namespace Fenwyr {

/// The characters that asked to join the player's guild, each to be let in or turned away.
class UIGuildRequest final : public UISocialCharacterList {
public:
    UIGuildRequest();

    /// Lists the action `Refresh`.
    void Describe(Engine::Fields& fields) override;

    /// Also refreshes the badges.
    void Refresh() override;
    void UpdateGuildRequestsUIs(std::span<const SocialCharacterData> requests) { Rebuild(requests); }

protected:
    void OnEnable() override;
};

} // namespace Fenwyr
