/*
 * Measures rectangles from their content upward and places them from their parents downward.
 * PreferredWidth and PreferredHeight get their answers from ContentLength and keep them in
 * _measures until InvalidateLayout clears them. Refresh works out a size from anchors or content,
 * Place takes one from a given box, and both end in Apply, which moves the node and hands a
 * changed rectangle on to the children. RequestArrange flags the way up to the root, and Arrange
 * walks down through the flagged rectangles.
 */
#include "engine/widgets/canvas.hpp"
#include "engine/widgets/layout/layout_group.hpp"
#include "engine/widgets/rect_transform.hpp"

#include <algorithm>

namespace Fenwyr::Engine {

bool RectTransform::IsStretched(int axis) const {
    return Parent() && AnchorMin()[axis] != AnchorMax()[axis];
}

bool RectTransform::HasFixedLength(int axis) const {
    // An extra size of 0 counts as unset unless _isLengthSet is true, so a length of exactly 0
    // needs that flag. On a stretched axis the same field is added to the anchored span instead.
    return !IsStretched(axis) && (_extraSize[axis] != 0.0f || _isLengthSet[axis]);
}

float RectTransform::MinLength(int axis) const {
    return HasFixedLength(axis) ? _extraSize[axis] : _minSize[axis];
}

Rect RectTransform::AnchorBox() const {
    const RectTransform* parent = Parent();
    if (!parent) {
        return {};
    }
    const Rect inner = _margin.Shrink(parent->LocalRect());
    return Rect::FromMinMax(inner.Min() + AnchorMin() * inner.Size(), inner.Min() + AnchorMax() * inner.Size());
}

Vector2 RectTransform::AnchorPoint() const {
    const Rect box = AnchorBox();
    return box.Min() + Pivot() * box.Size();
}

float RectTransform::Limited(int axis, float length) const {
    // A maximum of 0 or less means that there is no upper limit.
    return Math::Clamp(length, _minSize[axis], _maxSize[axis] > 0.0f ? _maxSize[axis] : Math::kInfinity);
}

LayoutGroup* RectTransform::ActiveLayout() const {
    for (Widget* widget : _widgets) {
        if (LayoutGroup* layout = widget->AsLayoutGroup(); layout && layout->IsEnabled()) {
            return layout;
        }
    }
    return nullptr;
}

float RectTransform::PreferredWidth() const {
    if (!_measures.width) {
        _measures.width = HasFixedLength(0) ? _extraSize.x : Limited(0, ContentLength(0, 0.0f));
    }
    return *_measures.width;
}

float RectTransform::PreferredHeight(float width) const {
    // One height is kept, for the last width asked about. Another width measures again and
    // replaces it.
    if (!_measures.height || _measures.heightWasFor != width) {
        _measures.height = HasFixedLength(1) ? _extraSize.y : Limited(1, ContentLength(1, width));
        _measures.heightWasFor = width;
    }
    return *_measures.height;
}

float RectTransform::ContentLength(int axis, float width) const {
    const auto lengthOf = [&](const Widget& widget) {
        return axis == 0 ? widget.ContentWidth() : widget.ContentHeight(width);
    };
    // An enabled layout answers alone; the other widgets and the children are then not asked here.
    if (const LayoutGroup* layout = ActiveLayout()) {
        return lengthOf(*layout);
    }
    float length = 0.0f;
    for (const Widget* widget : _widgets) {
        if (widget->IsEnabled()) {
            length = std::max(length, lengthOf(*widget));
        }
    }
    for (const RectTransform* child : Children()) {
        if (child->IsShown() && !child->_ignoreLayout && child->IsStretched(axis)) {
            const float inner = axis == 0 ? child->PreferredWidth() : child->PreferredHeight(child->WidthWithin(width));
            // The reverse of WidthWithin for a child anchored from 0 to 1. One that wants 100,
            // with margins of 20 and an extra size of -10, needs 130 here, and (130 - 20) * 1 - 10
            // gives it 100 again.
            length = std::max(length, inner + child->_margin.Total()[axis] - child->_extraSize[axis]);
        }
    }
    return length;
}

float RectTransform::WidthWithin(float parentWidth) const {
    if (!IsStretched(0)) {
        return PreferredWidth();
    }
    return Limited(0, (parentWidth - _margin.Total().x) * (AnchorMax().x - AnchorMin().x) + _extraSize.x);
}

void RectTransform::FollowNode() {
    const Vector2 position = Math::XY(GetNode().LocalPosition());
    // Apply records in _placedAt where it puts the node, so a difference means that other code has
    // moved it. The offset is then taken from the node, or Apply would move it back.
    if (position == _placedAt) {
        return;
    }
    _placedAt = position;
    _position = position - AnchorPoint();
    if (_parent && !_ignoreLayout && _parent->ActiveLayout()) {
        _parent->RequestArrange();
    }
}

void RectTransform::Refresh() {
    if (!IsCreated()) {
        return;
    }
    FollowNode();
    // A size given by Place outranks anchors and content until Arrange drops it.
    if (_heldSize) {
        Apply(*_heldSize);
        return;
    }
    const float width = WidthWithin(_parent ? _parent->_size.x : 0.0f);
    Apply({width, IsStretched(1) ? Limited(1, AnchorBox().height + _extraSize.y) : PreferredHeight(width)});
}

void RectTransform::Place(const Rect& box) {
    _heldSize = glm::max(box.Size(), 0.0f);
    // Stored relative to the anchor point, which Apply adds again. A box from 10 to 50 with its
    // pivot at 0.5 and an anchor point of 50 gives 10 + 20 - 50 = -20, and Apply puts the node at
    // 30.
    _position = box.Min() + Pivot() * *_heldSize - AnchorPoint();
    Apply(*_heldSize);
}

void RectTransform::Apply(Vector2 size) {
    _size = glm::max(size, 0.0f);
    _placedAt = AnchorPoint() + _position;
    GetNode().SetLocalPosition(Math::FromXY(_placedAt, GetNode().LocalPosition().z));
    // An unchanged rectangle ends the descent here, so children are refreshed only when there is
    // something new to follow.
    if (const Rect rect = LocalRect(); rect != _appliedRect) {
        _appliedRect = rect;
        RequestArrange();
        const bool hasLayout = ActiveLayout() != nullptr;
        for (RectTransform* child : Children()) {
            // Children under an active layout wait for PlaceChildren in the next Arrange, unless
            // they ignore layouts.
            if (!hasLayout || child->_ignoreLayout) {
                child->Refresh();
            }
        }
    }
}

void RectTransform::InvalidateLayout() {
    // An ancestor's measures may be built from this one's, so they are cleared all the way to the
    // root.
    for (RectTransform* rect = this; rect; rect = rect->_parent) {
        rect->_measures = {};
    }
    RequestArrange();
}

void RectTransform::RequestArrange() {
    // Arrange turns back at a rectangle without the flag, so a gap on the way up would cut this
    // one off from the pass.
    for (RectTransform* rect = this; rect; rect = rect->_parent) {
        rect->_needsArrange = true;
    }
    InvalidatePicture();
}

void RectTransform::InvalidatePicture() const {
    if (Canvas* canvas = IsCreated() ? RootCanvas() : nullptr) {
        canvas->MarkChanged();
    }
}

void RectTransform::Arrange() {
    if (!_needsArrange) {
        return;
    }
    LayoutGroup* layout = ActiveLayout();
    if (layout) {
        layout->PlaceChildren();
    }
    for (RectTransform* child : Children()) {
        if (child->IsShown() && (!layout || child->_ignoreLayout)) {
            // Without _home, a size left by an earlier Place is dropped and the child goes back to
            // its anchors or content.
            if (!child->_home) {
                child->_heldSize.reset();
            }
            child->Refresh();
        }
    }
    for (Widget* widget : _widgets) {
        widget->OnArranged();
    }
    // Walks a copy, so that a change to the list of children during the descent does not break the
    // loop.
    for (RectTransform* child : std::vector(Children())) {
        if (child && child->IsShown()) {
            child->Arrange();
        }
    }
    // Cleared last, because placing the children asks again for the very pass that is running.
    _needsArrange = false;
}

} // namespace Fenwyr::Engine
