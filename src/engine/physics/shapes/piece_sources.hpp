#pragma once

#include "engine/physics/shapes/shape.hpp"

namespace Fenwyr::Engine {
struct MeshData;
struct TerrainData;
} // namespace Fenwyr::Engine

namespace Fenwyr::Engine::Collision {

// Each gives null when there would be no pieces.

std::shared_ptr<const PieceSource> MakePieceSource(std::vector<Convex> pieces);
/// Everything that uses one mesh shares one source.
std::shared_ptr<const PieceSource> MakeMeshSource(const std::shared_ptr<MeshData>& mesh);
std::shared_ptr<const PieceSource> MakeTerrainSource(const std::shared_ptr<TerrainData>& terrain, bool withTrees);

} // namespace Fenwyr::Engine::Collision
