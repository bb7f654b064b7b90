/*
 * Carries a social action from a click to its success event. Run asks first where QuestionOf has a
 * question, then leaves the request to Send, which picks the friend, guild or party handlers. The
 * answer goes to its hub, and a success raises the event that EventOf finds on the owner, which is
 * how lists learn to fetch again. The owner travels as an engine reference, since the dialog or
 * the request may outlast it. The order of SocialAction matters throughout: both the event table
 * and the choice of handlers depend on it.
 */
#include "ui/social/groups/social_actions.hpp"

#include "core/text/language_manager.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "engine/render/markup.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/friend_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/handlers/party_handlers.hpp"
#include "net/client/hubs/client_friend_actions.hpp"
#include "net/client/hubs/client_guild_actions.hpp"
#include "net/client/hubs/client_party_actions.hpp"
#include "net/client/response_dialogs.hpp"

namespace Fenwyr {

void SocialActionEvents::DescribeEvents(Engine::Fields& fields) {
    fields.Add("onFriendAdded", onFriendAdded);
    fields.Add("onFriendRemoved", onFriendRemoved);
    fields.Add("onFriendRequested", onFriendRequested);
    fields.Add("onFriendRequestAccepted", onFriendRequestAccepted);
    fields.Add("onFriendRequestDeclined", onFriendRequestDeclined);
    fields.Add("onGuildRequestAccepted", onGuildRequestAccepted);
    fields.Add("onGuildRequestDeclined", onGuildRequestDeclined);
    fields.Add("onPartyInvitationSent", onPartyInvitationSent);
    fields.Add("onGuildInvitationSent", onGuildInvitationSent);
    fields.Add("onPartyMemberKicked", onPartyMemberKicked);
    fields.Add("onGuildMemberKicked", onGuildMemberKicked);
}

// The table is indexed by the action's value, so its order must match the enum:
// SendPartyInvitation is 7 and finds onPartyInvitationSent. A new action needs its entry at the
// same position, or the lookup gives another action's event or runs past the end.
Engine::Event<>& SocialActionEvents::EventOf(SocialAction action) {
    Engine::Event<>* const events[] = {&onFriendAdded,           &onFriendRemoved,         &onFriendRequested,
                                       &onFriendRequestAccepted, &onFriendRequestDeclined, &onGuildRequestAccepted,
                                       &onGuildRequestDeclined,  &onPartyInvitationSent,   &onGuildInvitationSent,
                                       &onPartyMemberKicked,     &onGuildMemberKicked};
    return *events[static_cast<int>(action)];
}

void SocialActionEvents::ClearEvents() {
    // KickFromGuild stands for the last action, value 10, so the loop makes 11 passes; an action
    // added after it would keep its listeners unless this bound moves too.
    for (int action = 0; action <= static_cast<int>(SocialAction::KickFromGuild); ++action) {
        EventOf(static_cast<SocialAction>(action)).Clear();
    }
}

namespace SocialActions {

namespace {

/// Hands the answer to its hub, and raises the owner's event when it was a success.
template <typename Record>
ResponseCallback<Record> Answering(void (*hub)(const ResponseContext&, AckResponseCode, const Record&),
                                   SocialAction action, Engine::Ref<Engine::Object> owner) {
    // The cast finds the events within an object of any type. It gives null for an owner that is
    // gone or that has no such events, and then the hub still gets the answer but nothing is
    // raised.
    return AnswerThen(hub, [action, owner] {
        if (auto* events = dynamic_cast<SocialActionEvents*>(owner.Get())) {
            events->EventOf(action).Raise();
        }
    });
}

void Send(SocialAction action, const std::string& id, const Engine::Ref<Engine::Object>& owner) {
    IClientFriendHandlers* friends = GameInstance::ClientFriendHandlers.Get();
    IClientGuildHandlers* guilds = GameInstance::ClientGuildHandlers.Get();
    IClientPartyHandlers* parties = GameInstance::ClientPartyHandlers.Get();
    // Values 0 to 4, up to DeclineFriendRequest, belong to the friend handlers, the two party
    // actions are named, and the rest fall to the guild. KickFromParty, for example, is 9, fails
    // the first test and needs the party handlers. An action inserted among the first five would
    // count as a friend action.
    const bool hasHandlers = action <= SocialAction::DeclineFriendRequest ? friends != nullptr
                             : action == SocialAction::SendPartyInvitation || action == SocialAction::KickFromParty
                                 ? parties != nullptr
                                 : guilds != nullptr;
    // Only the handlers that this action uses must exist. The check stands before the switch
    // because the cases call through these pointers without a test of their own.
    if (!hasHandlers) {
        Engine::Log::Warning("UISocialGroup", "Nothing can send a social request while there is no game");
        return;
    }
    // Answering deduces its record type from the hub function, so each case names its own, while
    // the action and the owner pass through unchanged.
    switch (action) {
    case SocialAction::AddFriend:
        friends->RequestAddFriend({id}, Answering(&ClientFriendActions::ResponseAddFriend, action, owner));
        break;
    case SocialAction::RemoveFriend:
        friends->RequestRemoveFriend({id}, Answering(&ClientFriendActions::ResponseRemoveFriend, action, owner));
        break;
    case SocialAction::SendFriendRequest:
        friends->RequestSendFriendRequest({id},
                                          Answering(&ClientFriendActions::ResponseSendFriendRequest, action, owner));
        break;
    case SocialAction::AcceptFriendRequest:
        friends->RequestAcceptFriendRequest(
            {id}, Answering(&ClientFriendActions::ResponseAcceptFriendRequest, action, owner));
        break;
    case SocialAction::DeclineFriendRequest:
        friends->RequestDeclineFriendRequest(
            {id}, Answering(&ClientFriendActions::ResponseDeclineFriendRequest, action, owner));
        break;
    case SocialAction::AcceptGuildRequest:
        guilds->RequestAcceptGuildRequest({id},
                                          Answering(&ClientGuildActions::ResponseAcceptGuildRequest, action, owner));
        break;
    case SocialAction::DeclineGuildRequest:
        guilds->RequestDeclineGuildRequest({id},
                                           Answering(&ClientGuildActions::ResponseDeclineGuildRequest, action, owner));
        break;
    case SocialAction::SendPartyInvitation:
        parties->RequestSendPartyInvitation({id},
                                            Answering(&ClientPartyActions::ResponseSendPartyInvitation, action, owner));
        break;
    case SocialAction::SendGuildInvitation:
        guilds->RequestSendGuildInvitation({id},
                                           Answering(&ClientGuildActions::ResponseSendGuildInvitation, action, owner));
        break;
    case SocialAction::KickFromParty:
        parties->RequestKickMemberFromParty({id},
                                            Answering(&ClientPartyActions::ResponseKickMemberFromParty, action, owner));
        break;
    case SocialAction::KickFromGuild:
        guilds->RequestKickMemberFromGuild({id},
                                           Answering(&ClientGuildActions::ResponseKickMemberFromGuild, action, owner));
        break;
    }
}

// Holds text keys rather than finished texts: Run looks them up when it asks, and fills the
// character's name into the description.
struct Question {
    UITextKeys title;
    UITextKeys description;
};

/// The actions that ask first.
std::optional<Question> QuestionOf(SocialAction action) {
    // Accepting, declining and inviting reach the default, and the empty result tells Run to send
    // at once.
    switch (action) {
    case SocialAction::AddFriend:
        return Question{UITextKeys::UI_FRIEND_ADD, UITextKeys::UI_FRIEND_ADD_DESCRIPTION};
    case SocialAction::RemoveFriend:
        return Question{UITextKeys::UI_FRIEND_REMOVE, UITextKeys::UI_FRIEND_REMOVE_DESCRIPTION};
    case SocialAction::SendFriendRequest:
        return Question{UITextKeys::UI_FRIEND_REQUEST, UITextKeys::UI_FRIEND_REQUEST_DESCRIPTION};
    case SocialAction::KickFromParty:
        return Question{UITextKeys::UI_PARTY_KICK_MEMBER, UITextKeys::UI_PARTY_KICK_MEMBER_DESCRIPTION};
    case SocialAction::KickFromGuild:
        return Question{UITextKeys::UI_GUILD_KICK_MEMBER, UITextKeys::UI_GUILD_KICK_MEMBER_DESCRIPTION};
    default:
        return std::nullopt;
    }
}

} // namespace

void Confirm(std::string title, std::string description, std::function<void()> onYes) {
    IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get();
    if (!dialogs) {
        Engine::Log::Warning("UISocialGroup", "Nothing can ask \"{}\" without the global screen", title);
        return;
    }
    MessageDialog dialog;
    dialog.title = std::move(title);
    dialog.description = std::move(description);
    // Okay gives way to Yes and No because onYes belongs to Yes alone; No gets no callback here,
    // so refusing sends nothing.
    dialog.showButtonOkay = false;
    dialog.showButtonYes = true;
    dialog.showButtonNo = true;
    dialog.onClickYes = std::move(onYes);
    dialogs->ShowMessageDialog(std::move(dialog));
}

void ShowError(UITextKeys message) {
    if (IGlobalDialogs* dialogs = IGlobalDialogs::Instance.Get()) {
        dialogs->ShowMessageDialog(
            {LanguageManager::GetText(UITextKeys::UI_LABEL_ERROR), LanguageManager::GetText(message)});
    }
}

void Run(SocialAction action, const SocialCharacterData& member, Engine::Object& owner) {
    // Without a question the request goes out before this method returns. With one, only the texts
    // are built now, and the request waits in the Yes callback, which owns its copy of the id and
    // does not refer back to member.
    const std::optional<Question> question = QuestionOf(action);
    if (!question) {
        Send(action, member.id, &owner);
        return;
    }
    // The name is the player's own, so the dialog shows it as it stands.
    Confirm(LanguageManager::GetText(question->title),
            Engine::Text::Format(LanguageManager::GetText(question->description),
                                 Engine::Markup::Literal(member.characterName)),
            [action, id = member.id, owner = Engine::Ref<Engine::Object>(&owner)] { Send(action, id, owner); });
}

} // namespace SocialActions

} // namespace Fenwyr
