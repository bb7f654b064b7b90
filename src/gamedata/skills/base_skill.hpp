#pragma once

#include "core/amount_map.hpp"
#include "core/assets/asset_references.hpp"
#include "core/text/ui_text_keys.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/enum.hpp"
#include "gamedata/base_game_data.hpp"
#include "gamedata/combat/aim_controls.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/combat/restrictions.hpp"
#include "gamedata/presentation/animation_sets.hpp"
#include "gamedata/skills/skill_requirement.hpp"
#include "gamedata/stats/amounts.hpp"
#include "gamedata/stats/incremental.hpp"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Fenwyr {
namespace Engine {
class Fields;
class Node;
} // namespace Engine

class ArmorType;
class BaseCharacterEntity;
class BasePlayerCharacterEntity;
class DamageInfo;
class DamageableEntity;
class GameEffect;
class ICharacterData;
class IPlayerCharacterData;
class VehicleType;
class WeaponType;
struct Buff;
struct CharacterItem;
struct EntityInfo;
struct ItemCraft;
struct SkillMount;
struct SkillSummon;

FENWYR_ENUM(SkillType, std::uint8_t, Active, Passive, CraftItem);
FENWYR_ENUM(HarvestType, std::uint8_t, None, BasedOnWeapon, BasedOnSkill);
FENWYR_ENUM(RequireAmmoType, std::uint8_t, None, BasedOnWeapon, BasedOnSkill);

/// One trigger of a skill's use; it lasts only for the call that it is passed to.
struct SkillActivation {
    BaseCharacterEntity& skillUser;
    int skillLevel;
    bool isLeftHand;
    const CharacterItem& weapon;
    int simulateSeed;
    std::uint8_t triggerIndex;
    std::uint8_t spreadIndex;
    /// One map for each trigger.
    const std::vector<DamageMap>& damageAmounts;
    std::uint32_t targetObjectId;
    AimPosition aimPosition;
};

/// What every skill has: its costs, its conditions of use and its levels.
class BaseSkill : public BaseGameData, public SkillProgression, public ICustomAimController {
public:
    /// Animations that the skill brings along for any graph-driven character model.
    struct PlayableCharacterModelSettingsData {
        bool applySkillAnimations = false;
        Playables::SkillAnimations skillAnimations;

        void Describe(Engine::Fields& fields);
    };

    /// For each level of a passive skill.
    float battlePointScore = 0.0f;
    bool cannotReset = false;
    /// The chance that reading a book raises the skill.
    float baseChance = 0.4f;
    /// Takes this skill's place when a book brings it to `maxLevel`.
    BaseSkill* nextSkill = nullptr;
    /// A learnt skill with one of these three flags is used up by the book reading or delivery that it helps.
    bool doubleReadingChance = false;
    bool exorcismScroll = false;
    bool ResearcherElixir = false;
    bool onlyLevelUpByBook = false;
    /// "M", "G" or "P": how book readings chain the skill to the next.
    std::string skillPrefix;
    /// When above 0, pushes the user forward.
    float moveForwardSpeed = 0.0f;
    CurrencyAmount levelUpReward;
    float moveSpeedRateWhileUsingSkill = 0.0f;
    MovementRestriction movementRestrictionWhileUsingSkill;
    ActionRestriction useSkillRestriction;
    IncrementalInt consumeHp;
    IncrementalInt consumeMp;
    /// As shares of the user's maximum.
    IncrementalFloat consumeHpRate;
    IncrementalFloat consumeMpRate;
    IncrementalFloat coolDownDuration;
    /// Moves the user to a nearby ordinary monster.
    bool isWarpToRandomPosition = false;
    std::vector<GameEffect*> skillCastEffects;
    std::vector<AssetReferenceGameEffect> addressableSkillCastEffects;
    IncrementalFloat castDuration;
    bool canBeInterruptedWhileCasting = false;
    std::vector<GameEffect*> skillActivateEffects;
    std::vector<AssetReferenceGameEffect> addressableSkillActivateEffects;
    SkillRequirement requirement;
    bool requireShield = false;
    /// An empty list allows any.
    std::vector<WeaponType*> availableWeapons;
    std::vector<ArmorType*> availableArmors;
    std::vector<VehicleType*> availableVehicles;
    /// Alternatives: the first that the user can pay is taken.
    std::vector<ItemAmount> requireItems;
    RequireAmmoType requireAmmoType = RequireAmmoType::None;
    /// For each trigger, when based on the weapon.
    int requireAmmoAmount = 0;
    /// Alternatives, when based on the skill.
    std::vector<AmmoTypeAmount> requireAmmos;
    PlayableCharacterModelSettingsData playableCharacterModelSettings;

    void Describe(Engine::Fields& fields) override;
    void PrepareRelatesData() override;
    /// Rebuilds `requirementEachLevels` from `requirement`.
    void MakeRequirementEachLevels();

    virtual SkillType GetSkillType() const = 0;
    bool IsActive() const { return GetSkillType() == SkillType::Active; }
    bool IsPassive() const { return GetSkillType() == SkillType::Passive; }
    virtual std::string TypeTitle() const;
    /// The titles of the allowed types, joined by "/".
    std::string AvailableWeaponsText() const;
    std::string AvailableArmorsText() const;
    std::string AvailableVehiclesText() const;

    float GetCastDuration(int level) const { return castDuration.GetAmount(level); }
    int GetConsumeHp(int level) const { return consumeHp.GetAmount(level); }
    int GetConsumeMp(int level) const { return consumeMp.GetAmount(level); }
    float GetConsumeHpRate(int level) const { return consumeHpRate.GetAmount(level); }
    float GetConsumeMpRate(int level) const { return consumeMpRate.GetAmount(level); }
    int GetTotalConsumeHp(int level, ICharacterData& character) const;
    int GetTotalConsumeMp(int level, ICharacterData& character) const;
    float GetCoolDownDuration(int level) const { return std::max(0.0f, coolDownDuration.GetAmount(level)); }

    virtual bool IsAttack() const { return false; }
    virtual bool RequiredTarget() const { return false; }
    /// Whether a use with this character chosen lands on the user instead, as a buff for a friend or oneself does when
    /// the one chosen is no friend, has fallen or is no character at all (null: an NPC, say): such a use is sent with
    /// no target, so that it is not refused for the one chosen, nor spent on one who cannot take it.
    virtual bool LandsOnUserInsteadOf(BaseCharacterEntity& user, BaseCharacterEntity* chosen) const { return false; }
    virtual HarvestType GetHarvestType() const { return HarvestType::None; }
    virtual IncrementalMinMaxFloat HarvestDamageAmount() const { return {}; }
    virtual std::span<GameEffect* const> DamageHitEffects() const { return {}; }
    virtual std::span<const AssetReferenceGameEffect> AddressableDamageHitEffects() const { return {}; }
    virtual const Buff* TryGetBuff() const { return nullptr; }
    virtual const Buff* TryGetDebuff() const { return nullptr; }
    virtual const SkillSummon* TryGetSummon() const { return nullptr; }
    virtual const SkillMount* TryGetMount() const { return nullptr; }
    virtual const ItemCraft* TryGetItemCraft() const { return nullptr; }
    virtual const std::vector<StatusEffectApplying>* TryGetAttackStatusEffectApplyings() const { return nullptr; }
    virtual DamageInfo* TryGetDamageInfo(BaseCharacterEntity& skillUser, bool isLeftHand);

    /// The parts of an attack's damage, which `GetAttackDamages` sums.
    virtual std::optional<DamagePair> TryGetBaseAttackDamageAmount(ICharacterData& skillUser, int skillLevel,
                                                                   bool isLeftHand) const;
    virtual std::optional<ElementMap> TryGetAttackWeaponDamageInflictions(ICharacterData& skillUser,
                                                                          int skillLevel) const;
    virtual std::optional<float> TryGetAttackWeaponDamageMultiplicator(ICharacterData& skillUser, int skillLevel) const;
    virtual std::optional<DamageMap> TryGetAttackAdditionalDamageAmounts(ICharacterData& skillUser,
                                                                         int skillLevel) const;
    virtual bool IsIncreaseAttackDamageAmountsWithBuffs(ICharacterData& skillUser, int skillLevel) const;
    DamageMap GetAttackDamages(ICharacterData& skillUser, int skillLevel, bool isLeftHand) const;
    /// One map for each trigger that there is ammunition for.
    virtual std::vector<DamageMap> PrepareDamageAmounts(BaseCharacterEntity& skillUser, bool isLeftHand,
                                                        const DamageMap& baseDamageAmounts, int triggerCount) const;

    virtual float GetCastDistance(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand) = 0;
    virtual float GetCastFov(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand);
    virtual Engine::Node* GetApplyTransform(BaseCharacterEntity& skillUser, bool isLeftHand);
    virtual Vector3 GetDefaultAttackAimPosition(BaseCharacterEntity& skillUser, int skillLevel, bool isLeftHand,
                                                DamageableEntity& target) const;

    /// Whether the character has the skill, learnt or from equipment.
    bool IsAvailable(ICharacterData& character) const;
    /// `level` is the level held now. Nothing is charged.
    virtual bool CanLevelUp(IPlayerCharacterData* character, int level, UITextKeys& gameMessage,
                            bool checkSkillPoint = true, bool checkGold = true) const;
    /// With `isItem`, an item grants the use: the skill need not be learnt, and its cooldown does not count.
    virtual bool CanUse(BaseCharacterEntity& character, int level, int amount, bool isLeftHand,
                        std::uint32_t targetObjectId, UITextKeys& gameMessage, bool isItem = false);
    /// The cost that the character would pay, empty when there is none to pay; nothing when it cannot pay.
    std::optional<ItemAmount> HasEnoughItems(BaseCharacterEntity& character) const;
    std::optional<AmmoTypeAmount> HasEnoughAmmos(BaseCharacterEntity& character, bool isLeftHand) const;
    /// Takes a player's items and ammunition, both or neither, and gives the ammunition's extra damage.
    virtual bool DecreaseResources(BaseCharacterEntity& skillUser, const CharacterItem& weapon, bool isLeftHand,
                                   DamageMap& increaseDamageAmounts) const;

    /// Carries out one trigger. `amount` is how often a recipe is crafted.
    void ApplySkill(BaseCharacterEntity& skillUser, int skillLevel, int amount, bool isLeftHand,
                    const CharacterItem& weapon, int simulateSeed, std::uint8_t triggerIndex,
                    const std::vector<DamageMap>& damageAmounts, std::uint32_t targetObjectId,
                    const AimPosition& aimPosition);
    /// Offered each trigger of a plain attack; true stops that trigger's own damage.
    virtual bool OnAttack(BaseCharacterEntity& attacker, int skillLevel, bool isLeftHand, const CharacterItem& weapon,
                          int simulateSeed, std::uint8_t triggerIndex, const std::vector<DamageMap>& damageAmounts,
                          const AimPosition& aimPosition);
    /// Puts the debuff and status effects on a character that has survived a hit.
    virtual void OnSkillAttackHit(int skillLevel, const EntityInfo& instigator, const CharacterItem& weapon,
                                  BaseCharacterEntity& target);

protected:
    virtual void ApplySkillItemCraft(BaseCharacterEntity& skillUser, int amount);
    virtual void ApplySkillSummon(BaseCharacterEntity& skillUser, int skillLevel);
    virtual void ApplySkillMount(BaseCharacterEntity& skillUser, int skillLevel);
    virtual void ApplySkillImplement(const SkillActivation& activation) = 0;

    void GiveBuff(BaseCharacterEntity& receiver, const SkillActivation& activation) const;
    /// The left hand's cached damage if asked for and there, else the right hand's, else zero.
    static DamagePair WeaponDamage(ICharacterData& skillUser, bool isLeftHand);

private:
    UITextKeys PlayerUseRefusal(BasePlayerCharacterEntity& player, int amount, bool isLeftHand, bool isItem) const;
    UITextKeys UseRefusal(BaseCharacterEntity& character, int level, bool isLeftHand, std::uint32_t targetObjectId,
                          bool isItem);
};

} // namespace Fenwyr
