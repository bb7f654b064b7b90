/*
 * Records who caused an action as copied values and finds the live entity again by object id when
 * needed. The record holds no pointer to the entity or its summoner, so a lookup can come back
 * null while the copied values stay usable.
 */
#include "gamedata/combat/entity_info.hpp"

#include "entities/base/base_game_entity.hpp"
#include "entities/character/base_character_entity.hpp"
#include "net/base_game_network_manager.hpp"

#include <utility>

namespace Fenwyr {

const EntityInfo EntityInfo::Empty;

EntityInfo::EntityInfo(std::string_view type, std::uint32_t objectId, std::string id, int dataId, int factionId,
                       int partyId, int guildId, bool isInSafeArea, BaseCharacterEntity* summonerEntity)
    : Type(type), ObjectId(objectId), Id(std::move(id)), DataId(dataId), FactionId(factionId), PartyId(partyId),
      GuildId(guildId), IsInSafeArea(isInSafeArea) {
    if (!summonerEntity) {
        return;
    }
    // Only one level is kept: if the summoner was itself summoned, its own summoner is not copied.
    const EntityInfo summoner = summonerEntity->GetInfo();
    HasSummoner = true;
    SummonerType = summoner.Type;
    SummonerObjectId = summoner.ObjectId;
    SummonerId = summoner.Id;
    SummonerDataId = summoner.DataId;
    SummonerFactionId = summoner.FactionId;
    SummonerPartyId = summoner.PartyId;
    SummonerGuildId = summoner.GuildId;
    SummonerIsInSafeArea = summoner.IsInSafeArea;
}

EntityInfo EntityInfo::Summoner() const {
    // No summoner entity is passed, so the result has HasSummoner false. When this info has no
    // summoner, the result holds only default values.
    return {SummonerType,      SummonerObjectId, SummonerId,      SummonerDataId,
            SummonerFactionId, SummonerPartyId,  SummonerGuildId, SummonerIsInSafeArea};
}

BaseGameEntity* EntityInfo::FindEntity() const {
    return TryGetEntityByObjectId(ObjectId);
}

BaseGameEntity* TryGetEntityByObjectId(std::uint32_t objectId) {
    BaseGameNetworkManager* manager = BaseGameNetworkManager::Singleton();
    return manager ? manager->Objects().Find<BaseGameEntity>(objectId) : nullptr;
}

} // namespace Fenwyr
