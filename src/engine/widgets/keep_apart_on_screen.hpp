#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/scene/component.hpp"

#include <optional>

namespace Fenwyr::Engine {

/// Keeps a label that hangs over something in the world, the world canvas or the world text on its node, from
/// covering another such label on the screen: one farther from the main camera is lifted up the screen until it
/// clears those nearer. Its node's own place is where it rests when nothing is in the way.
class KeepApartOnScreen final : public Component {
public:
    /// Screen pixels left between two labels.
    float gap = 2.0f;

    /// Lifts every shown one, nearest first, as the main camera sees them now. Runs each frame after the layout.
    static void ArrangeAll();

    void Describe(Fields& fields) override;

    /// Where its label lies on the screen, in pixels from the bottom left; none while it is hidden or behind the
    /// main camera.
    std::optional<Rect> ScreenBox() const;
    /// Screen pixels that the last arrangement lifted it by.
    float Lift() const { return _lift; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Back to where it rests.
    void Settle();
    void LiftBy(float pixels);

    Vector3 _restPosition{};
    /// Where it was lifted to, in its parent.
    Vector3 _liftedPosition{};
    float _lift = 0.0f;
    /// Its distance from the camera as the order knows it, which follows only steps of some size.
    std::optional<float> _distance;
};

} // namespace Fenwyr::Engine
