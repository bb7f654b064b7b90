/*
 * Starts and ends timed events and turns the running ones into gameplay rates and the map's PvP
 * mode. UpdateEvents holds each event of the rule against the server's clock, announces a change
 * and passes it to AddEvent or RemoveEvent. Both end in UpdateAllEvents, which works everything
 * out anew from _activatedEvents instead of adding or subtracting one event. The order in which
 * events come and go therefore leaves nothing behind in the rates.
 */
#include "core/text/language_manager.hpp"
#include "engine/base/text/text.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/items/drops/item_drop_table.hpp"
#include "gamedata/maps/map_info.hpp"
#include "net/base_game_network_manager.hpp"

#include <algorithm>

namespace Fenwyr {
namespace {

/// A number of the gameplay rule, its value without events, and what an event adds to it.
struct EventBonus {
    // Pointers to members let one loop in UpdateAllEvents serve every rate, whichever field it is.
    float BaseGameplayRule::* rate;
    // Multipliers rest at 1 and added chances at 0, so that without events the rule neither scales
    // nor adds anything.
    float plainValue;
    float ItemDropTable::* bonus;
};

// Only the pairs listed here take effect: a bonus field without a row is never added to the rule.
// The rates named here are overwritten at each recalculation, so a value set on them by other
// means does not last. Field names do not always match across a row, as with GoldRate and yang.
constexpr EventBonus kEventBonuses[] = {
    {&BaseGameplayRule::ExpRate, 1.0f, &ItemDropTable::exp},
    {&BaseGameplayRule::DropRate, 1.0f, &ItemDropTable::drop},
    {&BaseGameplayRule::GoldRate, 1.0f, &ItemDropTable::yang},
    {&BaseGameplayRule::IncreaseAddBonusChance, 0.0f, &ItemDropTable::increaseAddBonusChance},
    {&BaseGameplayRule::IncreaseReadingChance, 0.0f, &ItemDropTable::increaseReadingChance},
    {&BaseGameplayRule::IncreaseMiningChance, 0.0f, &ItemDropTable::increaseMiningChance},
    {&BaseGameplayRule::IncreaseAddSocketChance, 0.0f, &ItemDropTable::increaseAddSocketChance},
    {&BaseGameplayRule::IncreaseBiologistChance, 0.0f, &ItemDropTable::increaseBiologistChance},
    {&BaseGameplayRule::IncreaseCraftingChance, 0.0f, &ItemDropTable::increaseCraftingChance},
    {&BaseGameplayRule::IncreaseFishingChance, 0.0f, &ItemDropTable::increaseFishingChance},
    {&BaseGameplayRule::IncreaseGatheringChance, 0.0f, &ItemDropTable::increaseGatheringChance},
    {&BaseGameplayRule::IncreaseUpgradeChance, 0.0f, &ItemDropTable::increaseEnchantingChance},
};

/// The announcements, in the host's language: {0} is the event's title, {1} the hour at which it ended.
constexpr std::string_view kEventStartedKey = "UI_FORMAT_EVENT_STARTED";
constexpr std::string_view kEventStarted = "The {0} event has begun!";
constexpr std::string_view kEventEndedKey = "UI_FORMAT_EVENT_ENDED";
constexpr std::string_view kEventEnded = "The {0} event ended at {1}:00.";

/// The local date and time of milliseconds since the Unix epoch.
Engine::DateTime UnixTimeStampToDateTime(std::int64_t milliseconds) {
    // Whole seconds are enough here; the division drops the rest, so 1999 milliseconds count as 1
    // second.
    return Engine::Clock::ToLocal(milliseconds / 1000);
}

} // namespace

// Asks by type and not by event, so one running event blocks all others of its type.
bool BaseGameNetworkManager::IsEventActive(EVENT_TYPE eventType) const {
    return std::ranges::count(_activatedEvents, eventType, &ItemDropTable::eventType) > 0;
}

// Compares weekdays only, in local time, so an event that starts by itself is due for the whole of
// its day.
bool BaseGameNetworkManager::EventCandAdd(const ItemDropTable& event) const {
    return event.autoStart && UnixTimeStampToDateTime(ServerTimestamp()).weekday == Engine::ToNumber(event.dayOfWeek);
}

// An event whose type is already running is dropped without a word. UpdateEvents asks the same
// question before it announces, so players do not hear of an event that was not added.
void BaseGameNetworkManager::AddEvent(ItemDropTable& event) {
    if (!IsEventActive(event.eventType)) {
        _activatedEvents.push_back(&event);
        UpdateAllEvents();
    }
}

// Compares pointers, so another event of the same type is left alone, and recalculates only if
// this one was running.
void BaseGameNetworkManager::RemoveEvent(ItemDropTable& event) {
    if (std::erase(_activatedEvents, &event) > 0) {
        UpdateAllEvents();
    }
}

void BaseGameNetworkManager::UpdateEvents() {
    for (ItemDropTable* event : GameAccess::Rule().AllEvents) {
        if (!event) {
            continue;
        }
        // Events that start by themselves follow the weekday, the others their startOnStart flag.
        // Only the first kind is ever ended by this loop.
        const bool isDue = event->autoStart ? EventCandAdd(*event) : event->startOnStart;
        if (isDue && !IsEventActive(event->eventType)) {
            ServerSendSystemAnnounce(
                Engine::Text::Format(LanguageManager::GetText(kEventStartedKey, kEventStarted), event->Title()));
            AddEvent(*event);
        } else if (!isDue && event->autoStart && std::ranges::count(_activatedEvents, event) > 0) {
            // The hour is that of the check which noticed the end. An event whose day passes at
            // midnight is announced as ended at 0:00 if the check falls in that first hour.
            ServerSendSystemAnnounce(Engine::Text::Format(LanguageManager::GetText(kEventEndedKey, kEventEnded),
                                                          event->Title(),
                                                          UnixTimeStampToDateTime(ServerTimestamp()).hour));
            RemoveEvent(*event);
        }
    }
}

// Puts the map back to its base mode and applies the running events again, then reports whether
// the mode differs from the one before the call. A map that is not a MapInfo gives false.
bool BaseGameNetworkManager::ApplyEventsToPvpMode() {
    auto* map = dynamic_cast<MapInfo*>(s_currentMapInfo);
    // The map whose mode the events set last has its own back once it is left.
    if (MapInfo* left = _eventsPvpMap; left && left != map) {
        left->pvpMode = left->basePvpMode;
    }
    _eventsPvpMap = map;
    if (!map) {
        return false;
    }
    const PvpMode formerPvpMode = map->pvpMode;
    map->pvpMode = map->basePvpMode;
    for (const ItemDropTable* event : _activatedEvents) {
        // A map whose base mode is None is never changed by events. If several events carry a
        // mode, the one activated last wins.
        if (event->pvpMode != PvpMode::None && map->pvpMode != PvpMode::None) {
            map->pvpMode = event->pvpMode;
        }
    }
    return map->pvpMode != formerPvpMode;
}

void BaseGameNetworkManager::UpdateAllEvents() {
    BaseGameplayRule& rule = GameAccess::Rule();
    for (const auto& [rate, plainValue, bonus] : kEventBonuses) {
        // Starting from the plain value keeps repeated calls from piling up: events with exp 0.5
        // and 1.0 give an ExpRate of 1 + 0.5 + 1.0 = 2.5, however often this runs.
        rule.*rate = plainValue;
        for (const ItemDropTable* event : _activatedEvents) {
            rule.*rate += event->*bonus;
        }
    }

    const bool isPvpModeChanged = ApplyEventsToPvpMode();

    // The drop tables are refreshed after the loop above, when the rates already hold their new
    // values.
    for (const auto& [dataId, monster] : GameInstance::MonsterCharacters) {
        monster->itemDropManager.UpdateDropItems();
    }

    // Clients tell friend from foe by the map's mode as well, and would otherwise learn it only when they next enter.
    if (isPvpModeChanged) {
        SendMapInfo();
    }
}

} // namespace Fenwyr
