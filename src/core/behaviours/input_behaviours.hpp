#pragma once

#include "core/behaviours/camera_behaviours.hpp"
#include "engine/scene/component.hpp"

#include <string_view>

namespace Fenwyr {

/// The game's own axes and buttons, which include those on the screen.
class IGameAxes {
public:
    /// Filled by the controls. Without it the devices' axes are read.
    static inline IGameAxes* Instance = nullptr;

    virtual ~IGameAxes() = default;

    virtual float GetSmoothedAxis(std::string_view name) = 0;
    virtual bool IsButtonHeld(std::string_view name) = 0;
    virtual bool ButtonWentDown(std::string_view name) = 0;
    /// Makes the on-screen controls count on a device that is not mobile.
    virtual void UseMobileInputOnNonMobile() = 0;
};

/// Input by name, from the controls or else from the devices.
namespace GameInput {

float GetAxis(std::string_view name);
bool GetButton(std::string_view name);
bool GetButtonDown(std::string_view name);

} // namespace GameInput

/// Flies its node about by the look and move axes.
class FreeCameraController final : public Engine::Component {
public:
    float movementSpeed = 50.0f;
    float lookSensitivity = 50.0f;

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
    void Update() override;
};

/// An object of the world that can be clicked. Its collider becomes a trigger.
class RaycastButton3D final : public Engine::Component {
public:
    Engine::Event<> onClick;

    void InvokeOnClick();

    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;
};

/// Turns a short press without a drag into a click on every `RaycastButton3D` under the pointer, nearest first.
class RaycastButtonManager3D final : public CameraFollower {
public:
    int allocSize = 64;
    float maxDistance = 1000.0f;
    /// Real seconds.
    float clickDetectDuration = 1.0f;
    /// Pixels.
    float clickDetectDistance = 10.0f;

    /// Makes one when there is none.
    static void SetupInstance();

    void Describe(Engine::Fields& fields) override;

private:
    void OnCreate() override;
    void Update() override;
    void ClickAt(const Vector2& pointer) const;

    float _pressCountDown = 0.0f;
    Vector2 _pressPosition;
};

} // namespace Fenwyr
