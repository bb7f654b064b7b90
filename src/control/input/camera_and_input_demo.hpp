#pragma once

#include "engine/scene/component.hpp"

namespace Fenwyr {

namespace Engine {
class Camera;
class CharacterController;
} // namespace Engine

/// Walks a body by the on-screen move axes, for trying out a camera and touch controls without a game.
class CameraAndInputDemo final : public Engine::Component {
public:
    Engine::Ref<Engine::CharacterController> character;
    Engine::Ref<Engine::Camera> controlleringCamera;
    float moveSpeed = 5.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;
};

} // namespace Fenwyr
