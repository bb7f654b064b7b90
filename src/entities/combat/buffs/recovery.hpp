#pragma once

#include "entities/base/entity_component.hpp"
#include "entities/character/base_character_entity.hpp"

#include <optional>

namespace Fenwyr {

class CalculatedBuff;

/// Turns rates into whole points of a character's hit points and mana, and carries the fractions over.
/// It must not outlive the character.
class CharacterRecoveryData {
public:
    // Points for each unit of rate: for a buff, over its whole duration.
    float RecoveryingHp = 0;
    float RecoveryingMp = 0;
    float DecreasingHp = 0;
    float DecreasingMp = 0;
    float TotalDamageOverTime = 0;
    /// What the damage over time is reported as.
    DamageMap DamageOverTimes;

    explicit CharacterRecoveryData(BaseCharacterEntity& character) : _character(&character) {}

    /// A buff's damage over time is a share of the maximum hit points as they are now.
    void SetupByBuff(const CharacterBuff& buff, const CalculatedBuff& calculatedBuff);
    /// Server. It may kill.
    void Apply(float rate);
    void Clear() { *this = CharacterRecoveryData(*_character); }

private:
    void ApplyDamageOverTime(const EntityInfo& causer, int amount);

    BaseCharacterEntity* _character;
    CharacterBuff _buff;
    float _calculatingRecoveryingHp = 0;
    float _calculatingRecoveryingMp = 0;
    float _calculatingDecreasingHp = 0;
    float _calculatingDecreasingMp = 0;
    float _calculatingTotalDamageOverTime = 0;
};

/// A character's natural regeneration, on the server.
class CharacterRecoveryComponent final : public BaseGameEntityComponent<BaseCharacterEntity> {
public:
    bool AlwaysUpdate() const override { return true; }
    void EntityStart() override { _recoveryData.emplace(Entity()); }
    void EntityUpdate() override;

private:
    std::optional<CharacterRecoveryData> _recoveryData;
    float _updatingTime = 0;
    bool _isClearRecoveryData = false;
};

} // namespace Fenwyr
