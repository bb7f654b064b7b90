#pragma once

#include "engine/base/result.hpp"

#include <string_view>

namespace Fenwyr::Engine::Gltf {

bool IsBinary(std::string_view bytes);

/// Checks the types and cross-references in a file's JSON, both of which tinygltf mostly takes on trust.
Result<> CheckSchema(std::string_view bytes);

} // namespace Fenwyr::Engine::Gltf
