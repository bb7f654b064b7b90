#pragma once

#include "engine/base/result.hpp"

#include <string_view>

namespace Fenwyr::Engine {

class Node;

/// Builds a model file's nodes below `root`, each mesh with a renderer. It needs no graphics device.
Result<> ImportModel(Node& root, std::string_view key);

} // namespace Fenwyr::Engine
