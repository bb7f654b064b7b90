/*
 * Drives three visual helpers of characters: a marker on the playing character's target, signs for
 * how a character stands to the player, and a root bone that leans with the slope. The marker and
 * the bone are updated in LateUpdate, once per frame. The signs run on a repeating timer instead,
 * which is restarted when the playing character changes or reports a recache. The three share no
 * state with one another; the first two meet only in asking GameInstance for the playing
 * character.
 */
#include "entities/indicators/character_indicators.hpp"

#include "engine/base/tasks/clock.hpp"
#include "engine/physics/physics.hpp"
#include "entities/player/base_player_character_entity.hpp"
#include "game/game_instance.hpp"
#include "gamedata/game_access.hpp"

namespace Fenwyr {

void CharacterTargetIndicator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("indicatorPrefab", indicatorPrefab);
    fields.Add("followTargetMode", followTargetMode);
    fields.Add("offsets", offsets);
    fields.Add("followTargetRotation", followTargetRotation);
}

// The marker starts inactive, so nothing shows until LateUpdate has found a target to put it on.
// Without a prefab there is no object, and LateUpdate returns at once.
void CharacterTargetIndicator::OnStart() {
    if (indicatorPrefab) {
        _indicatorObject = Engine::Instantiate(*indicatorPrefab, {.active = false});
    }
}

void CharacterTargetIndicator::OnDestroy() {
    Engine::Destroy(_indicatorObject);
}

void CharacterTargetIndicator::LateUpdate() {
    if (!_indicatorObject) {
        return;
    }
    const BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
    BaseGameEntity* target = playing ? playing->GetTargetEntity() : nullptr;
    // The colliders are gathered only when the target changes, which spares a search of its
    // children in each frame. One that is added to the same target later is not noticed.
    if (target && target != _currentTarget) {
        // The top is taken from the colliders of the game's own dimension.
        _colliders.clear();
        for (Engine::Collider* collider : target->FindAllInChildren<Engine::Collider>()) {
            if ((dynamic_cast<Engine::Collider2D*>(collider) != nullptr) == GameAccess::Is2D()) {
                _colliders.emplace_back(collider);
            }
        }
    }
    _currentTarget = target;

    // The cast gives null for a null target and for one that cannot take damage. The latter is
    // marked as long as it is targeted, while a damageable one loses the marker on death.
    const auto* damageable = dynamic_cast<DamageableEntity*>(target);
    const bool isShown = target && !(damageable && damageable->IsDead());
    if (isShown) {
        _indicatorObject->SetPosition(MarkedPoint() + offsets);
        if (followTargetRotation) {
            _indicatorObject->SetRotation(target->GetNode().Rotation());
        }
    }
    _indicatorObject->SetActive(isShown);
}

// Needs a current target, which LateUpdate ensures before the call. In FollowTopBound only the
// height is raised: with the position at y 0 and collider tops at 1.8 and 2.1, the point lies at y
// 2.1.
Vector3 CharacterTargetIndicator::MarkedPoint() const {
    Vector3 point = _currentTarget->Position();
    for (const Engine::Collider* collider : _colliders) {
        if (collider && followTargetMode == FollowTargetMode::FollowTopBound) {
            point.y = std::max(point.y, collider->GetBounds().Max().y);
        }
    }
    return point;
}

void CharacterAllianceIndicator::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("owningIndicator", owningIndicator);
    fields.Add("allyIndicator", allyIndicator);
    fields.Add("partyMemberIndicator", partyMemberIndicator);
    fields.Add("guildMemberIndicator", guildMemberIndicator);
    fields.Add("enemyIndicator", enemyIndicator);
    fields.Add("neutralIndicator", neutralIndicator);
    fields.Add("updateWithinRange", updateWithinRange);
    fields.Add("updateRepeatDelay", updateRepeatDelay);
}

void CharacterAllianceIndicator::OnStart() {
    _characterEntity = FindInParents<BaseCharacterEntity>();
    GameInstance::OnSetPlayingCharacterEvent.Add(this, &CharacterAllianceIndicator::FollowPlayingCharacter);
    FollowPlayingCharacter();
}

void CharacterAllianceIndicator::OnEnable() {
    // The timer ends when a pooled character is put away.
    if (_previousEntity) {
        SetupUpdating();
    }
}

void CharacterAllianceIndicator::FollowPlayingCharacter() {
    // The old character must be let go first, or its recaches would go on restarting the timer.
    if (_previousEntity) {
        _previousEntity->onRecached.RemoveAll(this);
    }
    _previousEntity = GameInstance::PlayingCharacterEntity();
    if (_previousEntity) {
        _previousEntity->onRecached.Add(this, &CharacterAllianceIndicator::SetupUpdating);
        SetupUpdating();
    }
}

void CharacterAllianceIndicator::SetupUpdating() {
    // Recaches come again and again, so without this each would leave one more timer running.
    CancelTimers();
    Every(0, updateRepeatDelay, [this] { UpdateIndicator(); });
}

void CharacterAllianceIndicator::UpdateIndicator() {
    if (!_characterEntity) {
        Engine::DestroyNow(*this);
        // The component is gone after DestroyNow, so no member may be touched from here on.
        return;
    }
    const BaseCharacterEntity& character = *_characterEntity;
    const BasePlayerCharacterEntity* playing = GameInstance::PlayingCharacterEntity();
    const bool isSeen = playing && character.IsClient() && character.IsUpdateEntityComponents() &&
                        Math::Distance(character.Position(), playing->Position()) <= updateWithinRange;
    const EntityInfo own = character.GetInfo();
    // For an unseen character the comparisons below run against the empty info, but their results
    // don't matter, as `show` also demands `isSeen`.
    const EntityInfo watcher = isSeen ? playing->GetInfo() : EntityInfo::Empty;
    const auto show = [isSeen](Engine::Node* indicator, bool holds) {
        if (indicator) {
            indicator->SetActive(isSeen && holds);
        }
    };
    show(owningIndicator, &character == playing);
    show(allyIndicator, character.IsAlly(watcher));
    // An id below 1 counts as no party. Without that test two characters with no party would match
    // as members of the same one; the guild line does likewise.
    show(partyMemberIndicator, own.PartyId >= 1 && own.PartyId == watcher.PartyId);
    show(guildMemberIndicator, own.GuildId >= 1 && own.GuildId == watcher.GuildId);
    show(enemyIndicator, character.IsEnemy(watcher));
    show(neutralIndicator, character.IsNeutral(watcher));
}

void CharacterAlignOnGround::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("rootBoneTransform", rootBoneTransform);
    fields.Add("rootBoneRotation", rootBoneRotation);
    fields.Add("alignOnGroundDistance", alignOnGroundDistance);
    fields.Add("alignOnGroundLayerMask", alignOnGroundLayerMask);
    fields.Add("alignSpeed", alignSpeed);
}

void CharacterAlignOnGround::LateUpdate() {
    if (!rootBoneTransform) {
        return;
    }
    const std::optional<Engine::RaycastHit> ground =
        Engine::Physics::Raycast({GetNode().Position(), Math::kDown}, alignOnGroundDistance, alignOnGroundLayerMask,
                                 Engine::QueryTriggerInteraction::Ignore);
    // With no ground within reach the bone eases back upright.
    const Quaternion wanted = ground ? Math::FromToRotation(Math::kUp, ground->normal) : Math::kIdentity;
    // The easing starts from the stored tilt, not from the bone, whose rotation also contains the
    // yaw and `rootBoneRotation`. At speed 20 a frame of 0.02 seconds covers 0.4 of what is left,
    // so 12 of 30 degrees.
    _aligningQuaternion = Math::Slerp(_aligningQuaternion, wanted, Engine::Time::DeltaTime() * alignSpeed);
    // Only the yaw is taken from the node; its pitch and roll don't reach the bone.
    rootBoneTransform->SetRotation(_aligningQuaternion * Math::FromEuler(0, GetNode().EulerAngles().y, 0) *
                                   Math::FromEuler(rootBoneRotation));
}

} // namespace Fenwyr
