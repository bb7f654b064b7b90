#pragma once

#include "entities/character/character_entities.hpp"

namespace Fenwyr::GuildWar {

/// A monster of the siege. It sides with the guild that holds the castle, and only another guild can hurt it, and only
/// while the war runs.
class GuildWarMonsterCharacterEntity : public MonsterCharacterEntity {
public:
    EntityInfo GetInfo() const override;
    bool CanReceiveDamageFrom(const EntityInfo& instigator) const override;

    /// The guild of a player, or of the player who summoned a monster; 0 otherwise.
    static int GetGuildId(const EntityInfo& entityInfo);
};

/// The castle heart: whoever destroys it takes the castle for their guild.
class GuildWarCastleHeart final : public GuildWarMonsterCharacterEntity {
protected:
    void OnKilled(const EntityInfo& lastAttacker) override;
};

} // namespace Fenwyr::GuildWar
