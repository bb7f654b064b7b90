#pragma once

#include "engine/base/guarded.hpp"
#include "engine/scene/component.hpp"

/// Finds and calls the components of a node that implement a handler interface.
namespace Fenwyr::Engine::Handlers {

/// Those that are enabled; the node itself may be switched off.
template <typename Handler>
std::vector<Ref<Handler>> On(const Node* node) {
    std::vector<Ref<Handler>> handlers;
    for (int index = 0; node && index < node->ComponentCount(); ++index) {
        Component& component = node->ComponentAt(index);
        if (auto* handler = dynamic_cast<Handler*>(&component); handler && component.IsEnabled()) {
            handlers.emplace_back(handler);
        }
    }
    return handlers;
}

/// The nearest active node with a handler, from this one upwards.
template <typename Handler>
Node* Nearest(Node* node) {
    while (node && (!node->IsActive() || On<Handler>(node).empty())) {
        node = node->Parent();
    }
    return node;
}

/// A null node is ignored. A handler that throws is logged and the others still run.
template <typename Handler, typename... Parameters, typename... Arguments>
void Send(const Node* node, void (Handler::*method)(Parameters...), const Arguments&... arguments) {
    for (Handler* handler : On<Handler>(node)) {
        if (handler) {
            Guarded("Widgets", [&] { (handler->*method)(arguments...); });
        }
    }
}

} // namespace Fenwyr::Engine::Handlers
