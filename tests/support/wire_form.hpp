#pragma once

#include "engine/base/digests.hpp"
#include "engine/base/saving/bytes.hpp"
#include "engine/base/text/text.hpp"

#include <gtest/gtest.h>

#include <string>

/// Checks of wire forms against bytes written out as lowercase hexadecimal digits, with blanks anywhere between.
namespace Fenwyr::Testing {

template <typename Record>
std::string BytesOf(const Record& record) {
    ByteWriter writer;
    writer.Write(record);
    return Engine::Digests::ToHex(std::string(writer.Data().begin(), writer.Data().end()));
}

/// Reads into `record`, and expects to use all of the bytes.
template <typename Record>
Record ReadFrom(std::string_view hex, Record record = {}) {
    const std::string digits = Engine::Text::Replace(hex, " ", "");
    Engine::Bytes bytes;
    for (std::size_t index = 0; index < digits.size(); index += 2) {
        bytes.push_back(static_cast<std::uint8_t>(std::stoi(digits.substr(index, 2), nullptr, 16)));
    }
    ByteReader reader(bytes);
    reader.Read(record);
    EXPECT_TRUE(reader.IsAtEnd()) << hex;
    return record;
}

/// The record writes these bytes, and so does what is read from them.
template <typename Record>
void ExpectWireForm(const Record& record, std::string_view hex) {
    const std::string digits = Engine::Text::Replace(hex, " ", "");
    EXPECT_EQ(BytesOf(record), digits);
    EXPECT_EQ(BytesOf(ReadFrom<Record>(hex)), digits);
}

} // namespace Fenwyr::Testing
