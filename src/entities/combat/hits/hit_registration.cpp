#include "entities/combat/hits/hit_registration.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "gamedata/combat/damage_info.hpp"

namespace Fenwyr {
namespace {

/// Whether the action has such a launch, and it has not hit that target yet.
bool IsOpenFor(const HitValidateData& action, const HitRegisterData& hitData) {
    return hitData.TriggerIndex < action.DamageAmounts.size() && hitData.SpreadIndex <= action.FireSpread &&
           (!action.Skill || action.PaidTriggers[hitData.TriggerIndex]) &&
           !action.HitObjects.contains(hitData.GetHitObjectId());
}

DamageableHitBox* FindHitBox(const BaseGameEntity& attacker, const HitRegisterData& hitData) {
    const auto* target = attacker.FindSpawned<DamageableEntity>(hitData.HitObjectId);
    return target && hitData.HitBoxIndex < target->HitBoxes().size() ? target->HitBoxes()[hitData.HitBoxIndex].Get()
                                                                     : nullptr;
}

} // namespace

int HitValidateData::CountHits(const HitRegisterData& hitData) const {
    const auto found = HitsCount.find(hitData.GetHitId());
    return found == HitsCount.end() ? 0 : found->second;
}

void DefaultHitRegistrationManager::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("hitValidationBuffer", hitValidationBuffer);
}

std::shared_ptr<HitValidateData> DefaultHitRegistrationManager::GetHitValidateData(const BaseGameEntity& attacker,
                                                                                   int simulateSeed) const {
    const auto actions = _validatingHits.find(&attacker);
    if (actions == _validatingHits.end()) {
        return nullptr;
    }
    const auto found = std::ranges::find(actions->second, simulateSeed, &SeededAction::simulateSeed);
    return found == actions->second.end() ? nullptr : found->action;
}

std::shared_ptr<HitValidateData> DefaultHitRegistrationManager::PrepareHitRegValidation(BaseGameEntity& attacker,
                                                                                        int simulateSeed,
                                                                                        HitValidateData action) {
    std::vector<SeededAction>& actions = _validatingHits[&attacker];
    std::erase_if(actions, [simulateSeed](const SeededAction& kept) { return kept.simulateSeed == simulateSeed; });
    if (std::ssize(actions) >= MAX_VALIDATE_QUEUE_SIZE) {
        actions.erase(actions.begin());
    }
    action.Attacker = attacker;
    actions.push_back({simulateSeed, std::make_shared<HitValidateData>(std::move(action))});
    return actions.back().action;
}

bool DefaultHitRegistrationManager::PerformValidation(BaseGameEntity& attacker, const HitRegisterData& hitData) {
    const auto action = GetHitValidateData(attacker, hitData.SimulateSeed);
    DamageableHitBox* hitBox = action && IsOpenFor(*action, hitData) ? FindHitBox(attacker, hitData) : nullptr;
    if (!hitBox || (action->Delivery && !action->Delivery->IsHitValid(*action, hitData, *hitBox)) ||
        !IsHit(attacker, hitData, *hitBox)) {
        return false;
    }
    ++action->HitsCount[hitData.GetHitId()];
    action->HitObjects.insert(hitData.GetHitObjectId());
    hitBox->ReceiveDamage({
        .fromPosition = attacker.Position(),
        .instigator = attacker.GetInfo(),
        .damageAmounts = action->DamageAmounts[hitData.TriggerIndex],
        .weapon = action->Weapon,
        .skill = action->Skill,
        .skillLevel = action->SkillLevel,
        .randomSeed = hitData.SimulateSeed,
    });
    return true;
}

bool DefaultHitRegistrationManager::IsHit(const BaseGameEntity& attacker, const HitRegisterData& hitData,
                                          const DamageableHitBox& hitBox) const {
    const std::int64_t now = attacker.Manager()->ServerTimestamp();
    const int halfRtt = attacker.Player() ? attacker.Player()->Rtt() / 2 : 0;
    const Bounds seen = hitBox.GetTransformHistory(now, now - halfRtt).bounds;
    const float radius = std::max({seen.extents.x, seen.extents.y, seen.extents.z}) + hitValidationBuffer;
    return Math::Distance(seen.center, hitData.HitOrigin) <= radius;
}

void DefaultHitRegistrationManager::ForgetActions(const BaseGameEntity& attacker) {
    _validatingHits.erase(&attacker);
}

} // namespace Fenwyr
