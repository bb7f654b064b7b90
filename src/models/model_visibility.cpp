/*
 * Applies a visible state to nodes, renderers and materials. The settings choose the lists for a
 * state, and an updater component on the owner does the actual hiding, so that its behaviour can
 * be replaced. Empty references in the lists are skipped throughout.
 */
#include "models/model_visibility.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/render/material.hpp"
#include "engine/render/renderers/renderer.hpp"

namespace Fenwyr {

void SetAllActive(const NodeList& nodes, bool isActive) {
    for (Engine::Node* node : nodes) {
        if (node) {
            node->SetActive(isActive);
        }
    }
}

void MaterialCollection::Apply() const {
    if (renderer && !materials.empty()) {
        renderer->materials = materials;
    }
}

void MaterialCollection::Describe(Engine::Fields& fields) {
    fields.Add("renderer", renderer);
    fields.Add("materials", materials);
}

void ApplyMaterials(std::span<const MaterialCollection> collections) {
    for (const MaterialCollection& collection : collections) {
        collection.Apply();
    }
}

// Nodes are deactivated as a whole, whereas a listed renderer only stops drawing and its node
// stays active.
void ModelHiddingUpdater::SetHiddingObjectsAndRenderers(const NodeList& hiddingObjects,
                                                        const RendererList& hiddingRenderers, bool isHidding) {
    SetAllActive(hiddingObjects, !isHidding);
    for (Engine::Renderer* renderer : hiddingRenderers) {
        if (renderer) {
            renderer->forceRenderingOff = isHidding;
        }
    }
}

// Both pairs of lists are set on each call, so any state can follow any other: `Invisible` hides
// both, `Fps` shows the first and hides the second, `Visible` shows both. The order matters for an
// object in both lists: in `Fps` the first call shows it and the second hides it again.
void VisibilitySettings::ApplyHiding(Engine::Node& owner, EVisibleState state) const {
    auto& updater = owner.GetOrAddComponent<ModelHiddingUpdater>();
    updater.SetHiddingObjectsAndRenderers(hiddingObjects, hiddingRenderers, state == EVisibleState::Invisible);
    updater.SetHiddingObjectsAndRenderers(fpsHiddingObjects, fpsHiddingRenderers, state != EVisibleState::Visible);
}

// Returns a reference to the settings' own list, which is valid only as long as they are.
const std::vector<MaterialCollection>& VisibilitySettings::MaterialsFor(EVisibleState state) const {
    switch (state) {
    case EVisibleState::Invisible:
        return invisibleMaterials;
    case EVisibleState::Fps:
        return fpsMaterials;
    default:
        return visibleMaterials;
    }
}

void VisibilitySettings::DescribeVisibility(Engine::Fields& fields) {
    fields.Add("visibleMaterials", visibleMaterials);
    fields.Add("invisibleMaterials", invisibleMaterials);
    fields.Add("fpsMaterials", fpsMaterials);
    fields.Add("hiddingObjects", hiddingObjects);
    fields.Add("hiddingRenderers", hiddingRenderers);
    fields.Add("fpsHiddingObjects", fpsHiddingObjects);
    fields.Add("fpsHiddingRenderers", fpsHiddingRenderers);
}

} // namespace Fenwyr
