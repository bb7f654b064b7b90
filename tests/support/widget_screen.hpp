#pragma once

#include "engine/scene/node.hpp"
#include "support/player.hpp"

#include <string>

namespace Fenwyr::Testing {

/// Installs drawing, input and widgets; from then on an error in the log fails the test.
void InstallScreens();
/// Shows a screen canvas that holds these nodes, written as the inside of a JSON list, and steps a frame.
Engine::Node& ShowScreen(const std::string& children);

/// A component of the shown widget with this path or text.
template <typename T>
T& WidgetAs(std::string_view pathOrText) {
    return *WidgetNamed(pathOrText).FindComponent<T>();
}

} // namespace Fenwyr::Testing
