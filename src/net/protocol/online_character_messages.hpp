/*
 * Asks for the data of an online character by id and brings it back. The answer is written by hand
 * because the character is held by pointer and is sent only for NONE, a narrower test than
 * IsError.
 */
#pragma once

#include "net/protocol/message_forms.hpp"
#include "records/character/player_character_data.hpp"

#include <memory>
#include <string>

namespace Fenwyr {

struct RequestGetOnlineCharacterDataMessage {
    std::string characterId;

    FENWYR_WIRE_FORM(characterId);
};

struct ResponseGetOnlineCharacterDataMessage {
    UITextKeys message = UITextKeys::NONE;
    /// There exactly when `message` is `NONE`.
    std::shared_ptr<PlayerCharacterData> character;

    void Serialize(ByteWriter& writer) const {
        writer.Write(message);
        if (message == UITextKeys::NONE) {
            // The reader expects a character whenever the key is NONE, so a null pointer is sent
            // as a default one to keep the stream in step.
            const PlayerCharacterData nobody;
            writer.Write(character ? *character : nobody);
        }
    }

    void Deserialize(ByteReader& reader) {
        reader.Read(message);
        if (message == UITextKeys::NONE) {
            character = std::make_shared<PlayerCharacterData>();
            reader.Read(*character);
        }
    }
};

} // namespace Fenwyr
