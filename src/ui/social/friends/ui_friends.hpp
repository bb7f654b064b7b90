#pragma once

#include "ui/social/count_badge.hpp"
#include "ui/social/friends/social_character_list.hpp"

#include <vector>

namespace Fenwyr {

/// Finds characters by name, to befriend them.
class UIFindCharacters final : public UISocialCharacterList {
public:
    InputFieldRef inputCharacterName;
    ButtonRef buttonFind;

    UIFindCharacters();

    /// Lists the action `OnClickFindCharacters`.
    void Describe(Engine::Fields& fields) override;

    /// Searches with the typed name.
    void OnClickFindCharacters();
    void Refresh() override { OnClickFindCharacters(); }
    void UpdateFoundCharactersUIs(std::span<const SocialCharacterData> characters) { Rebuild(characters); }

protected:
    void OnEnable() override;
    void OnDestroy() override;
};

/// A list that the server sends whole, which the typed name narrows down when it arrives.
class UIFilteredSocialCharacterList : public UISocialCharacterList {
public:
    InputFieldRef inputCharacterName;
    ButtonRef buttonRefresh;

    /// Lists the action `Refresh`.
    void Describe(Engine::Fields& fields) override;

    /// Whether the name or, failing that, the id contains the typed text, ignoring case.
    bool Fillter(const SocialCharacterData& record) const;

protected:
    using UISocialCharacterList::UISocialCharacterList;

    void OnEnable() override;
    void OnDestroy() override;
    /// The answer's list, narrowed down by the typed text unless that is blank.
    void ShowFiltered(std::span<const SocialCharacterData> records);
};

/// The player's friends.
class UIFriend final : public UIFilteredSocialCharacterList {
public:
    UIFriend();

    void Refresh() override;
    void UpdateFriendsUIs(std::span<const SocialCharacterData> friends) { Rebuild(friends); }
};

/// The requests to be friends that the player has received.
class UIFriendRequest final : public UIFilteredSocialCharacterList {
public:
    UIFriendRequest();

    /// Also refreshes the badges.
    void Refresh() override;
    void UpdateFriendRequestsUIs(std::span<const SocialCharacterData> requests) { Rebuild(requests); }
};

/// The badge of waiting friend requests.
class UIFriendRequestNotification final : public UINotificationBadge {
public:
    void Refresh() override;
};

} // namespace Fenwyr
