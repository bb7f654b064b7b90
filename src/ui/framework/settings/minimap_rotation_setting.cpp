/*
 * Stores how a minimap turns as two whole-number preferences, a mode and an angle, each behind a
 * cache that all instances share. A component stands for one such pair, and choosing it by toggle
 * or button writes both numbers. MinimapYaw turns the stored pair into an angle on demand.
 */
#include "ui/framework/settings/minimap_rotation_setting.hpp"

#include "engine/platform/preferences.hpp"
#include "engine/widgets/controls/button.hpp"
#include "engine/widgets/controls/toggle.hpp"
#include "ui/framework/view_helpers.hpp"

namespace Fenwyr {

namespace {

/// A whole-number preference that is read only once.
class CachedPreference {
public:
    constexpr explicit CachedPreference(std::string_view key) : _key(key) {}

    int Get() {
        // An empty optional marks the unread state, so a stored 0, which is LockRotation, is
        // cached like any other number.
        if (!_value) {
            _value = Engine::Preferences::GetInt(_key);
        }
        return *_value;
    }

    void Set(int value) {
        _value = value;
        Engine::Preferences::SetInt(_key, value);
    }

    void Forget() { _value.reset(); }

private:
    // Only a view, so the characters must outlive the object; the two caches below point at static
    // constants.
    std::string_view _key;
    std::optional<int> _value;
};

CachedPreference s_cameraRotationMode(MinimapRotationSetting::SETTING_CAMERA_ROTATION_MODE);
CachedPreference s_lockYRotation(MinimapRotationSetting::SETTING_LOCK_Y_ROTATION);

} // namespace

MinimapRotationSetting::ECameraRotationMode MinimapRotationSetting::CameraRotationMode() {
    // The cast does not check the number: a stored 7 would match no case in MinimapYaw and end in
    // its empty result.
    return static_cast<ECameraRotationMode>(s_cameraRotationMode.Get());
}

void MinimapRotationSetting::SetCameraRotationMode(ECameraRotationMode mode) {
    s_cameraRotationMode.Set(Engine::ToNumber(mode));
}

int MinimapRotationSetting::LockYRotation() {
    return s_lockYRotation.Get();
}

void MinimapRotationSetting::SetLockYRotation(int degrees) {
    s_lockYRotation.Set(degrees);
}

std::optional<float> MinimapRotationSetting::MinimapYaw(const Engine::Node* character,
                                                        const Engine::Node* gameplayCamera) {
    const auto yawOf = [](const Engine::Node* node) {
        return node ? std::optional(node->EulerAngles().y) : std::nullopt;
    };
    using enum ECameraRotationMode;
    switch (CameraRotationMode()) {
    case FollowGameplayCameraRotation:
        return yawOf(gameplayCamera);
    case FollowCharacterRotation:
        return yawOf(character);
    case LockRotation:
        return static_cast<float>(LockYRotation());
    }
    return std::nullopt;
}

void MinimapRotationSetting::ForgetCachedChoice() {
    s_cameraRotationMode.Forget();
    s_lockYRotation.Forget();
}

void MinimapRotationSetting::Describe(Engine::Fields& fields) {
    Component::Describe(fields);
    FENWYR_FIELDS(fields, cameraRotationMode, lockYRotation, toggle, button);
    fields.Action("OnToggle", this, &MinimapRotationSetting::OnToggle);
    fields.Action("OnClick", this, &MinimapRotationSetting::OnClick);
}

void MinimapRotationSetting::OnToggle(bool isOn) {
    // Being switched off stores nothing, since a write from here could replace the pair of the
    // choice that was just switched on.
    if (isOn) {
        OnClick();
    }
}

void MinimapRotationSetting::OnClick() {
    SetCameraRotationMode(cameraRotationMode);
    SetLockYRotation(lockYRotation);
}

void MinimapRotationSetting::OnStart() {
    if (toggle) {
        // Both numbers must match, as several choices may lock the map at different angles: a
        // stored lock at 90 marks the choice for 90, not the one for 0. The toggle is set before
        // it is listened to, so this stores nothing.
        toggle->SetOnSilently(CameraRotationMode() == cameraRotationMode && LockYRotation() == lockYRotation);
        toggle->onValueChanged.Add(this, &MinimapRotationSetting::OnToggle);
    }
    if (button) {
        button->onClick.Add(this, &MinimapRotationSetting::OnClick);
    }
}

} // namespace Fenwyr
