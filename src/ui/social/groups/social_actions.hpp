#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/event.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/objects/object.hpp"
#include "records/social/social_character_data.hpp"

#include <functional>

namespace Fenwyr {

/// What a social panel or one of its rows can do to a character.
enum class SocialAction : std::uint8_t {
    AddFriend,
    RemoveFriend,
    SendFriendRequest,
    AcceptFriendRequest,
    DeclineFriendRequest,
    AcceptGuildRequest,
    DeclineGuildRequest,
    SendPartyInvitation,
    SendGuildInvitation,
    KickFromParty,
    KickFromGuild,
};

/// The events that follow a social action's successful answer, one for each action.
struct SocialActionEvents {
    Engine::Event<> onFriendAdded;
    Engine::Event<> onFriendRemoved;
    Engine::Event<> onFriendRequested;
    Engine::Event<> onFriendRequestAccepted;
    Engine::Event<> onFriendRequestDeclined;
    Engine::Event<> onGuildRequestAccepted;
    Engine::Event<> onGuildRequestDeclined;
    Engine::Event<> onPartyInvitationSent;
    Engine::Event<> onGuildInvitationSent;
    Engine::Event<> onPartyMemberKicked;
    Engine::Event<> onGuildMemberKicked;

    virtual ~SocialActionEvents() = default;

    void DescribeEvents(Engine::Fields& fields);
    Engine::Event<>& EventOf(SocialAction action);
    void ClearEvents();
};

namespace SocialActions {

/// Asks first where the action is one to ask about, then sends it with the id of `member` as it is now, so that a
/// later change of selection or row changes nothing. A successful answer raises the owner's event, if it still exists.
void Run(SocialAction action, const SocialCharacterData& member, Engine::Object& owner);

/// Asks with the global dialog, Yes and No; without a global screen nothing is asked and nothing is done.
void Confirm(std::string title, std::string description, std::function<void()> onYes);

/// Shows the error dialog with the text of `message`; without a global screen nothing is shown.
void ShowError(UITextKeys message);

} // namespace SocialActions

} // namespace Fenwyr
