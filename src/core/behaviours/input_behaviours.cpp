/*
 * Reads input by name, flies a camera with it and turns mouse presses into clicks on objects in
 * the world. The named reads go to the game's controls when there are any and otherwise to the
 * devices. A click button makes sure on start that a manager exists. That manager times the press,
 * casts a ray on release and raises the event of the buttons it hits.
 */
#include "core/behaviours/input_behaviours.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"

#include <algorithm>
#include <vector>

namespace Fenwyr {
namespace {

// The manager in use. OnCreate sets it, so one placed in a scene by hand counts as well, and the
// one created last wins.
Engine::Ref<RaycastButtonManager3D> s_buttonManager;

using GameInput::GetAxis;

} // namespace

float GameInput::GetAxis(std::string_view name) {
    // Checked at each call, so controls that appear or go away later are followed at once.
    return IGameAxes::Instance ? IGameAxes::Instance->GetSmoothedAxis(name) : Engine::Input::Axis(name);
}

bool GameInput::GetButton(std::string_view name) {
    return IGameAxes::Instance ? IGameAxes::Instance->IsButtonHeld(name) : Engine::Input::IsHeld(name);
}

bool GameInput::GetButtonDown(std::string_view name) {
    return IGameAxes::Instance ? IGameAxes::Instance->ButtonWentDown(name) : Engine::Input::WentDown(name);
}

void FreeCameraController::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("movementSpeed", movementSpeed);
    fields.Add("lookSensitivity", lookSensitivity);
}

void FreeCameraController::OnStart() {
    // Asked only once, so the controls have to be there by the time this starts.
    if (IGameAxes::Instance) {
        IGameAxes::Instance->UseMobileInputOnNonMobile();
    }
}

void FreeCameraController::Update() {
    Engine::Node& node = GetNode();
    const float turn = lookSensitivity * Engine::Time::DeltaTime();
    const Vector3 angles = node.LocalEulerAngles();
    // Up and down is subtracted, so a positive "Mouse Y" lowers the X angle. Z is set to 0, which
    // keeps the view from rolling. With a sensitivity of 50 and a frame of 0.02 seconds, an axis
    // value of 2 turns by 2 degrees.
    node.SetLocalEulerAngles({angles.x - GetAxis("Mouse Y") * turn, angles.y + GetAxis("Mouse X") * turn, 0.0f});

    // Read after the turn above, so the move already follows the new direction.
    const Vector3 move = node.Forward() * GetAxis("Vertical") + node.Right() * GetAxis("Horizontal");
    node.SetPosition(node.Position() + move * (movementSpeed * Engine::Time::DeltaTime()));
}

void RaycastButton3D::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    fields.Add("onClick", onClick);
    fields.Action("InvokeOnClick", this, &RaycastButton3D::InvokeOnClick);
}

void RaycastButton3D::InvokeOnClick() {
    onClick.Raise();
}

void RaycastButton3D::OnStart() {
    if (auto* collider = FindComponent<Engine::Collider>()) {
        // The manager's ray has to include triggers because of this; otherwise it would miss the
        // buttons.
        collider->SetTrigger(true);
    }
    RaycastButtonManager3D::SetupInstance();
}

void RaycastButtonManager3D::Describe(Engine::Fields& fields) {
    CameraFollower::Describe(fields);
    fields.Add("allocSize", allocSize);
    fields.Add("maxDistance", maxDistance);
    fields.Add("clickDetectDuration", clickDetectDuration);
    fields.Add("clickDetectDistance", clickDetectDistance);
    fields.Action("SetupCamera", this, &RaycastButtonManager3D::SetupCamera);
}

void RaycastButtonManager3D::SetupInstance() {
    if (!s_buttonManager) {
        Engine::Node::Create("_RaycastButtonManager3D").AddComponent<RaycastButtonManager3D>();
    }
}

void RaycastButtonManager3D::OnCreate() {
    s_buttonManager = this;
}

void RaycastButtonManager3D::Update() {
    if (!SetupCamera()) {
        return;
    }
    const Vector2 pointer = Engine::Input::PointerPosition();
    // A press made while an earlier one is still being timed neither restarts the time nor moves
    // the start position.
    if (Engine::Input::WentDown(Engine::KeyCode::MouseLeft) && _pressCountDown <= 0.0f) {
        _pressCountDown = clickDetectDuration;
        _pressPosition = pointer;
    }
    if (_pressCountDown <= 0.0f) {
        return;
    }
    // Unscaled, so clicks still work while the game's time is slowed or stopped. The check for
    // time left comes before this, so a release in the very frame that uses up the time still
    // counts.
    _pressCountDown -= Engine::Time::UnscaledDeltaTime();
    // The limit itself is already a drag. With 10 pixels, a press at (100, 100) released at (103,
    // 104) has moved 5 and clicks; released at (106, 108) it has moved 10 and does not.
    if (Engine::Input::WentUp(Engine::KeyCode::MouseLeft) &&
        Math::Distance(pointer, _pressPosition) < clickDetectDistance) {
        _pressCountDown = 0.0f;
        ClickAt(pointer);
    }
}

void RaycastButtonManager3D::ClickAt(const Vector2& pointer) const {
    // A negative size would turn into a huge unsigned one, hence the lower bound of 0. The size
    // also limits how many hits one click can take in.
    std::vector<Engine::RaycastHit> hits(std::max(0, allocSize));
    // The ray fills the buffer at its full size, which is then cut to the number of hits, so the
    // loop meets no unused entries.
    hits.resize(Engine::Physics::RaycastAll(targetCamera->ScreenPointToRay(pointer), maxDistance, hits,
                                            Engine::kAllLayers, Engine::Physics::Triggers::Collide));
    for (const Engine::RaycastHit& hit : hits) {
        // Hits without a button are passed over and do not block the buttons behind them.
        if (auto* button = hit.node->FindComponent<RaycastButton3D>()) {
            button->InvokeOnClick();
        }
    }
}

} // namespace Fenwyr
