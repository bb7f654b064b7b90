/*
 * Compares the screen with the reference resolution, axis by axis, and blends or picks from the
 * two ratios to get one factor.
 */
#include "engine/widgets/canvas_scaler.hpp"

#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

void CanvasScaler::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("referenceResolution", referenceResolution);
    fields.Add("screenMatchMode", screenMatchMode);
    fields.Add("matchWidthOrHeight", matchWidthOrHeight);
    fields.Add("scaleMode", scaleMode);
    fields.Add("scaleFactor", scaleFactor);
}

// With a reference of 1280 by 720, a screen of 2560 by 720 has the ratios 2 and 1: `Expand` gives
// 1, `Shrink` 2 and a match of 0.5 about 1.41.
float CanvasScaler::FactorFor(Vector2 screenSize) const {
    const Vector2 ratio = screenSize / referenceResolution;
    float factor = 0.0f;
    if (scaleMode == ScaleMode::ConstantPixelSize) {
        factor = scaleFactor;
    } else if (screenMatchMode == ScreenMatchMode::Expand) {
        factor = std::min(ratio.x, ratio.y);
    } else if (screenMatchMode == ScreenMatchMode::Shrink) {
        factor = std::max(ratio.x, ratio.y);
    } else {
        // A geometric blend, so that half way between twice as wide and half as tall is 1.
        const float match = Math::Clamp01(matchWidthOrHeight);
        factor = std::pow(ratio.x, 1.0f - match) * std::pow(ratio.y, match);
    }
    // A reference side of 0 or a `scaleFactor` of 0 can lead to an unusable factor, which becomes
    // 1.
    return Math::IsFinite(factor) && factor > 0.0f ? factor : 1.0f;
}

} // namespace Fenwyr::Engine
