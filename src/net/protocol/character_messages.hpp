/*
 * Carries the requests that raise a character's attributes and skills, respawn it and choose its
 * icon, frame and title, with their answers. An answer is a bare result, a result with the chosen
 * id, or a result with a list of ids. The last two send their other field whatever `message` says.
 */
#pragma once

#include "net/protocol/message_forms.hpp"

#include <vector>

namespace Fenwyr {

struct RequestIncreaseAttributeAmountMessage {
    int dataId = 0;

    FENWYR_WIRE_FORM(dataId);
};

struct RequestIncreaseSkillLevelMessage {
    int dataId = 0;

    FENWYR_WIRE_FORM(dataId);
};

/// Option 0 is the map's respawn point, 1 the spot of death, and any other the character's own respawn point.
struct RequestRespawnMessage {
    int option = 0;

    FENWYR_WIRE_FORM(option);
};

struct RequestSetIconMessage {
    int dataId = 0;

    FENWYR_WIRE_FORM(dataId);
};

// The id is sent after an error too, since the plain form does not test `message` as
// FENWYR_RESPONSE_FORM would; a reader must take both fields each time.
struct ResponseSetIconMessage {
    UITextKeys message = UITextKeys::NONE;
    int dataId = 0;

    FENWYR_WIRE_FORM(message, dataId);
};

struct RequestSetFrameMessage {
    int dataId = 0;

    FENWYR_WIRE_FORM(dataId);
};

struct ResponseSetFrameMessage {
    UITextKeys message = UITextKeys::NONE;
    int dataId = 0;

    FENWYR_WIRE_FORM(message, dataId);
};

struct RequestSetTitleMessage {
    int dataId = 0;

    FENWYR_WIRE_FORM(dataId);
};

struct ResponseSetTitleMessage {
    UITextKeys message = UITextKeys::NONE;
    int dataId = 0;

    FENWYR_WIRE_FORM(message, dataId);
};

struct ResponseAvailableIconsMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<int> iconIds;

    // The ids go through WriteIntArray, so this cannot use the macro, and Deserialize must call
    // ReadIntArray at the same point. The list is written even when `message` is an error.
    void Serialize(ByteWriter& writer) const {
        writer.Write(message);
        writer.WriteIntArray(iconIds);
    }

    void Deserialize(ByteReader& reader) {
        reader.Read(message);
        iconIds = reader.ReadIntArray();
    }
};

struct ResponseAvailableFramesMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<int> frameIds;

    void Serialize(ByteWriter& writer) const {
        writer.Write(message);
        writer.WriteIntArray(frameIds);
    }

    void Deserialize(ByteReader& reader) {
        reader.Read(message);
        frameIds = reader.ReadIntArray();
    }
};

struct ResponseAvailableTitlesMessage {
    UITextKeys message = UITextKeys::NONE;
    std::vector<int> titleIds;

    void Serialize(ByteWriter& writer) const {
        writer.Write(message);
        writer.WriteIntArray(titleIds);
    }

    void Deserialize(ByteReader& reader) {
        reader.Read(message);
        titleIds = reader.ReadIntArray();
    }
};

// Both wire functions are inherited and know only `message`; a field added to one of these would
// not travel until the type gets a form of its own.
struct ResponseIncreaseAttributeAmountMessage : ResultMessage {};
struct ResponseIncreaseSkillLevelMessage : ResultMessage {};
struct ResponseRespawnMessage : ResultMessage {};

} // namespace Fenwyr
