#pragma once

#include "engine/render/draw_list.hpp"
#include "engine/widgets/theme/styled_widget.hpp"

namespace Fenwyr::Engine {

/// A widget that is drawn. It keeps its triangles until its look or its rectangle changes.
class Graphic : public StyledWidget {
public:
    /// Whether the pointer hits it, however transparent it is. Images start with it on, labels with it off.
    bool isPointerTarget;

    void Describe(Fields& fields) override;

    /// Its own colour, or else its style's.
    Color GetColor() const { return _color ? *_color : StyleColor(); }
    void SetColor(const Color& color);
    /// A second colour, by which a control shows its state.
    void SetStateTint(const Color& tint);

    /// For its canvas.
    void AddTo(DrawList& list, const DrawState& state, const Canvas& canvas);
    Graphic* AsGraphic() final { return this; }

protected:
    explicit Graphic(bool startsAsPointerTarget) : isPointerTarget(startsAsPointerTarget) {}

    void OnStyleChanged() override { InvalidateMesh(); }
    virtual Color StyleColor() const = 0;
    /// Adds its triangles over `box`, whose bottom left corner is the origin and lies on a whole pixel.
    virtual void BuildMesh(DrawList& mesh, const Rect& box, const Color& color) = 0;
    void InvalidateMesh();
    /// That of its root canvas.
    float PixelsPerUnit() const;

private:
    std::optional<Color> _color;
    Color _stateTint = Color::White();
    DrawList _mesh;
    Vector2 _meshSize;
    float _meshPixelsPerUnit = 0.0f;
    bool _isMeshStale = true;
};

} // namespace Fenwyr::Engine
