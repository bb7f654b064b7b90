#pragma once

#include "records/character/character_item.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Fenwyr {

class CalculatedBuff;
class GuildSkill;
struct EntityInfo;

/// The kind of game data that a buff comes from.
FENWYR_ENUM(BuffType, std::uint8_t, SkillBuff, SkillDebuff, PotionBuff, GuildSkillBuff, StatusEffect, PartySkillBuff);

/// A buff or debuff that is running on a character.
struct CharacterBuff {
    static const CharacterBuff Empty;

    std::string id;
    BuffType type = BuffType::SkillBuff;
    int dataId = 0;
    int level = 0;
    /// Seconds left or, for a buff that uses real time, its end in Unix seconds.
    float buffRemainsDuration = 0.0f;

    static CharacterBuff Create(BuffType type, int dataId, int level = 1);
    /// A blank id is replaced in any case.
    CharacterBuff Clone(bool generateNewId = false) const;

    // The source; each is null for the other types and for an unregistered id.
    BaseSkill* GetSkill() const;
    BaseItem* GetItem() const;
    GuildSkill* GetGuildSkill() const;
    StatusEffect* GetStatusEffect() const;
    /// The source's buff at this level; never null, and empty when the source is missing.
    std::shared_ptr<const CalculatedBuff> GetBuff() const;
    /// The same for all buffs of one source.
    std::string GetKey() const;

    // The applier is kept in the record's cache entry, not in the record.
    EntityInfo BuffApplier() const;
    CharacterItem BuffApplierWeapon() const;
    void SetApplier(const EntityInfo& buffApplier, const CharacterItem& buffApplierWeapon) const;

    /// Remembers the applier and starts the full duration.
    void Apply(const EntityInfo& buffApplier, const CharacterItem& buffApplierWeapon);
    /// Makes a real-time buff end no earlier than `duration` seconds after `serverTimestamp`, in Unix milliseconds.
    /// An unknown clock or a duration that is not positive changes nothing.
    void EndAfter(std::int64_t serverTimestamp, float duration);
    void Update(float deltaTime) { buffRemainsDuration -= deltaTime; }
    bool ShouldRemove() const { return buffRemainsDuration <= 0.0f; }
    float GetBuffRemainsDuration() const { return buffRemainsDuration; }
    void RemoveBuff() { buffRemainsDuration = 0.0f; }

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

    bool operator==(const CharacterBuff&) const = default;
};

} // namespace Fenwyr
