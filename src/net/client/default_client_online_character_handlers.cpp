/*
 * Limits how often the server is asked about a character, and answers online checks from its last
 * replies. A request records its time and goes out; the reply is stored by character id, and the
 * checks read only that store. OnCreate must run first, since it sets the value used for unknown
 * characters.
 */
#include "net/client/default_client_online_character_handlers.hpp"

#include "engine/base/tasks/clock.hpp"
#include "net/protocol/game_networking_consts.hpp"
#include "net/protocol/notice_messages.hpp"

#include <chrono>

namespace Fenwyr {

void DefaultClientOnlineCharacterHandlers::OnCreate() {
    using namespace std::chrono;

    NetworkService::OnCreate();
    const Engine::DateTime now = Engine::Clock::LocalNow();
    const sys_seconds localTime =
        sys_days(days(now.dayNumber)) + hours(now.hour) + minutes(now.minute) + seconds(now.second);
    // Counts the seconds from the start of 2021 to the local time: one minute into 2 January 2021
    // gives 86400 + 60 = 86460.
    DefaultOfflineOffsets = static_cast<int>((localTime - sys_days(2021y / January / 1)).count());
}

bool DefaultClientOnlineCharacterHandlers::IsCharacterOnline(const std::string& characterId) const {
    // The contains test keeps an unknown character offline even while the default is still 0.
    return _onlineCharacterIds.contains(characterId) && GetCharacterOfflineOffsets(characterId) <= OnlineDuration;
}

int DefaultClientOnlineCharacterHandlers::GetCharacterOfflineOffsets(const std::string& characterId) const {
    const auto found = _onlineCharacterIds.find(characterId);
    // A negative answer counts as unknown.
    return found != _onlineCharacterIds.end() && found->second >= 0 ? found->second : DefaultOfflineOffsets;
}

void DefaultClientOnlineCharacterHandlers::RequestOnlineCharacter(const std::string& characterId) {
    const double now = Engine::Time::PreciseUnscaledTime();
    const auto asked = _onlineRequestTimes.find(characterId);
    // Asked about at 10.0, a character is asked about again only after 13.75.
    if (characterId.empty() || (asked != _onlineRequestTimes.end() && now - asked->second <= RequestDuration)) {
        return;
    }
    _onlineRequestTimes[characterId] = now;
    const auto write = [&](ByteWriter& writer) { writer.Write(characterId); };
    Client().Send(GameNetworkingConsts::NotifyOnlineCharacter, write, {0, Engine::Delivery::Sequenced});
}

void DefaultClientOnlineCharacterHandlers::HandleNotifyOnlineCharacter(Engine::Message& message) {
    const auto notice = message.reader.Read<OnlineCharacterNotice>();
    if (!notice.characterId.empty()) {
        _onlineCharacterIds[notice.characterId] = notice.offlineSeconds;
    }
}

void DefaultClientOnlineCharacterHandlers::ClearOnlineCharacters() {
    _onlineRequestTimes.clear();
    _onlineCharacterIds.clear();
}

} // namespace Fenwyr
