#pragma once

#include "engine/render/renderers/renderer.hpp"

namespace Fenwyr::Engine {

struct View;

/// A ribbon through a list of points, turned towards the camera and unlit.
///
/// The first material gives its colour, texture and blending. The texture repeats `textureScale.x` times a metre, and
/// moving `textureOffset.x` makes it run along the line.
class LineRenderer final : public Renderer {
public:
    std::vector<Vector3> points;
    /// Off, the points are in the node's space.
    bool useWorldSpace = true;
    /// Joins the last point to the first.
    bool loop = false;
    float width = 0.1f;
    Color color = Color::White();

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;

protected:
    void Collect(RenderQueue& queue) override;

private:
    /// An index past either end wraps round a loop, and otherwise stays at that end.
    Vector3 WorldPoint(int index) const;
    /// From a point to the ribbon's edge.
    Vector3 Sideways(int index, const View& view) const;
};

} // namespace Fenwyr::Engine
