/*
 * Turns a guild's options text into three numbers and back, using the same three keys both ways.
 */
#include "ui/social/guild/guild_options.hpp"

#include "engine/base/text/json.hpp"

namespace Fenwyr {

GuildOptions GuildOptions::Read(std::string_view options) {
    GuildOptions read;
    if (options.empty()) {
        return read;
    }
    const Engine::Result<Engine::Json> parsed = Engine::Json::Parse(options);
    if (!parsed || !parsed->IsObject()) {
        return read;
    }
    // A text holding only currentStone 5 reads as 0, 5, 0.
    const auto number = [&](std::string_view key) {
        const Engine::Json* member = parsed->Find(key);
        return member ? member->AsInt().value_or(0) : 0;
    };
    // The order must match the order of the struct's fields.
    return {number("iconDataId"), number("currentStone"), number("currentWood")};
}

std::string GuildOptions::Write() const {
    return Engine::Json::Object(
               {{"iconDataId", iconDataId}, {"currentStone", currentStone}, {"currentWood", currentWood}})
        .Dump();
}

} // namespace Fenwyr
