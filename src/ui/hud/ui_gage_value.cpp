#include "ui/hud/ui_gage_value.hpp"

#include "core/text/shown.hpp"
#include "engine/base/math/math.hpp"
#include "engine/base/tasks/clock.hpp"
#include "engine/base/text/text.hpp"
#include "engine/widgets/controls/slider.hpp"
#include "ui/framework/view_helpers.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Fenwyr {
namespace {

/// Whether two rates are as good as equal for the eye.
bool IsSettled(float current, float target) {
    const float tolerance =
        std::max(0.000001f * std::max(std::abs(current), std::abs(target)), 8.0f * std::numeric_limits<float>::min());
    return std::abs(current - target) < tolerance;
}

/// Eases a fill towards its target, a share of the remaining distance each frame. It belongs to the image, so it ends
/// with it.
Engine::Routine EaseFill(Engine::Image& image, float from, float to, float speed) {
    float current = from;
    image.SetFillAmount(current);
    while (!IsSettled(current, to)) {
        co_await Engine::NextFrame();
        const float next = Math::Lerp(current, to, std::clamp(Engine::Time::DeltaTime() * speed, 0.0f, 1.0f));
        // Close to the end a step can be smaller than a float tells apart.
        if (next == current) {
            break;
        }
        current = next;
        image.SetFillAmount(current);
    }
    image.SetFillAmount(to);
}

bool IsShown(const Engine::Image* image) {
    return image && image->IsActiveAndEnabled();
}

} // namespace

void UIGageValue::Describe(Engine::Fields& fields) {
    FENWYR_FIELDS(fields, displayType, textValue, imageGage, imageGageBackground, sliderGage, imageGage_1, imageGage_2,
                  imageGage_3, imageGage_4, smoothTransition, smoothingSpeed, formatCurrentByMax, formatCurrentAmount,
                  formatMaxAmount, formatPercentage, formatPercentageAmount, bloodScreen);
}

void UIGageValue::Update(float current, float max) {
    _previousRate = _targetRate;
    _targetRate = max == 0.0f ? 1.0f : current / max;
    UI::SetActive(bloodScreen, _targetRate < 0.1f);
    ShowText(current, max);
    if (smoothTransition) {
        ShowSmoothly();
    } else {
        ShowAtOnce();
    }
}

void UIGageValue::ResetValue(float value) {
    UI::SetFill(imageGage, value);
    UI::SetFill(imageGageBackground, value);
}

void UIGageValue::SetVisible(bool isVisible) const {
    UI::SetActive(textValue, isVisible);
    UI::SetActive(imageGage, isVisible);
    UI::SetActive(imageGageBackground, isVisible);
    UI::SetActive(sliderGage, isVisible);
}

void UIGageValue::ShowText(float current, float max) const {
    if (!textValue) {
        return;
    }
    if (displayType == DisplayType::Percentage) {
        UI::SetFormat(textValue, formatPercentage, Shown::Number(_targetRate * 100.0f, formatPercentageAmount));
        return;
    }
    UI::SetFormat(textValue, formatCurrentByMax, Shown::Number(current, formatCurrentAmount),
                  Shown::Number(max, formatMaxAmount));
}

void UIGageValue::ShowSmoothly() {
    // The background moves at half speed, so that a loss stays visible for a moment as a trail. A gauge is updated
    // every frame, so a run that already heads for the same rate is left to go on: starting it again would change
    // nothing.
    if (Engine::Image* background = imageGageBackground.Get(); IsShown(background)) {
        const bool isUnderWay = _backgroundRun.IsRunning() && _backgroundTarget == _targetRate;
        if (!isUnderWay && background->FillAmount() != _targetRate) {
            _backgroundRun.Stop();
            _backgroundTarget = _targetRate;
            _backgroundRun = EaseFill(*background, background->FillAmount(), _targetRate, smoothingSpeed * 0.5f);
        }
    }
    if (Engine::Image* gage = imageGage.Get(); IsShown(gage)) {
        _gageRun.Stop();
        if (_previousRate == _targetRate) {
            gage->SetFillAmount(_targetRate);
        } else {
            _gageRun = EaseFill(*gage, _previousRate, _targetRate, smoothingSpeed);
        }
    }
}

void UIGageValue::ShowAtOnce() const {
    UI::SetFill(imageGageBackground, _targetRate);
    UI::SetFill(imageGage, _targetRate);
    if (imageGage_1 && imageGage_2 && imageGage_3 && imageGage_4) {
        Engine::Image* quarters[] = {imageGage_1.Get(), imageGage_2.Get(), imageGage_3.Get(), imageGage_4.Get()};
        for (int index = 0; index < 4; ++index) {
            // Each quarter fills from its own start; those before it are full and those after it empty.
            const float start = 0.25f * static_cast<float>(index);
            quarters[index]->SetFillAmount(std::clamp((_targetRate - start) * 4.0f, 0.0f, 1.0f));
        }
    }
    if (Engine::Slider* slider = sliderGage.Get()) {
        slider->SetRange(0.0f, 1.0f);
        slider->SetValue(_targetRate);
    }
}

} // namespace Fenwyr
