#pragma once

#include "engine/base/result.hpp"

#include <cstddef>
#include <string>
#include <string_view>

namespace Fenwyr {
namespace Engine {
class Fields;
}

/// An authored physics or drawing layer, written as "8" or as {"layerIndex": 8}.
struct EngineLayer {
    int layerIndex = 0;

    /// Takes only 1 to 31.
    void Set(int index);
    int LayerIndex() const { return layerIndex; }
    int Mask() const { return static_cast<int>(1U << (layerIndex & 31)); }
    operator int() const { return layerIndex; }

    static Engine::Result<EngineLayer> FromText(std::string_view text);
    void Describe(Engine::Fields& fields);
};

/// An authored node tag, written as its text.
struct EngineTag {
    std::string tag;

    const std::string& Tag() const { return tag; }
    operator std::string_view() const { return tag; }

    static Engine::Result<EngineTag> FromText(std::string_view text);
    void Describe(Engine::Fields& fields);
};

/// An authored scene, written as its name.
struct EngineScene {
    /// The scene asset as the author's tools pick it; the game goes by `sceneName`.
    std::string sceneAsset;
    std::string sceneName;

    const std::string& SceneName() const { return sceneName; }
    bool IsSet() const { return !sceneName.empty(); }
    operator std::string_view() const { return sceneName; }

    static Engine::Result<EngineScene> FromText(std::string_view text);
    void Describe(Engine::Fields& fields);
    /// The name alone, as a scene was written before it could also name its asset.
    void DescribeFormerOrder(Engine::Fields& fields);
    /// `["harbour"]` is the scene of that name, as it always was; the asset is named by name or second.
    static bool ReadsFormerOrder(std::size_t count) { return count == 1; }
};

} // namespace Fenwyr
