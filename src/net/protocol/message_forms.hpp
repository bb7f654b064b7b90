/*
 * Gives the protocol's records their wire code: one macro writes and reads all the listed fields,
 * the other sends `message` first and stops there if IsError holds for it. Both directions are
 * made from one list, so a single edit changes them together, and the order of the list is the
 * order in the stream. A response must have its key read before the test, since that decides
 * whether more bytes follow. After an error the listed fields keep what they held before. Each
 * macro ends in static_assert(true), so that a use can close with a semicolon.
 */
#pragma once

#include "core/text/ui_text_keys.hpp"
#include "engine/base/saving/bytes.hpp"

/// Inside a record: these fields travel in this order, each in its usual form.
#define FENWYR_WIRE_FORM(...)                                                                                          \
    void Serialize(ByteWriter& writer) const {                                                                         \
        writer.Write(__VA_ARGS__);                                                                                     \
    }                                                                                                                  \
    void Deserialize(ByteReader& reader) {                                                                             \
        reader.Read(__VA_ARGS__);                                                                                      \
    }                                                                                                                  \
    static_assert(true)

/// Inside a response: its `message` travels first, and these fields follow unless that is an error.
#define FENWYR_RESPONSE_FORM(...)                                                                                      \
    void Serialize(ByteWriter& writer) const {                                                                         \
        writer.Write(message);                                                                                         \
        if (!IsError(message)) {                                                                                       \
            writer.Write(__VA_ARGS__);                                                                                 \
        }                                                                                                              \
    }                                                                                                                  \
    void Deserialize(ByteReader& reader) {                                                                             \
        reader.Read(message);                                                                                          \
        if (!IsError(message)) {                                                                                       \
            reader.Read(__VA_ARGS__);                                                                                  \
        }                                                                                                              \
    }                                                                                                                  \
    static_assert(true)

namespace Fenwyr {

/// A response that says only how the request ended.
struct ResultMessage {
    // Starts as NONE, so an answer that nobody fills in reports no error.
    UITextKeys message = UITextKeys::NONE;

    // The plain form is enough, as nothing comes after the key. Types derived from this one
    // inherit these two functions and send the same single field.
    FENWYR_WIRE_FORM(message);
};

} // namespace Fenwyr
