#pragma once

#include "entities/base/entity_component.hpp"
#include "entities/character/base_character_entity.hpp"

#include <cstdint>
#include <optional>

namespace Fenwyr {

class CalculatedBuff;

/// Adds `delta` once for each of `frames` frames to a sum that starts again from 0 whenever it reaches `period`, as a
/// component that ran in each of those frames would have done.
float AdvancePeriodicSum(float sum, float delta, float period, std::int64_t frames);

/// For a component that keeps a timer of once a period and leaves the frames while it has nothing to do. Whatever
/// might give it work wakes it at once, so that it runs again from its next turn on; in the frames that it slept
/// through, its timer would only have run on.
class SleptFrames {
public:
    /// In the update after which it sleeps.
    void Begin();
    bool IsAsleep() const { return _frame >= 0; }
    /// The frames that it missed, before the one of its first update after waking.
    struct Missed {
        std::int64_t frames = 0;
        /// Their mean length, which a steady frame rate gives back exactly.
        float delta = 0;
    };
    Missed End();

private:
    std::int64_t _frame = -1;
    double _time = 0;
};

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

/// A character's natural regeneration, on the server. While its hit points and mana are full it leaves the frames;
/// the character wakes it when one of them falls or the stats are to be rebuilt.
class CharacterRecoveryComponent final : public BaseGameEntityComponent<BaseCharacterEntity> {
public:
    bool AlwaysUpdate() const override { return true; }
    void EntityStart() override { _recoveryData.emplace(Entity()); }
    void EntityUpdate() override;

private:
    void RunOnce(BaseCharacterEntity& character);
    bool HasNothingToRecover() const;

    float _updatingTime = 0;
    bool _isClearRecoveryData = false;
    SleptFrames _slept;
    std::optional<CharacterRecoveryData> _recoveryData;
};

} // namespace Fenwyr
