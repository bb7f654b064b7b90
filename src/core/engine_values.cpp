/*
 * Turns authored text into layer, tag and scene values and lists their fields for reading and
 * writing. Only layer text can fail; a tag or scene takes whatever text it is given.
 */
#include "core/engine_values.hpp"

#include "engine/base/objects/fields.hpp"
#include "engine/base/text/text.hpp"

namespace Fenwyr {
namespace {

constexpr int kLastLayer = 31;

} // namespace

void EngineLayer::Set(int index) {
    // An index outside the range leaves the old layer in place. Layer 0 is ignored here, although
    // FromText accepts it.
    if (index >= 1 && index <= kLastLayer) {
        layerIndex = index;
    }
}

Engine::Result<EngineLayer> EngineLayer::FromText(std::string_view text) {
    const std::optional<int> index = Engine::Text::ParseInt(text);
    // The missing number is tested first, since the optional may only be dereferenced when it
    // holds a value.
    if (!index || *index < 0 || *index > kLastLayer) {
        return Engine::Failure{"a layer is a number from 0 to 31"};
    }
    return EngineLayer{*index};
}

void EngineLayer::Describe(Engine::Fields& fields) {
    fields.Add("layerIndex", layerIndex);
}

Engine::Result<EngineTag> EngineTag::FromText(std::string_view text) {
    return EngineTag{std::string(text)};
}

void EngineTag::Describe(Engine::Fields& fields) {
    fields.Add("tag", tag);
}

Engine::Result<EngineScene> EngineScene::FromText(std::string_view text) {
    return EngineScene{.sceneName = std::string(text)};
}

void EngineScene::Describe(Engine::Fields& fields) {
    fields.Add("sceneAsset", sceneAsset, Engine::Effect::None);
    fields.Add("sceneName", sceneName);
}

void EngineScene::DescribeFormerOrder(Engine::Fields& fields) {
    fields.Add("sceneName", sceneName);
}

} // namespace Fenwyr
