/*
 * Moves a character in each frame along the camera's forward and right directions, scaled by the
 * "Vertical" and "Horizontal" axes.
 */
#include "control/input/camera_and_input_demo.hpp"

#include "control/input/input_manager.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/physics/character_controller.hpp"
#include "engine/render/camera.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

constexpr float kMillisecondsPerSecond = 1000.0f;

} // namespace

void CameraAndInputDemo::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, character, controlleringCamera, moveSpeed);
}

void CameraAndInputDemo::OnStart() {
    // This flag is static and so holds for the whole program; the device's own keys stop counting
    // unless UseNonMobileInput is set too.
    InputManager::UseMobileInputOnNonMobile = true;
}

void CameraAndInputDemo::Update() {
    if (!character || !controlleringCamera) {
        return;
    }
    const Engine::Node& view = controlleringCamera->GetNode();
    const Vector3 direction = view.Forward() * InputManager::GetAxis("Vertical", false) +
                              view.Right() * InputManager::GetAxis("Horizontal", false);
    // With moveSpeed 5 and a DeltaTime of 0.02, a full axis gives 5 * 1000 * 0.02 = 100.
    character->SimpleMove(direction * (moveSpeed * kMillisecondsPerSecond * Engine::Time::DeltaTime()));
}

} // namespace Fenwyr
