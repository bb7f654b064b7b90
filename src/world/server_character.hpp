#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {
namespace Engine {
class Camera;
class Rigidbody;
struct Contact;
} // namespace Engine

/// A body that walks and jumps by the player's input, for looking around on a server. It is not networked.
class ServerCharacter final : public Engine::Component {
public:
    /// Movement is relative to it; without one, input is ignored.
    Engine::Ref<Engine::Camera> controlCamera;
    /// The vertical speed above which the body counts as airborne.
    float groundingDistance = 0.1f;
    float jumpHeight = 2.0f;
    float gravityRate = 1.0f;
    /// Degrees a second.
    float angularSpeed = 120.0f;
    float moveSpeed = 8.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    void FixedUpdate() override;
    void OnContact(const Engine::Contact& contact);

    /// On the same node, so it lasts as long as this component.
    Engine::Rigidbody* _body = nullptr;
    Vector3 _moveDirection;
    bool _isJumping = false;
    bool _isGrounded = false;
};

} // namespace Fenwyr
