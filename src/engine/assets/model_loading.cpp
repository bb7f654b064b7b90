/*
 * Loads models, meshes and terrains by content key. Keys with the built-in prefix are made in
 * code; other mesh keys go through ModelData::Load, which gets the whole file as one shared
 * resource, and then yield one piece or the merged scene. A terrain also loads the meshes of its
 * trees through Resources. Failures are handed up as results with a reason.
 */
#include "engine/assets/builtin_meshes.hpp"
#include "engine/assets/content.hpp"
#include "engine/assets/model_data.hpp"
#include "engine/assets/resource.hpp"
#include "engine/assets/terrain_data.hpp"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Fenwyr::Engine {
namespace {

/// A model file as a resource of its own, so that all of its pieces come from one reading.
struct ModelFile {
    ModelData model;

    static Result<std::shared_ptr<ModelFile>> Load(std::string_view key) {
        const std::optional<std::string> path = Content::Locate(key);
        if (!path) {
            return Failure{fmt::format("there is no model \"{}\"", key)};
        }
        Result<ModelData> model = ModelData::Read(*path);
        if (!model) {
            return Failure{model.Reason()};
        }
        for (const std::shared_ptr<MeshData>& mesh : model->meshes) {
            // The key has no piece here, because ModelData::Load cuts it off before asking for the
            // file. It is set before the model is shared.
            mesh->modelKey = key;
        }
        return std::make_shared<ModelFile>(std::move(*model));
    }
};

/// The dozens of clips of one file are asked for one after another, often by loaders that keep only a copy.
void KeepForAWhile(const std::shared_ptr<ModelFile>& file) {
    // A ring of owners keeps up to eight files alive after their users let go. The ninth different
    // file replaces the first, and asking again for a file in the ring does not renew its place.
    static std::array<std::shared_ptr<ModelFile>, 8> s_recent;
    static std::size_t s_oldest = 0;
    if (std::ranges::count(s_recent, file) == 0) {
        s_recent[s_oldest] = file;
        s_oldest = (s_oldest + 1) % s_recent.size();
    }
}

Result<> LoadTreeMesh(TreePrototype& prototype) {
    const Result<std::shared_ptr<MeshData>> mesh = Resources::Get<MeshData>(prototype.model);
    if (!mesh) {
        return Failure{mesh.Reason()};
    }
    prototype.mesh = *mesh;
    // A mesh collider takes its box from the mesh, replacing what the prototype held, so this must
    // follow the load. Other shapes keep their own numbers.
    if (prototype.collider.shape == TreeCollider::Shape::Mesh) {
        prototype.collider.center = prototype.mesh->bounds.center;
        prototype.collider.size = prototype.mesh->bounds.Size();
    }
    return {};
}

} // namespace

Result<std::shared_ptr<ModelData>> ModelData::Load(std::string_view key) {
    // "models/human.glb#Walk" and "models/human.glb#Run" both ask for "models/human.glb", so they
    // share one resource.
    const Result<std::shared_ptr<ModelFile>> file = Resources::Get<ModelFile>(ModelKey::Split(key).file);
    if (!file) {
        return Failure{file.Reason()};
    }
    KeepForAWhile(*file);
    // The pointer leads to the model inside the file object but shares ownership of that object,
    // so holding the model keeps the file alive.
    return std::shared_ptr<ModelData>(*file, &(*file)->model);
}

Result<std::shared_ptr<MeshData>> MeshData::Load(std::string_view key) {
    if (key.starts_with(kBuiltinMeshPrefix)) {
        std::optional<MeshData> mesh = BuildBuiltinMesh(key.substr(kBuiltinMeshPrefix.size()));
        if (!mesh) {
            return Failure{fmt::format("there is no mesh \"{}\"", key)};
        }
        return std::make_shared<MeshData>(std::move(*mesh));
    }
    const Result<std::shared_ptr<ModelData>> model = ModelData::Load(key);
    if (!model) {
        return Failure{model.Reason()};
    }
    const auto [file, piece] = ModelKey::Split(key);
    if (piece.empty()) {
        // Merging builds a new mesh with each call here, and MergedMesh leaves the model key
        // empty, so it is set now. A named piece, by contrast, is the very mesh that the model
        // holds.
        auto merged = std::make_shared<MeshData>((*model)->MergedMesh());
        merged->modelKey = file;
        return merged;
    }
    std::shared_ptr<MeshData> mesh = (*model)->FindMesh(piece);
    if (!mesh) {
        return Failure{fmt::format("{} has no mesh \"{}\"", file, piece)};
    }
    return mesh;
}

Result<std::shared_ptr<TerrainData>> TerrainData::Load(std::string_view key) {
    const Result<std::string> bytes = Content::Read(key);
    if (!bytes) {
        return Failure{bytes.Reason()};
    }
    Result<TerrainData> terrain = Parse(*bytes);
    if (!terrain) {
        return Failure{fmt::format("{}: {}", key, terrain.Reason())};
    }
    // One tree mesh that fails to load fails the whole terrain, so a terrain that is returned has
    // a mesh for each of its prototypes.
    for (TreePrototype& prototype : terrain->treePrototypes) {
        if (const Result<> loaded = LoadTreeMesh(prototype); !loaded) {
            return Failure{fmt::format("{}: {}", key, loaded.Reason())};
        }
    }
    return std::make_shared<TerrainData>(std::move(*terrain));
}

} // namespace Fenwyr::Engine
