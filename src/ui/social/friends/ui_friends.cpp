/*
 * Fetches friends, friend requests and search results for the social panels, and the waiting count
 * for the badge. Refresh sends a request through the friend handlers, and the records of the
 * answer reach Rebuild directly for a search and through the typed-name filter for the other
 * lists. Enabling a panel empties its name field and then fetches. The actions named in each
 * constructor decide which successes repeat the fetch.
 */
#include "ui/social/friends/ui_friends.hpp"

#include "engine/base/text/text.hpp"
#include "engine/scene/scenes.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/input_field.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/friend_handlers.hpp"
#include "net/client/hubs/client_friend_actions.hpp"
#include "net/client/response_dialogs.hpp"
#include "ui/social/count_badge.hpp"

namespace Fenwyr {

namespace {

// Sent with each list request. Friends and friend requests are filtered after arrival, so a typed
// name narrows what the request brought and never adds to it.
constexpr int kListLimit = 50;

IClientFriendHandlers* FriendHandlers() {
    return GameInstance::ClientFriendHandlers.Get();
}

} // namespace

// Searching

UIFindCharacters::UIFindCharacters()
    : UISocialCharacterList({SocialAction::SendFriendRequest, SocialAction::AddFriend}) {}

void UIFindCharacters::Describe(Engine::Fields& fields) {
    UISocialCharacterList::Describe(fields);
    FENWYR_FIELDS(fields, inputCharacterName, buttonFind);
    fields.Action("OnClickFindCharacters", this, &UIFindCharacters::OnClickFindCharacters);
}

void UIFindCharacters::OnEnable() {
    UISocialCharacterList::OnEnable();
    if (buttonFind) {
        buttonFind->onClick.Add(this, &UIFindCharacters::OnClickFindCharacters);
    }
    // Clearing comes before the search, which reads this field, so the first request does not
    // carry a name left from an earlier opening.
    UI::SetInput(inputCharacterName, "");
    OnClickFindCharacters();
}

void UIFindCharacters::OnClickFindCharacters() {
    IClientFriendHandlers* handlers = FriendHandlers();
    if (!handlers) {
        return;
    }
    handlers->RequestFindCharacters(
        {UI::TextOf(inputCharacterName), 0, kListLimit},
        AnswerThen(&ClientFriendActions::ResponseFindCharacters, this, [](UIFindCharacters& view, const auto& answer) {
            view.UpdateFoundCharactersUIs(answer.characters);
        }));
}

void UIFindCharacters::OnDestroy() {
    UISocialCharacterList::OnDestroy();
    inputCharacterName = nullptr;
    buttonFind = nullptr;
}

// Lists that the typed name narrows down

void UIFilteredSocialCharacterList::Describe(Engine::Fields& fields) {
    UISocialCharacterList::Describe(fields);
    FENWYR_FIELDS(fields, inputCharacterName, buttonRefresh);
    fields.Action("Refresh", this, &UIFilteredSocialCharacterList::Refresh);
}

// Both sides are lowered before comparing, so a typed "wolf" matches "GreyWolf". A blank name or
// id never matches, whatever was typed.
bool UIFilteredSocialCharacterList::Fillter(const SocialCharacterData& record) const {
    const std::string typed = Engine::Text::ToLower(UI::TextOf(inputCharacterName));
    const auto contains = [&](const std::string& text) {
        return !Engine::Text::IsBlank(text) && Engine::Text::Contains(Engine::Text::ToLower(text), typed);
    };
    return contains(record.characterName) || contains(record.id);
}

void UIFilteredSocialCharacterList::ShowFiltered(std::span<const SocialCharacterData> records) {
    std::vector<SocialCharacterData> kept;
    // A missing or blank field turns the filter off. The text is read when the answer arrives, not
    // when the request was sent, so letters typed in between already count.
    const bool filters = inputCharacterName && !Engine::Text::IsBlank(UI::TextOf(inputCharacterName));
    for (const SocialCharacterData& record : records) {
        if (!filters || Fillter(record)) {
            kept.push_back(record);
        }
    }
    Rebuild(kept);
}

void UIFilteredSocialCharacterList::OnEnable() {
    UISocialCharacterList::OnEnable();
    if (buttonRefresh) {
        buttonRefresh->onClick.Add(this, &UIFilteredSocialCharacterList::Refresh);
    }
    UI::SetInput(inputCharacterName, "");
    Refresh();
}

void UIFilteredSocialCharacterList::OnDestroy() {
    UISocialCharacterList::OnDestroy();
    inputCharacterName = nullptr;
    buttonRefresh = nullptr;
}

// Friends

UIFriend::UIFriend() : UIFilteredSocialCharacterList({SocialAction::RemoveFriend}) {}

void UIFriend::Refresh() {
    IClientFriendHandlers* handlers = FriendHandlers();
    // Without handlers the list keeps the rows it has, since only an answer leads to ShowFiltered.
    if (!handlers) {
        return;
    }
    handlers->RequestGetFriends(
        {0, kListLimit}, AnswerThen(&ClientFriendActions::ResponseGetFriends, this,
                                    [](UIFriend& view, const auto& answer) { view.ShowFiltered(answer.friends); }));
}

// Friend requests

UIFriendRequest::UIFriendRequest()
    : UIFilteredSocialCharacterList({SocialAction::AcceptFriendRequest, SocialAction::DeclineFriendRequest}) {}

void UIFriendRequest::Refresh() {
    if (IClientFriendHandlers* handlers = FriendHandlers()) {
        handlers->RequestGetFriendRequests(
            {0, kListLimit},
            AnswerThen(&ClientFriendActions::ResponseGetFriendRequests, this,
                       [](UIFriendRequest& view, const auto& answer) { view.ShowFiltered(answer.friendRequests); }));
    }
    // Accepting or declining a request changes the number waiting, so the badges ask again along
    // with the list. This runs without handlers too, and each badge then falls back to 0.
    for (UIFriendRequestNotification* badge : Engine::Scenes::FindAll<UIFriendRequestNotification>()) {
        badge->Refresh();
    }
}

// The badge

void UIFriendRequestNotification::Refresh() {
    if (IClientFriendHandlers* handlers = FriendHandlers()) {
        handlers->RequestFriendRequestNotification(
            ShowCountAfter(&ClientFriendActions::ResponseFriendRequestNotification));
    } else {
        // A count of 0 hides the badge instead of leaving an earlier number on it.
        SetNotificationCount(0);
    }
}

} // namespace Fenwyr
