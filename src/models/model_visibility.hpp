#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/scene/component.hpp"

#include <memory>
#include <span>
#include <vector>

namespace Fenwyr {

namespace Engine {
class Renderer;
struct Material;
} // namespace Engine

/// `Fps` is a model as seen through its own eyes.
FENWYR_ENUM(EVisibleState, std::uint8_t, Visible, Invisible, Fps);

using NodeList = std::vector<Engine::Ref<Engine::Node>>;
using RendererList = std::vector<Engine::Ref<Engine::Renderer>>;

/// Switches those of the nodes that exist.
void SetAllActive(const NodeList& nodes, bool isActive);

/// The materials that one renderer has in some state.
struct MaterialCollection {
    Engine::Ref<Engine::Renderer> renderer;
    std::vector<std::shared_ptr<Engine::Material>> materials;

    /// Without materials it leaves the renderer alone.
    void Apply() const;
    void Describe(Engine::Fields& fields);
};

void ApplyMaterials(std::span<const MaterialCollection> collections);

/// Hides parts of a model. A subclass on the model's node can do that differently, by fading for instance.
class ModelHiddingUpdater : public Engine::Component {
public:
    virtual void SetHiddingObjectsAndRenderers(const NodeList& hiddingObjects, const RendererList& hiddingRenderers,
                                               bool isHidding);
};

/// How a model or a piece of equipment looks in each visible state.
struct VisibilitySettings {
    std::vector<MaterialCollection> visibleMaterials;
    std::vector<MaterialCollection> invisibleMaterials;
    std::vector<MaterialCollection> fpsMaterials;
    /// Hidden while invisible.
    NodeList hiddingObjects;
    RendererList hiddingRenderers;
    /// Hidden in the first-person view too.
    NodeList fpsHiddingObjects;
    RendererList fpsHiddingRenderers;

protected:
    /// Shows and hides the lists through the updater on `owner`, which gets a plain one if it has none.
    void ApplyHiding(Engine::Node& owner, EVisibleState state) const;
    const std::vector<MaterialCollection>& MaterialsFor(EVisibleState state) const;
    void DescribeVisibility(Engine::Fields& fields);
};

} // namespace Fenwyr
