#include "entities/combat/hits/hit_registration.hpp"

#include "engine/base/log.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/replication/game_network_manager.hpp"
#include "entities/character/base_character_entity.hpp"
#include "entities/combat/delivery/damage_infos.hpp"
#include "entities/combat/hits/lag_compensation.hpp"
#include "entities/damage/damageable_entity.hpp"
#include "entities/damage/damageable_hit_box.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/handlers/user_handlers.hpp"
#include "net/base_game_network_manager.hpp"
#include "world/movement/base_entity_movement.hpp"

#include <cmath>

namespace Fenwyr {
namespace {

constexpr char kTag[] = "DefaultHitRegistrationManager";
/// Reports and aims of one attacker beyond their reach that are logged; a modified client could send any number.
constexpr int kLoggedReachRefusals = 10;

/// How far an action's launches reach from where they start, and how long they may fly before they hit. A missile
/// judges its own range.
struct LaunchReach {
    std::optional<float> distance;
    float flightSeconds = 0;
};

LaunchReach ReachOf(const DamageInfo& delivery) {
    const BaseCustomDamageInfo* kind = delivery.GetDamageInfo();
    if (const auto* missile = dynamic_cast<const MissileDamageInfo*>(kind)) {
        return {.flightSeconds = missile->missileSpeed > 0 ? missile->missileDistance / missile->missileSpeed : 0};
    }
    return {.distance = kind ? kind->GetDistance() : 0};
}

/// Where the action's launches start on this peer.
Vector3 LaunchPointOf(const BaseGameEntity& attacker, const HitValidateData& action) {
    const auto* character = dynamic_cast<const BaseCharacterEntity*>(&attacker);
    const Engine::Node* source =
        character ? action.Delivery->GetDamageTransform(*character, action.IsLeftHand) : nullptr;
    return source ? source->Position() : attacker.Position();
}

/// The seconds of history that the lag compensation keeps: how late a client's view of the world may be.
float LagWindow() {
    const BaseGameNetworkManager* manager = BaseGameEntity::CurrentGameManager();
    const ILagCompensationManager* lag = manager ? &manager->LagCompensationManager() : nullptr;
    return lag ? static_cast<float>(lag->MaxHistorySize()) * lag->SnapShotInterval() : 0.0f;
}

/// How fast the attacker can move now, on its own or on what it rides, and pushed: a dash steers instead of the
/// entity, other pushes add to its movement. Each part follows this peer's own rules, whatever gait its client claims.
float SpeedNow(const BaseGameEntity& attacker) {
    float own = std::max(attacker.GetMoveSpeed(), attacker.CurrentMoveSpeed());
    float added = 0.0f;
    if (const auto* movement = dynamic_cast<const BaseEntityMovement*>(attacker.ActiveMovement())) {
        for (const EntityMovementForceApplier& push : movement->Forces().All()) {
            const float speed = Math::Length(push.Velocity());
            own = push.IsReplaceMovement() ? std::max(own, speed) : own;
            added += push.IsReplaceMovement() ? 0.0f : speed;
        }
    }
    return own + added;
}

std::int64_t ToMilliseconds(float seconds) {
    return static_cast<std::int64_t>(std::ceil(seconds * 1000.0f));
}

/// Whether the action's hits are reported by its client. An area that the server lays, or a throw that it bursts,
/// applies its own damage.
bool IsReported(const HitValidateData& action) {
    return action.Delivery && !dynamic_cast<const ThrowableDamageInfo*>(action.Delivery->GetDamageInfo());
}

/// Whether the action has such a launch, and it has not hit that target yet.
bool IsOpenFor(const HitValidateData& action, const HitRegisterData& hitData) {
    return IsReported(action) && hitData.TriggerIndex < action.DamageAmounts.size() &&
           hitData.SpreadIndex <= action.FireSpread && (!action.Skill || action.PaidTriggers[hitData.TriggerIndex]) &&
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
    if (!hitBox || !action->Delivery->IsHitValid(*action, hitData, *hitBox)) {
        return false;
    }
    const Engine::Bounds seen = SeenBounds(attacker, *hitBox);
    if (!IsHit(hitData, seen) || !IsWithinReach(attacker, *action, hitData, seen)) {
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

Engine::Bounds DefaultHitRegistrationManager::SeenBounds(const BaseGameEntity& attacker,
                                                         const DamageableHitBox& hitBox) {
    const std::int64_t now = attacker.Manager()->ServerTimestamp();
    const int halfRtt = attacker.Player() ? attacker.Player()->Rtt() / 2 : 0;
    return hitBox.GetTransformHistory(now, now - halfRtt).bounds;
}

bool DefaultHitRegistrationManager::IsHit(const HitRegisterData& hitData, const Engine::Bounds& seen) const {
    const float radius = std::max({seen.extents.x, seen.extents.y, seen.extents.z}) + hitValidationBuffer;
    return Math::Distance(seen.center, hitData.HitOrigin) <= radius;
}

void DefaultHitRegistrationManager::Update() {
    // A player who stops to strike, or whose skill holds it, may have run, ridden or been pushed a moment before, and
    // its client's view of it is that moment late; a missile in flight adds its flight.
    BaseGameNetworkManager* manager = BaseGameEntity::CurrentGameManager();
    if (!manager || !manager->ServerUserHandlers || !manager->Server().HasRemotePeer() ||
        !manager->LagCompensationManager().ShouldStoreHitBoxesTransformHistory()) {
        return;
    }
    const std::int64_t now = manager->ServerTimestamp();
    for (IPlayerCharacterData* data : manager->ServerUserHandlers->GetPlayerCharacters()) {
        const auto* player = dynamic_cast<const BasePlayerCharacterEntity*>(data);
        if (!player || player->IsOwnerClientOrOwnedByServer()) {
            continue;
        }
        std::deque<SpeedSample>& samples = _speeds[player];
        samples.push_back({now, SpeedNow(*player)});
        const std::int64_t oldest = now - ToMilliseconds(SpeedSpan(*player));
        while (samples.front().timestamp < oldest) {
            samples.pop_front();
        }
    }
    // Players who have left were not sampled now, and are dropped with their speeds.
    std::erase_if(_speeds, [now](const auto& entry) { return entry.second.back().timestamp != now; });
}

float DefaultHitRegistrationManager::SpeedSpan(const BaseGameEntity& attacker) const {
    float longestFlight = 0;
    if (const auto actions = _validatingHits.find(&attacker); actions != _validatingHits.end()) {
        for (const SeededAction& kept : actions->second) {
            if (kept.action->Delivery) {
                longestFlight = std::max(longestFlight, ReachOf(*kept.action->Delivery).flightSeconds);
            }
        }
    }
    return LagWindow() + longestFlight;
}

float DefaultHitRegistrationManager::FastestSpeed(const BaseGameEntity& attacker, float seconds) const {
    float fastest = SpeedNow(attacker);
    const auto samples = _speeds.find(&attacker);
    if (samples == _speeds.end()) {
        return fastest;
    }
    const std::int64_t oldest = attacker.Manager()->ServerTimestamp() - ToMilliseconds(seconds);
    for (const SpeedSample& sample : samples->second) {
        if (sample.timestamp >= oldest) {
            fastest = std::max(fastest, sample.speed);
        }
    }
    return fastest;
}

float DefaultHitRegistrationManager::HonestDrift(const BaseGameEntity& attacker, float flightSeconds) const {
    const float seconds = LagWindow() + flightSeconds;
    return FastestSpeed(attacker, seconds) * seconds + hitValidationBuffer;
}

bool DefaultHitRegistrationManager::IsWithinReach(const BaseGameEntity& attacker, const HitValidateData& action,
                                                  const HitRegisterData& hitData, const Engine::Bounds& seen) {
    const LaunchReach reach = ReachOf(*action.Delivery);
    const float drift = HonestDrift(attacker, reach.flightSeconds);
    const float launchDistance = Math::Distance(LaunchPointOf(attacker, action), hitData.Origin);
    // From the start to anywhere on the box, and the box as the client saw it need not be where it was here.
    const float hitReach = reach.distance.value_or(0) + Math::Length(seen.extents) + hitValidationBuffer;
    const float hitDistance = reach.distance ? Math::Distance(hitData.Origin, seen.center) : 0;
    // Written so that a distance which is not a number fails.
    const bool isLaunchedNear = launchDistance <= drift;
    if (isLaunchedNear && hitDistance <= hitReach) {
        return true;
    }
    if (!MayLogRefusal(attacker)) {
        return false;
    }
    if (isLaunchedNear) {
        Engine::Log::Warning(kTag,
                             "Refused a hit reported by {}: {:.1f} from where it was launched, which reaches {:.1f}",
                             attacker.Title(), hitDistance, hitReach);
    } else {
        Engine::Log::Warning(kTag, "Refused a hit reported by {}: launched {:.1f} from it, which can be {:.1f} at most",
                             attacker.Title(), launchDistance, drift);
    }
    return false;
}

AimPosition DefaultHitRegistrationManager::HonestAim(const BaseGameEntity& attacker, const HitValidateData& action,
                                                     AimPosition aim) {
    // Any other aim leaves from where this peer has the attacker, and a skill that places an area keeps it within
    // its own reach.
    if (aim.type != AimPositionType::Direction || !action.Delivery) {
        return aim;
    }
    const Vector3 start = LaunchPointOf(attacker, action);
    const float drift = HonestDrift(attacker, 0);
    const float claimed = Math::Distance(start, aim.position);
    if (claimed <= drift) {
        return aim;
    }
    aim.position = start + Math::ClampLength(aim.position - start, drift);
    if (MayLogRefusal(attacker)) {
        Engine::Log::Warning(kTag, "Took the aim of {} as beginning {:.1f} from it, where it said {:.1f}",
                             attacker.Title(), drift, claimed);
    }
    return aim;
}

bool DefaultHitRegistrationManager::MayLogRefusal(const BaseGameEntity& attacker) {
    int& logged = _loggedRefusals[&attacker];
    if (logged == kLoggedReachRefusals) {
        return false;
    }
    ++logged;
    return true;
}

void DefaultHitRegistrationManager::ForgetActions(const BaseGameEntity& attacker) {
    _validatingHits.erase(&attacker);
    _loggedRefusals.erase(&attacker);
    _speeds.erase(&attacker);
}

void DefaultHitRegistrationManager::ClearData() {
    _validatingHits.clear();
    _loggedRefusals.clear();
    _speeds.clear();
}

} // namespace Fenwyr
