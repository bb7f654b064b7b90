#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Fenwyr {

class BaseCharacterEntity;
class BaseGameEntity;

/// The values of `EntityInfo::Type`.
namespace EntityTypes {

inline constexpr std::string_view Player = "BasePlayerCharacterEntity";
inline constexpr std::string_view Monster = "BaseMonsterCharacterEntity";
inline constexpr std::string_view GuildWarMonster = "GuildWarMonsterCharacterEntity";

} // namespace EntityTypes

/// Who caused a hit or a buff, as it was when the action started; it outlives the entity.
struct EntityInfo {
    /// One of `EntityTypes`, or empty.
    std::string_view Type;
    std::uint32_t ObjectId = 0;
    /// A player's character id, a monster's object id in decimal.
    std::string Id;
    int DataId = 0;
    int FactionId = 0;
    int PartyId = 0;
    int GuildId = 0;
    bool IsInSafeArea = false;
    bool HasSummoner = false;
    std::string_view SummonerType;
    std::uint32_t SummonerObjectId = 0;
    std::string SummonerId;
    int SummonerDataId = 0;
    int SummonerFactionId = 0;
    int SummonerPartyId = 0;
    int SummonerGuildId = 0;
    bool SummonerIsInSafeArea = false;

    /// No identified instigator.
    static const EntityInfo Empty;

    EntityInfo() = default;
    EntityInfo(std::string_view type, std::uint32_t objectId, std::string id, int dataId, int factionId, int partyId,
               int guildId, bool isInSafeArea, BaseCharacterEntity* summonerEntity = nullptr);

    /// The summoner's fields as an info of their own.
    EntityInfo Summoner() const;

    /// The spawned entity with this object id, if it is a `T`.
    template <class T = BaseGameEntity>
    T* TryGetEntity() const {
        return dynamic_cast<T*>(FindEntity());
    }

private:
    BaseGameEntity* FindEntity() const;
};

/// The entity that the running network manager has spawned under that object id, or null.
BaseGameEntity* TryGetEntityByObjectId(std::uint32_t objectId);

} // namespace Fenwyr
