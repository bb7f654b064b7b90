/*
 * Declares the skill whose settings, not its class, decide what it does. Damage questions are
 * answered partly by `AttackingSkill`, which first asks `IsAttack`, and partly by the overrides
 * here. Applying starts at `ApplySkillImplement`, with private helpers for handing out the buff
 * and choosing who gets it.
 */
#pragma once

#include "core/amount_map.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/buffs/buff.hpp"
#include "gamedata/combat/damage_info.hpp"
#include "gamedata/items/workshop/item_craft.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "gamedata/skills/skill_attack.hpp"
#include "gamedata/skills/skill_summon.hpp"
#include "gamedata/stats/incremental.hpp"

#include <cstdint>
#include <optional>

namespace Fenwyr {
namespace Engine {
class Fields;
class Node;
} // namespace Engine

class BaseCharacterEntity;
class ICharacterData;

/// The general skill: it may attack, hand out a buff, summon, mount and craft.
class Skill : public AttackingSkill<BaseSkill> {
public:
    FENWYR_MEMBER_ENUM(SkillAttackType, std::uint8_t, None, Normal, BasedOnWeapon);
    /// Who receives `buff`. Nobody of another faction ever does.
    FENWYR_MEMBER_ENUM(SkillBuffType, std::uint8_t, None, BuffToUser, BuffToNearbyAllies, BuffToNearbyCharacters,
                       BuffToTarget, Toggle, BuffToAlly, BuffToEnemy, BuffToNearbyPartyMembers, BuffToPartyMember);

    // Returned unchanged by `GetSkillType`, so one class serves every skill type, whereas
    // `SimpleResurrectionSkill` is fixed to `Active`.
    SkillType skillType = SkillType::Active;
    // While this is `None`, `IsAttack` is false and the debuff, status effects, weapon inflictions
    // and additional damage in the inherited settings are ignored, even if they are filled in.
    SkillAttackType skillAttackType = SkillAttackType::None;
    /// How a `Normal` attack is delivered.
    DamageInfo damageInfo;
    SkillBuffType skillBuffType = SkillBuffType::None;
    /// The radius of the nearby rules, and the cast distance of a skill that does not attack.
    IncrementalFloat buffDistance;
    bool buffToUserIfNoTarget = true;
    /// A passive skill's buff counts permanently.
    Buff buff;
    SkillSummon summon;
    SkillMount mount;
    ItemCraft itemCraft;

    void Describe(Engine::Fields& fields) override;
    bool Validate() override;
    void PrepareRelatesData() override;
    SkillType GetSkillType() const override { return skillType; }
    bool IsAttack() const override { return skillAttackType != SkillAttackType::None; }
    bool RequiredTarget() const override;
    bool LandsOnUserInsteadOf(BaseCharacterEntity& user, BaseCharacterEntity* chosen) const override;
    const Buff* TryGetBuff() const override;
    const SkillSummon* TryGetSummon() const override;
    const SkillMount* TryGetMount() const override;
    // Never null, also for a skill that crafts nothing, so a caller has to look at the `skillType`
    // or the craft itself to tell. The pointer leads into this object and is valid only as long as
    // the skill is.
    const ItemCraft* TryGetItemCraft() const override { return &itemCraft; }
    DamageInfo* TryGetDamageInfo(BaseCharacterEntity& skillUser, bool isLeftHand) override;
    // `AttackingSkill` does not override this or the weapon multiplicator below; both are left to
    // this class. An absent optional can be told apart from a damage of zero.
    std::optional<DamagePair> TryGetBaseAttackDamageAmount(ICharacterData& skillUser, int skillLevel,
                                                           bool isLeftHand) const override;
    std::optional<float> TryGetAttackWeaponDamageMultiplicator(ICharacterData& skillUser,
                                                               int skillLevel) const override;
    float GetCastDistance(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand) override;
    float GetCastFov(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand) override;
    Engine::Node* GetApplyTransform(BaseCharacterEntity& skillUser, bool isLeftHand) override;
    // A default argument comes from the static type of the call, not from the override that runs.
    // If `isItem` defaulted differently here than in the base, the same call would behave
    // differently through the two types.
    bool CanUse(BaseCharacterEntity& character, int level, int amount, bool isLeftHand, std::uint32_t targetObjectId,
                UITextKeys& gameMessage, bool isItem = false) override;

protected:
    void ApplySkillImplement(const SkillActivation& activation) override;

private:
    // The buff helpers are const: they cannot change the settings, which stay the same for the
    // next use of the skill.
    void ApplySkillBuff(const SkillActivation& activation) const;
    void BuffNearbyPlayers(const SkillActivation& activation) const;
    BaseCharacterEntity* ChooseBuffTarget(BaseCharacterEntity& user, BaseCharacterEntity* target) const;
    bool AcceptsTarget(BaseCharacterEntity& user, BaseCharacterEntity* liveTarget) const;
};

} // namespace Fenwyr
