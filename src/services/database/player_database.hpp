#pragma once

#include "gamedata/player_log.hpp"

namespace Fenwyr {

/// Hands the rules' activity logs, cash changes and leaderboard resets to the server instance's database client.
/// Nobody waits for an answer: a failure leaves its logged line and nothing else.
class ServerPlayerDatabase final : public IPlayerDatabase {
public:
    static ServerPlayerDatabase& Get();
    /// For a database client that comes or goes: the server instance checks whether the rules still have one.
    static void RefreshInstance();
    /// For a client that is about to go.
    static void Release();

    void AddPlayerLog(const PlayerLogEntry& entry) override;
    void ChangeCash(const std::string& userId, int changeAmount) override;
    void RequestCurrencyLeaderboard(int currencyDataId, int skip, int limit) override;
};

} // namespace Fenwyr
