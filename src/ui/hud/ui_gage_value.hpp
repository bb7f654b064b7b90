#pragma once

#include "core/text/language.hpp"
#include "engine/base/objects/enum.hpp"
#include "engine/base/tasks/task.hpp"
#include "ui/framework/wrappers.hpp"

#include <string>

namespace Fenwyr {

/// Draws a value as a share of its maximum. It is a field of a view, and every part is optional.
struct UIGageValue {
    FENWYR_MEMBER_ENUM(DisplayType, int, CurrentByMax = 0, Percentage = 1);

    TextRef textValue;
    ImageRef imageGage;
    /// Trails behind the main fill while `smoothTransition` is on.
    ImageRef imageGageBackground;
    SliderRef sliderGage;
    /// Quarters of the gauge, used only when all four are set.
    ImageRef imageGage_1;
    ImageRef imageGage_2;
    ImageRef imageGage_3;
    ImageRef imageGage_4;
    DisplayType displayType = DisplayType::CurrentByMax;
    /// Moves the two fills gradually, and leaves the quarters and the slider alone.
    bool smoothTransition = false;
    float smoothingSpeed = 3.0f;
    UILocaleKeySetting formatCurrentByMax = UIFormatKeys::UI_FORMAT_SIMPLE_MIN_BY_MAX;
    std::string formatCurrentAmount = "N0";
    std::string formatMaxAmount = "N0";
    UILocaleKeySetting formatPercentage = UIFormatKeys::UI_FORMAT_SIMPLE_PERCENTAGE;
    std::string formatPercentageAmount = "N0";
    /// Shown below a tenth.
    NodeRef bloodScreen;

    void Describe(Engine::Fields& fields);

    /// A maximum of 0 shows a full gauge.
    void Update(float current, float max);
    /// Sets both fills at once, and nothing else.
    void ResetValue(float value);
    void SetVisible(bool isVisible) const;

private:
    void ShowText(float current, float max) const;
    void ShowSmoothly();
    void ShowAtOnce() const;

    float _targetRate = 0;
    float _previousRate = 0;
    float _backgroundTarget = 0;
    Engine::Task<> _gageRun;
    Engine::Task<> _backgroundRun;
};

} // namespace Fenwyr
