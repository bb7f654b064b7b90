/*
 * Wraps the members into equal cells: the width is measured first, the height follows from the
 * width that is granted, and placing uses the same column rule, so that measured and placed blocks
 * agree. Setters only mark the layout as stale.
 */
#include "engine/widgets/layout/grid_layout.hpp"

#include "engine/base/objects/fields.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

void GridLayout::Describe(Fields& fields) {
    LayoutGroup::Describe(fields);
    fields.Add("cellSize", _cellSize);
    fields.Add("spacing", _spacing);
    fields.Add("columns", _columns);
}

void GridLayout::SetCellSize(Vector2 size) {
    _cellSize = size;
    InvalidateLayout();
}

void GridLayout::SetColumns(int columns) {
    _columns = columns;
    InvalidateLayout();
}

float GridLayout::ContentWidth() const {
    const int count = static_cast<int>(Members().size());
    // No width is known yet, so without a set column count the grid asks for a single row.
    return BlockSize(count, _columns > 0 ? _columns : std::max(count, 1)).x + Padding().Total().x;
}

float GridLayout::ContentHeight(float width) const {
    const int count = static_cast<int>(Members().size());
    return BlockSize(count, ColumnsWithin(width - Padding().Total().x)).y + Padding().Total().y;
}

void GridLayout::PlaceChildren() {
    const std::vector<RectTransform*> members = Members();
    const int count = static_cast<int>(members.size());
    const int columns = ColumnsWithin(InnerRect().width);
    const Rect block = Aligned(BlockSize(count, columns));
    for (int index = 0; index < count; ++index) {
        const Vector2 offset = Vector2(index % columns, index / columns) * (_cellSize + _spacing);
        // Y points up, so rows are counted down from the top of the block.
        members[index]->Place({block.x + offset.x, block.Max().y - offset.y - _cellSize.y, _cellSize.x, _cellSize.y});
    }
}

int GridLayout::ColumnsWithin(float innerWidth) const {
    if (_columns > 0) {
        return _columns;
    }
    // A width that was measured from the cells must not lose a column to rounding.
    constexpr float kTolerance = 0.01f;
    // The last column needs no gap, hence the added spacing: with cells of 64 and gaps of 8, a
    // width of 208 gives 216 / 72 = 3.
    return std::max(Math::FloorToInt((innerWidth + _spacing.x + kTolerance) / (_cellSize.x + _spacing.x)), 1);
}

Vector2 GridLayout::BlockSize(int cellCount, int columns) const {
    if (cellCount == 0) {
        return {_columns > 0 ? _columns * (_cellSize.x + _spacing.x) - _spacing.x : 0.0f, 0.0f};
    }
    // Five cells in three columns take (5 - 1) / 3 + 1 = 2 rows.
    const Vector2 cells(_columns > 0 ? _columns : std::min(cellCount, columns), (cellCount - 1) / columns + 1);
    return cells * (_cellSize + _spacing) - _spacing;
}

} // namespace Fenwyr::Engine
