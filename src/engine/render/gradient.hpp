#pragma once

#include "engine/base/math/math.hpp"

#include <vector>

namespace Fenwyr::Engine {

class Fields;

/// The colour of a gradient at one place, authored as `["#RRGGBB", 0.5]`.
struct GradientKey {
    Color color = Color::White();
    float time = 0.0f;

    void Describe(Fields& fields);
};

/// A colour that changes from 0 to 1, authored as `{"keys": [["#FFFFFF", 0], ["#FF000000", 1]]}`.
struct Gradient {
    /// In ascending order of time.
    std::vector<GradientKey> keys;

    void Describe(Fields& fields);

    /// Blends the two nearest keys and holds the outermost ones. Without keys it is white.
    Color Evaluate(float time) const;
};

} // namespace Fenwyr::Engine
