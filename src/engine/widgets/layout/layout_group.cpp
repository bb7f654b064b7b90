/*
 * Holds what the layouts share: padding, alignment and the choice of children that take part.
 * Derived layouts collect the members, measure them, and place them in boxes that are aligned
 * inside the padding.
 */
#include "engine/widgets/layout/layout_group.hpp"

#include "engine/base/objects/fields.hpp"

namespace Fenwyr::Engine {

void LayoutGroup::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("padding", _padding);
    fields.Add("alignment", _alignment);
}

void LayoutGroup::SetChildAlignment(Alignment alignment) {
    _alignment = alignment;
    InvalidateLayout();
}

void LayoutGroup::SetPadding(const Insets& padding) {
    _padding = padding;
    InvalidateLayout();
}

std::vector<RectTransform*> LayoutGroup::Members() const {
    std::vector<RectTransform*> members;
    for (RectTransform* child : Rectangle().Children()) {
        if (child->IsShown() && !child->IgnoresLayout()) {
            members.push_back(child);
        }
    }
    return members;
}

Rect LayoutGroup::InnerRect() const {
    return _padding.Shrink(Rectangle().LocalRect());
}

Rect LayoutGroup::Aligned(Vector2 size) const {
    const Rect inner = InnerRect();
    const Vector2 spare = glm::max(inner.Size() - size, 0.0f);
    const Vector2 share = ShareOf(_alignment);
    // Y points up, so the spare height is taken off the top: with 60 to spare, a centered block
    // starts 30 below it and a bottom one 60.
    const float top = inner.Max().y - spare.y * (1.0f - share.y);
    return {inner.x + spare.x * share.x, top - size.y, size.x, size.y};
}

} // namespace Fenwyr::Engine
