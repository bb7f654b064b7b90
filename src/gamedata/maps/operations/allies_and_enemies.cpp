/*
 * Decides, for a player or a monster, whether a target described by an EntityInfo counts as ally,
 * enemy or neither. IsAlly and IsEnemy settle null entities and self-targeting, then hand over to
 * the player or monster rules of MapInfo. Summons are judged by their summoner, so those rules
 * call back into IsAlly and IsEnemy with the summoner in place of the summon. Two players are
 * compared in StanceBetween alone, which keeps the ally and enemy answers opposite; for some other
 * pairs both answers are false.
 */
#include "entities/damage/damageable_entity.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "entities/player/components/player_character_dueling_component.hpp"
#include "game/game_instance.hpp"
#include "gamedata/characters/monster_character.hpp"
#include "gamedata/combat/entity_info.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/maps/map_enums.hpp"
#include "gamedata/maps/map_info.hpp"

#include <cstdint>

namespace Fenwyr {
namespace {

/// An id of 0 means no party, guild or faction, and joins nobody.
bool Share(int id, int otherId) {
    return id != 0 && id == otherId;
}

const BasePlayerCharacterEntity* PlayerOf(const EntityInfo& info) {
    return info.Type == EntityTypes::Player ? info.TryGetEntity<BasePlayerCharacterEntity>() : nullptr;
}

/// The object id of the player's opponent in a duel that is starting or under way; 0 for none.
std::uint32_t OpponentOf(const BasePlayerCharacterEntity& player) {
    const PlayerCharacterDuelingComponent& dueling = player.Dueling();
    return dueling.DuelingStartingOrStarted() ? dueling.DuelingCharacterObjectId() : 0;
}

bool DuelsWithAnother(const BasePlayerCharacterEntity& player, const BasePlayerCharacterEntity& other) {
    const std::uint32_t opponent = OpponentOf(player);
    return opponent != 0 && opponent != other.GetObjectId();
}

} // namespace

bool BaseMapInfo::IsAlly(const DamageableEntity* entity, const EntityInfo& target) const {
    if (!entity) {
        return false;
    }
    if (const BasePlayerCharacterEntity* player = entity->AsPlayerCharacter()) {
        // Players are their own allies before any map rule is asked, and IsEnemy excludes the same
        // case, so no setting can turn someone against themselves.
        return player->Id() == target.Id || IsPlayerAlly(*player, target);
    }
    const BaseMonsterCharacterEntity* monster = entity->AsMonsterCharacter();
    return monster && (monster->HasInfoId(target.Id) || IsMonsterAlly(*monster, target));
}

bool BaseMapInfo::IsEnemy(const DamageableEntity* entity, const EntityInfo& target) const {
    if (!entity) {
        return false;
    }
    if (const BasePlayerCharacterEntity* player = entity->AsPlayerCharacter()) {
        return player->Id() != target.Id && IsPlayerEnemy(*player, target);
    }
    const BaseMonsterCharacterEntity* monster = entity->AsMonsterCharacter();
    return monster && !monster->HasInfoId(target.Id) && IsMonsterEnemy(*monster, target);
}

// The checks run from strongest to weakest: duels with third parties, the pair's own duel, party,
// then the map's mode. Duel and PK state come from the entities, but the other side's party, guild
// and faction ids come from otherInfo, which must therefore describe the same player as other.
MapInfo::Stance MapInfo::StanceBetween(const BasePlayerCharacterEntity& player, const BasePlayerCharacterEntity& other,
                                       const EntityInfo& otherInfo) const {
    const auto allyIf = [](bool isAlly) { return isAlly ? Stance::Ally : Stance::Enemy; };
    // Both directions are tested, so duelist and bystander are covered alike: if player 1 duels
    // player 2, then players 1 and 3 are allies whichever of them is asked about.
    if (duelersCanAttackEachOtherOnly && (DuelsWithAnother(other, player) || DuelsWithAnother(player, other))) {
        return Stance::Ally;
    }
    // Ranks above the party check, so party members can fight a duel; while it is still starting
    // they remain allies.
    if (OpponentOf(player) == other.GetObjectId()) {
        return allyIf(!player.Dueling().DuelingStarted());
    }
    if (Share(otherInfo.PartyId, player.PartyId())) {
        return Stance::Ally;
    }
    switch (pvpMode) {
    case PvpMode::Pvp:
        return Stance::Enemy;
    case PvpMode::GuildPvp:
        return allyIf(Share(otherInfo.GuildId, player.GuildId()));
    case PvpMode::FactionPvp:
        return allyIf(Share(otherInfo.FactionId, player.FactionId()));
    // Enemies only if the map enables the PK rules and both players have PK on.
    default:
        return allyIf(!enablePkRules || !player.IsPkOn() || !other.IsPkOn());
    }
}

bool MapInfo::IsShieldedByDuel(const BasePlayerCharacterEntity& player) const {
    return duelersCanAttackEachOtherOnly && OpponentOf(player) != 0;
}

bool MapInfo::IsPlayerAlly(const BasePlayerCharacterEntity& player, const EntityInfo& target) const {
    if (target.Id.empty()) {
        return false;
    }
    if (const BasePlayerCharacterEntity* other = PlayerOf(target)) {
        return StanceBetween(player, *other, target) == Stance::Ally;
    }
    if (target.Type != EntityTypes::Monster) {
        return false;
    }
    // A summon takes its summoner's standing, so the player's own summon matches on id in IsAlly.
    // Without a summoner only a shared nonzero faction makes an ally: a monster and a player that
    // both have faction 0 are enemies.
    return target.HasSummoner ? IsAlly(&player, target.Summoner()) : Share(target.FactionId, player.FactionId());
}

bool MapInfo::IsPlayerEnemy(const BasePlayerCharacterEntity& player, const EntityInfo& target) const {
    if (target.Id.empty()) {
        return false;
    }
    if (const BasePlayerCharacterEntity* other = PlayerOf(target)) {
        return StanceBetween(player, *other, target) == Stance::Enemy;
    }
    if (target.Type != EntityTypes::Monster) {
        return false;
    }
    return target.HasSummoner ? IsEnemy(&player, target.Summoner()) : !Share(target.FactionId, player.FactionId());
}

bool MapInfo::IsMonsterAlly(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const {
    if (target.Id.empty()) {
        return false;
    }
    // Comes before the monster's own rules, so a summon sides with its summoner and falls back on
    // its own faction once that summoner no longer exists.
    if (monster.IsSummonedAndSummonerExisted()) {
        return IsAlly(monster.Summoner(), target);
    }
    if (const BasePlayerCharacterEntity* player = PlayerOf(target)) {
        return IsShieldedByDuel(*player) || Share(target.FactionId, monster.FactionId());
    }
    if (target.Type != EntityTypes::Monster) {
        return false;
    }
    if (target.HasSummoner) {
        return IsAlly(&monster, target.Summoner());
    }
    if (Share(target.FactionId, monster.FactionId())) {
        return true;
    }
    const MonsterCharacter* ownKind = monster.characterDatabase;
    const MonsterCharacter* targetKind = GameInstance::MonsterCharacters.ValueOr(target.DataId);
    // Plain equality, unlike Share: two kinds whose allyId is 0 also match.
    return ownKind && targetKind && targetKind->allyId == ownKind->allyId;
}

bool MapInfo::IsMonsterEnemy(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const {
    if (target.Id.empty()) {
        return false;
    }
    if (monster.IsSummonedAndSummonerExisted()) {
        return IsEnemy(monster.Summoner(), target);
    }
    if (const BasePlayerCharacterEntity* player = PlayerOf(target)) {
        return !IsShieldedByDuel(*player) && !Share(target.FactionId, monster.FactionId());
    }
    // A target monster without a summoner is not an enemy here, whatever its faction, so two
    // unsummoned monsters never count as enemies.
    return target.Type == EntityTypes::Monster && target.HasSummoner && IsEnemy(&monster, target.Summoner());
}

} // namespace Fenwyr
