#pragma once

#include "engine/base/saving/bytes.hpp"

#include <cstdint>
#include <stdexcept>

/// Helpers for the wire forms of the records.
namespace Fenwyr::Wire {

/// A form with conditions is written once, as a template over one of these two, so that both directions agree.
inline auto WritingTo(ByteWriter& writer) {
    return [&writer](const auto&... values) { writer.Write(values...); };
}

inline auto ReadingFrom(ByteReader& reader) {
    return [&reader](auto&... values) { reader.Read(values...); };
}

/// Lists inside a record are counted in one byte; a longer one throws `std::length_error`.
inline void WriteSmallCount(ByteWriter& writer, std::size_t count) {
    if (count > UINT8_MAX) {
        throw std::length_error("A record cannot send a list of more than 255 entries");
    }
    writer.WriteByte(static_cast<std::uint8_t>(count));
}

inline void WriteSmallList(ByteWriter& writer, const std::vector<int>& list) {
    WriteSmallCount(writer, list.size());
    for (const int value : list) {
        writer.Write(value);
    }
}

inline void ReadSmallList(ByteReader& reader, std::vector<int>& list) {
    list.resize(reader.CheckCount(reader.ReadByte()));
    for (int& value : list) {
        reader.Read(value);
    }
}

} // namespace Fenwyr::Wire
