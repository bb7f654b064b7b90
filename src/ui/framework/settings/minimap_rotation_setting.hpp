#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <optional>
#include <string_view>

namespace Fenwyr {

/// One choice of how the minimap turns; the class also holds the stored choice.
class MinimapRotationSetting final : public Engine::Component {
public:
    FENWYR_MEMBER_ENUM(ECameraRotationMode, int, LockRotation = 0, FollowCharacterRotation = 1,
                       FollowGameplayCameraRotation = 2);

    static constexpr std::string_view SETTING_CAMERA_ROTATION_MODE = "SETTING_CAMERA_ROTATION_MODE";
    static constexpr std::string_view SETTING_LOCK_Y_ROTATION = "SETTING_LOCK_Y_ROTATION";

    ECameraRotationMode cameraRotationMode = ECameraRotationMode::LockRotation;
    /// Degrees.
    int lockYRotation = 0;
    ToggleRef toggle;
    ButtonRef button;

    /// Cheap enough for every frame: the preferences are read only once.
    static ECameraRotationMode CameraRotationMode();
    static void SetCameraRotationMode(ECameraRotationMode mode);
    static int LockYRotation();
    static void SetLockYRotation(int degrees);
    /// The yaw that the stored choice turns a minimap to, from the character and the gameplay camera; nothing while
    /// what the choice follows is missing, or for a choice that is not known.
    static std::optional<float> MinimapYaw(const Engine::Node* character, const Engine::Node* gameplayCamera);
    /// Ends the run's caches, so that the next run reads the stored choice again.
    static void ForgetCachedChoice();

    /// Lists the actions `OnToggle` and `OnClick`.
    void Describe(Engine::Fields& fields) override;

    void OnToggle(bool isOn);
    void OnClick();

private:
    void OnStart() override;
};

} // namespace Fenwyr
