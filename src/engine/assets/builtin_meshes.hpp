#pragma once

#include "engine/assets/mesh_data.hpp"

#include <optional>
#include <string_view>

namespace Fenwyr::Engine {

inline constexpr std::string_view kBuiltinMeshPrefix = "builtin:";

/// Builds one of the shapes that `MeshData::Load` lists, named without the prefix.
std::optional<MeshData> BuildBuiltinMesh(std::string_view name);

} // namespace Fenwyr::Engine
