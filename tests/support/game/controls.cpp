/*
 * Helps tests act and look as a player does: they push the gamepad stick relative to the camera,
 * find where things appear on screen and read what is drawn. Most of this goes through Controller,
 * which throws when there is no player controller. WalkTo joins the parts, steering anew as the
 * character moves.
 */
#include "support/game/controls.hpp"

#include "control/base_player_character_controller.hpp"
#include "control/camera/camera_controllers.hpp"
#include "control/camera/follow_camera_controls.hpp"
#include "engine/assets/content.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/renderers/mesh_renderer.hpp"
#include "engine/render/renderers/skinned_mesh_renderer.hpp"
#include "support/frames.hpp"
#include "support/game/proving_ground.hpp"
#include "support/player.hpp"

#include <optional>
#include <stdexcept>

namespace Fenwyr::Testing {

using namespace Engine;

BasePlayerCharacterController& Controller() {
    BasePlayerCharacterController* controller = BasePlayerCharacterController::Singleton();
    if (!controller) {
        throw std::runtime_error("This process has no player controller");
    }
    return *controller;
}

FollowCameraControls& CameraRig() {
    return *Controller().CacheGameplayCameraController->CameraControls();
}

Vector2 OnScreen(const Vector3& point) {
    return Math::XY(Controller().GameplayCamera()->WorldToScreenPoint(point));
}

Vector2 OnScreen(const BaseGameEntity& entity) {
    return OnScreen(entity.FindComponent<Collider>()->GetBounds().center);
}

Bounds DrawnBox(const BaseGameEntity& entity) {
    // Empty until the first mesh is found, so that the box does not also take in the world's
    // origin.
    std::optional<Bounds> drawn;
    for (const Renderer* renderer : entity.GetNode().FindAllInChildren<Renderer>()) {
        // Other kinds of renderer are left out and do not widen the box.
        if (!dynamic_cast<const MeshRenderer*>(renderer) && !dynamic_cast<const SkinnedMeshRenderer*>(renderer)) {
            continue;
        }
        if (drawn) {
            drawn->Encapsulate(renderer->WorldBounds());
        } else {
            drawn = renderer->WorldBounds();
        }
    }
    if (!drawn) {
        throw std::runtime_error("Nothing of this entity is drawn");
    }
    return *drawn;
}

void PushStick(const Vector2& deflection) {
    Input::Post(InputEvents::PadMove{PadAxis::LeftX, deflection.x});
    Input::Post(InputEvents::PadMove{PadAxis::LeftY, deflection.y});
}

void Steer(const Vector3& direction) {
    // Only the camera's turn about the vertical axis counts, so looking down does not weaken the
    // push. With that angle at 0, the direction (3, 0, 4) becomes the stick position (0.6, 0.8).
    const Quaternion heading = Math::FromEuler(0.0f, Controller().GameplayCamera()->GetNode().EulerAngles().y, 0.0f);
    PushStick(Math::Normalized(Math::XZ(Math::Inverse(heading) * direction)));
}

void WalkTo(const Vector3& point, float within) {
    WaitUntil([&] {
        const Vector3 remaining = Math::Flattened(point - Me().MovementTransform().Position());
        // Steers on every check, since both the character and the camera may have moved. Height is
        // ignored in the direction and in the distance.
        Steer(remaining);
        return Math::Length(remaining) <= within;
    });
    // The last check still pushed the stick, so it is let go here, and two frames pass before the
    // caller goes on.
    PushStick({});
    StepFrames(2);
}

// One digit for each part, in the order of the list: "101" means that the second of three is off.
// Only a part's own switch is read, not those of its parents.
std::string HeadsUpParts::Shown() const {
    std::string flags;
    for (const Engine::Node* part : _parts) {
        flags += part->IsActiveSelf() ? '1' : '0';
    }
    return flags;
}

InputSettingManager& BindKeys(std::vector<InputSettingManager::InputSetting> settings) {
    auto& bindings = Engine::Node::Create("Input").AddComponent<InputSettingManager>();
    bindings.settings = std::move(settings);
    // Runs after the settings are in place, so that it works on the new ones.
    bindings.Setup();
    return bindings;
}

// The kit names its building by the path "templates/crate", which is the second file without its
// extension, so the two must change together. The collider is 1 high with its centre at 0.5, so
// the crate stands on its origin.
void AddCrateKit() {
    Engine::Content::AddFile(
        "data/kit.json", R"({"Kit": {"type": "BuildingItem", "maxStack": 9, "buildingEntity": "templates/crate"}})");
    Engine::Content::AddFile("templates/crate.json", R"({"components": {"NetworkIdentity": {},
        "BuildingEntity": {"entityTitle": "Crate", "buildDistance": 8, "maxHp": 100, "canBuildOnAnySurface": true},
        "BoxCollider": {"center": [0, 0.5, 0], "size": 1}}})");
}

} // namespace Fenwyr::Testing
