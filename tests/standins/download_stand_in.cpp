#include "standins/download_stand_in.hpp"

#include "engine/base/digests.hpp"

namespace Fenwyr::Testing {

std::string ServeCatalogue(WebStandIn& web, const std::vector<ServedGroup>& groups) {
    using Engine::Json;
    Json listed = Json::Array();
    for (const ServedGroup& group : groups) {
        Json keys = Json::Array();
        for (const std::string& key : group.keys) {
            keys.Push(key);
        }
        Json files = Json::Array();
        // The size, the SHA-256 and the served body all come from the same bytes, so the catalogue
        // matches what a download returns.
        for (const auto& [path, bytes] : group.files) {
            files.Push(
                Json::Object({{"path", path}, {"size", bytes.size()}, {"sha256", Engine::Digests::Sha256Hex(bytes)}}));
            web.On("GET", "/" + group.name + "/" + path, WebAnswer{.body = bytes});
        }
        listed.Push(Json::Object({{"name", group.name}, {"keys", keys}, {"files", files}}));
    }
    web.On("GET", "/catalogue.json", WebAnswer::OfJson(Json::Object({{"groups", listed}})));
    return web.Url("/catalogue.json");
}

} // namespace Fenwyr::Testing
