#pragma once

#include "core/assets/asset_references.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <memory>
#include <string>

namespace Fenwyr {

class BaseCharacterEntity;
class BaseMonsterCharacterEntity;
class BaseSkill;
class CalculatedBuff;
class IPetItem;

FENWYR_ENUM(SummonType, std::uint8_t, None, Skill, PetItem, Custom = 254);

/// The creature of a summon, given either directly or by key; both are empty when there is none.
struct SummonTemplate {
    BaseMonsterCharacterEntity* entity = nullptr;
    AssetReferenceBaseMonsterCharacterEntity keyedEntity;
};

/// A summoned creature or an active pet, with the last known state of its entity.
struct CharacterSummon {
    static const CharacterSummon Empty;

    std::string id;
    SummonType type = SummonType::None;
    /// The summoning skill or the pet item.
    int dataId = 0;
    /// Seconds left; only skill summons run out.
    float summonRemainsDuration = 0.0f;
    std::uint32_t objectId = 0;
    int level = 0;
    int exp = 0;
    int currentHp = 0;
    int currentMp = 0;

    static CharacterSummon Create(SummonType type, int dataId);
    /// A blank id is replaced in any case.
    CharacterSummon Clone(bool generateNewId = false) const;

    /// The live creature, which is kept in the record's cache entry; null while it is not spawned.
    BaseMonsterCharacterEntity* CacheEntity() const;
    void SetCacheEntity(BaseMonsterCharacterEntity* entity) const;
    // The live creature's values while there is one, else the record's.
    int Level() const;
    int Exp() const;
    int CurrentHp() const;
    int CurrentMp() const;

    BaseSkill* GetSkill() const;
    IPetItem* GetPetItem() const;
    SummonTemplate GetEntityTemplate() const;
    /// What the creature gives its summoner; never null.
    std::shared_ptr<const CalculatedBuff> GetBuff() const;

    /// Spawns the creature on the server. When that fails, the record is unchanged and the result is false.
    bool Summon(BaseCharacterEntity& summoner, int summonLevel, float duration);
    bool Summon(BaseCharacterEntity& summoner, int summonLevel, float duration, int summonExp);
    bool Summon(BaseCharacterEntity& summoner, int summonLevel, float duration, int summonExp, int summonCurrentHp,
                int summonCurrentMp);
    /// Despawns the creature; a pet goes back into the summoner's inventory, locked for a while.
    void UnSummon(BaseCharacterEntity& summoner) const;
    /// Counts the time down and copies the live creature's values into the record.
    void Update(float deltaTime);
    bool ShouldRemove() const;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);

    bool operator==(const CharacterSummon&) const = default;
};

} // namespace Fenwyr
