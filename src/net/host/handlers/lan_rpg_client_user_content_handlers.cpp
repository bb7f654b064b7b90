/*
 * Answers requests about icons, frames and titles from the game's own registries, without a
 * server. Each request builds its response at once, hands it to a coroutine and returns true; the
 * callback runs a frame later. Callers thus get their answer after the request method has
 * returned, as they would over a network.
 */
#include "net/host/handlers/lan_rpg_client_user_content_handlers.hpp"

#include "engine/base/tasks/wait.hpp"
#include "game/game_instance.hpp"

namespace Fenwyr {
namespace {

// Lists the key of each registry entry, whatever the entry holds.
template <typename Insignia>
std::vector<UnlockableContent> AllUnlocked(UnlockableContentType type, const Registry<Insignia>& known) {
    std::vector<UnlockableContent> contents;
    for (const auto& [dataId, insignia] : known) {
        contents.push_back({.type = type, .dataId = dataId, .unlocked = true});
    }
    return contents;
}

std::vector<UnlockableContent> AllUnlocked(UnlockableContentType type) {
    switch (type) {
    case UnlockableContentType::Icon:
        return AllUnlocked(type, GameInstance::PlayerIcons);
    case UnlockableContentType::Frame:
        return AllUnlocked(type, GameInstance::PlayerFrames);
    case UnlockableContentType::Title:
        return AllUnlocked(type, GameInstance::PlayerTitles);
    }
    // Reached by a type outside the three cases, which gets an empty list.
    return {};
}

// The parameters are taken by value because the coroutine goes on after its caller has returned,
// when references to the caller's locals would no longer be valid.
template <typename Response>
Engine::Task<> AnswerInNextFrame(Engine::LifeToken owner, ResponseCallback<Response> callback, Response response) {
    co_await Engine::NextFrame();
    if (callback) {
        callback({}, AckResponseCode::Success, response);
    }
}

} // namespace

bool LanRpgClientUserContentHandlers::RequestAvailableContents(
    const RequestAvailableContentsMessage& request, ResponseCallback<ResponseAvailableContentsMessage> callback) {
    AnswerInNextFrame(Life(), std::move(callback),
                      ResponseAvailableContentsMessage{.contents = AllUnlocked(request.type)});
    return true;
}

bool LanRpgClientUserContentHandlers::RequestUnlockContent(const RequestUnlockContentMessage& request,
                                                           ResponseCallback<ResponseUnlockContentMessage> callback) {
    // The request is not looked at, and the response keeps its default values.
    AnswerInNextFrame(Life(), std::move(callback), ResponseUnlockContentMessage{});
    return true;
}

} // namespace Fenwyr
