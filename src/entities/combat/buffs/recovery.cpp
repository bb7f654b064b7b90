/*
 * Turns per-second rates of hit points, mana and damage over time into whole points, and carries
 * the fractions over to the next tick. CharacterRecoveryData holds the rates and fractions, and
 * Apply spends them for a given number of seconds. CharacterRecoveryComponent gathers frame time
 * and calls Apply once a period is full. With nothing to recover it sleeps, and on waking
 * SleptFrames and AdvancePeriodicSum bring its timer to about where it would have stood.
 */
#include "entities/combat/buffs/recovery.hpp"

#include "core/generic_utils.hpp"
#include "engine/base/tasks/clock.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/rules/base_gameplay_rule.hpp"

namespace Fenwyr {
namespace {

/// Adds to what has been gathered, and takes the whole points out of it.
int TakeWholePoints(float& gathered, float amount) {
    // With 0.7 gathered and 0.6 added, 1 point is taken and 0.3 stays. A negative sum gives no
    // points and is kept as it is.
    gathered += amount;
    const int points = std::max(Math::ToInt(gathered), 0);
    gathered -= static_cast<float>(points);
    return points;
}

} // namespace

// Gives the sum after that many frames of adding `delta` and going back to 0 at `period`. With a
// sum of 0.75, a delta of 0.25, a period of 1 and 10 frames, the first frame ends the running
// period, the other 9 hold two whole periods of 4, and the 1 left over gives 0.25.
float AdvancePeriodicSum(float sum, float delta, float period, std::int64_t frames) {
    while (frames > 0) {
        --frames;
        sum += delta;
        if (sum >= period) {
            sum = 0;
            break;
        }
    }
    if (frames == 0) {
        return sum;
    }
    // From 0, every period lasts the same number of frames, so the whole ones can be skipped.
    std::int64_t periodFrames = 0;
    float periodSum = 0;
    while (periodFrames < frames) {
        ++periodFrames;
        periodSum += delta;
        if (periodSum >= period) {
            break;
        }
    }
    // The frames ran out before one period was full, so this sum is already the answer.
    if (periodSum < period) {
        return periodSum;
    }
    sum = 0;
    // Adding step by step rounds as the frames themselves would; a multiplication could land on a
    // slightly different value.
    for (std::int64_t rest = frames % periodFrames; rest > 0; --rest) {
        sum += delta;
    }
    return sum;
}

void SleptFrames::Begin() {
    _frame = Engine::Time::FrameNumber();
    _time = Engine::Time::PreciseUnscaledTime();
}

SleptFrames::Missed SleptFrames::End() {
    // Neither the frame that fell asleep nor the current one counts, since both run their own
    // update: asleep in 100 and awake in 105 makes 4 missed frames. The exchange also ends the
    // sleep, so the time is made up only once.
    const std::int64_t frames = Engine::Time::FrameNumber() - std::exchange(_frame, -1) - 1;
    if (frames <= 0) {
        return {};
    }
    // Frame lengths add up without loss, so the time at the end of the last missed frame is exact.
    const double missedEnd = Engine::Time::PreciseUnscaledTime() - Engine::Time::UnscaledDeltaTime();
    return {frames, static_cast<float>((missedEnd - _time) / static_cast<double>(frames))};
}

void CharacterRecoveryData::SetupByBuff(const CharacterBuff& buff, const CalculatedBuff& calculatedBuff) {
    _buff = buff;
    DamageOverTimes = calculatedBuff.GetDamageOverTimes();
    TotalDamageOverTime = 0;
    // The shares are fractions of the maximum hit points as they stand now: 0.01 and 0.02 of 500
    // make 15 per second.
    for (const auto& [element, share] : DamageOverTimes) {
        TotalDamageOverTime += share.min * static_cast<float>(_character->MaxHp());
    }
    // The sign picks the side and the size is stored as positive, so a recovery of -5 adds 5 to
    // DecreasingHp.
    const auto hp = static_cast<float>(calculatedBuff.GetRecoveryHp());
    const auto mp = static_cast<float>(calculatedBuff.GetRecoveryMp());
    (hp > 0 ? RecoveryingHp : DecreasingHp) += std::abs(hp);
    (mp > 0 ? RecoveryingMp : DecreasingMp) += std::abs(mp);
}

void CharacterRecoveryData::Apply(float rate) {
    BaseCharacterEntity& character = *_character;
    const EntityInfo causer = _buff.id.empty() ? EntityInfo::Empty : _buff.BuffApplier();
    const auto tick = [&](bool isDue, float& gathered, float amount, auto change) {
        // A change that is not due gathers nothing, so a full character does not save up recovery
        // for later; the fraction it already had stays.
        if (const int points = isDue ? TakeWholePoints(gathered, amount * rate) : 0; points > 0) {
            (character.*change)(causer, points);
        }
    };
    tick(character.CurrentHp() < character.MaxHp(), _calculatingRecoveryingHp, RecoveryingHp,
         &BaseCharacterEntity::OnBuffHpRecovery);
    tick(character.CurrentHp() > 0, _calculatingDecreasingHp, DecreasingHp, &BaseCharacterEntity::OnBuffHpDecrease);
    tick(character.CurrentMp() < character.MaxMp(), _calculatingRecoveryingMp, RecoveryingMp,
         &BaseCharacterEntity::OnBuffMpRecovery);
    tick(character.CurrentMp() > 0, _calculatingDecreasingMp, DecreasingMp, &BaseCharacterEntity::OnBuffMpDecrease);
    character.ValidateRecovery(causer);
    // The changes above may have killed the character, and damage over time must not strike it
    // again.
    if (character.IsDead()) {
        return;
    }
    if (const int damage = TakeWholePoints(_calculatingTotalDamageOverTime, TotalDamageOverTime * rate); damage > 0) {
        ApplyDamageOverTime(causer, damage);
    }
}

void CharacterRecoveryData::ApplyDamageOverTime(const EntityInfo& causer, int amount) {
    DamageHit hit{.fromPosition = _character->Position(),
                  .instigator = causer,
                  .damageAmounts = DamageOverTimes,
                  .buff = _buff,
                  .isDamageOverTime = true};
    if (!_buff.id.empty()) {
        hit.weapon = _buff.BuffApplierWeapon();
        hit.skill = _buff.GetSkill();
        hit.skillLevel = _buff.level;
    }
    // The hit points are lowered first, so ReceivedDamage already sees the new value.
    _character->SetCurrentHp(GenericUtils::Increase(_character->CurrentHp(), -amount));
    _character->ReceivedDamage(hit, {CombatAmountType::NormalDamage, amount});
}

bool CharacterRecoveryComponent::HasNothingToRecover() const {
    const BaseCharacterEntity& character = Entity();
    // Besides full bars, this asks for the very conditions under which RunOnce advances its timer.
    // In the other cases the timer stands still, and making up for slept frames would move it
    // wrongly.
    return character.CurrentHp() == character.MaxHp() && character.CurrentMp() == character.MaxMp() &&
           !character.IsDead() && _recoveryData && character.IsServer() && !character.IsRecaching() &&
           !character.CachedData().StopHPRecovery;
}

void CharacterRecoveryComponent::EntityUpdate() {
    BaseCharacterEntity& character = Entity();
    if (_slept.IsAsleep()) {
        // It slept with all full, where a tick changes nothing but the time since the last.
        const SleptFrames::Missed missed = _slept.End();
        _updatingTime =
            AdvancePeriodicSum(_updatingTime, missed.delta,
                               BaseGameEntity::CurrentGameplayRule().GetRecoveryUpdateDuration(), missed.frames);
    }
    // Comes after the catch-up, because it adds the current frame, which the missed ones leave
    // out.
    RunOnce(character);
    if (HasNothingToRecover()) {
        _slept.Begin();
        SleepUpdate();
    }
}

void CharacterRecoveryComponent::RunOnce(BaseCharacterEntity& character) {
    if (!_recoveryData || !character.IsServer() || character.IsRecaching()) {
        return;
    }
    if (character.IsDead()) {
        // Once for each death: the fractions gathered in the last life are dropped.
        if (!std::exchange(_isClearRecoveryData, true)) {
            _recoveryData->Clear();
        }
        return;
    }
    // This holds back mana and the timer as well, not just hit points.
    if (character.CachedData().StopHPRecovery) {
        return;
    }
    _isClearRecoveryData = false;
    _updatingTime += Engine::Time::UnscaledDeltaTime();
    const BaseGameplayRule& rule = BaseGameEntity::CurrentGameplayRule();
    if (_updatingTime >= rule.GetRecoveryUpdateDuration()) {
        _recoveryData->RecoveryingHp = rule.GetRecoveryHpPerSeconds(character);
        _recoveryData->RecoveryingMp = rule.GetRecoveryMpPerSeconds(character);
        // The time really gathered is spent, not the nominal period: at 10 points per second, 0.52
        // seconds give 5 points and leave 0.2. The timer restarts at 0 without keeping the excess,
        // and AdvancePeriodicSum has to follow the same rule.
        _recoveryData->Apply(std::exchange(_updatingTime, 0.0f));
    }
}

} // namespace Fenwyr
