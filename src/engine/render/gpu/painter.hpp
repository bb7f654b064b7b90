#pragma once

#include "engine/render/frame/render_queue.hpp"
#include "engine/render/gpu/gpu_meshes.hpp"
#include "engine/render/gpu/render_target.hpp"
#include "engine/render/gpu/shaders.hpp"
#include "engine/render/texture.hpp"

#include <list>

namespace Fenwyr::Engine {

struct DrawStatistics;

/// Turns batches into calls to the graphics device. It lives as long as the window's context.
class Painter {
public:
    /// Counts its calls in `statistics`.
    explicit Painter(DrawStatistics& statistics);

    bool IsLost() const { return _viewUniforms.IsLost(); }

    /// Starts on a black screen: the window's, or with `capture` a texture of the screen's size.
    void BeginFrame(Vector2Int screenSize, Texture* capture);
    void PaintView(const View& view, const ShadowPlan& shadows, const RenderQueue::Output& batches);
    /// The geometry is in screen pixels.
    void PaintOnScreen(const FlatGeometry& geometry);
    Picture ReadScreen() const;

private:
    struct PooledTarget {
        RenderTarget target;
        bool isInUse = true;
    };

    RenderTarget& TargetFor(const View& view);
    void SendBones(const std::vector<AffineRows>& bones);
    void PaintShadows(const ShadowPlan& shadows, const RenderQueue::Output& batches);
    void PaintSky();
    void PaintTransparent(const View& view, unsigned shadowFeatures, const RenderQueue::Output& batches);
    void PaintMesh(const MeshBatch& batch, ShaderKind kind, unsigned features, const Matrix4& viewProjection);
    void PaintFlat(const FlatBatch& batch, const Matrix4& viewProjection);
    void Composite(const View& view, const RenderTarget& target);
    void BindScreen() const;
    void Count(int triangles);

    DrawStatistics& _statistics;
    Shaders _shaders;
    GpuMeshes _meshes;
    Texture _noise;
    GlObject _viewUniforms{GlObject::Kind::Buffer};
    GlObject _bones;
    int _boneRows = 0;
    GlObject _shadowMap;
    GlObject _shadowFramebuffer;
    Vector2Int _shadowMapSize;
    std::list<PooledTarget> _targets;
    int _mostSamples = 0;
    Vector2Int _screenSize;
    unsigned _screenFramebuffer = 0;
};

} // namespace Fenwyr::Engine
