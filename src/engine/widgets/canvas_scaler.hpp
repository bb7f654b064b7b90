#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

namespace Fenwyr::Engine {

FENWYR_ENUM(ScaleMode, int, ConstantPixelSize = 0, ScaleWithScreenSize = 1);

/// What gives when the screen's shape is not the reference's. With `Expand` the canvas is never smaller than the
/// reference, with `Shrink` never larger.
FENWYR_ENUM(ScreenMatchMode, int, MatchWidthOrHeight = 0, Expand = 1, Shrink = 2);

/// Sets how many pixels a unit of the root screen canvas on its node takes.
class CanvasScaler final : public Component {
public:
    ScaleMode scaleMode = ScaleMode::ScaleWithScreenSize;
    /// For `ConstantPixelSize`.
    float scaleFactor = 1.0f;
    Vector2 referenceResolution{1280.0f, 720.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::Expand;
    /// 0 follows the width and 1 the height.
    float matchWidthOrHeight = 0.0f;

    void Describe(Fields& fields) override;

    /// Always above 0.
    float FactorFor(Vector2 screenSize) const;
};

} // namespace Fenwyr::Engine
