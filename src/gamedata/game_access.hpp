#pragma once

#include "core/generic_utils.hpp"
#include "core/text/ui_text_keys.hpp"
#include "gamedata/stats/amounts.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Component;
class NetworkIdentity;
} // namespace Engine

class ArmorType;
class BaseGameplayRule;
class BaseItem;
class BaseMapInfo;
class BasePlayerCharacterEntity;
class GameInstance;
class GuildData;
class ICharacterData;
class IPlayerCharacterData;
class Quest;
class WeaponType;

/// The parts of the running game that definitions ask most often. All but `Rule` and `Settings` also work while there
/// is no game instance or network manager.
namespace GameAccess {

GameInstance& Settings();
BaseGameplayRule& Rule();
WeaponType* DefaultWeaponType();
ArmorType* DefaultArmorType();

/// Null for a plain record or another kind of entity.
BasePlayerCharacterEntity* AsPlayer(ICharacterData& character);
/// Sends a game message if the character is a player entity on a server.
void Tell(ICharacterData& character, UITextKeys message);
/// Null where the program is no server.
const GuildData* FindGuild(int guildId);
/// Whether this program keeps the game's guilds; a guest leaves guild checks to its server.
bool KnowsGuilds();

bool Is2D();
bool IsServer();
/// A server that runs no client of its own, so that nobody looks at or listens to its scene.
bool IsServerWithoutClient();
/// The server's Unix milliseconds; nothing without a network manager.
std::optional<std::int64_t> ServerTimestamp();
/// For what a player is shown or may do now, so that it also reads without a network. What is stored or sent as
/// server time takes `ServerTimestamp`, whose missing clock counts as 0.
std::int64_t ServerTimestampOrNow();
BaseMapInfo* CurrentMapInfo();
/// Null for no template, or one that is not networked.
Engine::NetworkIdentity* IdentityOf(const Engine::Component* prefab);

/// The registered item, or null.
BaseItem* FindItem(int dataId);
/// Entries without a skill ask for nothing.
bool HasLearnt(const ICharacterData& character, const std::vector<SkillLevel>& skills);
bool HasCompleted(const IPlayerCharacterData& character, const std::vector<Quest*>& quests);
/// Whether the list is empty or holds the UTC weekday of those Unix milliseconds.
bool IsDayAllowed(const std::vector<DayOfWeek>& days, std::int64_t timestamp);

/// Whether the list is empty or holds a definition with that data id.
template <class Data>
bool Allows(const std::vector<Data*>& allowed, int dataId) {
    return allowed.empty() ||
           std::ranges::any_of(allowed, [dataId](const Data* data) { return data && data->DataId() == dataId; });
}

} // namespace GameAccess

} // namespace Fenwyr
