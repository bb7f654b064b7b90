/*
 * Turns the player's input into a walking, jumping rigidbody. Update runs once a frame: it reads
 * the input, keeps the wanted direction and remembers a jump press. FixedUpdate spends both on the
 * physics body, so forces are applied in step with the simulation. The two share `_isGrounded`,
 * which contacts set and vertical speed clears.
 */
#include "world/server_character.hpp"

#include "core/behaviours/input_behaviours.hpp"
#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/physics.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/render/camera.hpp"

namespace Fenwyr {

void ServerCharacter::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("controlCamera", controlCamera);
    fields.Add("groundingDistance", groundingDistance);
    fields.Add("jumpHeight", jumpHeight);
    fields.Add("gravityRate", gravityRate);
    fields.Add("angularSpeed", angularSpeed);
    fields.Add("moveSpeed", moveSpeed);
}

void ServerCharacter::OnCreate() {
    _body = &GetNode().GetOrAddComponent<Engine::Rigidbody>();
    // Gravity is applied by hand in FixedUpdate, scaled by `gravityRate`; with the engine's own
    // left on, the body would be pulled twice.
    _body->useGravity = false;
    _body->onContactEnter.Add(this, &ServerCharacter::OnContact);
    _body->onContactStay.Add(this, &ServerCharacter::OnContact);
}

void ServerCharacter::Update() {
    // Cleared before the camera is checked, so that a body whose camera is gone is no longer
    // pushed along its last direction.
    _moveDirection = Math::kZero;
    if (!controlCamera) {
        return;
    }
    const Engine::Node& view = controlCamera->GetNode();
    const Vector3 wanted =
        view.Forward() * GameInput::GetAxis("Vertical") + view.Right() * GameInput::GetAxis("Horizontal");
    // Flattening keeps a camera that looks down from pushing the body into the ground, and
    // normalizing gives diagonal input the same speed as straight input.
    _moveDirection = Math::Normalized(Math::Flattened(wanted));
    // Without input the body stops dead on the ground; in the air it keeps its momentum.
    if (_moveDirection == Math::kZero && _isGrounded) {
        _body->velocity = {0.0f, _body->velocity.y, 0.0f};
    }
    // A press is seen in one frame only, and several frames may pass before the next FixedUpdate,
    // so it is held until that step uses it.
    _isJumping = _isJumping || (_isGrounded && GameInput::GetButtonDown("Jump"));
}

void ServerCharacter::FixedUpdate() {
    const Vector3 velocity = _body->velocity;
    const float gravity = Engine::Physics::Settings().gravity.y * gravityRate;

    if (_moveDirection != Math::kZero) {
        const Vector3 lacking = _moveDirection * moveSpeed - velocity;
        // Each step adds at most `moveSpeed` per axis: at 8, a body moving at -10 that should move
        // at 8 lacks 18 and gets 8 now, the rest later. The vertical part stays 0, so walking does
        // not disturb a jump or a fall.
        const Vector3 change{Math::Clamp(lacking.x, -moveSpeed, moveSpeed), 0.0f,
                             Math::Clamp(lacking.z, -moveSpeed, moveSpeed)};
        _body->AddForce(change, Engine::ForceMode::VelocityChange);
        const float turn = angularSpeed * Engine::Time::FixedDeltaTime();
        GetNode().SetRotation(Math::RotateTowards(GetNode().Rotation(), Math::LookRotation(_moveDirection), turn));
    }
    if (_isGrounded && _isJumping) {
        // The launch speed that just reaches `jumpHeight`, from v² = 2gh: a height of 2 under a
        // gravity of -9.81 gives the root of 39.24, about 6.26. The max keeps the root real when
        // gravity is turned upwards.
        _body->velocity = {velocity.x, std::sqrt(std::max(0.0f, -2.0f * jumpHeight * gravity)), velocity.z};
        _isJumping = false;
    }
    // Tests the speed from the start of the step, so a jump made just above counts as airborne
    // from the next step on.
    if (std::abs(velocity.y) > groundingDistance) {
        _isGrounded = false;
    }
    // Multiplied by the mass so that heavy and light bodies fall alike.
    _body->AddForce({0.0f, gravity * _body->mass, 0.0f});
}

void ServerCharacter::OnContact(const Engine::Contact& contact) {
    // Only a contact that pushes upwards grounds the body, so leaning on a wall does not allow a
    // jump. This never clears the flag; FixedUpdate does.
    _isGrounded = _isGrounded || contact.impulse.y > 0.0f;
}

} // namespace Fenwyr
