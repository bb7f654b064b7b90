#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/text/json.hpp"
#include "net/protocol/message_forms.hpp"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Fenwyr::Engine {
class Fields;
} // namespace Fenwyr::Engine

namespace Fenwyr::GuildWar {

/// Who holds a map's castle, as the guild-war service keeps it. A guild id of 0 is nobody.
struct OccupyData {
    std::int64_t id = 0;
    std::string mapName;
    int guildId = 0;
    std::string guildName;
    std::string guildOptions;

    /// Nothing when the answer is no JSON object.
    static std::optional<OccupyData> FromJson(const Engine::Json& json);
};

struct OccupyListResponse {
    std::vector<OccupyData> list;
    int limit = 20;
    int page = 1;
    int totalPage = 1;

    static std::optional<OccupyListResponse> FromJson(const Engine::Json& json);
};

struct GuildWarMessageTypes {
    std::uint16_t statusMsgType = 1500;

    void Describe(Engine::Fields& fields);
};

/// Hands a client the service address. This game's clients take it from their configuration file instead.
struct ResponseClientConfigMessage {
    UITextKeys message = UITextKeys::NONE;
    std::string serviceUrl;
    FENWYR_WIRE_FORM(message, serviceUrl);
};

/// What every client is told of the war.
struct GuildWarStatus {
    bool guildWarRunning = false;
    int defenderGuildId = 0;
    std::string defenderGuildName;
    std::string defenderGuildOptions;
    /// Whole seconds until the running round ends. It follows the other fields, so a client that reads only them
    /// reads the status as before; a status without it leaves the round's end unknown.
    std::optional<int> roundSecondsLeft;

    void Serialize(ByteWriter& writer) const;
    void Deserialize(ByteReader& reader);
};

} // namespace Fenwyr::GuildWar
