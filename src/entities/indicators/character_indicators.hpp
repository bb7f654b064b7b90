#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr {

namespace Engine {
class Collider;
} // namespace Engine

class BaseCharacterEntity;
class BaseGameEntity;

/// Keeps a marker on the playing character's target.
class CharacterTargetIndicator final : public Engine::Component {
public:
    FENWYR_MEMBER_ENUM(FollowTargetMode, std::uint8_t, FollowPosition, FollowTopBound);

    Engine::Node* indicatorPrefab = nullptr;
    FollowTargetMode followTargetMode = FollowTargetMode::FollowPosition;
    Vector3 offsets;
    bool followTargetRotation = false;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void LateUpdate() override;
    void OnDestroy() override;
    Vector3 MarkedPoint() const;

    Engine::Ref<Engine::Node> _indicatorObject;
    Engine::Ref<BaseGameEntity> _currentTarget;
    std::vector<Engine::Ref<Engine::Collider>> _colliders;
};

/// Shows how the character above it stands to the playing character. Several signs can show at once.
class CharacterAllianceIndicator final : public Engine::Component {
public:
    Engine::Ref<Engine::Node> owningIndicator;
    Engine::Ref<Engine::Node> allyIndicator;
    Engine::Ref<Engine::Node> partyMemberIndicator;
    Engine::Ref<Engine::Node> guildMemberIndicator;
    Engine::Ref<Engine::Node> enemyIndicator;
    Engine::Ref<Engine::Node> neutralIndicator;
    float updateWithinRange = 30.0f;
    float updateRepeatDelay = 5.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void OnEnable() override;
    void FollowPlayingCharacter();
    void SetupUpdating();
    void UpdateIndicator();

    Engine::Ref<BaseCharacterEntity> _characterEntity;
    Engine::Ref<BaseCharacterEntity> _previousEntity;
};

/// Tilts a model's root bone to the slope under it.
class CharacterAlignOnGround final : public Engine::Component {
public:
    Engine::Ref<Engine::Node> rootBoneTransform;
    /// Euler degrees, applied last.
    Vector3 rootBoneRotation;
    float alignOnGroundDistance = 1.0f;
    int alignOnGroundLayerMask = ~0;
    float alignSpeed = 20.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void LateUpdate() override;

    Quaternion _aligningQuaternion;
};

} // namespace Fenwyr
