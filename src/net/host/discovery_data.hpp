#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Fenwyr {

/// What a host tells the local network about its character.
struct DiscoveryData {
    std::string id;
    std::string characterName;
    int level = 0;

    /// Nothing for a text that is no JSON object. Missing members stay empty.
    static std::optional<DiscoveryData> FromJson(std::string_view text);
    std::string ToJson() const;
};

} // namespace Fenwyr
