#pragma once

#include "engine/render/renderers/renderer.hpp"

namespace Fenwyr::Engine {

struct View;

/// One level of a detail group.
struct LodLevel {
    /// It is shown while the group covers at least this share of the screen's height.
    float screenHeight = 0.0f;
    std::vector<Ref<Renderer>> renderers;

    void Describe(Fields& fields);
};

/// Shows the first of its levels that is large enough on the screen, and below the last of them nothing.
class LodGroup final : public Component {
public:
    /// The finest first. A renderer may be in several.
    std::vector<LodLevel> levels;

    /// Hides the renderers of the levels that this view does not show, for its pass alone.
    static void ChooseLevels(const View& view);

    void Describe(Fields& fields) override;

    /// Measures the renderers again; it is first done when the group is first drawn.
    void RecalculateBounds();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void SetHidden(const LodLevel& level, bool hidden);
    void ChooseLevel(const View& view);

    bool _isMeasured = false;
    Vector3 _localCenter;
    float _size = 0.0f;
};

} // namespace Fenwyr::Engine
