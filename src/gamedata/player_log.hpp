#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Fenwyr {

class IPlayerCharacterData;

/// One line of a player's activity log; `PlayerLog::Write` fills in who the player is.
struct PlayerLogEntry {
    std::string action{};
    std::string userId{};
    int cash = 0;
    std::string characterName{};
    int gold = 0;
    std::string name{};
    int level = 0;
    int amount = 0;
    std::string bonus{};
    std::string arg1{};
    std::string arg2{};
};

/// What the rules need of the online database service; no call waits for an answer.
class IPlayerDatabase {
public:
    /// Filled while an online server has a database client; a host has none.
    static inline IPlayerDatabase* Instance = nullptr;

    virtual ~IPlayerDatabase() = default;
    virtual void AddPlayerLog(const PlayerLogEntry& entry) = 0;
    virtual void ChangeCash(const std::string& userId, int changeAmount) = 0;
    /// Asks for a page of a currency's leaderboard, and drops the answer.
    virtual void RequestCurrencyLeaderboard(int currencyDataId, int skip, int limit) = 0;
};

namespace PlayerLog {

/// Sends the entry with the player's user id, cash, name and gold. A failure, having no database included, is logged
/// as "<failurePrefix><action> hatası: <reason>" and never reaches the caller.
void Write(const IPlayerCharacterData& player, PlayerLogEntry entry, std::string_view failurePrefix = {});
/// Sends an entry whose player columns are filled already, with the same failure handling.
void Send(const PlayerLogEntry& entry, std::string_view failurePrefix = {});
/// Socket data ids as the log's `bonus` column has them: joined with ";".
std::string JoinSockets(const std::vector<int>& sockets);

} // namespace PlayerLog

/// Credits cash through the database service, or straight to the character where there is none.
void CreditUserCash(IPlayerCharacterData& player, int amount);

} // namespace Fenwyr
