#pragma once

#include "engine/base/math/geometry.hpp"
#include "engine/base/objects/enum.hpp"

#include <optional>

namespace Fenwyr::Engine {

class Fields;

/// Where something sits in a larger box.
FENWYR_ENUM(Alignment, int, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight);

/// An alignment as a point from (0, 0) at the bottom left to (1, 1) at the top right.
Vector2 ShareOf(Alignment alignment);

/// Space along the edges of a box. Authored as `8` (all round), `[8, 4]` (sides, then top and bottom) or
/// `[left, top, right, bottom]`.
struct Insets {
    float left = 0.0f;
    std::optional<float> top;
    std::optional<float> right;
    std::optional<float> bottom;

    void Describe(Fields& fields);

    /// Left and bottom.
    Vector2 Low() const { return {left, bottom.value_or(top.value_or(left))}; }
    /// Right and top.
    Vector2 High() const { return {right.value_or(left), top.value_or(left)}; }
    Vector2 Total() const { return Low() + High(); }
    Rect Shrink(const Rect& box) const { return Rect::FromMinMax(box.Min() + Low(), box.Max() - High()); }
    bool operator==(const Insets&) const = default;
};

} // namespace Fenwyr::Engine
