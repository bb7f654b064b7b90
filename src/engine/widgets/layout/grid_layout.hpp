#pragma once

#include "engine/widgets/layout/layout_group.hpp"

namespace Fenwyr::Engine {

/// Puts children into equal cells, row by row from the top left.
class GridLayout final : public LayoutGroup {
public:
    GridLayout() : LayoutGroup(Alignment::TopLeft) {}

    void Describe(Fields& fields) override;

    Vector2 CellSize() const { return _cellSize; }
    void SetCellSize(Vector2 size);
    /// 0 takes as many as fit.
    void SetColumns(int columns);

    float ContentWidth() const override;
    float ContentHeight(float width) const override;
    void PlaceChildren() override;

private:
    int ColumnsWithin(float innerWidth) const;
    /// The size of so many cells in so many columns.
    Vector2 BlockSize(int cellCount, int columns) const;

    Vector2 _cellSize{64.0f, 64.0f};
    Vector2 _spacing;
    int _columns = 0;
};

} // namespace Fenwyr::Engine
