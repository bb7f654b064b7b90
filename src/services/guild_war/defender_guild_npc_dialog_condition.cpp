/*
 * Answers whether a player may see a dialog entry by asking the guild-war service who occupies the
 * configured map and comparing that with the player's guild and role. A missing manager or map, or
 * a failed request, gives false.
 */
#include "services/guild_war/defender_guild_npc_dialog_condition.hpp"

#include "engine/base/objects/fields.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/i_player_character_data.hpp"
#include "services/guild_war/guild_war.hpp"
#include "services/guild_war/guild_war_map_info.hpp"

#include <algorithm>

namespace Fenwyr::GuildWar {

void DefenderGuildNpcDialogCondition::Describe(Engine::Fields& fields) {
    BaseCustomNpcDialogCondition::Describe(fields);
    fields.Add("mapInfo", mapInfo);
    fields.Add("availableRoles", availableRoles);
}

Engine::Task<bool> DefenderGuildNpcDialogCondition::IsPass(IPlayerCharacterData& player) {
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    if (!manager || !mapInfo) {
        co_return false;
    }
    GuildWarPart& war = GuildWarPart::Of(*manager);
    // Server and client each ask through their own REST client, which GuildWarPart sets up when
    // that side starts.
    const GuildWarRestClient& client =
        manager->IsServer() ? war.GuildWarRestClientForServer : war.GuildWarRestClientForClient;
    // Guild and role are copied before the wait, so the player object is not touched after it.
    const int guildId = player.GuildId();
    const std::uint8_t role = player.GuildRole();
    const GuildWarResult<OccupyData> answer = co_await client.GetOccupy(mapInfo->Id());
    // A guildless player never holds a castle, also when nobody does.
    co_return !answer.IsError() && guildId > 0 && answer.record->guildId == guildId &&
        (availableRoles.empty() || std::ranges::find(availableRoles, role) != availableRoles.end());
}

} // namespace Fenwyr::GuildWar
