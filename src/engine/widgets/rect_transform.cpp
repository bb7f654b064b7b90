/*
 * Keeps a rectangle's anchors, size and pivot, answers where it lies, and maintains the links
 * between parent and child rectangles. Most setters store a value, mark the layout as stale and
 * then refresh size and position. The node's position can also be set from elsewhere, so the last
 * one given from here is remembered, and a different one counts as a move. Parent and children are
 * cached once the rectangle is created; before that they are looked up on demand.
 */
#include "engine/widgets/rect_transform.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/canvas.hpp"

#include <algorithm>
#include <limits>

namespace Fenwyr::Engine {

namespace {

/// The anchor box of a preset, in shares of the parent.
Rect BoxOf(Anchor preset) {
    // A line is a box without height or width: FillTop starts at (0, 1) with width 1 and height 0,
    // which is the parent's top edge.
    switch (preset) {
    case Anchor::Fill:
        return {0.0f, 0.0f, 1.0f, 1.0f};
    case Anchor::FillTop:
        return {0.0f, 1.0f, 1.0f, 0.0f};
    case Anchor::FillBottom:
        return {0.0f, 0.0f, 1.0f, 0.0f};
    case Anchor::FillLeft:
        return {0.0f, 0.0f, 0.0f, 1.0f};
    case Anchor::FillRight:
        return {1.0f, 0.0f, 0.0f, 1.0f};
    case Anchor::FillHorizontal:
        return {0.0f, 0.5f, 1.0f, 0.0f};
    case Anchor::FillVertical:
        return {0.5f, 0.0f, 0.0f, 1.0f};
    default:
        // The nine points come first in both enums and in the same order, which makes this cast
        // valid.
        const Vector2 point = ShareOf(static_cast<Alignment>(preset));
        return Rect::FromMinMax(point, point);
    }
}

} // namespace

void RectTransform::Describe(Fields& fields) {
    Component::Describe(fields);
    fields.Add("anchor", _anchor);
    fields.Add("position", _position);
    fields.Add("size", _extraSize);
    fields.Add("margin", _margin);
    fields.Add("grow", _grow);
    fields.Add("minSize", _minSize);
    fields.Add("maxSize", _maxSize);
    fields.Add("ignoreLayout", _ignoreLayout);
    fields.Add("pivot", _pivot);
    fields.Add("anchorMin", _anchorMin);
    fields.Add("anchorMax", _anchorMax);
    // Listed so that a copy of a placed node does not take its position for a move.
    fields.Add("placedAt", _placedAt);
}

int RectTransform::ExecutionOrder() const {
    return std::numeric_limits<int>::min();
}

template <typename T>
void RectTransform::Change(T& field, const T& value) {
    // Setting an equal value costs no layout pass. An unset optional still differs from any value.
    if (field != value) {
        field = value;
        InvalidateLayout();
        Refresh();
    }
}

Anchor RectTransform::Preset() const {
    const bool isSized = _extraSize != Vector2() || _isLengthSet[0] || _isLengthSet[1];
    // Fill also supplies the corner that was left out: with only a minimum of (0.5, 0), the
    // maximum is (1, 1), the parent's right half.
    return _anchor.value_or(isSized && !HasOwnAnchor() ? Anchor::Center : Anchor::Fill);
}

Vector2 RectTransform::AnchorMin() const {
    return _anchorMin.value_or(BoxOf(Preset()).Min());
}

Vector2 RectTransform::AnchorMax() const {
    return _anchorMax.value_or(BoxOf(Preset()).Max());
}

void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
    Change(_anchorMin, {min});
    Change(_anchorMax, {max});
}

void RectTransform::SetAnchor(Anchor preset) {
    // Single corners and a pivot would override the preset, so they have to go.
    _anchorMin = _anchorMax = _pivot = std::nullopt;
    _anchor = preset;
    InvalidateLayout();
    Refresh();
}

Vector2 RectTransform::Pivot() const {
    return _pivot.value_or(BoxOf(Preset()).Center());
}

void RectTransform::SetPivot(Vector2 pivot) {
    Change(_pivot, {pivot});
}

void RectTransform::SetAnchoredPosition(Vector2 position) {
    // Takes over a move of the node first. Otherwise the comparison would use an outdated position
    // and could skip a needed change.
    FollowNode();
    if (position != _position && Math::IsFinite(position)) {
        _position = position;
        Refresh();
    }
}

void RectTransform::SetExtraSize(Vector2 size) {
    // Both flags must be set before an equal size may be skipped: on a fresh rectangle, a size of
    // 0 still has to turn fitting the content into a real 0.
    if (!Math::IsFinite(size) || (size == _extraSize && _isLengthSet[0] && _isLengthSet[1])) {
        return;
    }
    _extraSize = size;
    _isLengthSet = {true, true};
    _heldSize.reset();
    InvalidateLayout();
    Refresh();
}

void RectTransform::SetMargin(const Insets& margin) {
    Change(_margin, margin);
}

void RectTransform::StretchToParent() {
    _position = _extraSize = {};
    // Marks the node's present position as known, so that it is not taken for a move that replaces
    // the zero position.
    _placedAt = Math::XY(GetNode().LocalPosition());
    _margin = {};
    _heldSize.reset();
    // This invalidates and refreshes without comparing, and so covers the fields set above.
    SetAnchor(Anchor::Fill);
}

Vector2 RectTransform::Size() const {
    // Nothing tells a rectangle of changes before its creation, so until then it works its size out when asked.
    return IsCreated() ? _size : _heldSize.value_or(glm::max(AnchorBox().Size(), 0.0f) + _extraSize);
}

void RectTransform::SetSize(Vector2 size) {
    SetLength(0, size.x);
    SetLength(1, size.y);
}

void RectTransform::SetLength(int axis, float length) {
    // A stretched axis stores the difference: 150 in an anchor box of 200 becomes -50. Without an
    // anchor of its own, the rectangle becomes centered once a length is set, so the whole length
    // is stored.
    const float extra = length - (HasOwnAnchor() && IsStretched(axis) ? AnchorBox().Size()[axis] : 0.0f);
    if (!Math::IsFinite(extra) || (_isLengthSet[axis] && extra == _extraSize[axis])) {
        return;
    }
    _extraSize[axis] = extra;
    _isLengthSet[axis] = true;
    _heldSize.reset();
    InvalidateLayout();
    Refresh();
}

void RectTransform::SetMinSize(Vector2 size) {
    Change(_minSize, size);
}

void RectTransform::SetMaxSize(Vector2 size) {
    Change(_maxSize, size);
}

void RectTransform::SetGrow(float grow) {
    Change(_grow, grow);
}

void RectTransform::SetIgnoresLayout(bool ignores) {
    if (ignores) {
        // Dropped before Change, whose refresh should no longer find the size that a group gave.
        _heldSize.reset();
    }
    Change(_ignoreLayout, ignores);
}

Rect RectTransform::LocalRect() const {
    const Vector2 size = Size();
    // The pivot is the origin: with pivot (0.5, 1) and size (100, 40), the corner is (-50, -40).
    const Vector2 corner = -Pivot() * size;
    return {corner.x, corner.y, size.x, size.y};
}

std::array<Vector3, 4> RectTransform::WorldCorners() const {
    const Rect rect = LocalRect();
    const auto corner = [this](float x, float y) { return GetNode().TransformPoint({x, y, 0.0f}); };
    return {corner(rect.x, rect.y), corner(rect.x, rect.Max().y), corner(rect.Max().x, rect.Max().y),
            corner(rect.Max().x, rect.y)};
}

Rect RectTransform::WorldRect() const {
    return BoundsOf(LocalRect(), GetNode().WorldMatrix());
}

std::optional<Vector2> RectTransform::ScreenToLocal(Vector2 screenPoint) const {
    const Canvas* canvas = RootCanvas();
    const std::optional<Vector3> world = canvas ? canvas->ScreenToWorld(screenPoint) : Math::FromXY(screenPoint);
    if (!world) {
        return std::nullopt;
    }
    return Math::XY(GetNode().InverseTransformPoint(*world));
}

bool RectTransform::ContainsScreenPoint(Vector2 screenPoint) const {
    // Tested in the node's own space, so rotation and scale are accounted for.
    const std::optional<Vector2> local = ScreenToLocal(screenPoint);
    return local && LocalRect().Contains(*local);
}

RectTransform* RectTransform::Parent() const {
    if (IsCreated()) {
        return _parent;
    }
    const Node* parent = GetNode().Parent();
    return parent ? parent->FindComponent<RectTransform>() : nullptr;
}

Canvas* RectTransform::RootCanvas() const {
    Canvas* outermost = nullptr;
    for (const RectTransform* rect = this; rect; rect = rect->Parent()) {
        if (rect->_canvas) {
            // The walk goes on to the top, so with nested canvases the last one found wins.
            outermost = rect->_canvas;
        }
    }
    return outermost;
}

const std::vector<Ref<RectTransform>>& RectTransform::Children() const {
    // A reference that reads null belongs to a child that is gone, and makes the list stale as
    // well. Callers get the cache itself, which a later call may rebuild.
    if (!_areChildrenKnown || std::ranges::find(_children, nullptr, &Ref<RectTransform>::Get) != _children.end()) {
        _children.clear();
        for (int index = 0; index < GetNode().ChildCount(); ++index) {
            if (RectTransform* child = GetNode().Child(index).FindComponent<RectTransform>()) {
                _children.emplace_back(child);
            }
        }
        // Before creation no callback would report a change, so the list is gathered anew each
        // time.
        _areChildrenKnown = IsCreated();
    }
    return _children;
}

void RectTransform::OnCreate() {
    WatchTransform();
    Link();
}

void RectTransform::OnEnable() {
    InvalidateLayout();
    Refresh();
}

void RectTransform::OnDestroy() {
    if (_parent) {
        _parent->OnChildrenChanged();
    }
}

void RectTransform::OnParentChanged() {
    const RectTransform* former = _parent;
    Link();
    if (_parent != former) {
        // Had it kept its world pose, it would be linked already. Here the anchors take over again.
        _home = nullptr;
        _heldSize.reset();
    }
    InvalidateLayout();
    Refresh();
}

void RectTransform::OnChildrenChanged() {
    _areChildrenKnown = false;
    InvalidateLayout();
}

void RectTransform::OnLocalPoseChanged() {
    // The linked node is still the former parent when the node was carried over with its world
    // pose kept. This comes before FollowNode, which would otherwise read the new local position
    // as a move under the old parent.
    if (_linkedNode != GetNode().Parent()) {
        KeepPoseUnderNewParent();
    }
    FollowNode();
    // A world canvas is drawn in its own space, so its moving changes nothing in it.
    if (_parent || !_canvas || _canvas->Mode() == CanvasMode::Screen) {
        InvalidatePicture();
    }
}

void RectTransform::KeepPoseUnderNewParent() {
    // Only a size that came from the parent needs holding. The first parent stays the home however
    // often the node is carried on.
    if (_parent && (_heldSize || IsStretched(0) || IsStretched(1))) {
        _home = _home ? _home : _parent;
        _heldSize = _size;
    }
    Link();
    if (_home && _parent == _home) {
        _home = nullptr;
        _heldSize.reset();
    }
    // The pose stays and the offset is worked out anew: at 50 with the anchor point at 20, it
    // becomes 30.
    _placedAt = Math::XY(GetNode().LocalPosition());
    _position = _placedAt - AnchorPoint();
}

void RectTransform::Link() {
    Node* above = GetNode().Parent();
    _linkedNode = above;
    RectTransform* parent = above ? above->FindComponent<RectTransform>() : nullptr;
    // Below a canvas, a plain node in between would break the chain of rectangles that RootCanvas
    // climbs, so it gets one too.
    if (above && !parent && above->FindInParents<Canvas>(Inactive::Include)) {
        parent = &Of(*above);
    }
    if (parent != _parent) {
        _parent = parent;
        if (parent) {
            parent->OnChildrenChanged();
        }
    }
}

} // namespace Fenwyr::Engine
