#pragma once

#include "engine/base/objects/fields.hpp"
#include "engine/physics/colliders_3d.hpp"
#include "entities/base/entity_component.hpp"

namespace Fenwyr {

namespace Engine {
class CharacterController;
} // namespace Engine

class BaseGameEntity;

enum class Posture : std::uint8_t { Stand, Crouch, Crawl, Swim };

/// From the states that the entity shows, so it is the same on every peer and with every kind of movement.
Posture PostureOf(const BaseGameEntity& entity);

/// A component with one record of settings for each posture, which it applies when the entity's posture changes.
template <typename Settings>
class PostureAdjustment : public BaseGameEntityComponent<BaseGameEntity> {
public:
    Settings standSettings;
    Settings crouchSettings;
    Settings crawlSettings;
    Settings swimSettings;

    void Describe(Engine::Fields& fields) override {
        Component::Describe(fields);
        fields.Add("standSettings", standSettings);
        fields.Add("crouchSettings", crouchSettings);
        fields.Add("crawlSettings", crawlSettings);
        fields.Add("swimSettings", swimSettings);
    }

    void EntityLateUpdate() final {
        const Posture posture = PostureOf(Entity());
        if (std::exchange(_posture, posture) != posture) {
            Apply(SettingsOf(posture));
        }
    }

    virtual void Apply(const Settings& settings) = 0;

private:
    const Settings& SettingsOf(Posture posture) const {
        switch (posture) {
        case Posture::Crouch:
            return crouchSettings;
        case Posture::Crawl:
            return crawlSettings;
        case Posture::Swim:
            return swimSettings;
        default:
            return standSettings;
        }
    }

    Posture _posture = Posture::Stand;
};

/// The shape of a character controller.
struct ControllerShape {
    Vector3 center;
    float radius = 0.0f;
    float height = 0.0f;

    void Describe(Engine::Fields& fields);
};

/// Reshapes the character controller on its node.
class CharacterControllerAdjustment final : public PostureAdjustment<ControllerShape> {
public:
    void Apply(const ControllerShape& settings) override;
};

/// The shape of a capsule collider, which can lie down.
struct CapsuleShape : ControllerShape {
    Engine::CapsuleDirection direction = Engine::CapsuleDirection::X;

    void Describe(Engine::Fields& fields);
};

/// Reshapes the capsule collider on its node.
class MovementColliderAdjustment final : public PostureAdjustment<CapsuleShape> {
public:
    void Apply(const CapsuleShape& settings) override;
};

/// Where a node is in its parent.
struct LocalPlace {
    Vector3 localPosition;

    void Describe(Engine::Fields& fields);
};

/// Slides a node, such as the one that the camera follows, to its place for the posture.
class MovementTransformAdjustment final : public PostureAdjustment<LocalPlace> {
public:
    Engine::Ref<Engine::Node> targetTransform;
    /// Metres a second.
    float translateSpeed = 5.0f;

    void Describe(Engine::Fields& fields) override;
    void EntityAwake() override { Apply(standSettings); }
    void EntityUpdate() override;
    void Apply(const LocalPlace& settings) override { _targetPosition = settings.localPosition; }

private:
    Vector3 _targetPosition;
};

} // namespace Fenwyr
