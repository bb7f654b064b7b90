/*
 * Writes and reads the host's announcement as a JSON object; both directions must use the same
 * member names.
 */
#include "net/host/discovery_data.hpp"

#include "engine/base/text/json.hpp"

namespace Fenwyr {

std::optional<DiscoveryData> DiscoveryData::FromJson(std::string_view text) {
    const Engine::Result<Engine::Json> parsed = Engine::Json::Parse(text);
    // Valid JSON such as `[1]` is refused too.
    if (!parsed || !parsed->IsObject()) {
        return std::nullopt;
    }
    const Engine::Json& json = *parsed;
    // A level that is no integer becomes 0.
    return DiscoveryData{json["id"].String(), json["characterName"].String(), json["level"].AsInt().value_or(0)};
}

std::string DiscoveryData::ToJson() const {
    return Engine::Json::Object({{"id", id}, {"characterName", characterName}, {"level", level}}).Dump();
}

} // namespace Fenwyr
