#pragma once

#include <string>
#include <string_view>

namespace Fenwyr {

/// What a guild keeps in its `options` text: {"iconDataId": 0, "currentStone": 0, "currentWood": 0}.
struct GuildOptions {
    int iconDataId = 0;
    int currentStone = 0;
    int currentWood = 0;

    /// The text comes from the network: an empty or malformed one, or a member that is not a whole number, counts
    /// as 0.
    static GuildOptions Read(std::string_view options);
    std::string Write() const;

    bool operator==(const GuildOptions&) const = default;
};

} // namespace Fenwyr
