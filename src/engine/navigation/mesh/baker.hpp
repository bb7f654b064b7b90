#pragma once

#include "engine/base/result.hpp"
#include "engine/navigation/mesh/bake_settings.hpp"
#include "engine/navigation/mesh/tile_layer.hpp"
#include "engine/physics/shapes/shape.hpp"

#include <optional>
#include <span>
#include <string>

namespace Fenwyr::Engine::Navigation {

/// A solid thing in the world.
struct BakeSource {
    Collision::Shape shape;
    /// The area that its top belongs to; none when nobody may walk on it.
    std::optional<int> area;
};

/// Finds where a walker can stand, with Recast.
Result<std::vector<TileLayer>> Bake(std::span<const BakeSource> sources, const BakeSettings& settings);

/// Reads the file when it was made from the very same sources and settings; otherwise bakes and writes it.
Result<std::vector<TileLayer>> BakeCached(std::span<const BakeSource> sources, const BakeSettings& settings,
                                          const std::string& path);

} // namespace Fenwyr::Engine::Navigation
