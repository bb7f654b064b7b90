/*
 * Packs a list of JSON values into an object under "Items" and unpacks it again; text that does
 * not parse comes back as a failure with the parser's reason.
 */
#include "core/tools/json_helpers.hpp"

namespace Fenwyr::JsonUtilityArrays {

using Engine::Json;

Engine::Result<std::vector<Json>> FromJson(std::string_view json) {
    const Engine::Result<Json> wrapper = Json::Parse(json);
    if (!wrapper) {
        return Engine::Failure{wrapper.Reason()};
    }
    const std::span<const Json> items = (*wrapper)["Items"].Items();
    // Copied, because the parsed document is local to this call.
    return std::vector<Json>(items.begin(), items.end());
}

std::string ToJson(std::span<const Json> array, bool prettyPrint) {
    Json items = Json::Array();
    for (const Json& item : array) {
        items.Push(item);
    }
    return Json::Object({{"Items", std::move(items)}})
        .Dump(prettyPrint ? Json::Layout::Indented : Json::Layout::Compact);
}

} // namespace Fenwyr::JsonUtilityArrays
