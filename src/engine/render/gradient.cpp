/*
 * Reads a colour off a list of timed keys.
 */
#include "engine/render/gradient.hpp"

#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

void GradientKey::Describe(Fields& fields) {
    fields.Add("color", color);
    fields.Add("time", time);
}

void Gradient::Describe(Fields& fields) {
    fields.Add("keys", keys);
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) {
        return Color::White();
    }
    // Looks for a strictly later key, so of two keys at one time the second wins, and the blend
    // never spans zero time. Between keys at 0.2 and 0.6, a time of 0.3 blends a quarter.
    const auto next = std::ranges::find_if(keys, [time](const GradientKey& key) { return key.time > time; });
    if (next == keys.begin() || next == keys.end()) {
        return next == keys.begin() ? keys.front().color : keys.back().color;
    }
    const GradientKey& previous = *(next - 1);
    return Math::Lerp(previous.color, next->color, Math::InverseLerp(previous.time, next->time, time));
}

} // namespace Fenwyr::Engine
