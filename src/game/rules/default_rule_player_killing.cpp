/*
 * Settles what a PK death costs, when a player may switch PK on or off, and which colour an
 * entity's name gets. TryGetPkData turns a player's points into a tier, and that tier supplies
 * both the losses in GetPlayerDeadPunishment and the colour in GetEntityNameColor. The methods are
 * const and keep nothing between calls: results depend on the rule's settings, the arguments, the
 * clock, random draws and the playing character.
 */
#include "core/text/language_manager.hpp"
#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/rules/default_gameplay_rule.hpp"

namespace Fenwyr {
namespace {

constexpr std::int64_t kSecondsInHour = 3600;

} // namespace

const PkData* DefaultGameplayRule::TryGetPkData(const IPlayerCharacterData& player) const {
    const PkData* highest = nullptr;
    for (const PkData& tier : pkDatas) {
        // The tiers may stand in any order, since the whole list is searched. With minimums of 0,
        // 100 and 500, a player at 250 points gets the 100 tier. On equal minimums the later entry
        // wins, and null is left when no minimum is reached.
        if (tier.minPkPoint <= player.PkPoint() && (!highest || tier.minPkPoint >= highest->minPkPoint)) {
            highest = &tier;
        }
    }
    return highest;
}

DeadPunishment DefaultGameplayRule::GetPlayerDeadPunishment(DeadPunishmentType type, const IPlayerCharacterData& player,
                                                            const BaseCharacterEntity* attacker) const {
    // A null attacker casts to null, so a death without an attacker counts as not caused by a
    // player.
    const bool isKilledByPlayer = dynamic_cast<const BasePlayerCharacterEntity*>(attacker) != nullptr;
    DeadPunishment punishment;
    // Type and killer must agree: PK with a player, or another type without one. The two mixed
    // cases return the punishment as constructed.
    if (type == DeadPunishmentType::PK && isKilledByPlayer) {
        if (const PkData* tier = TryGetPkData(player)) {
            punishment.decreaseGold = Engine::Random::Range(tier->goldDecreaseMin, tier->goldDecreaseMax);
            punishment.decreaseItems = Engine::Random::Range(tier->itemDecreaseMin, tier->itemDecreaseMax);
        }
        // Set outside the tier check, so the attacker's points count even when the victim has no
        // tier.
        punishment.attackerPkPoint = pkPointEachKills;
    } else if (type != DeadPunishmentType::PK && !isKilledByPlayer) {
        punishment.decreaseItems = Engine::Random::Range(itemDecreaseOnDeadMin, itemDecreaseOnDeadMax);
    }
    return punishment;
}

std::string DefaultGameplayRule::GetTurnPkOnWarningMessage() const {
    return Engine::Text::Format(LanguageManager::GetText(UIFormatKeys::UI_FORMAT_PK_TURN_ON_WARNING),
                                hoursBeforeTurnPkOff);
}

bool DefaultGameplayRule::CanTurnPkOn(BasePlayerCharacterEntity& player) const {
    if (player.Level() < minLevelToTurnPkOn) {
        player.SendGameMessage(UITextKeys::UI_ERROR_NOT_ENOUGH_LEVEL);
        return false;
    }
    return true;
}

std::string DefaultGameplayRule::GetTurnPkOnRefusal(const BasePlayerCharacterEntity& player) const {
    // Must stay the opposite of the test in CanTurnPkOn. Here the reason is returned rather than
    // sent, and an empty result means the level is high enough.
    if (player.Level() >= minLevelToTurnPkOn) {
        return {};
    }
    return Engine::Text::Format(
        LanguageManager::GetText("UI_PK_FORMAT_NEEDS_LEVEL", "Player hunting opens at level {0}; you are level {1}."),
        minLevelToTurnPkOn, player.Level());
}

bool DefaultGameplayRule::CanTurnPkOff(BasePlayerCharacterEntity& player) const {
    if (player.LastPkOnTime() <= 0) {
        return true;
    }
    const std::int64_t elapsedSeconds = Engine::Clock::UnixSeconds() - player.LastPkOnTime();
    // The comparison is strict, so a request at exactly the full wait is still refused.
    if (elapsedSeconds > hoursBeforeTurnPkOff * kSecondsInHour) {
        return true;
    }
    if (IServerGameMessageHandlers* messages = GameInstance::ServerGameMessageHandlers) {
        // With a wait of 2 hours and 5400 seconds gone, 2 - 1.5 leaves 0.5, which takes the "N2"
        // format; from 1 hour up "N0" is used.
        const double hoursLeft = hoursBeforeTurnPkOff - static_cast<double>(elapsedSeconds) / kSecondsInHour;
        messages->SendFormattedGameMessage(player.GetConnectionId(), UIFormatKeys::UI_FORMAT_PK_CAN_TURN_PK_AFTER_HOURS,
                                           {Engine::Text::ToString(hoursLeft, hoursLeft >= 1.0 ? "N0" : "N2")});
    }
    return false;
}

std::optional<Color> DefaultGameplayRule::GetEntityNameColor(const BaseGameEntity* entity) const {
    const BasePlayerCharacterEntity* viewer = GameInstance::PlayingCharacterEntity();
    const auto* character = dynamic_cast<const BaseCharacterEntity*>(entity);
    if (!viewer || !character) {
        return std::nullopt;
    }
    if (const auto* player = dynamic_cast<const BasePlayerCharacterEntity*>(character)) {
        // A tier alone is not enough: a player with PK off keeps the default name colour, whatever
        // the points.
        const PkData* tier = player->IsPkOn() ? TryGetPkData(*player) : nullptr;
        return tier ? std::optional(tier->nameColor) : std::nullopt;
    }
    const int levelsAbove = character->Level() - viewer->Level();
    // With a limit of 5, a character 5 levels above the viewer keeps the default colour and one 6
    // above gets the high-level colour. Allies keep the default at any difference.
    if (std::abs(levelsAbove) <= monsterTitleColorChangeLevel || character->IsAlly(viewer->GetInfo())) {
        return std::nullopt;
    }
    return levelsAbove > 0 ? monsterHighLevelTitleColor : monsterLowLevelTitleColor;
}

} // namespace Fenwyr
