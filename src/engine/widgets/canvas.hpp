#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/widgets/widget.hpp"

namespace Fenwyr::Engine {

/// A screen canvas covers the screen, and its world positions are pixels. A world canvas stands in the scene, with
/// the size of its rectangle times its node's scale.
FENWYR_ENUM(CanvasMode, std::uint8_t, Screen, World);

/// A graphic under a point of the screen.
struct WidgetHit {
    Node* node = nullptr;
    /// The root canvas that draws it.
    Canvas* canvas = nullptr;
    int sortingOrder = 0;
    /// From the camera; 0 on a screen canvas.
    float distance = 0.0f;
};

/// The surface that a tree of widgets is laid out and drawn on. Later siblings are drawn on top.
///
/// Disabling it hides the tree, whose components go on updating. A canvas below another one is drawn as part of it.
class Canvas final : public Widget {
public:
    /// For a world canvas: off, it shows through walls.
    bool depthTest = true;

    /// Brings every shown canvas's sizes and positions up to date now, as the end of each frame does.
    static void ForceLayout();
    /// Every pointer target under a screen point, front to back.
    static std::vector<WidgetHit> Raycast(Vector2 screenPoint);
    /// Hands every shown canvas to the frame that is being drawn.
    static void ShowAll();

    void Describe(Fields& fields) override;

    /// Only that of a root canvas counts.
    CanvasMode Mode() const { return _mode; }
    void SetMode(CanvasMode mode);
    /// A higher order covers a lower one. A nested canvas that has one also escapes the masks above it.
    int SortingOrder() const { return _sortingOrder.value_or(0); }
    void SetSortingOrder(int order);

    /// The outermost canvas on or above its node.
    Canvas& Root();
    /// Pixels to a unit of the canvas: the scaler's factor or, in the world, how finely text is drawn.
    float PixelsPerUnit() const { return _mode == CanvasMode::Screen ? _scaleFactor : _worldPixelsPerUnit; }
    /// The point of its plane under a screen point. A world canvas is seen through the main camera.
    std::optional<Vector3> ScreenToWorld(Vector2 screenPoint) const;

    /// How many times its triangles have been put together.
    int RebuildCount() const { return _rebuildCount; }

    void Affect(DrawState& state) const override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class RectTransform;

    /// A graphic as the tree shows it.
    struct Item {
        Graphic* graphic;
        DrawState state;
    };

    /// The triangles of one sorting order.
    struct Layer {
        int sortingOrder = 0;
        DrawList list;
    };

    /// The shown root canvases, oldest first, with their layout up to date.
    static std::vector<Canvas*> LaidOutRoots();

    void MarkChanged() { _areItemsStale = _areLayersStale = true; }
    bool IsRoot() const { return Rectangle().RootCanvas() == this; }
    void InvalidateTree();
    void CoverScreen();
    void LayOut();
    const std::vector<Item>& Items();
    void Collect(const RectTransform& rect, DrawState state);
    void RebuildLayers();
    void AddHits(Vector2 screenPoint, std::vector<WidgetHit>& hits);

    CanvasMode _mode = CanvasMode::Screen;
    std::optional<int> _sortingOrder;
    /// Unless authored, screen canvases do and world canvases do not.
    std::optional<bool> _takesPointer;
    float _worldPixelsPerUnit = 2.0f;

    float _scaleFactor = 1.0f;
    std::vector<Item> _items;
    std::vector<Layer> _layers;
    bool _areItemsStale = true;
    bool _areLayersStale = true;
    int _rebuildCount = 0;
};

} // namespace Fenwyr::Engine
