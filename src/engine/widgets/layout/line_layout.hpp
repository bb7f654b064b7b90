#pragma once

#include "engine/widgets/layout/layout_group.hpp"

namespace Fenwyr::Engine {

/// Puts children one after another at their preferred lengths; those that `grow` share what is left.
/// Across the line, children without a size of their own fill it, unless `stretch` is off.
class LineLayout : public LayoutGroup {
public:
    void Describe(Fields& fields) override;

    float Spacing() const { return _spacing; }
    void SetSpacing(float spacing);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void PlaceChildren() override;

protected:
    LineLayout(int axis, Alignment alignment) : LayoutGroup(alignment), _axis(axis) {}

private:
    struct Slot {
        RectTransform* rect;
        Vector2 size;
    };

    /// The members at their preferred widths.
    std::vector<Slot> Slots() const;
    /// The members at the widths that they get, and the heights that they then prefer.
    std::vector<Slot> SlotsWithin(float innerWidth) const;
    /// The room that the slots ask for along an axis.
    float Demand(const std::vector<Slot>& slots, int axis) const;
    void Fit(std::vector<Slot>& slots, int axis, float room) const;
    void ShareOut(std::vector<Slot>& slots, float room) const;
    void Squeeze(std::vector<Slot>& slots, float room) const;
    float TotalLength(const std::vector<Slot>& slots) const;

    int _axis;
    float _spacing = 0.0f;
    bool _stretch = true;
};

/// Lays children out from left to right. In a row that is too narrow, those without a width of their own give way.
class RowLayout final : public LineLayout {
public:
    RowLayout() : LineLayout(0, Alignment::Left) {}
};

/// Lays children out from top to bottom.
class ColumnLayout final : public LineLayout {
public:
    ColumnLayout() : LineLayout(1, Alignment::TopLeft) {}
};

} // namespace Fenwyr::Engine
