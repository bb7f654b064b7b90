/*
 * Passes log entries, cash changes and leaderboard requests from the game rules on to the database
 * client of the running server instance. The client is looked up anew for each request and never
 * stored here, so a replaced client is picked up by the next call. The tasks that the requests
 * return are discarded.
 */
#include "services/database/player_database.hpp"

#include "engine/base/log.hpp"
#include "online/mmo_server_instance.hpp"
#include "services/database/database_client.hpp"

#include <stdexcept>

namespace Fenwyr {
namespace {

// Throws instead of returning null, so a caller can chain its request directly. ChangeCash and
// RequestCurrencyLeaderboard turn the exception into a logged line.
IDatabaseClient& Client() {
    MMOServerInstance* instance = MMOServerInstance::Singleton();
    IDatabaseClient* client = instance ? instance->DatabaseClient() : nullptr;
    if (!client) {
        throw std::runtime_error("there is no database client");
    }
    return *client;
}

DbText TextOf(const std::string& text) {
    return text;
}

} // namespace

ServerPlayerDatabase& ServerPlayerDatabase::Get() {
    static ServerPlayerDatabase database;
    return database;
}

void ServerPlayerDatabase::RefreshInstance() {
    if (MMOServerInstance* instance = MMOServerInstance::Singleton()) {
        instance->RefreshPlayerDatabase();
    }
}

void ServerPlayerDatabase::Release() {
    // Clears the shared pointer only while it refers to this object, so another implementation
    // installed there stays in place.
    if (IPlayerDatabase::Instance == &Get()) {
        IPlayerDatabase::Instance = nullptr;
    }
}

void ServerPlayerDatabase::AddPlayerLog(const PlayerLogEntry& entry) {
    // The values match the request's fields by position, so their order must follow the
    // declaration of PlayerLogReq.
    PlayerLogReq request{TextOf(entry.action), TextOf(entry.userId), entry.cash,        TextOf(entry.characterName),
                         entry.gold,           TextOf(entry.name),   entry.level,       entry.amount,
                         TextOf(entry.bonus),  TextOf(entry.arg1),   TextOf(entry.arg2)};
    static_cast<void>(Client().AddPlayerLogAsync(std::move(request)));
}

void ServerPlayerDatabase::ChangeCash(const std::string& userId, int changeAmount) {
    try {
        // The catch sees only what is thrown while the call is made; the task's own result is
        // dropped.
        static_cast<void>(Client().ChangeCashAsync({TextOf(userId), changeAmount}));
    } catch (const std::exception& error) {
        Engine::Log::Error("ServerPlayerDatabase", "Cannot change the cash of {} by {}: {}", userId, changeAmount,
                           error.what());
    }
}

void ServerPlayerDatabase::RequestCurrencyLeaderboard(int currencyDataId, int skip, int limit) {
    try {
        static_cast<void>(Client().LeaderBoardCurrencyAsync({currencyDataId, skip, limit}));
    } catch (const std::exception& error) {
        Engine::Log::Error("ServerPlayerDatabase", "Cannot reset the leaderboard of {}: {}", currencyDataId,
                           error.what());
    }
}

} // namespace Fenwyr
