/*
 * Lets siege monsters take damage only from guilds that do not hold the castle, and reports the
 * castle as taken when its heart dies. The attacker is reduced to a guild id, which both steps
 * use.
 */
#include "services/guild_war/guild_war_monster.hpp"

#include "gamedata/combat/entity_info.hpp"
#include "net/base_game_network_manager.hpp"
#include "services/guild_war/guild_war.hpp"

namespace Fenwyr::GuildWar {

EntityInfo GuildWarMonsterCharacterEntity::GetInfo() const {
    EntityInfo info = MonsterCharacterEntity::GetInfo();
    info.Type = EntityTypes::GuildWarMonster;
    return info;
}

bool GuildWarMonsterCharacterEntity::CanReceiveDamageFrom(const EntityInfo& instigator) const {
    if (!MonsterCharacterEntity::CanReceiveDamageFrom(instigator)) {
        return false;
    }
    const GuildWarPart* war = GuildWarPart::Current();
    if (!war || !war->GuildWarRunning) {
        return false;
    }
    const int guildId = GetGuildId(instigator);
    // With guild 4 holding, guild 9 may hurt it and guild 4 may not. An attacker without a guild
    // gives 0 and is refused even when nobody holds the castle.
    return guildId > 0 && guildId != war->DefenderGuildId;
}

int GuildWarMonsterCharacterEntity::GetGuildId(const EntityInfo& entityInfo) {
    if (entityInfo.Id.empty()) {
        return 0;
    }
    if (entityInfo.Type == EntityTypes::Player) {
        return entityInfo.GuildId;
    }
    if (entityInfo.Type == EntityTypes::Monster && entityInfo.HasSummoner &&
        entityInfo.SummonerType == EntityTypes::Player) {
        return entityInfo.SummonerGuildId;
    }
    return 0;
}

void GuildWarCastleHeart::OnKilled(const EntityInfo& lastAttacker) {
    GuildWarMonsterCharacterEntity::OnKilled(lastAttacker);
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    // Only the server reports the capture; the killer's guild is passed on as 0 when none can be
    // named.
    if (manager && manager->IsServer()) {
        (void)GuildWarPart::Of(*manager).CastleOccupied(GetGuildId(lastAttacker));
    }
}

} // namespace Fenwyr::GuildWar
