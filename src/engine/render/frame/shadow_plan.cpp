#include "engine/render/frame/shadow_plan.hpp"

#include "engine/render/frame/view.hpp"
#include "engine/render/quality.hpp"

#include <algorithm>

namespace Fenwyr::Engine {
namespace {

/// How far beyond the shadow distance a hill or a tower may stand and still cast its shadow.
constexpr float kCasterReach = 150.0f;
constexpr int kSmallestMap = 256;
constexpr int kLargestMap = 4096;
/// Where each cascade ends, as a share of the shadow distance, for each count of cascades.
constexpr float kEnds[kMostCascades][kMostCascades] = {
    {1.0f}, {0.33f, 1.0f}, {0.15f, 0.4f, 1.0f}, {0.1f, 0.22f, 0.48f, 1.0f}};

/// The sphere round a slice of the view: its distance ahead and its radius. It does not change as the camera turns,
/// so neither does the size of a texel.
std::pair<float, float> EnclosingSphere(const View& view, float start, float end) {
    const float spread = Math::SqrLength(view.halfSize);
    const float middle = 0.5f * (start + end);
    const float ahead = view.orthographic ? middle : std::min(end, middle * (1.0f + spread));
    const float sideways = view.orthographic ? spread : spread * end * end;
    return {ahead, std::sqrt((end - ahead) * (end - ahead) + sideways)};
}

Matrix4 WorldToSun(const View& view, float halfDepth) {
    const Matrix4 turn = glm::mat4_cast(Math::Inverse(Math::LookRotation(-view.lighting.towardsSun)));
    const float depthScale = 0.5f / halfDepth;
    const float depthOffset = 0.5f - Math::TransformPoint(turn, view.position).z * depthScale;
    return Math::Compose({0.0f, 0.0f, depthOffset}, Math::kIdentity, {1.0f, 1.0f, depthScale}) * turn;
}

} // namespace

ShadowPlan ShadowPlan::For(const View& view) {
    const QualitySettings& settings = Quality::Settings();
    const PipelineSettings& pipeline = Quality::Pipeline();
    const float distance = std::min({settings.shadowDistance, pipeline.shadowDistance, view.farClip});
    ShadowPlan plan;
    if (view.lighting.shadowStrength <= 0.0f || settings.shadows == ShadowQuality::Disable ||
        !pipeline.supportsMainLightShadows || !(distance > 0.0f)) {
        return plan;
    }
    const int count = std::clamp(pipeline.shadowCascadeCount, 1, kMostCascades);
    const int resolution = std::clamp(pipeline.mainLightShadowmapResolution, kSmallestMap, kLargestMap);
    plan.soft = settings.shadows == ShadowQuality::All && pipeline.supportsSoftShadows;
    plan.cascadeTexels = Math::FloorToInt(resolution / std::sqrt(count));
    plan.mapSize = Vector2Int(std::min(count, 2), (count + 1) / 2) * plan.cascadeTexels;
    plan.worldToSun = WorldToSun(view, 2.0f * distance + kCasterReach);

    float start = 0.0f;
    for (int index = 0; index < count; ++index) {
        const float end = distance * kEnds[count - 1][index];
        const auto [ahead, radius] = EnclosingSphere(view, start, end);
        // The margin keeps the filter out of the neighbouring square; moving by whole texels keeps edges from crawling.
        const float halfSide = radius * (1.0f + 12.0f / static_cast<float>(plan.cascadeTexels));
        const float texel = 2.0f * halfSide / static_cast<float>(plan.cascadeTexels);
        const Vector2 center(Math::TransformPoint(plan.worldToSun, view.position + view.forward * ahead));
        plan.cascades.push_back(
            {end, glm::round(center / texel) * texel, halfSide, Vector2Int(index % 2, index / 2) * plan.cascadeTexels});
        start = end;
    }
    return plan;
}

Matrix4 ShadowPlan::ViewProjection(const Cascade& cascade) const {
    const float scale = 1.0f / cascade.halfSide;
    return Math::Compose(Vector3(-cascade.center * scale, -1.0f), Math::kIdentity, {scale, scale, 2.0f}) * worldToSun;
}

unsigned ShadowPlan::CascadesTouching(const Bounds& bounds) const {
    if (cascades.empty()) {
        return 0;
    }
    const Vector2 center(Math::TransformPoint(worldToSun, bounds.center));
    const float radius = Math::Length(bounds.extents);
    unsigned touched = 0;
    for (std::size_t index = 0; index < cascades.size(); ++index) {
        const Vector2 gap = glm::abs(center - cascades[index].center);
        if (std::max(gap.x, gap.y) <= cascades[index].halfSide + radius) {
            touched |= 1u << index;
        }
    }
    return touched;
}

} // namespace Fenwyr::Engine
