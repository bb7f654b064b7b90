#include "core/scene_utils.hpp"

#include <algorithm>

namespace Fenwyr::GenericUtils {
namespace {

std::vector<Engine::Node*> ChildrenOf(const Engine::Node* node) {
    return node ? node->Children() : std::vector<Engine::Node*>();
}

} // namespace

void SetLayerRecursively(Engine::Node* node, int layerIndex, Engine::Inactive includeInactive) {
    if (node) {
        node->SetLayer(layerIndex);
    }
    for (Engine::Node* child : ChildrenOf(node)) {
        if (child->IsActiveSelf() || includeInactive == Engine::Inactive::Include) {
            SetLayerRecursively(child, layerIndex, includeInactive);
        }
    }
}

void RemoveChildren(Engine::Node* node, bool immediatelyMode) {
    std::vector<Engine::Node*> children = ChildrenOf(node);
    std::ranges::reverse(children);
    for (Engine::Node* child : children) {
        if (immediatelyMode) {
            Engine::DestroyNow(*child);
        } else {
            Engine::Destroy(*child);
        }
    }
}

void SetChildrenActive(Engine::Node* node, bool isActive) {
    for (Engine::Node* child : ChildrenOf(node)) {
        child->SetActive(isActive);
    }
}

} // namespace Fenwyr::GenericUtils
