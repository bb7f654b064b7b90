#pragma once

#include "engine/scene/component.hpp"
#include "game/front/global_dialogs.hpp"
#include "game/handlers/friend_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "net/protocol/friend_messages.hpp"
#include "net/protocol/guild_messages.hpp"

#include <deque>
#include <functional>
#include <string>
#include <vector>

namespace Fenwyr::Testing {

/// For each request: the last record asked, the answer to give (a default one unless set), and the sending itself,
/// which notes the name and waits until `AnswerAll`.
#define FENWYR_SCRIPTED_REQUEST(id, Name, Asked, Answer)                                                               \
    Asked asked##Name;                                                                                                 \
    std::function<Answer()> answer##Name = []() -> Answer { return {}; };                                              \
    bool Request##Name(const Asked& request, ResponseCallback<Answer> callback) override {                             \
        asked##Name = request;                                                                                         \
        return Later(#Name, [this, callback] { callback({}, code, answer##Name()); });                                 \
    }

/// A service in the test's hands: it notes each request and answers when told to, with the code set here.
class ScriptedService : public Engine::Component {
public:
    std::vector<std::string> sent;
    AckResponseCode code = AckResponseCode::Success;

    void AnswerAll() {
        while (!_waiting.empty()) {
            auto answer = std::move(_waiting.front());
            _waiting.pop_front();
            answer();
        }
    }
    int Count(std::string_view request) const {
        return static_cast<int>(std::ranges::count(sent, std::string(request)));
    }

protected:
    bool Later(std::string request, std::function<void()> answer) {
        sent.push_back(std::move(request));
        _waiting.push_back(std::move(answer));
        return true;
    }

private:
    std::deque<std::function<void()>> _waiting;
};

class ScriptedGuilds final : public ScriptedService, public IClientGuildHandlers {
public:
    FENWYR_GUILD_REQUESTS(FENWYR_SCRIPTED_REQUEST)
};

class ScriptedFriends final : public ScriptedService, public IClientFriendHandlers {
public:
    FENWYR_FRIEND_REQUESTS(FENWYR_SCRIPTED_REQUEST)
};

/// Keeps the dialogs that would open over the scene, and can answer the last one with Yes.
class DialogLog final : public Engine::Component, public IGlobalDialogs {
public:
    std::vector<MessageDialog> shown;

    std::string Last() const { return shown.empty() ? "" : shown.back().title + ": " + shown.back().description; }
    void SayYes() const {
        if (!shown.empty() && shown.back().onClickYes) {
            shown.back().onClickYes();
        }
    }

    void ShowMessageDialog(MessageDialog dialog) override { shown.push_back(std::move(dialog)); }
    void ShowPasswordDialog(PasswordDialog) override {}
    void ShowDisconnectDialog(Engine::DisconnectReason, int, UITextKeys) override {}
};

} // namespace Fenwyr::Testing
