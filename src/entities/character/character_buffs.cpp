/*
 * Puts buffs on a character on the server, takes them off and carries out their ticks on HP and
 * MP. A new buff passes through ApplyBuff in a fixed order: lookup, chance, party sharing, tags
 * and immunity, then either an extension of a present entry or a fresh entry after room has been
 * made in its stack. RemoveBuffAt lets listeners act while the buff is still on. The tick handlers
 * change the pool first and report afterwards.
 */
#include "core/generic_utils.hpp"
#include "engine/base/math/random.hpp"
#include "entities/combat/actions/action_interfaces.hpp"
#include "entities/combat/buffs/recovery.hpp"
#include "entities/monster/base_monster_character_entity.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/calculated_buff.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/handlers/party_handlers.hpp"
#include "gamedata/buffs/status_effect.hpp"
#include "gamedata/items/base_item.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/guild_skill.hpp"
#include "gamedata/stats/attribute.hpp"
#include "records/character_data_extensions.hpp"
#include "records/social/social_group_data.hpp"

namespace Fenwyr {
namespace {

constexpr float kBuffKnockDownForce = 10.0f;

// An id is tried as a skill, a potion, a guild skill and a status effect in turn. A skill ends the
// search even when it has no buff of the asked kind, so callers must expect null.
const Buff* FindBuff(BuffType type, int dataId) {
    const CharacterBuff source{.type = type, .dataId = dataId};
    if (const BaseSkill* skill = source.GetSkill()) {
        return type == BuffType::SkillDebuff ? skill->TryGetDebuff() : skill->TryGetBuff();
    }
    if (const auto* potion = dynamic_cast<const IPotionItem*>(source.GetItem())) {
        return potion->BuffData();
    }
    if (const GuildSkill* guildSkill = source.GetGuildSkill()) {
        return &guildSkill->buff;
    }
    const StatusEffect* effect = source.GetStatusEffect();
    return effect ? &effect->buff : nullptr;
}

// Rolls anew on each call and takes the chance at the receiver's level, not the buff's.
bool PassesChance(const Buff& buff, const BaseCharacterEntity& receiver) {
    return !buff.enableApplyChance || Engine::Random::Value() <= buff.applyChance.GetAmount(receiver.Level());
}

// Looks one way: the present buffs' restricted tags bar the new buff, while the new buff's own
// list is not asked.
bool IsRestrictedByTag(const Buff& buff, const BaseCharacterEntity& receiver) {
    return !buff.tag.empty() && std::ranges::any_of(receiver.Buffs(), [&buff](const CharacterBuff& present) {
        const Buff* data = present.GetBuff()->GetBuff();
        return data && std::ranges::count(data->restrictTags, buff.tag) > 0;
    });
}

bool Removes(const BuffRemovalMap& removals, int dataId) {
    return std::ranges::any_of(removals, [dataId](const auto& removal) {
        return removal.first && removal.first->source.data && removal.first->source.data->DataId() == dataId;
    });
}

bool IsImmuneByPassiveSkill(const BasePlayerCharacterEntity& player, int dataId) {
    return std::ranges::any_of(player.CachedData().Skills, [dataId](const auto& learnt) {
        const auto& [skill, level] = learnt;
        const Buff* buff = skill && level >= 1 && skill->IsPassive() ? skill->TryGetBuff() : nullptr;
        return buff && Removes(buff->GetBuffRemovals(1), dataId);
    });
}

bool IsBlockedByPresentBuff(const CharacterBuff& newBuff, const BaseCharacterEntity& receiver) {
    return newBuff.GetSkill() && std::ranges::any_of(receiver.Buffs(), [&newBuff](const CharacterBuff& present) {
               return Removes(present.GetBuff()->GetBuffRemovals(), newBuff.dataId);
           });
}

// Each matching attribute adds its amount divided by the step: 30 points at a step of 10 raise
// level 2 to 5. A step of zero is skipped to avoid the division, a negative total counts as zero,
// and the 64-bit sum is saturated on its way back to int.
int StrengthenedLevel(const Buff& buff, const BaseCharacterEntity& receiver, int level) {
    std::int64_t bonus = 0;
    for (const AttributeAmount& step : buff.strengthenedByAttributes) {
        for (const CharacterAttribute& attribute : receiver.Attributes()) {
            if (step.attribute && step.amount != 0 && attribute.dataId == step.attribute->DataId()) {
                bonus += Math::ToInt(static_cast<float>(attribute.amount) / step.amount);
            }
        }
    }
    return Math::SaturateToInt(level + std::max<std::int64_t>(bonus, 0));
}

/// Adds the duration at the buff's present level.
void Extend(CharacterBuff& buff) {
    const std::shared_ptr<const CalculatedBuff> calculated = buff.GetBuff();
    const float duration = calculated->GetDuration();
    if (const Buff* data = calculated->GetBuff(); data && data->useRealTime) {
        // A real-time buff holds its end, and a float cannot add a few seconds to a present-day Unix time.
        buff.EndAfter(Math::ToInt64(static_cast<double>(buff.buffRemainsDuration) * 1000.0), duration);
    } else {
        buff.buffRemainsDuration += duration;
    }
}

/// A leader hands the buff on to the party. Answers whether the player gets it too.
bool ShareWithParty(BasePlayerCharacterEntity& player, int dataId, BuffType type, int level, const EntityInfo& applier,
                    const CharacterItem& weapon) {
    const auto party =
        GameInstance::ServerPartyHandlers ? GameInstance::ServerPartyHandlers->TryGetParty(player.PartyId()) : nullptr;
    if (!party) {
        return false;
    }
    // Members receive the buff as PartySkillBuff, so they accept it here without handing it on
    // again. A member who is not the leader and brings any other type gets nothing.
    if (!party->IsLeader(player.Id())) {
        return type == BuffType::PartySkillBuff;
    }
    for (const std::string& memberId : party->GetMemberIds()) {
        BasePlayerCharacterEntity* member = BasePlayerCharacterEntity::FindOnline(memberId);
        if (member && member != &player) {
            // Hands on the level as it came in, so that each member's own attributes strengthen
            // it.
            member->ApplyBuff(dataId, BuffType::PartySkillBuff, level, applier, weapon);
        }
    }
    return true;
}

} // namespace

bool BaseCharacterEntity::CanApplyBuff(int dataId, BuffType type, int level) const {
    const Buff* buff = IsServer() && !IsDead() && type != BuffType::PartySkillBuff ? FindBuff(type, dataId) : nullptr;
    return buff && PassesChance(*buff, *this) && !IsRestrictedByTag(*buff, *this);
}

void BaseCharacterEntity::ApplyBuff(int dataId, BuffType type, int level, const EntityInfo& buffApplier,
                                    const CharacterItem& buffApplierWeapon) {
    const Buff* buff = IsServer() && !IsDead() ? FindBuff(type, dataId) : nullptr;
    if (!buff || !PassesChance(*buff, *this)) {
        return;
    }
    auto* player = dynamic_cast<BasePlayerCharacterEntity*>(this);
    if (player && buff->applyForParty &&
        !ShareWithParty(*player, dataId, type, level, buffApplier, buffApplierWeapon)) {
        return;
    }
    // Comes after the sharing, so a leader who is barred or immune has still handed the buff to
    // the party.
    if (IsRestrictedByTag(*buff, *this) || (player && IsImmuneByPassiveSkill(*player, dataId))) {
        return;
    }

    const int effectiveLevel = StrengthenedLevel(*buff, *this, level);
    // An extended buff skips the rest: no blocking test, no new stack entry and no onApplyBuff
    // event.
    if (const int index = buff->isExtendDuration ? IndexOfBuff(*this, type, dataId) : -1; index >= 0) {
        CharacterBuff extended = _buffs[index];
        // Must run before the level is replaced, since the added duration is read at the old
        // level.
        Extend(extended);
        extended.level = effectiveLevel;
        extended.SetApplier(buffApplier, buffApplierWeapon);
        _buffs.Set(index, std::move(extended));
        return;
    }

    CharacterBuff added = CharacterBuff::Create(type, dataId, effectiveLevel);
    // Tested before room is made, so a refused buff pushes out no present one.
    if (IsBlockedByPresentBuff(added, *this)) {
        return;
    }
    MakeRoomForBuff(dataId, type, buff->GetMaxStack(level));
    added.Apply(buffApplier, buffApplierWeapon);
    onApplyBuff.Raise(added);
    _buffs.Add(added);

    // Without a duration there is no time to tick, so the recovery is applied once, here.
    if (added.GetBuff()->GetDuration() <= 0) {
        CharacterRecoveryData recovery(*this);
        recovery.SetupByBuff(added, *added.GetBuff());
        recovery.Apply(1.0f);
    }
    if (const auto* applier = buff->isFallOver ? buffApplier.TryGetEntity<BaseCharacterEntity>() : nullptr) {
        const auto* monster = dynamic_cast<BaseMonsterCharacterEntity*>(this);
        if (monster && monster->CanFallOver() && applier->AttackComponent().GetFallOver()) {
            KnockDown(*applier, kBuffKnockDownForce);
        }
    }
}

// Leaves one place free, counting a limit below 1 as 1. With 5 present and a limit of 3 the
// surplus runs 2, 1, 0, so three go and two stay. The index is looked up afresh each round because
// removal shifts the entries.
void BaseCharacterEntity::MakeRoomForBuff(int dataId, BuffType type, int maxStack) {
    for (auto surplus = std::ssize(IndexesOfBuff(*this, type, dataId)) - std::max(maxStack, 1); surplus >= 0;
         --surplus) {
        RemoveBuffAt(IndexOfBuff(*this, type, dataId), BuffRemoveReasons::FullStack);
    }
}

void BaseCharacterEntity::RemoveBuffAt(int index, BuffRemoveReasons reason) {
    if (!_buffs.HasIndex(index)) {
        return;
    }
    const CharacterBuff buff = _buffs[index];
    // Listeners read the stats, so a rebuild that is due happens first, while the buff is still on.
    GetCaches(*this);
    onRemoveBuff.Raise(buff, reason);
    // A listener may have changed the list.
    _buffs.Remove(buff);
}

// The amount told is the one asked for, not compared with how much the pool could take.
void BaseCharacterEntity::ReportBuffTick(CombatAmountType type, const Engine::Event<EntityInfo, int>& event,
                                         const EntityInfo& causer, int amount) {
    CallRpcAppendCombatText(type, HitEffectsSourceType::None, 0, amount);
    event.Raise(causer, amount);
}

void BaseCharacterEntity::OnBuffHpRecovery(const EntityInfo& causer, int amount) {
    // A negative amount becomes zero, so recovery cannot drain HP; zero is still reported.
    amount = std::max(amount, 0);
    SetCurrentHp(GenericUtils::Increase(CurrentHp(), amount));
    ReportBuffTick(CombatAmountType::HpRecovery, onBuffHpRecovery, causer, amount);
}

void BaseCharacterEntity::OnBuffHpDecrease(const EntityInfo& causer, int amount) {
    // Clamping first also keeps the negation below in range, as the lowest int has no positive
    // counterpart.
    amount = std::max(amount, 0);
    SetCurrentHp(GenericUtils::Increase(CurrentHp(), -amount));
    ReportBuffTick(CombatAmountType::HpDecrease, onBuffHpDecrease, causer, amount);
}

void BaseCharacterEntity::OnBuffMpRecovery(const EntityInfo& causer, int amount) {
    amount = std::max(amount, 0);
    SetCurrentMp(GenericUtils::Increase(CurrentMp(), amount));
    ReportBuffTick(CombatAmountType::MpRecovery, onBuffMpRecovery, causer, amount);
}

void BaseCharacterEntity::OnBuffMpDecrease(const EntityInfo& causer, int amount) {
    amount = std::max(amount, 0);
    // Set before the report, so listeners of the event read the new MP.
    SetCurrentMp(GenericUtils::Increase(CurrentMp(), -amount));
    ReportBuffTick(CombatAmountType::MpDecrease, onBuffMpDecrease, causer, amount);
}

} // namespace Fenwyr
