/*
 * Turns an alignment into a point by arithmetic that relies on the enum going row by row from the
 * top left, three to a row.
 */
#include "engine/widgets/layout/alignment.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr::Engine {

Vector2 ShareOf(Alignment alignment) {
    const int column = ToNumber(alignment) % 3;
    const int row = ToNumber(alignment) / 3;
    return {0.5f * column, 1.0f - 0.5f * row};
}

void Insets::Describe(Fields& fields) {
    fields.Add("left", left);
    fields.Add("top", top);
    fields.Add("right", right);
    fields.Add("bottom", bottom);
}

} // namespace Fenwyr::Engine
