/*
 * Caches a widget's triangles and adds them to the canvas's draw list. Setters mark the mesh stale
 * when a value really changes, and the next drawing rebuilds it.
 */
#include "engine/widgets/graphics/graphic.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/widgets/canvas.hpp"

namespace Fenwyr::Engine {

void Graphic::Describe(Fields& fields) {
    StyledWidget::Describe(fields);
    fields.Add("color", _color);
    fields.Add("pointerTarget", isPointerTarget);
}

void Graphic::SetColor(const Color& color) {
    if (std::exchange(_color, color) != color) {
        InvalidateMesh();
    }
}

void Graphic::SetStateTint(const Color& tint) {
    if (std::exchange(_stateTint, tint) != tint) {
        InvalidateMesh();
    }
}

void Graphic::AddTo(DrawList& list, const DrawState& state, const Canvas& canvas) {
    const Rect rect = Rectangle().LocalRect();
    // Only the rectangle's size is compared, not its place: the mesh is built from the origin and
    // moved by the transform, so a widget that just moves keeps its triangles.
    if (_isMeshStale || rect.Size() != _meshSize || canvas.PixelsPerUnit() != _meshPixelsPerUnit) {
        _isMeshStale = false;
        _meshSize = rect.Size();
        _meshPixelsPerUnit = canvas.PixelsPerUnit();
        _mesh.Clear();
        // With no alpha the mesh stays empty, which spares the building.
        if (const Color color = GetColor() * _stateTint; color.a > 0.0f) {
            BuildMesh(_mesh, Rect::FromMinMax({}, _meshSize), color);
        }
    }
    Matrix4 transform = state.transform;
    transform[3] = transform * Vector4(rect.x, rect.y, 0.0f, 1.0f);
    const bool isUpright = transform[0].y == 0.0f;
    if (canvas.Mode() == CanvasMode::Screen && isUpright) {
        // Puts the origin on a whole pixel, as mesh builders are promised. A rotated widget is
        // left alone.
        transform[3] = glm::floor(transform[3] + 0.5f);
    }
    list.SetClip(state.clip);
    // The canvas state's alpha is applied here, so a fade needs no new mesh.
    list.Append(_mesh, transform, Color::White().WithAlpha(state.alpha));
}

void Graphic::InvalidateMesh() {
    _isMeshStale = true;
    InvalidatePicture();
}

float Graphic::PixelsPerUnit() const {
    const Canvas* canvas = Rectangle().RootCanvas();
    return canvas ? canvas->PixelsPerUnit() : 1.0f;
}

} // namespace Fenwyr::Engine
