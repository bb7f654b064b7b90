/*
 * Sends player activity to the database service and credits cash, both through the shared
 * `IPlayerDatabase::Instance`, which is tested before each use. `Write` completes an entry from
 * the player and passes it to `Send`, which turns a missing service or a standard exception into
 * an error log line.
 */
#include "gamedata/player_log.hpp"

#include "core/generic_utils.hpp"
#include "engine/base/log.hpp"
#include "engine/base/text/text.hpp"
#include "records/character/i_player_character_data.hpp"

#include <string_view>

namespace Fenwyr {

// The entry is taken by value, so the caller's own copy keeps its player columns as they were.
void PlayerLog::Write(const IPlayerCharacterData& player, PlayerLogEntry entry, std::string_view failurePrefix) {
    entry.userId = player.UserId();
    entry.cash = player.UserCash();
    entry.characterName = player.CharacterName();
    entry.gold = player.Gold();
    Send(entry, failurePrefix);
}

void PlayerLog::Send(const PlayerLogEntry& entry, std::string_view failurePrefix) {
    const auto reportFailure = [&](std::string_view reason) {
        Engine::Log::Error("PlayerLog", "{}{} hatası: {}", failurePrefix, entry.action, reason);
    };
    if (!IPlayerDatabase::Instance) {
        reportFailure("there is no database client");
        return;
    }
    try {
        IPlayerDatabase::Instance->AddPlayerLog(entry);
    } catch (const std::exception& exception) {
        reportFailure(exception.what());
    }
}

std::string PlayerLog::JoinSockets(const std::vector<int>& sockets) {
    std::vector<std::string> ids;
    ids.reserve(sockets.size());
    for (const int dataId : sockets) {
        ids.push_back(std::to_string(dataId));
    }
    return Engine::Text::Join(ids, ";");
}

// With a service, only the change is sent and the character's own cash is left alone here.
void CreditUserCash(IPlayerCharacterData& player, int amount) {
    if (IPlayerDatabase::Instance) {
        IPlayerDatabase::Instance->ChangeCash(player.UserId(), amount);
    } else {
        player.SetUserCash(GenericUtils::Increase(player.UserCash(), amount));
    }
}

} // namespace Fenwyr
