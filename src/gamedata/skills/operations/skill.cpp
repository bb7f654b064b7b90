/*
 * Carries out a skill whose attack, buff, summon and mount are all set by data. AcceptsTarget
 * holds the rule on who may be targeted, and CanUse, LandsOnUserInsteadOf and ChooseBuffTarget all
 * ask it, so a change there moves both the check before use and the choice of receiver.
 * TryGetDamageInfo likewise decides reach, angle, launch point and the launch itself, and its null
 * means that the skill delivers no damage. On activation the buff is handed out first, on the
 * server, and the damage is launched after it.
 */
#include "gamedata/skills/skill.hpp"

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/scene/node.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/character/character_actions.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/refusal.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/skill_summon.hpp"
#include "records/character/character_buff.hpp"
#include "records/character/i_character_data.hpp"
#include "records/extensions/lookup_extensions.hpp"
#include "records/extensions/weapon_extensions.hpp"

namespace Fenwyr {
namespace {

BaseCharacterEntity* FindCharacter(std::uint32_t objectId) {
    return dynamic_cast<BaseCharacterEntity*>(TryGetEntityByObjectId(objectId));
}

// Ids below 1 mean no party. Without that bound, two characters who both carry 0 would pass as
// members of the same party.
bool AreInOneParty(BaseCharacterEntity& user, BaseCharacterEntity& other) {
    const int partyId = user.GetInfo().PartyId;
    return partyId >= 1 && partyId == other.GetInfo().PartyId;
}

} // namespace

void Skill::Describe(Engine::Fields& fields) {
    BaseSkill::Describe(fields);
    fields.Add("skillType", skillType);
    fields.Add("skillAttackType", skillAttackType);
    fields.Add("damageInfo", damageInfo);
    DescribeAttack(fields);
    fields.Add("skillBuffType", skillBuffType);
    fields.Add("buffDistance", buffDistance);
    fields.Add("buffToUserIfNoTarget", buffToUserIfNoTarget);
    fields.Add("buff", buff);
    fields.Add("summon", summon);
    fields.Add("mount", mount);
    fields.Add("itemCraft", itemCraft);
}

bool Skill::Validate() {
    // CraftItem is not kept as a type of its own: it is rewritten to Active here, and the base
    // check is passed over in that call. A second call finds Active and goes to the base.
    if (skillType != SkillType::CraftItem) {
        return BaseSkill::Validate();
    }
    skillType = SkillType::Active;
    return true;
}

void Skill::PrepareRelatesData() {
    BaseSkill::PrepareRelatesData();
    damageInfo.PrepareRelatesData();
}

bool Skill::RequiredTarget() const {
    return skillBuffType == SkillBuffType::BuffToTarget || skillBuffType == SkillBuffType::BuffToAlly ||
           skillBuffType == SkillBuffType::BuffToEnemy || skillBuffType == SkillBuffType::BuffToPartyMember;
}

bool Skill::LandsOnUserInsteadOf(BaseCharacterEntity& user, BaseCharacterEntity* chosen) const {
    // Passing nullptr asks whether the skill may be used with no target at all. BuffToEnemy
    // answers no to that, so such a skill is never turned back on its user, even with
    // buffToUserIfNoTarget set.
    return RequiredTarget() && AcceptsTarget(user, nullptr) &&
           (!chosen || chosen->IsDead() || !AcceptsTarget(user, chosen));
}

const Buff* Skill::TryGetBuff() const {
    // A passive skill hands out its buff even when skillBuffType is None; other skills need a buff
    // type.
    return IsPassive() || skillBuffType != SkillBuffType::None ? &buff : nullptr;
}

const SkillSummon* Skill::TryGetSummon() const {
    return summon.monsterCharacterEntity || summon.addressableMonsterCharacterEntity.IsValid() ? &summon : nullptr;
}

const SkillMount* Skill::TryGetMount() const {
    return mount.mountEntity || mount.addressableMountEntity.IsValid() ? &mount : nullptr;
}

// The weapon setting is looked at first and wins even if the skill has a damageInfo of its own.
// Callers must accept null, which is what a skill gets when it is neither based on the weapon nor
// an attack.
DamageInfo* Skill::TryGetDamageInfo(BaseCharacterEntity& skillUser, bool isLeftHand) {
    if (skillAttackType == SkillAttackType::BasedOnWeapon) {
        return &GetWeaponDamageInfo(skillUser, isLeftHand);
    }
    return IsAttack() ? &damageInfo : nullptr;
}

std::optional<DamagePair> Skill::TryGetBaseAttackDamageAmount(ICharacterData& skillUser, int, bool isLeftHand) const {
    if (!IsAttack()) {
        return std::nullopt;
    }
    const CharacterDataCache& cache = GetCaches(skillUser);
    // The cached left-hand damage is returned as it stands. If the left hand has none, the code
    // falls through and uses the right hand's damage, adjusted by the effectiveness attributes.
    if (isLeftHand && cache.LeftHandWeaponDamage) {
        return cache.LeftHandWeaponDamage;
    }
    return GameDataHelpers::GetDamageWithEffectiveness(CacheEffectivenessAttributes(), cache.Attributes,
                                                       WeaponDamage(skillUser, false));
}

std::optional<float> Skill::TryGetAttackWeaponDamageMultiplicator(ICharacterData&, int skillLevel) const {
    // A multiplicator of zero or less counts as not set, so the caller gets nullopt and not a
    // factor that would wipe out the damage.
    const float multiplicator = weaponDamageMultiplicator.GetAmount(skillLevel);
    return IsAttack() && multiplicator > 0.0f ? std::optional(multiplicator) : std::nullopt;
}

float Skill::GetCastDistance(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand) {
    const DamageInfo* delivery = TryGetDamageInfo(skillUser, isLeftHand);
    // An attack may be cast from twice its delivery distance: a distance of 3 gives 6. Without a
    // delivery, the buff distance of the level applies.
    return delivery ? delivery->GetDistance() * 2.0f : buffDistance.GetAmount(skillLevel);
}

float Skill::GetCastFov(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand) {
    const DamageInfo* delivery = TryGetDamageInfo(skillUser, isLeftHand);
    return delivery ? delivery->GetFov() : BaseSkill::GetCastFov(skillUser, skillLevel, isLeftHand);
}

Engine::Node* Skill::GetApplyTransform(BaseCharacterEntity& skillUser, bool isLeftHand) {
    const DamageInfo* delivery = TryGetDamageInfo(skillUser, isLeftHand);
    return delivery ? delivery->GetDamageTransform(skillUser, isLeftHand)
                    : BaseSkill::GetApplyTransform(skillUser, isLeftHand);
}

bool Skill::CanUse(BaseCharacterEntity& character, int level, int amount, bool isLeftHand, std::uint32_t targetObjectId,
                   UITextKeys& gameMessage, bool isItem) {
    BaseCharacterEntity* target = FindCharacter(targetObjectId);
    // A dead target is passed on as no target, so the use is then allowed only if the skill may
    // fall back on its user. A living target of the wrong kind is refused here even when that
    // fallback is set.
    if (RequiredTarget() && !AcceptsTarget(character, target && !target->IsDead() ? target : nullptr)) {
        return Refuse(gameMessage, UITextKeys::UI_ERROR_NO_SKILL_TARGET);
    }
    if (BaseSkill::CanUse(character, level, amount, isLeftHand, targetObjectId, gameMessage, isItem)) {
        return true;
    }
    // BaseSkill looks for the target after all its other checks, so this message proves that
    // level, costs, equipment and cooldown have already passed. Only then may the fallback turn
    // the refusal into a success. If the target check were moved earlier in the base, this would
    // let through uses that cannot be paid for.
    if (gameMessage != UITextKeys::UI_ERROR_NO_SKILL_TARGET || !buffToUserIfNoTarget) {
        return false;
    }
    gameMessage = UITextKeys::NONE;
    return true;
}

// The caller sorts out the dead beforehand, since life is not tested here. Null means that there
// is no usable target.
bool Skill::AcceptsTarget(BaseCharacterEntity& user, BaseCharacterEntity* liveTarget) const {
    if (!liveTarget) {
        return buffToUserIfNoTarget && skillBuffType != SkillBuffType::BuffToEnemy;
    }
    switch (skillBuffType) {
    case SkillBuffType::BuffToAlly:
        return liveTarget->IsAlly(user.GetInfo());
    case SkillBuffType::BuffToEnemy:
        return !liveTarget->IsAlly(user.GetInfo());
    case SkillBuffType::BuffToPartyMember:
        return AreInOneParty(user, *liveTarget);
    default:
        return true;
    }
}

void Skill::ApplySkillImplement(const SkillActivation& activation) {
    if (!IsActive()) {
        return;
    }
    // Buffs are given on the server alone, while the launch below also runs elsewhere, with the
    // same seed and indices from the activation.
    if (GameAccess::IsServer()) {
        ApplySkillBuff(activation);
    }
    if (DamageInfo* delivery = TryGetDamageInfo(activation.skillUser, activation.isLeftHand)) {
        delivery->LaunchDamageEntity({
            .attacker = activation.skillUser,
            .isLeftHand = activation.isLeftHand,
            .weapon = activation.weapon,
            .simulateSeed = activation.simulateSeed,
            .triggerIndex = activation.triggerIndex,
            .spreadIndex = activation.spreadIndex,
            .damageAmounts = activation.damageAmounts,
            .skill = this,
            .skillLevel = activation.skillLevel,
            .aimPosition = activation.aimPosition,
        });
    }
}

void Skill::ApplySkillBuff(const SkillActivation& activation) const {
    BaseCharacterEntity& user = activation.skillUser;
    if (RequiredTarget()) {
        BaseCharacterEntity* receiver = ChooseBuffTarget(user, FindCharacter(activation.targetObjectId));
        // ChooseBuffTarget may return null or a dead character, so both are ruled out here, along
        // with anyone of another faction.
        if (receiver && !receiver->IsDead() && receiver->FactionId() == user.FactionId()) {
            GiveBuff(*receiver, activation);
        }
    } else if (skillBuffType == SkillBuffType::Toggle) {
        // A toggle is switched off by using it again: the buff is looked up under the same type
        // and id that GiveBuff files it under, and a negative index means that it is not running.
        if (const int index = IndexOfBuff(user, BuffType::SkillBuff, DataId()); index >= 0) {
            user.Buffs().RemoveAt(index);
        } else {
            GiveBuff(user, activation);
        }
    } else if (skillBuffType != SkillBuffType::None) {
        // What is left are the buffs for the user alone and those for everyone nearby; the user
        // receives the buff in both cases.
        if (skillBuffType != SkillBuffType::BuffToUser) {
            BuffNearbyPlayers(activation);
        }
        GiveBuff(user, activation);
    }
}

void Skill::BuffNearbyPlayers(const SkillActivation& activation) const {
    BaseCharacterEntity& user = activation.skillUser;
    const GameInstance& game = GameAccess::Settings();
    const int layerMask = game.playerLayer.Mask() | game.playingLayer.Mask() | game.monsterLayer.Mask();
    const float distance = buffDistance.GetAmount(activation.skillLevel);
    const EntityFilter filter{.findForAlly = true,
                              .findForNeutral = skillBuffType == SkillBuffType::BuffToNearbyCharacters};
    // The search filter knows nothing of parties, so party membership is tested on each player
    // found. Faction is compared for all of them, even when neutral players were searched for.
    const bool isForParty = skillBuffType == SkillBuffType::BuffToNearbyPartyMembers;
    for (BasePlayerCharacterEntity* player :
         user.FindEntities<BasePlayerCharacterEntity>(user.Position(), distance, layerMask, filter)) {
        if (player->FactionId() == user.FactionId() && (!isForParty || AreInOneParty(user, *player))) {
            GiveBuff(*player, activation);
        }
    }
}

BaseCharacterEntity* Skill::ChooseBuffTarget(BaseCharacterEntity& user, BaseCharacterEntity* target) const {
    const bool isSuitable = target && AcceptsTarget(user, target);
    if (skillBuffType == SkillBuffType::BuffToEnemy) {
        return isSuitable ? target : nullptr;
    }
    // With the fallback off, the target comes back unchanged, null included. With it on, a missing
    // or unsuitable target is replaced by the user.
    return isSuitable || !buffToUserIfNoTarget ? target : &user;
}

} // namespace Fenwyr
