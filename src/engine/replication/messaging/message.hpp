#pragma once

#include "engine/replication/connection.hpp"

#include <concepts>
#include <cstdint>
#include <functional>

namespace Fenwyr::Engine {

using MessageId = std::uint16_t;

/// The record with no fields and no bytes.
struct EmptyMessage {
    void Serialize(ByteWriter&) const {}
    void Deserialize(ByteReader&) {}
};

/// What a message carries: nothing, a record, ready-made bytes, or a function that writes to a `ByteWriter&`.
///
/// It only refers to its source, so it is a parameter type and is never stored.
class Payload {
public:
    Payload() = default;

    template <ByteRecord Record>
    Payload(const Record& record)
        : _source(&record), _write([](const void* source, ByteWriter& writer) {
              static_cast<const Record*>(source)->Serialize(writer);
          }) {}

    template <std::invocable<ByteWriter&> Function>
    Payload(const Function& function)
        : _source(&function),
          _write([](const void* source, ByteWriter& writer) { (*static_cast<const Function*>(source))(writer); }) {}

    Payload(ByteSpan bytes) : _bytes(bytes) {}
    Payload(const Bytes& bytes) : _bytes(bytes) {}

    void WriteTo(ByteWriter& writer) const {
        if (_write != nullptr) {
            _write(_source, writer);
        } else {
            writer.WriteRaw(_bytes);
        }
    }

private:
    const void* _source = nullptr;
    void (*_write)(const void*, ByteWriter&) = nullptr;
    ByteSpan _bytes;
};

/// A received message, valid while its handler runs. A failed read ends the handler and drops the message.
struct Message {
    MessageId id = 0;
    /// The sender; `kNoConnection` for a message that the server injected.
    ConnectionId connectionId = kNoConnection;
    /// Stands behind the id.
    ByteReader reader;
};

using MessageHandler = std::function<void(Message&)>;

} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::EmptyMessage;
} // namespace Fenwyr
