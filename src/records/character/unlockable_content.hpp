#pragma once

#include "engine/base/objects/enum.hpp"
#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <string>

namespace Fenwyr {

FENWYR_ENUM(UnlockableContentType, std::uint8_t, Icon, Frame, Title);

/// A player's progress towards an icon, a frame or a title.
struct UnlockableContent {
    UnlockableContentType type = UnlockableContentType::Icon;
    int dataId = 0;
    int progression = 0;
    bool unlocked = false;

    /// The type's number followed directly by the data id.
    std::string GetId() const { return std::to_string(static_cast<int>(type)) + std::to_string(dataId); }

    void Serialize(ByteWriter& writer) const { writer.Write(type, dataId, progression, unlocked); }
    void Deserialize(ByteReader& reader) { reader.Read(type, dataId, progression, unlocked); }

    bool operator==(const UnlockableContent&) const = default;
};

} // namespace Fenwyr
