/*
 * Carries out skills aimed at a point on the ground: they place a damaging area, place a buffing
 * area, or move the user there. Both area skills follow one path: the aimed point is settled,
 * TemplateId picks a template, TakeArea obtains an unspawned instance, Setup fills it in and
 * SpawnArea puts it on the network. PrepareRelatesData registers those templates ahead of use.
 * Areas are placed only on the server, whereas the buffing and warping skills can move the user
 * wherever they are applied.
 */
#include "gamedata/skills/area_skills.hpp"

#include "core/amount_map.hpp"
#include "core/assets/asset_references.hpp"
#include "engine/base/log.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/replication/objects/network_identity.hpp"
#include "engine/replication/objects/network_templates.hpp"
#include "engine/scene/component.hpp"
#include "entities/base/base_game_entity.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/buffs/buff_entities.hpp"
#include "entities/combat/carriers/area_damage_entity.hpp"
#include "entities/combat/hits/hit_register_data.hpp"
#include "entities/damage/damage_hit.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "game/caches/character_data_cache.hpp"
#include "game/game_instance.hpp"
#include "game/rules/base_gameplay_rule.hpp"
#include "gamedata/combat/aim_controls.hpp"
#include "gamedata/combat/aim_position.hpp"
#include "gamedata/game_access.hpp"
#include "gamedata/game_data_helpers.hpp"
#include "gamedata/skills/base_skill.hpp"
#include "net/base_game_network_manager.hpp"
#include "records/character/i_character_data.hpp"

#include <utility>
#include <vector>

namespace Fenwyr {
namespace {

/// Allows for the user having moved while the aim was on its way to the server.
constexpr float kAimTolerance = 1.0f;

// The two references are independent: a skill may have either, both or neither, and each one that
// is set gets registered. A direct prefab is initialised before its identity is handed over.
template <class Area>
void RegisterArea(Area* prefab, const AssetReference& keyedPrefab) {
    if (prefab) {
        prefab->InitPrefab();
        GameInstance::AddOtherNetworkObjects({GameAccess::IdentityOf(prefab)});
    }
    if (keyedPrefab.IsValid()) {
        GameInstance::AddAssetReferenceOtherNetworkObjects({keyedPrefab});
    }
}

/// The keyed template's id when that is set; 0 without any template.
int TemplateId(const Engine::Component* prefab, const AssetReference& keyedPrefab) {
    // The order of preference matters when both references are set, because only one id is
    // returned. Callers treat 0 as having nothing to spawn.
    if (keyedPrefab.IsValid()) {
        return keyedPrefab.HashedAssetId();
    }
    const Engine::NetworkIdentity* identity = GameAccess::IdentityOf(prefab);
    return identity ? identity->HashAssetId() : 0;
}

/// An unspawned area at the point, or null.
template <class Area>
Area* TakeArea(int templateId, const Vector3& point, BaseCharacterEntity& user) {
    // The rotation comes from the gameplay rule, not from the aim direction. The caller has to
    // finish Setup and then call SpawnArea, since taking an instance does not spawn it.
    Engine::NetworkTemplates& templates = BaseGameNetworkManager::Singleton()->Templates();
    Engine::NetworkIdentity* instance = templates.Take(templateId, point, GameAccess::Rule().GetSummonRotation(user));
    Area* area = instance ? instance->FindComponent<Area>() : nullptr;
    // A template that lacks the expected component still yields an instance. It has to go back to
    // the templates, or it would stay taken with nobody holding it.
    if (instance && !area) {
        templates.GiveBack(*instance);
    }
    return area;
}

// The identity is dereferenced without a test, so pass only an area that belongs to a networked
// object, as those from TakeArea do.
void SpawnArea(const Engine::Component& area) {
    BaseGameNetworkManager::Singleton()->Objects().Spawn(*GameAccess::IdentityOf(&area));
}

// Only the position changes; the user keeps the rotation that its node has now.
void MoveUser(BaseCharacterEntity& user, const Vector3& position) {
    user.Teleport(position, user.GetNode().Rotation(), false);
}

} // namespace

void BaseAreaSkill::Describe(Engine::Fields& fields) {
    BaseSkill::Describe(fields);
    fields.Add("castDistance", castDistance);
    fields.Add("areaDuration", areaDuration);
    fields.Add("applyDuration", applyDuration);
    fields.Add("overrideTargetDetectionLayerMask", overrideTargetDetectionLayerMask);
    fields.Add("targetDetectionLayerMask", targetDetectionLayerMask);
    fields.Add("overrideGroundDetectionLayerMask", overrideGroundDetectionLayerMask);
    fields.Add("groundDetectionLayerMask", groundDetectionLayerMask);
    fields.Add("targetObjectPrefab", targetObjectPrefab);
    fields.Add("addressableTargetObjectPrefab", addressableTargetObjectPrefab);
}

// The flag decides, not the mask's value, so an override of 0 is honoured and does not fall back
// to the game settings.
int BaseAreaSkill::TargetDetectionLayerMask() const {
    return overrideTargetDetectionLayerMask ? targetDetectionLayerMask : GameAccess::Settings().GetTargetLayerMask();
}

int BaseAreaSkill::GroundDetectionLayerMask() const {
    return overrideGroundDetectionLayerMask ? groundDetectionLayerMask
                                            : GameAccess::Settings().GetAreaSkillGroundDetectionLayerMask();
}

// Reach depends on the level alone, not on the weapon or the hand. The tolerance is left out here;
// it is added only when WithinReach limits a point.
float BaseAreaSkill::GetCastDistance(BaseCharacterEntity&, int skillLevel, bool) {
    return castDistance.GetAmount(skillLevel);
}

// An area lies on the ground, so the default aim is where the target moves, not the aim transform
// that BaseSkill uses.
Vector3 BaseAreaSkill::GetDefaultAttackAimPosition(BaseCharacterEntity&, int, bool, DamageableEntity& target) const {
    return target.MovementTransform().Position();
}

// Aim controls may be absent, in which case the result is a default AimPosition and
// FinishAimControls does nothing.
AimPosition BaseAreaSkill::UpdateAimControls(const Vector2& aimAxes, int level) {
    return IPlayerAimControls::Instance ? IPlayerAimControls::Instance->UpdateAreaSkillAim(aimAxes, *this, level)
                                        : AimPosition{};
}

void BaseAreaSkill::FinishAimControls(bool isCancel) {
    if (IPlayerAimControls::Instance) {
        IPlayerAimControls::Instance->FinishAreaSkillAim(isCancel);
    }
}

Vector3 BaseAreaSkill::AimedPoint(const SkillActivation& activation) const {
    return WithinReach(activation, activation.aimPosition.position);
}

// Clients and users that are not players get the point back untouched. Elsewhere the offset from
// the user is shortened in the ground plane only, and the point's remaining coordinate is kept.
// With a cast distance of 5 the reach is 6: in 3D, a user at (2, 0, 3) aiming at (12, 4, 3) has
// the offset (10, 0) cut to (6, 0), which gives (8, 4, 3).
Vector3 BaseAreaSkill::WithinReach(const SkillActivation& activation, const Vector3& point) const {
    if (!GameAccess::IsServer() || !GameAccess::AsPlayer(activation.skillUser)) {
        return point;
    }
    // The distance is measured from where the user stands at the time of the call, so a point must
    // be limited before the user is moved.
    const Vector3 origin = activation.skillUser.GetNode().Position();
    const float reach = castDistance.GetAmount(activation.skillLevel) + kAimTolerance;
    if (GameAccess::Is2D()) {
        return Math::FromXY(Math::XY(origin) + Math::ClampLength(Math::XY(point - origin), reach), point.z);
    }
    return Math::FromXZ(Math::XZ(origin) + Math::ClampLength(Math::XZ(point - origin), reach), point.y);
}

// BaseAreaSkill knows nothing of the attack fields, so DescribeAttack has to be called separately.
void SimpleAreaAttackSkill::Describe(Engine::Fields& fields) {
    BaseAreaSkill::Describe(fields);
    fields.Add("areaDamageEntity", areaDamageEntity);
    fields.Add("addressableAreaDamageEntity", addressableAreaDamageEntity);
    fields.Add("skillAttackType", skillAttackType);
    fields.Add("damageAmount", damageAmount);
    DescribeAttack(fields);
    fields.Add("isBuff", isBuff);
    fields.Add("buff", buff);
    fields.Add("isWarpToAimPosition", isWarpToAimPosition);
}

// The buff needs no step here: BaseSkill prepares whatever TryGetBuff returns, which is this
// skill's buff only while isBuff is set.
void SimpleAreaAttackSkill::PrepareRelatesData() {
    BaseAreaSkill::PrepareRelatesData();
    RegisterArea(areaDamageEntity, addressableAreaDamageEntity);
}

// BasedOnWeapon ignores damageAmount and takes the weapon's cached damage. Otherwise damageAmount
// is resolved for the level and adjusted by the user's cached attributes.
std::optional<DamagePair> SimpleAreaAttackSkill::TryGetBaseAttackDamageAmount(ICharacterData& skillUser, int skillLevel,
                                                                              bool isLeftHand) const {
    if (skillAttackType == SkillAttackType::BasedOnWeapon) {
        return WeaponDamage(skillUser, isLeftHand);
    }
    return GameDataHelpers::GetDamageWithEffectiveness(CacheEffectivenessAttributes(), GetCaches(skillUser).Attributes,
                                                       GameDataHelpers::ToKeyValuePair(damageAmount, skillLevel));
}

std::optional<float> SimpleAreaAttackSkill::TryGetAttackWeaponDamageMultiplicator(ICharacterData&,
                                                                                  int skillLevel) const {
    // This share comes on top of the base for both attack types. With BasedOnWeapon the base
    // already holds the whole weapon damage, so weapon damage of 100 and a multiplicator of 0.5
    // give 150, not 50.
    return weaponDamageMultiplicator.GetAmount(skillLevel);
}

// The server does all the work here. Without a template or an instance the method ends early, so
// the user gets neither the buff nor the warp.
void SimpleAreaAttackSkill::ApplySkillImplement(const SkillActivation& activation) {
    if (!GameAccess::IsServer()) {
        return;
    }
    if (!GameAccess::IdentityOf(areaDamageEntity)) {
        Engine::Log::Error("SimpleAreaAttackSkill", "areaDamageEntity or its Identity is null in ApplySkillImplement");
    }
    const int templateId = TemplateId(areaDamageEntity, addressableAreaDamageEntity);
    if (templateId == 0) {
        Engine::Log::Error("SimpleAreaDamageSkill", "Unable to spawn area damage entity, skill ID: {}", Id());
        return;
    }
    BaseCharacterEntity& user = activation.skillUser;
    // The limited point serves both as the place of the area and as the origin of the launch data.
    const Vector3 point = AimedPoint(activation);
    auto* area = TakeArea<AreaDamageEntity>(templateId, point, user);
    if (!area) {
        return;
    }

    // Seed, trigger and spread are copied from the activation, which lasts only for this call,
    // while the area lives on. The direction is the raw aim; only the position is limited.
    HitRegisterData launch;
    launch.SimulateSeed = activation.simulateSeed;
    launch.TriggerIndex = activation.triggerIndex;
    launch.SpreadIndex = activation.spreadIndex;
    launch.LaunchTimestamp = GameAccess::ServerTimestamp().value_or(0);
    launch.Origin = point;
    launch.Direction = activation.aimPosition.direction;
    const int level = activation.skillLevel;
    // The trigger index selects the damage map, and at() throws when there is none. With maps for
    // two triggers, indexes 0 and 1 work and 2 throws, so callers must not apply a trigger that
    // has no map.
    DamageHit hit{
        .instigator = user.GetInfo(),
        .damageAmounts = activation.damageAmounts.at(activation.triggerIndex),
        .weapon = activation.weapon,
        .skill = this,
        .skillLevel = level,
        .randomSeed = activation.simulateSeed,
    };
    // Setup comes before the spawn so that the area enters the network with its hit and durations
    // in place. The hit is moved from and must not be used afterwards.
    area->Setup(std::move(hit), launch, areaDuration.GetAmount(level), applyDuration.GetAmount(level));
    SpawnArea(*area);
    if (isBuff) {
        GiveBuff(user, activation);
    }
    area->SetTargetCharacter(&user);
    // The warp leads to the selected target, not to the aimed point, and is skipped without a
    // target. It comes last, so the area and the reach are both worked out from the user's old
    // position.
    if (const BaseGameEntity* target = user.GetTargetEntity(); target && isWarpToAimPosition) {
        MoveUser(user, WithinReach(activation, target->GetNode().Position()));
    }
}

void SimpleAreaBuffSkill::Describe(Engine::Fields& fields) {
    BaseAreaSkill::Describe(fields);
    fields.Add("areaBuffEntity", areaBuffEntity);
    fields.Add("addressableAreaBuffEntity", addressableAreaBuffEntity);
    fields.Add("buff", buff);
    fields.Add("applyBuffToEveryone", applyBuffToEveryone);
    fields.Add("isWarpToAimPosition", isWarpToAimPosition);
}

void SimpleAreaBuffSkill::PrepareRelatesData() {
    BaseAreaSkill::PrepareRelatesData();
    // A missing direct prefab only earns a warning, because the keyed reference can still supply
    // the template.
    if (!areaBuffEntity) {
        Engine::Log::Warning("SimpleAreaBuffSkill", "The skill {} has no areaBuffEntity to register", Id());
    }
    RegisterArea(areaBuffEntity, addressableAreaBuffEntity);
}

// The point is worked out once, before the user moves, so the area and the warp share it. The warp
// is not tied to the server or to success in placing the area: it happens even when no template is
// found.
void SimpleAreaBuffSkill::ApplySkillImplement(const SkillActivation& activation) {
    const Vector3 point = AimedPoint(activation);
    if (GameAccess::IsServer()) {
        PlaceArea(activation, point);
    }
    if (isWarpToAimPosition) {
        MoveUser(activation.skillUser, point);
    }
}

// Failure is confined to this method: a missing template is logged, and an instance that cannot be
// had is passed over silently.
void SimpleAreaBuffSkill::PlaceArea(const SkillActivation& activation, const Vector3& point) {
    const int templateId = TemplateId(areaBuffEntity, addressableAreaBuffEntity);
    if (templateId == 0) {
        Engine::Log::Error("SimpleAreaBuffSkill", "Unable to spawn area buff entity, skill ID: {}", Id());
    } else if (auto* area = TakeArea<AreaBuffEntity>(templateId, point, activation.skillUser)) {
        const int level = activation.skillLevel;
        area->Setup(activation.skillUser.GetInfo(), this, level, applyBuffToEveryone, areaDuration.GetAmount(level),
                    applyDuration.GetAmount(level));
        SpawnArea(*area);
    }
}

// There is no server test, so a client moves the user to the raw aimed point, while the server
// moves a player to the limited one.
void SimpleWarpToTargetSkill::ApplySkillImplement(const SkillActivation& activation) {
    MoveUser(activation.skillUser, AimedPoint(activation));
}

} // namespace Fenwyr
