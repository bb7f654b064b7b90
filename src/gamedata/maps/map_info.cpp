/*
 * Adds PvP settings and faction-dependent respawn points to the base map, extending its field list
 * and its network data.
 */
#include "gamedata/maps/map_info.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/saving/bytes.hpp"
#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/maps/warp_destination.hpp"
#include "records/character/i_player_character_data.hpp"

#include <string>

namespace Fenwyr {

void MapInfo::Describe(Engine::Fields& fields) {
    BaseMapInfo::Describe(fields);
    fields.Add("canReturnToSavePoint", canReturnToSavePoint, Engine::Effect::None);
    fields.Add("pvpMode", pvpMode);
    fields.Add("basePvpMode", basePvpMode);
    fields.Add("respawnPointsByCondition", respawnPointsByCondition);
    fields.Add("duelersCanAttackEachOtherOnly", duelersCanAttackEachOtherOnly);
}

// The first choice is a point picked for the character's faction; without one, the character's
// stored respawn place is used.
RespawnPoint MapInfo::GetRespawnPoint(const IPlayerCharacterData& character) const {
    const WarpPointByCondition* point = PickWarpPoint(respawnPointsByCondition, character.FactionId());
    if (!point) {
        return BaseMapInfo::GetRespawnPoint(character);
    }
    // A point without a map yields an empty map name, while its position and rotation are still
    // passed on.
    const std::string mapName = point->warpToMapInfo ? point->warpToMapInfo->Id() : std::string();
    return {point->warpPortalType, mapName, point->warpToPosition, point->warpOverrideRotation, point->warpToRotation};
}

// The base flags come first, then these two, and Deserialize mirrors that order. `basePvpMode` is
// not sent, so reading leaves the receiver's value as it was.
void MapInfo::Serialize(Engine::ByteWriter& writer) const {
    BaseMapInfo::Serialize(writer);
    writer.Write(pvpMode, duelersCanAttackEachOtherOnly);
}

void MapInfo::Deserialize(Engine::ByteReader& reader) {
    BaseMapInfo::Deserialize(reader);
    reader.Read(pvpMode, duelersCanAttackEachOtherOnly);
}

} // namespace Fenwyr
