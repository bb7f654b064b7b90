#pragma once

#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/stats/amounts.hpp"

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

namespace Fenwyr::GuildWar {

/// The war time of one weekday, in whole hours of the server's local clock. A war never runs past midnight.
struct EventTime {
    bool isOn = false;
    std::uint8_t startTime = 0;
    std::uint8_t endTime = 0;

    void Describe(Engine::Fields& fields);
};

/// A map with a castle siege on a weekly schedule. Every guild fights every other one here, and the guild-war monsters
/// side with the guild that holds the castle.
class GuildWarMapInfo : public BaseMapInfo {
public:
    EventTime sunday;
    EventTime monday;
    EventTime tuesday;
    EventTime wednesday;
    EventTime thursday;
    EventTime friday;
    EventTime saturday;
    /// Minutes.
    int battleDuration = 15;
    std::string eventStartedMessage = "Guild war started !!";
    std::string eventEndedMessage = "Guild war ended !!";
    std::string roundEndedMessage = "Current guild war round ended !!";
    /// {0} is the holding guild's name.
    std::string defenderWinMessage = "{0} can defend the castle and win this round.";
    std::string attackerWinMessage = "{0} can occupy the castle and win this round.";
    std::string participantMailTitle;
    std::string participantMailContent;
    int participantRewardGold = 0;
    std::vector<CurrencyAmount> participantRewardCurrencies;
    std::vector<ItemAmount> participantRewardItems;
    std::string winMailTitle;
    std::string winMailContent;
    int winRewardGold = 0;
    std::vector<CurrencyAmount> winRewardCurrencies;
    std::vector<ItemAmount> winRewardItems;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;

    /// Whether the schedule says that the war is on now.
    bool IsOn() const;
    /// The same at a given local weekday (0 is Sunday) and hour.
    bool IsOnAt(int weekday, int hour) const;

    bool AutoRespawnWhenDead() const override { return true; }
    bool SaveCurrentMapPosition() const override { return false; }

protected:
    bool IsPlayerAlly(const BasePlayerCharacterEntity& player, const EntityInfo& target) const override;
    bool IsMonsterAlly(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const override;
    bool IsPlayerEnemy(const BasePlayerCharacterEntity& player, const EntityInfo& target) const override;
    bool IsMonsterEnemy(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const override;
};

/// Fills a text such as `defenderWinMessage` with the guild's name.
std::string FormatWinMessage(const std::string& format, const std::string& guildName);

} // namespace Fenwyr::GuildWar
