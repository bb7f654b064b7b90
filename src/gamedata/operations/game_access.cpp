/*
 * Gives game data code short access to the running game: settings, rules, network role, time and
 * guilds, with a few checks on characters. Settings and Rule dereference what they return and need
 * a live GameInstance. The default types, Is2D, the server queries and the guild lookup test first
 * and answer null, false or nothing, so they can be called before the game or the network is up.
 */
#include "gamedata/game_access.hpp"

#include "core/generic_utils.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/game_message_handlers.hpp"
#include "game/handlers/guild_handlers.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/items/equipment/equipment_types.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/quests/quest.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/damage_element.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/character_quest.hpp"
#include "records/character/i_character_data.hpp"
#include "records/character/i_player_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/social/guild_data.hpp"

namespace Fenwyr {

namespace GameAccess {

GameInstance& Settings() {
    return *GameInstance::Singleton();
}

BaseGameplayRule& Rule() {
    return *Settings().gameplayRule;
}

WeaponType* DefaultWeaponType() {
    return GameInstance::Singleton() ? Settings().DefaultWeaponType : nullptr;
}

ArmorType* DefaultArmorType() {
    return GameInstance::Singleton() ? Settings().DefaultArmorType : nullptr;
}

BasePlayerCharacterEntity* AsPlayer(ICharacterData& character) {
    return dynamic_cast<BasePlayerCharacterEntity*>(&character);
}

// Does nothing for a character that is not a player, or where no message handler is installed, so
// callers need not check either.
void Tell(ICharacterData& character, UITextKeys message) {
    const BasePlayerCharacterEntity* player = AsPlayer(character);
    if (IServerGameMessageHandlers* handlers = GameInstance::ServerGameMessageHandlers; handlers && player) {
        handlers->SendGameMessage(player->GetConnectionId(), message);
    }
}

// Null can simply mean that this process has no guild handlers; KnowsGuilds tells that case apart.
const GuildData* FindGuild(int guildId) {
    IServerGuildHandlers* handlers = GameInstance::ServerGuildHandlers;
    return handlers ? handlers->TryGetGuild(guildId) : nullptr;
}

bool KnowsGuilds() {
    return GameInstance::ServerGuildHandlers != nullptr;
}

bool Is2D() {
    return GameInstance::Singleton() && Settings().Is2D();
}

// Also true for a host that is server and client at once, which IsServerWithoutClient excludes.
bool IsServer() {
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager && manager->IsServer();
}

bool IsServerWithoutClient() {
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager && manager->IsServer() && !manager->IsClient();
}

std::optional<std::int64_t> ServerTimestamp() {
    const BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager ? std::optional(manager->ServerTimestamp()) : std::nullopt;
}

// Falls back to the local clock, in milliseconds, when there is no network manager.
std::int64_t ServerTimestampOrNow() {
    return ServerTimestamp().value_or(Engine::Clock::UnixMilliseconds());
}

BaseMapInfo* CurrentMapInfo() {
    return BaseGameNetworkManager::CurrentMapInfo();
}

// Accepts null, so a spawn area that has just an addressable reference can pass its unset prefab.
Engine::NetworkIdentity* IdentityOf(const Engine::Component* prefab) {
    return prefab ? prefab->FindComponent<Engine::NetworkIdentity>() : nullptr;
}

BaseItem* FindItem(int dataId) {
    return GameInstance::Items.ValueOr(dataId);
}

// An empty list is met, and an entry without a skill asks for nothing. A required level of 3 is
// met by a learnt level of 3 or 5, but not by 2 or by a skill the character lacks, which gives a
// negative index.
bool HasLearnt(const ICharacterData& character, const std::vector<SkillLevel>& skills) {
    return std::ranges::all_of(skills, [&character](const SkillLevel& entry) {
        if (!entry.skill) {
            return true;
        }
        const int index = IndexOfSkill(character, entry.skill->DataId());
        return index >= 0 && character.Skills()[index].level >= entry.level;
    });
}

// Null quests count as met. A real quest needs a record that is marked complete, so one never
// started or still running fails.
bool HasCompleted(const IPlayerCharacterData& character, const std::vector<Quest*>& quests) {
    return std::ranges::all_of(quests, [&character](const Quest* quest) {
        const CharacterQuest* record = quest ? quest->FindRecord(character) : nullptr;
        return !quest || (record && record->isComplete);
    });
}

// No days listed means every day. The timestamp is in milliseconds, and the day changes at
// midnight UTC, not local time: 86400000 becomes second 86400, the start of the second day.
// DayOfWeek must number its days as the clock's weekday does.
bool IsDayAllowed(const std::vector<DayOfWeek>& days, std::int64_t timestamp) {
    return days.empty() ||
           std::ranges::count(days, static_cast<DayOfWeek>(Engine::Clock::ToUtc(timestamp / 1000).weekday)) > 0;
}

} // namespace GameAccess

// A given element wins. Without a GameInstance a null element stays null, which keeps Settings
// from being dereferenced too early.
DamageElement* GameDataHelpers::ElementOrDefault(DamageElement* element) {
    return element || !GameInstance::Singleton() ? element : GameAccess::Settings().defaultDamageElement;
}

} // namespace Fenwyr
