#pragma once

#include "engine/scene/component.hpp"
#include "engine/widgets/layout/alignment.hpp"

#include <array>
#include <optional>
#include <vector>

namespace Fenwyr::Engine {

class Canvas;
class LayoutGroup;
class Widget;

/// Where a rectangle hangs on its parent: at one of nine points, or stretched over all of it or along a line.
FENWYR_ENUM(Anchor, std::uint8_t, TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight, Fill,
            FillTop, FillBottom, FillLeft, FillRight, FillHorizontal, FillVertical);

/// The rectangle of a node on a canvas; Y points up. Widgets add one where it is missing.
///
/// With neither anchor nor size it fills its parent. Along an axis that is not stretched, an authored size of 0 fits
/// the content. Under a layout group the size is what the rectangle asks for, and the group places it.
/// Its pivot is the node's position, so moving either one moves the other.
class RectTransform final : public Component {
public:
    /// Finds or adds the rectangle of a node.
    static RectTransform& Of(Node& node) { return node.GetOrAddComponent<RectTransform>(); }

    void Describe(Fields& fields) override;
    int ExecutionOrder() const override;

    /// Corners of the anchor box, as shares of the parent from its bottom left.
    Vector2 AnchorMin() const;
    Vector2 AnchorMax() const;
    void SetAnchors(Vector2 min, Vector2 max);
    /// Also moves the pivot to the preset's point.
    void SetAnchor(Anchor preset);
    bool HasOwnAnchor() const { return _anchor || _anchorMin || _anchorMax; }
    Vector2 Pivot() const;
    void SetPivot(Vector2 pivot);
    /// From the anchors to the pivot.
    Vector2 AnchoredPosition() const { return _position; }
    void SetAnchoredPosition(Vector2 position);
    /// The size less that of the anchor box; for a point anchor, simply the size.
    Vector2 ExtraSize() const { return _extraSize; }
    void SetExtraSize(Vector2 size);
    /// Shrinks the anchor box.
    void SetMargin(const Insets& margin);
    void StretchToParent();

    /// Sizes that follow content or a layout group are as of the last layout pass (see `Canvas::ForceLayout`).
    Vector2 Size() const;
    void SetSize(Vector2 size);
    void SetWidth(float width) { SetLength(0, width); }
    void SetHeight(float height) { SetLength(1, height); }

    /// The least that it asks for along each axis.
    Vector2 MinSize() const { return _minSize; }
    void SetMinSize(Vector2 size);
    /// The most that it asks for along each axis; 0 is no limit.
    Vector2 MaxSize() const { return _maxSize; }
    void SetMaxSize(Vector2 size);

    /// Its share of the room that a row or column has left over; 0 keeps its preferred size.
    float Grow() const { return _grow; }
    void SetGrow(float grow);
    bool IgnoresLayout() const { return _ignoreLayout; }
    void SetIgnoresLayout(bool ignores);

    /// In the node's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right. On a screen canvas these are pixels.
    std::array<Vector3, 4> WorldCorners() const;
    /// The upright rectangle round the world corners.
    Rect WorldRect() const;
    /// Empty when a world canvas has no camera, or the point's ray misses its plane.
    std::optional<Vector2> ScreenToLocal(Vector2 screenPoint) const;
    bool ContainsScreenPoint(Vector2 screenPoint) const;

    RectTransform* Parent() const;
    /// The outermost canvas on or above it, or null.
    Canvas* RootCanvas() const;

    // For layout groups and widgets. Axis 0 is X and axis 1 is Y.

    /// The rectangles of the children, switched on or not.
    const std::vector<Ref<RectTransform>>& Children() const;
    const std::vector<Widget*>& Widgets() const { return _widgets; }
    /// Whether its node is switched on and not doomed.
    bool IsShown() const { return GetNode().IsActiveSelf() && !IsDoomed(); }
    bool HasFixedLength(int axis) const;
    /// The least that a layout group may give it.
    float MinLength(int axis) const;
    float PreferredWidth() const;
    float PreferredHeight(float width) const;
    /// Puts it on a box of the parent's space, whatever its anchors and size say.
    void Place(const Rect& box);
    /// Its content wants another size, or its children other places.
    void InvalidateLayout();
    /// It looks different.
    void InvalidatePicture() const;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;
    void OnParentChanged() override;
    void OnChildrenChanged() override;
    void OnLocalPoseChanged() override;

private:
    friend class Canvas;
    friend class Widget;

    /// The widths and heights last asked for.
    struct Measures {
        std::optional<float> width;
        std::optional<float> height;
        float heightWasFor = 0.0f;
    };

    template <typename T>
    void Change(T& field, const T& value);
    Anchor Preset() const;
    bool IsStretched(int axis) const;
    Rect AnchorBox() const;
    Vector2 AnchorPoint() const;
    void SetLength(int axis, float length);
    float Limited(int axis, float length) const;
    LayoutGroup* ActiveLayout() const;
    /// `width` matters only for the height.
    float ContentLength(int axis, float width) const;
    float WidthWithin(float parentWidth) const;

    /// Finds the parent's rectangle, adding it on a canvas.
    void Link();
    /// A size that came from the former parent is held until the node is back there.
    void KeepPoseUnderNewParent();
    /// Takes over a position that was given to the node.
    void FollowNode();
    /// Works out size and position from the anchors.
    void Refresh();
    void Apply(Vector2 size);
    void RequestArrange();
    /// The layout pass: places the children, and goes down to those that asked for it.
    void Arrange();

    std::optional<Anchor> _anchor;
    std::optional<Vector2> _anchorMin;
    std::optional<Vector2> _anchorMax;
    std::optional<Vector2> _pivot;
    Vector2 _position;
    Vector2 _extraSize;
    Insets _margin;
    Vector2 _minSize;
    /// 0 is no limit.
    Vector2 _maxSize;
    float _grow = 0.0f;
    bool _ignoreLayout = false;
    /// The local position that the node last had from here; any other was set by someone else.
    Vector2 _placedAt;

    Vector2 _size;
    Rect _appliedRect;
    /// Set by a layout group, and kept while the node is carried under another parent than `_home`.
    std::optional<Vector2> _heldSize;
    Ref<RectTransform> _home;
    /// A length of 0 from code means 0, not "fit".
    std::array<bool, 2> _isLengthSet{};
    Ref<RectTransform> _parent;
    /// The parent node as of the last `Link`.
    Ref<Node> _linkedNode;
    Ref<Canvas> _canvas;
    std::vector<Widget*> _widgets;
    mutable std::vector<Ref<RectTransform>> _children;
    mutable bool _areChildrenKnown = false;
    mutable Measures _measures;
    bool _needsArrange = true;
};

} // namespace Fenwyr::Engine
