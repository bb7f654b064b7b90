#pragma once

#include "gamedata/maps/base_map_info.hpp"
#include "gamedata/maps/map_enums.hpp"
#include "gamedata/maps/warp_destination.hpp"

#include <vector>

namespace Fenwyr {
namespace Engine {
class ByteReader;
class ByteWriter;
class Fields;
} // namespace Engine

class BaseMonsterCharacterEntity;
class BasePlayerCharacterEntity;
class IPlayerCharacterData;
struct EntityInfo;

/// The usual map: parties, duels, a PvP mode and respawn points by faction.
class MapInfo : public BaseMapInfo {
public:
    bool canReturnToSavePoint = false;
    /// The mode in force; timed events change it.
    PvpMode pvpMode = PvpMode::None;
    /// What `pvpMode` goes back to whenever the running events change.
    PvpMode basePvpMode = PvpMode::None;
    std::vector<WarpPointByCondition> respawnPointsByCondition;
    bool duelersCanAttackEachOtherOnly = false;

    void Describe(Engine::Fields& fields) override;
    RespawnPoint GetRespawnPoint(const IPlayerCharacterData& character) const override;
    void Serialize(Engine::ByteWriter& writer) const override;
    void Deserialize(Engine::ByteReader& reader) override;

protected:
    bool IsPlayerAlly(const BasePlayerCharacterEntity& player, const EntityInfo& target) const override;
    bool IsMonsterAlly(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const override;
    bool IsPlayerEnemy(const BasePlayerCharacterEntity& player, const EntityInfo& target) const override;
    bool IsMonsterEnemy(const BaseMonsterCharacterEntity& monster, const EntityInfo& target) const override;

private:
    enum class Stance { Ally, Enemy };

    Stance StanceBetween(const BasePlayerCharacterEntity& player, const BasePlayerCharacterEntity& other,
                         const EntityInfo& otherInfo) const;
    bool IsShieldedByDuel(const BasePlayerCharacterEntity& player) const;
};

} // namespace Fenwyr
