/*
 * Draws a frame in steps that share the device's state. BeginFrame frees what is no longer used
 * and clears the screen. PaintView then uploads a view's data, paints shadows, solid meshes, sky
 * and transparent things into a pooled target, and composites that onto the screen or a texture.
 * PaintOnScreen adds flat geometry in pixels on top, and ReadScreen fetches the result. Depth,
 * blending and culling stay as the last step left them, so each step sets what it depends on.
 */
#include "engine/render/gpu/painter.hpp"

#include "engine/render/atlas.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/gpu/gpu_texture.hpp"
#include "engine/render/gpu/noise.hpp"
#include "engine/render/gpu/view_uniforms.hpp"
#include "engine/render/material.hpp"
#include "engine/render/quality.hpp"

#include <GLES3/gl3.h>

#include <algorithm>
#include <bit>

namespace Fenwyr::Engine {
namespace {

/// The mesh shader relies on this.
constexpr int kBonesInRow = 256;
// A bone is three rows of four floats, one RGBA texel per row, so a full row of 256 bones is 768
// texels wide.
constexpr int kTexelsInBone = 3;
constexpr float kSmallestScale = 0.1f;
constexpr float kLargestScale = 2.0f;

void SetEnabled(GLenum capability, bool enabled) {
    if (enabled) {
        glEnable(capability);
    } else {
        glDisable(capability);
    }
}

/// Solid things write depth; the others blend over them.
void SetSolid(bool solid) {
    // The mask also governs glClear, so depth can be cleared only while solid drawing is set.
    glDepthMask(solid);
    SetEnabled(GL_BLEND, !solid);
}

// Unlit materials return early, so smoothness does not ask for another program variant that would
// light nothing.
unsigned SurfaceFeatures(const Material& material) {
    using namespace ShaderFeature;
    unsigned features = material.texture ? Textured : 0u;
    features |= material.blending == Blending::Cutout ? Cutout : 0u;
    if (material.shading == Shading::Unlit) {
        return features | Unlit;
    }
    features |= material.shading == Shading::Water ? Water : 0u;
    features |= material.shading == Shading::Faceted ? Faceted : 0u;
    return features | (material.smoothness > 0.0f ? Glossy : 0u);
}

// A texture matters to a shadow only where it cuts holes. Other casters share the plain depth
// program, whatever their texture.
unsigned CasterFeatures(const Material& material) {
    const bool hasHoles = material.texture && material.blending == Blending::Cutout;
    return ShaderFeature::DepthOnly | (hasHoles ? ShaderFeature::Cutout : 0u);
}

unsigned ReceiverFeatures(const ShadowPlan& shadows) {
    return shadows.cascades.empty() ? 0u : ShaderFeature::Shadows | (shadows.soft ? ShaderFeature::Soft : 0u);
}

void SetMaterial(const Program& program, const Material& material) {
    glUniform4f(program.color, material.color.r, material.color.g, material.color.b, material.color.a);
    glUniform3f(program.emission, material.emission.r, material.emission.g, material.emission.b);
    glUniform4f(program.uvTransform, material.textureScale.x, material.textureScale.y, material.textureOffset.x,
                material.textureOffset.y);
    glUniform4f(program.surface, material.smoothness, material.alphaCutoff, material.IsTransparent() ? 1.0f : 0.0f,
                material.blending == Blending::Additive ? 0.0f : 1.0f);
    if (material.texture) {
        material.texture->OnDevice().Bind(TextureUnit::Color);
    }
}

} // namespace

Painter::Painter(DrawStatistics& statistics)
    : _statistics(statistics), _noise(MakeNoisePicture(), Texture::Usage::Surface) {
    glGetIntegerv(GL_MAX_SAMPLES, &_mostSamples);
    // This also binds the buffer to the general uniform target, where it stays. The glBufferData
    // calls here and in PaintView reach it that way.
    glBindBufferBase(GL_UNIFORM_BUFFER, 0, _viewUniforms.Id());
    // Gives the block its full size at once, so drawing on the screen before any view has been
    // painted still finds a complete buffer.
    const ViewUniforms none{};
    glBufferData(GL_UNIFORM_BUFFER, sizeof none, &none, GL_STREAM_DRAW);
    // Colours are already multiplied by alpha, which lets one function serve two kinds of
    // blending. Over 0.5, a colour of 0.2 gives 0.2 + 0.3 = 0.5 at alpha 0.4, but 0.7 at alpha 0,
    // which is plain addition.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    // Equal depth passes, so something drawn exactly at the far plane survives against cleared
    // depth.
    glDepthFunc(GL_LEQUAL);
    // Takes effect only while PaintShadows enables the offset. It pushes casters slightly away
    // from the light, against surfaces shadowing themselves.
    glPolygonOffset(1.5f, 4.0f);
}

void Painter::BeginFrame(Vector2Int screenSize, Texture* capture) {
    // Drops targets that the previous frame did not use and clears the mark on the rest, so a
    // target must be used again this frame to survive the next call.
    _targets.remove_if([](PooledTarget& pooled) { return !std::exchange(pooled.isInUse, false); });
    _meshes.Sweep();
    // Follows the two releases above so that their objects are deleted in this frame already.
    GlObject::DeleteAbandoned();

    _screenSize = screenSize;
    // Framebuffer 0 is the window's own.
    _screenFramebuffer = capture ? capture->OnDevice().Framebuffer() : 0;
    BindScreen();
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void Painter::BindScreen() const {
    glBindFramebuffer(GL_FRAMEBUFFER, _screenFramebuffer);
    glViewport(0, 0, _screenSize.x, _screenSize.y);
}

void Painter::Count(int triangles) {
    ++_statistics.drawCalls;
    _statistics.triangles += triangles;
}

// A view of 1280 by 720 at a combined scale of 0.5 gets a target of 640 by 360, while views into
// textures keep their full size. Sides are at least 1, since a texture cannot be empty. Views of
// equal size and samples share a target within a frame, which works because each is composited
// before the next begins. The list keeps returned references valid as it grows.
RenderTarget& Painter::TargetFor(const View& view) {
    const float wantedScale = Quality::Settings().resolutionScalingFactor * Quality::Pipeline().renderScale;
    const float scale = view.target ? 1.0f : Math::Clamp(wantedScale, kSmallestScale, kLargestScale);
    const Vector2Int size(std::max(Math::RoundToInt(view.pixelRect.width * scale), 1),
                          std::max(Math::RoundToInt(view.pixelRect.height * scale), 1));
    const int wantedSamples = std::max(Quality::Settings().antiAliasing, Quality::Pipeline().msaaSampleCount);
    // One sample or fewer means no multisampling and is passed as 0, so both requests find the
    // same pooled target.
    const int samples = wantedSamples > 1 ? std::min(wantedSamples, _mostSamples) : 0;
    for (PooledTarget& pooled : _targets) {
        if (pooled.target.Fits(size, samples)) {
            pooled.isInUse = true;
            return pooled.target;
        }
    }
    return _targets.emplace_back(RenderTarget(size, samples)).target;
}

// Full rows go in one upload and the remainder in a second: 600 bones make 2 full rows and 88
// bones, or 264 texels, in a third.
void Painter::SendBones(const std::vector<AffineRows>& bones) {
    const int count = static_cast<int>(bones.size());
    if (count == 0) {
        return;
    }
    const int fullRows = count / kBonesInRow;
    // A row is kept for the remainder even when it is empty, so 256 bones need 2 rows. Rounding up
    // to a power of two, such as 3 to 4, makes reallocation rare. Old contents need no copying, as
    // the bones are sent whole for each view.
    if (fullRows >= _boneRows) {
        _boneRows = static_cast<int>(std::bit_ceil(static_cast<unsigned>(fullRows + 1)));
        _bones = CreateTexture(GL_RGBA32F, {kBonesInRow * kTexelsInBone, _boneRows});
    }
    BindTexture(TextureUnit::Bones, _bones);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, kBonesInRow * kTexelsInBone, fullRows, GL_RGBA, GL_FLOAT, bones.data());
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, fullRows, count % kBonesInRow * kTexelsInBone, 1, GL_RGBA, GL_FLOAT,
                    bones.data() + fullRows * kBonesInRow);
}

void Painter::PaintView(const View& view, const ShadowPlan& shadows, const RenderQueue::Output& batches) {
    const ViewUniforms uniforms = ViewUniforms::For(view, shadows);
    glBufferData(GL_UNIFORM_BUFFER, sizeof uniforms, &uniforms, GL_STREAM_DRAW);
    _meshes.SetInstances(batches.instances);
    SendBones(batches.bones);
    _noise.OnDevice().Bind(TextureUnit::Noise);

    glEnable(GL_DEPTH_TEST);
    // Needed before the shadow map and the target are cleared, because the previous view ended
    // with depth writes off.
    SetSolid(true);
    if (!shadows.cascades.empty()) {
        PaintShadows(shadows, batches);
    }

    RenderTarget& target = TargetFor(view);
    // Comes after the shadows, which bind their own framebuffer and viewport.
    target.Bind();
    const Color& background = view.background;
    // The background is premultiplied like everything else: (1, 0.5, 0) at alpha 0.5 clears to
    // (0.5, 0.25, 0).
    glClearColor(background.r * background.a, background.g * background.a, background.b * background.a, background.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const unsigned shadowFeatures = ReceiverFeatures(shadows);
    for (const MeshBatch& batch : batches.opaque) {
        PaintMesh(batch, ShaderKind::Mesh, SurfaceFeatures(*batch.style.material) | shadowFeatures,
                  view.viewProjection);
    }
    // Drawn after the solid meshes with the depth test still on, so pixels they cover can be
    // rejected.
    if (view.drawsSky) {
        PaintSky();
    }
    // Copied at this point, the depth holds the solid meshes and nothing transparent.
    if (batches.needsSceneDepth) {
        BindTexture(TextureUnit::SceneDepth, target.CopyDepth());
    }
    SetSolid(false);
    PaintTransparent(view, shadowFeatures, batches);
    Composite(view, target);
}

void Painter::PaintShadows(const ShadowPlan& shadows, const RenderQueue::Output& batches) {
    // The storage cannot be resized, so a new size replaces the texture, and the framebuffer with
    // it, since that refers to the old one.
    if (_shadowMapSize != shadows.mapSize) {
        _shadowMapSize = shadows.mapSize;
        _shadowMap = CreateTexture(GL_DEPTH_COMPONENT24, _shadowMapSize);
        FilterLinearly();
        // Lookups now return the result of a depth comparison. Linear filtering blends those
        // results, not the depths, which softens shadow edges.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
        _shadowFramebuffer = CreateFramebuffer(_shadowMap, GL_DEPTH_ATTACHMENT);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer.Id());
    // One clear serves all cascades, as they are tiles of the same map and clearing ignores the
    // viewport.
    glClear(GL_DEPTH_BUFFER_BIT);
    glEnable(GL_POLYGON_OFFSET_FILL);
    for (std::size_t index = 0; index < shadows.cascades.size(); ++index) {
        const ShadowPlan::Cascade& cascade = shadows.cascades[index];
        const Matrix4 viewProjection = shadows.ViewProjection(cascade);
        glViewport(cascade.corner.x, cascade.corner.y, shadows.cascadeTexels, shadows.cascadeTexels);
        for (const MeshBatch& batch : batches.shadows[index]) {
            PaintMesh(batch, ShaderKind::Shadow, CasterFeatures(*batch.style.material), viewProjection);
            // PaintMesh has already counted this call among the draw calls, so shadow calls are a
            // part of that total. The same holds for screen calls in PaintOnScreen.
            ++_statistics.shadowDrawCalls;
        }
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    BindTexture(TextureUnit::Shadows, _shadowMap);
}

void Painter::PaintSky() {
    glDisable(GL_CULL_FACE);
    _shaders.Use(ShaderKind::Sky);
    _meshes.DrawFullScreen();
    Count(1);
}

// Meshes and flat batches are mixed in one list and drawn in its order, because blending depends
// on what is already there. A flat step holds an index into the flat batches.
void Painter::PaintTransparent(const View& view, unsigned shadowFeatures, const RenderQueue::Output& batches) {
    _meshes.SetFlatVertices(batches.flats.vertices);
    for (const auto& step : batches.transparent) {
        if (const auto* batch = std::get_if<MeshBatch>(&step)) {
            // A flat batch drawn before may have switched the depth test off.
            glEnable(GL_DEPTH_TEST);
            PaintMesh(*batch, ShaderKind::Mesh, SurfaceFeatures(*batch->style.material) | shadowFeatures,
                      view.viewProjection);
        } else {
            PaintFlat(batches.flats.batches[std::get<std::size_t>(step)], view.viewProjection);
        }
    }
}

void Painter::PaintMesh(const MeshBatch& batch, ShaderKind kind, unsigned features, const Matrix4& viewProjection) {
    const Material& material = *batch.style.material;
    const Program& program = _shaders.Use(kind, features | (batch.style.skinned ? ShaderFeature::Skinned : 0u));
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    SetMaterial(program, material);
    // Shadow casters are drawn from both sides, so thin or open meshes cast shadows whichever way
    // they face.
    SetEnabled(GL_CULL_FACE, !material.doubleSided && kind != ShaderKind::Shadow);
    // Mirroring reverses the winding of triangles. Without the switch, culling would remove the
    // front faces of mirrored meshes.
    glFrontFace(batch.style.mirrored ? GL_CCW : GL_CW);
    Count(_meshes.Draw(batch));
}

void Painter::PaintFlat(const FlatBatch& batch, const Matrix4& viewProjection) {
    const FlatStyle& style = batch.style;
    const Program& program = _shaders.Use(ShaderKind::Flat, style.soft ? ShaderFeature::Soft : 0u);
    const Vector2 texel = 1.0f / Vector2(style.texture->Width(), style.texture->Height());
    glUniformMatrix4fv(program.viewProjection, 1, GL_FALSE, &viewProjection[0][0]);
    glUniform4f(program.surface, texel.x, texel.y, style.fadesInFog ? 1.0f : 0.0f, style.additive ? 0.0f : 1.0f);
    style.texture->OnDevice().Bind(TextureUnit::Color);
    glDisable(GL_CULL_FACE);
    SetEnabled(GL_DEPTH_TEST, style.depthTest);
    _meshes.DrawFlat(batch.firstVertex, batch.vertexCount);
    Count(batch.vertexCount / 3);
}

void Painter::Composite(const View& view, const RenderTarget& target) {
    BindTexture(TextureUnit::Color, target.ResolveColor());
    Rect rect = view.pixelRect;
    if (view.target) {
        // Textures hold their top row first, so the picture goes in upside down.
        glBindFramebuffer(GL_FRAMEBUFFER, view.target->OnDevice().Framebuffer());
        // The rectangle is measured from the other edge: in a texture 600 high, one from y = 50 to
        // 150 starts at 600 - 150 = 450.
        rect.y = static_cast<float>(view.target->Height()) - rect.Max().y;
    } else {
        BindScreen();
    }
    glViewport(Math::RoundToInt(rect.x), Math::RoundToInt(rect.y), Math::RoundToInt(rect.width),
               Math::RoundToInt(rect.height));
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // On the screen, a view with a translucent background blends over earlier views. A texture is
    // overwritten instead, so it keeps the view's own alpha.
    SetEnabled(GL_BLEND, !view.target && view.background.a < 1.0f);
    const Program& program = _shaders.Use(ShaderKind::Composite);
    const Grading& grading = view.grading;
    // Scale and offset take -1 to 1 into 0 to 1. The negative scale for textures gives 1 to 0,
    // which turns the picture over.
    glUniform4f(program.uvTransform, 0.5f, view.target ? -0.5f : 0.5f, 0.5f, 0.5f);
    glUniform4f(program.surface, grading.exposure, grading.contrast, grading.saturation, grading.vignette);
    _meshes.DrawFullScreen();
    Count(1);
}

void Painter::PaintOnScreen(const FlatGeometry& geometry) {
    // Scales by 2 / size and shifts by -1: on a screen 1280 wide, x = 0 becomes -1, 640 becomes 0
    // and 1280 becomes 1.
    const Matrix4 pixelsToClip =
        Math::Compose({-1.0f, -1.0f, 0.0f}, Math::kIdentity, Vector3(2.0f / Vector2(_screenSize), 1.0f));
    BindScreen();
    SetSolid(false);
    _meshes.SetFlatVertices(geometry.vertices);
    for (const FlatBatch& batch : geometry.batches) {
        PaintFlat(batch, pixelsToClip);
        ++_statistics.screenDrawCalls;
    }
}

Picture Painter::ReadScreen() const {
    Picture picture = Picture::Filled(_screenSize.x, _screenSize.y);
    BindScreen();
    glReadPixels(0, 0, picture.width, picture.height, GL_RGBA, GL_UNSIGNED_BYTE, picture.pixels.data());
    // The device returns the bottom row first, so rows are swapped in pairs from the outside in.
    // With 5 rows, 0 and 4 then 1 and 3 trade places, and the middle one stays.
    for (int row = 0; row < picture.height / 2; ++row) {
        Pixel* upper = &picture.At(0, row);
        std::swap_ranges(upper, upper + picture.width, &picture.At(0, picture.height - 1 - row));
    }
    return picture;
}

} // namespace Fenwyr::Engine
