/*
 * Answers who may take reserved loot by comparing the age since Start with the game's lock
 * duration, so no timer runs and nothing has to expire it.
 */
#include "world/drops/loot_lock.hpp"

#include "engine/base/tasks/clock.hpp"
#include "game/game_instance.hpp"

#include <algorithm>

namespace Fenwyr {

void LootLock::Start(const std::vector<std::string>& looters) {
    const Engine::OrderedSet<std::string> distinct(looters.begin(), looters.end());
    _looters.assign(distinct.begin(), distinct.end());
    _dropTime = Engine::Time::PreciseUnscaledTime();
}

float LootLock::Age() const {
    return static_cast<float>(Engine::Time::PreciseUnscaledTime() - _dropTime);
}

bool LootLock::IsRunning() const {
    return Age() < GameInstance::Singleton()->itemLootLockDuration;
}

// With a duration of 5, an unlisted character is refused at age 3 and admitted at age 6; a listed
// one passes at both.
bool LootLock::Admits(const std::string& characterId) const {
    return _looters.empty() || std::ranges::find(_looters, characterId) != _looters.end() ||
           Age() > GameInstance::Singleton()->itemLootLockDuration;
}

float LootLock::SecondsLeft() const {
    return std::max(GameInstance::Singleton()->itemLootLockDuration - Age(), 0.0f);
}

} // namespace Fenwyr
