/*
 * Lays out the enabled root canvases, then flattens each one's tree of rects into a list of
 * graphics with the state inherited on the way down. Showing packs that list into layers, and
 * raycasting walks it backwards to find what lies under a point. Both start from LaidOutRoots,
 * because the rects they read must be settled first. List and layers stay cached until flagged
 * stale.
 */
#include "engine/widgets/canvas.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/screen.hpp"
#include "engine/widgets/canvas_scaler.hpp"
#include "engine/widgets/graphics/graphic.hpp"

#include <algorithm>
#include <ranges>

namespace Fenwyr::Engine {

namespace {

/// The enabled canvases, ordered by the age of their nodes so that hiding and showing does not reorder them.
std::vector<Canvas*> s_enabledCanvases;

int AgeOf(const Canvas* canvas) {
    return canvas->GetNode().InstanceId();
}

/// Whether a point of the canvas's plane lies on a transformed rectangle.
bool Covers(const Rect& rect, const Matrix4& transform, Vector2 point) {
    // Depth is dropped, and the shift is undone before the scale and turn: with scale 2 and shift
    // (10, 0), point (14, 6) becomes (2, 3). A rectangle scaled to zero or turned edge on has no
    // inverse and covers nothing.
    const glm::mat2 linear{Vector2(transform[0]), Vector2(transform[1])};
    return glm::determinant(linear) != 0.0f && rect.Contains(glm::inverse(linear) * (point - Vector2(transform[3])));
}

} // namespace

void Canvas::ForceLayout() {
    LaidOutRoots();
}

std::vector<Canvas*> Canvas::LaidOutRoots() {
    std::vector<Canvas*> roots = s_enabledCanvases;
    // Filters a copy, since nested canvases must stay in the shared list.
    std::erase_if(roots, [](const Canvas* canvas) { return canvas->IsDoomed() || !canvas->IsRoot(); });
    for (Canvas* root : roots) {
        root->LayOut();
    }
    return roots;
}

std::vector<WidgetHit> Canvas::Raycast(Vector2 screenPoint) {
    std::vector<WidgetHit> hits;
    const std::vector<Canvas*> roots = LaidOutRoots();
    for (Canvas* root : std::views::reverse(roots)) {
        root->AddHits(screenPoint, hits);
    }
    // Within a mode, higher orders come first, then nearer canvases. Full ties keep the order of
    // collection, later roots and items first, hence the stable sort. The order is widened before
    // negation because the lowest int has no positive counterpart.
    std::ranges::stable_sort(hits, {}, [](const WidgetHit& hit) {
        return std::tuple(hit.canvas->Mode(), -std::int64_t{hit.sortingOrder}, hit.distance);
    });
    return hits;
}

void Canvas::ShowAll() {
    for (Canvas* root : LaidOutRoots()) {
        root->RebuildLayers();
        const Node& node = root->GetNode();
        for (const Layer& layer : root->_layers) {
            if (root->_mode == CanvasMode::Screen) {
                Drawing::ShowOnScreen(layer.list, layer.sortingOrder);
            } else {
                // World layers are built in the canvas's own space, so the node's matrix is handed
                // over on each showing.
                Drawing::ShowInWorld(layer.list,
                                     {node.WorldMatrix(), node.Layer(), layer.sortingOrder, root->depthTest});
            }
        }
    }
}

void Canvas::Describe(Fields& fields) {
    Widget::Describe(fields);
    fields.Add("mode", _mode);
    fields.Add("sortingOrder", _sortingOrder);
    fields.Add("takesPointer", _takesPointer);
    fields.Add("worldPixelsPerUnit", _worldPixelsPerUnit);
    fields.Add("depthTest", depthTest);
}

void Canvas::SetMode(CanvasMode mode) {
    if (std::exchange(_mode, mode) != mode && IsCreated()) {
        // CoverScreen held the rect at the screen's size, which must not outlast the mode.
        Rectangle()._heldSize.reset();
        InvalidateTree();
    }
}

void Canvas::SetSortingOrder(int order) {
    _sortingOrder = order;
    InvalidatePicture();
}

Canvas& Canvas::Root() {
    return *FindAllInParents<Canvas>(Inactive::Include).back();
}

std::optional<Vector3> Canvas::ScreenToWorld(Vector2 screenPoint) const {
    if (_mode == CanvasMode::Screen) {
        return Math::FromXY(screenPoint);
    }
    const Camera* camera = Camera::Main();
    if (!camera) {
        return std::nullopt;
    }
    const Ray ray = camera->ScreenPointToRay(screenPoint);
    const Plane plane = Plane::FromNormalAndPoint(GetNode().Forward(), GetNode().Position());
    const std::optional<float> distance = plane.Raycast(ray);
    return distance ? std::optional(ray.PointAt(*distance)) : std::nullopt;
}

// A nested canvas can hide or refuse the pointer but not undo either for its ancestors. Setting an
// order, even 0, also frees it from their clip.
void Canvas::Affect(DrawState& state) const {
    state.isHidden |= !IsEnabled();
    state.takesPointer &= _takesPointer.value_or(true);
    if (_sortingOrder) {
        state.sortingOrder = *_sortingOrder;
        state.clip.reset();
    }
}

void Canvas::OnCreate() {
    Widget::OnCreate();
    Rectangle()._canvas = this;
    InvalidateTree();
    if (_mode == CanvasMode::Screen && IsRoot()) {
        CoverScreen();
    }
}

void Canvas::OnEnable() {
    Widget::OnEnable();
    // The binary search relies on the list being sorted: with ids 3 and 9 present, 5 goes between
    // them.
    s_enabledCanvases.insert(std::ranges::upper_bound(s_enabledCanvases, AgeOf(this), {}, AgeOf), this);
}

void Canvas::OnDisable() {
    Widget::OnDisable();
    std::erase(s_enabledCanvases, this);
}

void Canvas::InvalidateTree() {
    for (RectTransform* rect : FindAllInChildren<RectTransform>(Inactive::Include)) {
        if (rect->IsCreated()) {
            rect->Link();
            rect->InvalidateLayout();
        }
    }
}

// Runs at each layout, so a resized screen is picked up. With a 1920x1080 screen and factor 2, the
// rect holds 960x540 at scale 2. Dividing by the parent's scale cancels it, and placing the node
// at pivot times screen puts the rect's corner at the origin.
void Canvas::CoverScreen() {
    const CanvasScaler* scaler = FindComponent<CanvasScaler>();
    const Vector2 screen = Screen::Size();
    const float factor = scaler && scaler->IsEnabled() ? scaler->FactorFor(screen) : 1.0f;
    if (std::exchange(_scaleFactor, factor) != factor) {
        // Text is measured on the pixel grid.
        InvalidateTree();
    }
    RectTransform& rect = Rectangle();
    Node& node = GetNode();
    node.SetLocalScale(Vector3(factor) / (node.Parent() ? node.Parent()->WorldScale() : Math::kOne));
    node.SetPositionAndRotation(Math::FromXY(rect.Pivot() * screen), Math::kIdentity);
    rect._heldSize = screen / factor;
    rect.Refresh();
}

void Canvas::LayOut() {
    if (_mode == CanvasMode::Screen) {
        CoverScreen();
    } else if (Rectangle()._needsArrange) {
        Rectangle().Refresh();
    }
    Rectangle().Arrange();
}

const std::vector<Canvas::Item>& Canvas::Items() {
    if (_areItemsStale) {
        DrawState state;
        // Unless told otherwise, screen canvases take the pointer and world canvases do not.
        state.takesPointer = _takesPointer.value_or(_mode == CanvasMode::Screen);
        if (_mode == CanvasMode::Screen) {
            state.transform = GetNode().WorldMatrix();
        }
        _items.clear();
        Collect(Rectangle(), state);
        const auto orderOf = [](const Item& item) { return item.state.sortingOrder; };
        if (!std::ranges::is_sorted(_items, {}, orderOf)) {
            std::ranges::stable_sort(_items, {}, orderOf);
        }
        _areItemsStale = false;
    }
    return _items;
}

// The state is passed by value, so siblings do not affect each other. All widgets of a rect change
// it before its graphics are listed, and parents are listed before children, which puts children
// on top.
void Canvas::Collect(const RectTransform& rect, DrawState state) {
    for (const Widget* widget : rect.Widgets()) {
        widget->Affect(state);
    }
    if (state.isHidden) {
        return;
    }
    for (Widget* widget : rect.Widgets()) {
        if (Graphic* graphic = widget->AsGraphic(); graphic && graphic->IsEnabled()) {
            _items.push_back({graphic, state});
        }
    }
    // Kept apart because the loop overwrites the state's transform, and the next child must start
    // from the parent's again.
    const Matrix4 transform = state.transform;
    for (const RectTransform* child : rect.Children()) {
        if (child->IsShown()) {
            const Node& node = child->GetNode();
            state.transform = transform * Math::Compose(node.LocalPosition(), node.LocalRotation(), node.LocalScale());
            Collect(*child, state);
        }
    }
}

void Canvas::RebuildLayers() {
    // Cleared before the work, so a change flagged during the rebuild causes another one.
    if (!std::exchange(_areLayersStale, false)) {
        return;
    }
    ++_rebuildCount;
    std::size_t layerCount = 0;
    for (const auto& [graphic, state] : Items()) {
        const bool isClippedAway =
            state.clip && !state.clip->Overlaps(BoundsOf(graphic->Rectangle().LocalRect(), state.transform));
        if (state.alpha <= 0.0f || isClippedAway) {
            continue;
        }
        // Items arrive sorted, so orders 0, 0, 3 give two layers.
        if (layerCount == 0 || _layers[layerCount - 1].sortingOrder != state.sortingOrder) {
            // Layers are reused, so that a canvas that changes every frame does not allocate every frame.
            _layers.resize(std::max(_layers.size(), ++layerCount));
            _layers[layerCount - 1].sortingOrder = state.sortingOrder;
            _layers[layerCount - 1].list.Clear();
        }
        graphic->AddTo(_layers[layerCount - 1].list, state, *this);
    }
    // Drops layers left from a rebuild that needed more.
    _layers.resize(layerCount);
}

void Canvas::AddHits(Vector2 screenPoint, std::vector<WidgetHit>& hits) {
    Vector2 point = screenPoint;
    float distance = 0.0f;
    if (_mode == CanvasMode::World) {
        const std::optional<Vector3> world = _takesPointer.value_or(false) ? ScreenToWorld(screenPoint) : std::nullopt;
        if (!world) {
            return;
        }
        point = Math::XY(GetNode().InverseTransformPoint(*world));
        // The camera exists here, since without one ScreenToWorld gave no point.
        distance = Math::Distance(*world, Camera::Main()->GetNode().Position());
    } else if (!Rect::FromMinMax({}, Screen::Size()).Contains(point)) {
        return;
    }
    for (const auto& [graphic, state] : std::views::reverse(Items())) {
        const bool isReachable =
            state.takesPointer && graphic->isPointerTarget && (!state.clip || state.clip->Contains(point));
        if (isReachable && Covers(graphic->Rectangle()._appliedRect, state.transform, point)) {
            hits.push_back({&graphic->GetNode(), this, state.sortingOrder, distance});
        }
    }
}

} // namespace Fenwyr::Engine
