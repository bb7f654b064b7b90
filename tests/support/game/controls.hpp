#pragma once

#include "control/input/input_setting_manager.hpp"
#include "engine/base/math/geometry.hpp"
#include "engine/base/math/math.hpp"
#include "engine/input/input_event.hpp"
#include "engine/scene/node.hpp"

#include <string>
#include <vector>

namespace Fenwyr {
class BaseGameEntity;
class BasePlayerCharacterController;
class FollowCameraControls;
} // namespace Fenwyr

/// Steering this process's character through real input.
namespace Fenwyr::Testing {

/// Throws when there is none.
BasePlayerCharacterController& Controller();
/// The controls of the gameplay camera, with its heading, pitch and zoom.
FollowCameraControls& CameraRig();
/// Where the gameplay camera shows a point of the world.
Vector2 OnScreen(const Vector3& point);
/// The middle of an entity's body on the screen.
Vector2 OnScreen(const BaseGameEntity& entity);
/// The box round what is drawn of an entity's figure: its shapes, not its labels or effects. Throws when none is drawn.
Bounds DrawnBox(const BaseGameEntity& entity);

/// Leaves the gamepad's left stick there.
void PushStick(const Vector2& deflection);
/// Pushes the left stick so that the character heads this way, whichever way the camera looks.
void Steer(const Vector3& direction);
/// Binds these keys to their inputs, as the player's key settings do, and gives the bindings.
InputSettingManager& BindKeys(std::vector<InputSettingManager::InputSetting> settings);
/// Adds the item "Kit", which builds a crate anywhere on the ground within 8 of its builder.
void AddCrateKit();
/// A heads-up button under `buttons`, which an activator of that kind shows and hides.
template <typename Activator>
Engine::Node& AddButton(Engine::Node& buttons, const std::string& name) {
    Engine::Node& button = Engine::Node::Create(name, &buttons);
    buttons.AddComponent<Activator>().activateObjects = {button};
    return button;
}
/// Steers straight to a point, heights aside, and lets go. Throws when the character does not get there.
void WalkTo(const Vector3& point, float within = 0.3f);

/// Parts of the heads-up display that activators show and hide: each is a child of one node, which holds their
/// activators.
class HeadsUpParts {
public:
    template <typename Activator>
    HeadsUpParts& Add() {
        Engine::Node& part = Engine::Node::Create("Part", &_holder);
        _holder.AddComponent<Activator>().activateObjects = {part};
        _parts.push_back(&part);
        return *this;
    }
    /// "1" for each part shown and "0" for each hidden, in the order of adding.
    std::string Shown() const;

private:
    Engine::Node& _holder = Engine::Node::Create("HeadsUpParts");
    std::vector<Engine::Node*> _parts;
};

} // namespace Fenwyr::Testing
