/*
 * Counts unscaled frame time on the server and, once a full period has gathered, hands the whole
 * sum in one step to the vehicle's buff, the summons, the buffs and the skill usages, in that
 * order. Recoveries are kept by the id of their buff or summon, made at the first tick that needs
 * them and dropped at the end of a tick once that id is in neither list. With nothing left to tick
 * the component sleeps, and on waking it first brings its timer to where it would have stood.
 * Rolls for removal on an occasion run apart from this timer.
 */
#include "entities/combat/buffs/skill_and_buff_component.hpp"

#include "engine/base/math/random.hpp"
#include "engine/base/tasks/clock.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/caches/character_data_cache.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/skills/skill.hpp"

namespace Fenwyr {
namespace {

/// From the last entry to the first, while the character lives. A step may shorten the list by more than its own entry.
template <typename Record, typename Step>
void WalkBackwards(const BaseCharacterEntity& character, const IList<Record>& list, Step step) {
    // Going down, a removal at the index shifts only entries already visited. If the step at index
    // 4 of five entries takes out three of them, two remain: indices 3 and 2 fail the check and
    // the walk goes on at 1. Death is tested before each step because a step's recovery may kill.
    for (int index = list.Count() - 1; index >= 0 && !character.IsDead(); --index) {
        if (list.HasIndex(index)) {
            step(index);
        }
    }
}

/// Such a buff holds its end in whole Unix seconds.
bool HasRealTimeRunOut(const CharacterBuff& buff) {
    // The timestamp is in milliseconds, and the division drops the rest: an end at 100 has come at
    // 100000 but not at 99999. Without a timestamp `now` is 0, which ends nothing.
    const std::int64_t now = GameAccess::ServerTimestamp().value_or(0) / 1000;
    return buff.buffRemainsDuration > 0 && now >= 1 && Math::ToInt64(buff.buffRemainsDuration) <= now;
}

void RollForRemovals(BaseCharacterEntity& character, bool BuffFlags::* hasChance,
                     float (CalculatedBuff::*chanceOf)() const, BuffRemoveReasons reason) {
    // The cached flag spares the walk over the buffs on occasions where none of them has such a
    // chance.
    if (!(character.CachedData().*hasChance)) {
        return;
    }
    bool hasOneStayed = false;
    const IList<CharacterBuff>& buffs = character.Buffs();
    for (int index = buffs.Count() - 1; index >= 0; --index) {
        // A removal may take other buffs along, so an index can be gone by its turn; it then
        // counts as having no chance.
        const float chance = buffs.HasIndex(index) ? std::invoke(chanceOf, buffs[index].GetBuff()) : 0;
        if (chance <= 0) {
            continue;
        }
        // With a chance of 0.25, a roll of 0.6 keeps the buff and a roll of 0.2 removes it; a roll
        // equal to the chance removes it too.
        if (Engine::Random::Value() > chance) {
            hasOneStayed = true;
        } else {
            character.RemoveBuffAt(index, reason);
        }
    }
    // Written after the walk, so that it tells whether a buff with a chance is still there for the
    // next occasion. When each of them was removed, later calls return at once.
    character.CachedData().*hasChance = hasOneStayed;
}

} // namespace

// Death and recaching keep it awake because the timer then grows past the period without starting
// again, which the catch-up after a sleep does not reproduce. A vehicle keeps it awake since its
// buff has to be applied while the character rides.
bool CharacterSkillAndBuffComponent::HasNothingToTick() const {
    const BaseCharacterEntity& character = Entity();
    return character.Buffs().IsEmpty() && character.SkillUsages().IsEmpty() && character.Summons().IsEmpty() &&
           _recoveryBuffs.empty() && !character.PassengingVehicleEntity() && !character.IsDead() &&
           character.IsServer() && !character.IsRecaching();
}

void CharacterSkillAndBuffComponent::EntityUpdate() {
    BaseCharacterEntity& character = Entity();
    if (_slept.IsAsleep()) {
        // Each tick that it slept through had nothing to do but start the next second.
        const SleptFrames::Missed missed = _slept.End();
        // The catch-up comes before `RunOnce`, which adds the current frame itself. From 0.75,
        // four missed frames of 0.125 give 0.875, then 0 as the sum reaches 1, then 0.125 and
        // 0.25.
        _updatingTime = AdvancePeriodicSum(_updatingTime, missed.delta, SKILL_BUFF_UPDATE_DURATION, missed.frames);
    }
    RunOnce(character);
    if (HasNothingToTick()) {
        _slept.Begin();
        SleepUpdate();
    }
}

void CharacterSkillAndBuffComponent::RunOnce(BaseCharacterEntity& character) {
    if (!character.IsServer()) {
        return;
    }
    // Time gathers even while the character is dead or recaching, and the first tick afterwards
    // receives all of it at once.
    _updatingTime += Engine::Time::UnscaledDeltaTime();
    if (_updatingTime < SKILL_BUFF_UPDATE_DURATION || character.IsRecaching() || character.IsDead()) {
        return;
    }
    // The whole sum is taken, not just one period, so the overshoot is not lost: a tick at 1.03
    // advances everything by 1.03 seconds.
    const float seconds = std::exchange(_updatingTime, 0.0f);
    TickVehicle(seconds);
    TickSummons(seconds);
    TickBuffs(seconds);
    TickSkillUsages(seconds);
    // Must follow the other steps: the tick that ends a buff or summon may make its recovery anew
    // for the last share, and buffs removed elsewhere leave theirs behind.
    DropEndedRecoveries();
}

void CharacterSkillAndBuffComponent::TickVehicle(float seconds) {
    const IVehicleEntity* vehicle = Entity().PassengingVehicleEntity();
    const std::shared_ptr<const CalculatedBuff> buff = vehicle ? vehicle->GetBuff() : nullptr;
    if (!buff || buff->GetDuration() <= 0) {
        return;
    }
    // Compared by address. The member keeps the previous buff alive, so a new one cannot turn up
    // at the same address and pass for it. The same buff again goes on with the fractions already
    // carried.
    if (std::exchange(_vehicleBuff, buff) != buff) {
        _vehicleRecovery.emplace(Entity()).SetupByBuff(CharacterBuff::Empty, *buff);
    }
    _vehicleRecovery->Apply(seconds / buff->GetDuration());
}

void CharacterSkillAndBuffComponent::TickSummons(float seconds) {
    IList<CharacterSummon>& summons = Entity().Summons();
    WalkBackwards(Entity(), summons, [&](int index) {
        // A copy, changed and then written back with `Set`. It and the buff taken from it stay
        // usable after the entry has been removed, which the last `Recover` relies on.
        CharacterSummon summon = summons[index];
        const std::shared_ptr<const CalculatedBuff> buff = summon.GetBuff();
        if (summon.ShouldRemove()) {
            _recoveryBuffs.erase(summon.id);
            summons.RemoveAt(index);
            summon.UnSummon(Entity());
        } else {
            summon.Update(seconds);
            summons.Set(index, summon);
        }
        Recover(summon.id, CharacterBuff::Empty, *buff, seconds);
    });
}

void CharacterSkillAndBuffComponent::TickBuffs(float seconds) {
    WalkBackwards(Entity(), Entity().Buffs(), [&](int index) { TickBuff(index, seconds); });
}

void CharacterSkillAndBuffComponent::TickBuff(int index, float seconds) {
    // Copied because `EndBuff` takes the entry out of the list before `Recover` reads it.
    CharacterBuff buff = Entity().Buffs()[index];
    const std::shared_ptr<const CalculatedBuff> calculated = buff.GetBuff();
    const Buff* data = calculated->GetBuff();
    // Buffs without data or time limit neither count down nor recover anything here, and those on
    // real time below are only checked for their end.
    if (!data || data->unlimitedTime) {
        return;
    }
    if (data->useRealTime) {
        if (HasRealTimeRunOut(buff)) {
            EndBuff(index);
        }
        return;
    }
    // Tested before the time is advanced, so a buff that runs out in this `Update` is ended by the
    // next tick at the earliest.
    if (buff.ShouldRemove()) {
        EndBuff(index);
    } else {
        buff.Update(seconds);
        Entity().Buffs().Set(index, buff);
    }
    // The tick that ends a buff still applies it.
    Recover(buff.id, buff, *calculated, seconds);
}

void CharacterSkillAndBuffComponent::EndBuff(int index) {
    // A reference into the list: the skill and the id have to be read before the removal below.
    const CharacterBuff& buff = Entity().Buffs()[index];
    const auto* skill = dynamic_cast<const Skill*>(buff.GetSkill());
    _recoveryBuffs.erase(buff.id);
    Entity().RemoveBuffAt(index, BuffRemoveReasons::Timeout);
    // A buff that came from a mount skill stands for the ride, so its end also makes the character
    // leave the vehicle.
    if (skill && skill->mount.mountEntity) {
        Entity().CallCmdExitVehicle();
    }
}

void CharacterSkillAndBuffComponent::TickSkillUsages(float seconds) {
    IList<CharacterSkillUsage>& usages = Entity().SkillUsages();
    WalkBackwards(Entity(), usages, [&](int index) {
        CharacterSkillUsage usage = usages[index];
        if (usage.ShouldRemove()) {
            usages.RemoveAt(index);
        } else {
            usage.Update(seconds);
            usages.Set(index, usage);
        }
    });
}

void CharacterSkillAndBuffComponent::Recover(const std::string& id, const CharacterBuff& buff,
                                             const CalculatedBuff& calculated, float seconds) {
    // A duration of 0 would divide by zero below. Death is tested again because the step that led
    // here may have changed the character since the walk looked.
    if (calculated.GetDuration() <= 0 || Entity().IsDead()) {
        return;
    }
    const auto [entry, isNew] = _recoveryBuffs.try_emplace(id, Entity());
    // Set up once for each id, so a share of the maximum hit points is taken at the first tick and
    // kept for the later ones.
    if (isNew) {
        entry->second.SetupByBuff(buff, calculated);
    }
    // For a buff of 10 seconds, a tick of 1.5 seconds applies a rate of 0.15, which is 6 of 40
    // points to recover.
    entry->second.Apply(seconds / calculated.GetDuration());
}

void CharacterSkillAndBuffComponent::DropEndedRecoveries() {
    std::erase_if(_recoveryBuffs, [&character = Entity()](const auto& entry) {
        return std::ranges::count(character.Buffs(), entry.first, &CharacterBuff::id) == 0 &&
               std::ranges::count(character.Summons(), entry.first, &CharacterSummon::id) == 0;
    });
}

// Each occasion pairs its own flag with its own chance, so a roll for one leaves the flags of the
// others as they were.
void CharacterSkillAndBuffComponent::OnAttack() {
    RollForRemovals(Entity(), &BuffFlags::HavingChanceToRemoveBuffWhenAttack,
                    &CalculatedBuff::GetRemoveBuffWhenAttackChance, BuffRemoveReasons::RemoveByAttackRemoveChance);
}

void CharacterSkillAndBuffComponent::OnAttacked() {
    RollForRemovals(Entity(), &BuffFlags::HavingChanceToRemoveBuffWhenAttacked,
                    &CalculatedBuff::GetRemoveBuffWhenAttackedChance, BuffRemoveReasons::RemoveByAttackedRemoveChance);
}

void CharacterSkillAndBuffComponent::OnUseSkill() {
    RollForRemovals(Entity(), &BuffFlags::HavingChanceToRemoveBuffWhenUseSkill,
                    &CalculatedBuff::GetRemoveBuffWhenUseSkillChance, BuffRemoveReasons::RemoveByUseSkillRemoveChance);
}

void CharacterSkillAndBuffComponent::OnUseItem() {
    RollForRemovals(Entity(), &BuffFlags::HavingChanceToRemoveBuffWhenUseItem,
                    &CalculatedBuff::GetRemoveBuffWhenUseItemChance, BuffRemoveReasons::RemoveByUseItemRemoveChance);
}

void CharacterSkillAndBuffComponent::OnPickupItem() {
    RollForRemovals(Entity(), &BuffFlags::HavingChanceToRemoveBuffWhenPickupItem,
                    &CalculatedBuff::GetRemoveBuffWhenPickupItemChance, BuffRemoveReasons::RemoveByPickupChance);
}

} // namespace Fenwyr
