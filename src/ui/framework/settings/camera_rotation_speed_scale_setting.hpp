#pragma once

#include "engine/scene/component.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

/// Edits one of the stored multipliers of the camera's turning speed.
class CameraRotationSpeedScaleSetting final : public Engine::Component {
public:
    SliderRef slider;
    TextRef textScaleValue;
    std::string valueFormat = "{0}%";
    float valueTextMultiplicator = 100.0f;
    float minValue = 0.01f;
    float maxValue = 4.0f;
    float defaultValue = 1.0f;
    float valueChangeStepOnClick = 0.01f;
    ButtonRef buttonIncrease;
    ButtonRef buttonDecrease;
    std::string cameraRotationSpeedScaleSaveKey = "3RD_PERSON_CAMERA_SCALE";

    /// Cheap enough for every frame: the preference is read only once. An empty key gives the default.
    static float GetCameraRotationSpeedScaleByKey(const std::string& key, float defaultValue);
    /// Ends the run's cache, so that the next run reads the stored values again.
    static void ForgetCachedScales();

    /// Lists the actions `OnValueChanged`, `OnClickIncrease` and `OnClickDecrease`.
    void Describe(Engine::Fields& fields) override;

    float CameraRotationSpeedScale() const;
    void SetCameraRotationSpeedScale(float scale);
    void OnValueChanged(float value);
    void OnClickIncrease() { Step(valueChangeStepOnClick); }
    void OnClickDecrease() { Step(-valueChangeStepOnClick); }

private:
    void OnCreate() override;
    void Step(float change);
    void ShowValue(float value) const;
    /// Writes the value again in the marks of a language that the player has just chosen.
    void ShowSliderValue();
};

} // namespace Fenwyr
