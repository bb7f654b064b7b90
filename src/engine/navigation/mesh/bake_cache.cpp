/*
 * Spares a bake whose outcome already lies on disk. A fingerprint of the settings and of the
 * sources' triangles goes into a seal together with the layers' bytes, and a file is used only
 * when the seal computed anew matches the one at its start. Otherwise the layers are baked and
 * written behind a new seal with the same fingerprint.
 */
#include "engine/base/files.hpp"
#include "engine/base/log.hpp"
#include "engine/navigation/mesh/baker.hpp"

#include <cstring>

// A cache file is a seal, then the layers as they lie in memory; it is never read on another machine.

namespace Fenwyr::Engine::Navigation {
namespace {

/// Raise it whenever baking gives other results than before.
constexpr std::size_t kBakeVersion = 1;

// The view borrows the values and must not outlive them.
template <typename T>
std::string_view BytesOf(std::span<const T> values) {
    static_assert(std::is_standard_layout_v<T> && std::is_trivially_destructible_v<T>);
    return {reinterpret_cast<const char*>(values.data()), values.size_bytes()};
}

std::size_t Mix(std::size_t hash, std::string_view bytes) {
    const std::array<std::size_t, 2> both{hash, std::hash<std::string_view>{}(bytes)};
    return std::hash<std::string_view>{}(BytesOf<std::size_t>(both));
}

std::size_t Fingerprint(std::span<const BakeSource> sources, const BakeSettings& settings) {
    // The layer's size goes in so that a change of it turns old files away too. The settings are
    // hashed as raw bytes, which works while they are plain floats without padding.
    std::size_t hash = Mix(kBakeVersion + sizeof(TileLayer), BytesOf<BakeSettings>({&settings, 1}));
    for (const BakeSource& source : sources) {
        std::vector<Collision::Convex> pieces;
        std::vector<Collision::Triangle> triangles;
        const Bounds& bounds = source.shape.GetBounds();
        // Grown by a metre so that pieces on the very edge of the bounds are collected too.
        source.shape.Collect({bounds.center, bounds.extents + 1.0f}, pieces);
        for (const Collision::Convex& piece : pieces) {
            Collision::Triangulate(piece, triangles);
        }
        // No area counts as -1, which keeps it apart from area 0. Each step builds on the hash so
        // far, so the order of the sources matters as well.
        hash = Mix(hash + source.area.value_or(-1), BytesOf<Collision::Triangle>(triangles));
    }
    return hash;
}

/// Ties a file to what it was baked from and to its own bytes, which Detour would trust blindly.
std::string Seal(std::size_t fingerprint, std::string_view layerBytes) {
    const std::size_t seal = Mix(fingerprint, layerBytes);
    return std::string(BytesOf<std::size_t>({&seal, 1}));
}

std::optional<std::vector<TileLayer>> ReadLayers(const std::string& path, std::size_t fingerprint) {
    const Result<std::string> file = Files::Read(path);
    // A bare seal, as a bake without layers leaves, counts as no cache.
    if (!file || file->size() < sizeof(std::size_t) + sizeof(TileLayer)) {
        return std::nullopt;
    }
    const std::string_view layerBytes = std::string_view(*file).substr(sizeof(std::size_t));
    if (!file->starts_with(Seal(fingerprint, layerBytes))) {
        return std::nullopt;
    }
    std::vector<TileLayer> layers(layerBytes.size() / sizeof(TileLayer));
    std::memcpy(static_cast<void*>(layers.data()), layerBytes.data(), layers.size() * sizeof(TileLayer));
    return layers;
}

} // namespace

Result<std::vector<TileLayer>> BakeCached(std::span<const BakeSource> sources, const BakeSettings& settings,
                                          const std::string& path) {
    const std::size_t fingerprint = Fingerprint(sources, settings);
    if (std::optional<std::vector<TileLayer>> layers = ReadLayers(path, fingerprint)) {
        return std::move(*layers);
    }
    Result<std::vector<TileLayer>> layers = Bake(sources, settings);
    if (layers) {
        const std::string_view layerBytes = BytesOf<TileLayer>(*layers);
        // A failed write costs only another bake next time; the layers are still returned.
        if (const Result<> written = Files::Write(path, Seal(fingerprint, layerBytes).append(layerBytes)); !written) {
            Log::Warning("NavMesh", "The mesh is not cached: {}", written.Reason());
        }
    }
    return layers;
}

} // namespace Fenwyr::Engine::Navigation
