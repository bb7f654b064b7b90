#pragma once

#include "engine/base/math/math.hpp"

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace Fenwyr::Engine {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

class ByteReader;
class ByteWriter;

/// Thrown by every failed read; whoever dispatches a message catches it, logs it and drops the message.
class MalformedBytes : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A value with a byte form of its own, which has no length or marker around it.
template <typename T>
concept ByteRecord = requires(const T& source, T& target, ByteWriter& writer, ByteReader& reader) {
    source.Serialize(writer);
    target.Deserialize(reader);
};

/// Any map, ordered or not.
template <typename T>
concept ByteMap = requires { typename T::mapped_type; };

/// Appends values to a growing buffer. Fixed-width values are little-endian.
///
/// `Write(a, b, ...)` picks each value's usual form: integers wider than a byte are packed, an enumeration is its
/// underlying integer, a list or map is a fixed int32 count and its entries, an optional is a flag and its value.
/// The named functions are for the other forms. A text, block or array too long for its count throws
/// `std::length_error`.
class ByteWriter {
public:
    void WriteByte(std::uint8_t value) { _bytes.push_back(value); }
    void WriteBool(bool value) { WriteByte(value ? 1 : 0); }
    void WriteInt16(std::int16_t value);
    void WriteUInt16(std::uint16_t value);
    void WriteInt32(int value);
    void WriteUInt32(std::uint32_t value);
    void WriteInt64(std::int64_t value);
    void WriteFloat(float value);
    void WriteDouble(double value);

    void WritePackedUInt16(std::uint16_t value) { WritePackedUInt64(value); }
    void WritePackedUInt32(std::uint32_t value) { WritePackedUInt64(value); }
    void WritePackedUInt64(std::uint64_t value);
    void WritePackedInt16(std::int16_t value) { WritePackedInt32(value); }
    void WritePackedInt32(int value);
    void WritePackedInt64(std::int64_t value);

    void WriteString(std::string_view text);
    /// A uint16 length, then the bytes.
    void WriteBlock(ByteSpan bytes);
    /// A uint16 count, then fixed int32 values.
    void WriteIntArray(std::span<const int> values);
    /// The bytes alone, without a length.
    void WriteRaw(ByteSpan bytes) { _bytes.insert(_bytes.end(), bytes.begin(), bytes.end()); }

    template <typename... Values>
    void Write(const Values&... values) {
        (WriteOne(values), ...);
    }

    /// Valid until the next write.
    ByteSpan Data() const { return _bytes; }
    std::size_t Size() const { return _bytes.size(); }
    bool IsEmpty() const { return _bytes.empty(); }
    /// Empties the writer and keeps its memory.
    void Clear() { _bytes.clear(); }
    /// Hands over the bytes and leaves the writer empty.
    Bytes Take() { return std::exchange(_bytes, {}); }

private:
    void WriteLittleEndian(std::uint64_t value, int width);

    void WriteOne(bool value) { WriteBool(value); }
    void WriteOne(std::uint8_t value) { WriteByte(value); }
    void WriteOne(std::int8_t value) { WriteByte(static_cast<std::uint8_t>(value)); }
    void WriteOne(std::uint16_t value) { WritePackedUInt16(value); }
    void WriteOne(std::int16_t value) { WritePackedInt16(value); }
    void WriteOne(std::uint32_t value) { WritePackedUInt32(value); }
    void WriteOne(int value) { WritePackedInt32(value); }
    void WriteOne(std::uint64_t value) { WritePackedUInt64(value); }
    void WriteOne(std::int64_t value) { WritePackedInt64(value); }
    void WriteOne(float value) { WriteFloat(value); }
    void WriteOne(double value) { WriteDouble(value); }
    void WriteOne(std::string_view text) { WriteString(text); }
    void WriteOne(const char* text) { WriteString(text); }
    /// Keeps a pointer from being written as a flag.
    void WriteOne(const void*) = delete;
    void WriteOne(const Vector2& value);
    void WriteOne(const Vector3& value);
    void WriteOne(const Vector4& value);
    void WriteOne(const Vector2Int& value);
    void WriteOne(const Vector3Int& value);
    void WriteOne(const Quaternion& value);
    void WriteOne(const Color& value);

    template <typename T>
        requires std::is_enum_v<T>
    void WriteOne(T value) {
        WriteOne(static_cast<std::underlying_type_t<T>>(value));
    }

    template <ByteRecord T>
    void WriteOne(const T& record) {
        record.Serialize(*this);
    }

    template <typename T>
    void WriteOne(const std::optional<T>& value) {
        WriteBool(value.has_value());
        if (value) {
            WriteOne(*value);
        }
    }

    template <typename T>
    void WriteOne(const std::vector<T>& list) {
        WriteInt32(static_cast<int>(list.size()));
        for (const T& element : list) {
            WriteOne(element);
        }
    }

    template <ByteMap T>
    void WriteOne(const T& map) {
        WriteInt32(static_cast<int>(map.size()));
        for (const auto& [key, value] : map) {
            Write(key, value);
        }
    }

    Bytes _bytes;
};

/// Reads what a `ByteWriter` wrote from bytes that it does not own and does not trust.
///
/// A read past the end, a packed value too wide for its type, a count that the bytes left cannot hold and a vector
/// that is not finite all throw `MalformedBytes`, so record readers need no checks of their own. An enumeration may
/// come back with a value that has no name.
class ByteReader {
public:
    ByteReader() = default;
    explicit ByteReader(ByteSpan bytes) : _rest(bytes) {}
    /// The reader would outlive the bytes.
    explicit ByteReader(Bytes&&) = delete;

    std::uint8_t ReadByte();
    bool ReadBool() { return ReadByte() == 1; }
    std::int16_t ReadInt16();
    std::uint16_t ReadUInt16();
    int ReadInt32();
    std::uint32_t ReadUInt32();
    std::int64_t ReadInt64();
    float ReadFloat();
    /// As `ReadFloat`, but refuses an infinity or a NaN.
    float ReadFiniteFloat();
    double ReadDouble();

    std::uint16_t ReadPackedUInt16();
    std::uint32_t ReadPackedUInt32();
    std::uint64_t ReadPackedUInt64();
    std::int16_t ReadPackedInt16();
    int ReadPackedInt32();
    std::int64_t ReadPackedInt64();

    /// What is not well-formed UTF-8 becomes U+FFFD.
    std::string ReadString();
    /// The result points into the reader's bytes.
    ByteSpan ReadBlock();
    std::vector<int> ReadIntArray();
    /// The result points into the reader's bytes.
    ByteSpan ReadRaw(std::size_t size);
    /// Consumes all that is left.
    ByteSpan ReadRest() { return ReadRaw(Remaining()); }

    /// Passes a count of entries of at least one byte each, unless it is negative or they cannot all be there.
    int CheckCount(std::int64_t count) const;

    /// Reads into each value in turn. Lists and maps are replaced.
    template <typename... Values>
        requires(sizeof...(Values) > 0)
    void Read(Values&... values) {
        (ReadOne(values), ...);
    }

    template <typename T>
    T Read() {
        T value{};
        ReadOne(value);
        return value;
    }

    std::size_t Remaining() const { return _rest.size(); }
    bool IsAtEnd() const { return _rest.empty(); }

private:
    std::uint64_t ReadLittleEndian(int width);

    void ReadOne(bool& value) { value = ReadBool(); }
    void ReadOne(std::uint8_t& value) { value = ReadByte(); }
    void ReadOne(std::int8_t& value) { value = static_cast<std::int8_t>(ReadByte()); }
    void ReadOne(std::uint16_t& value) { value = ReadPackedUInt16(); }
    void ReadOne(std::int16_t& value) { value = ReadPackedInt16(); }
    void ReadOne(std::uint32_t& value) { value = ReadPackedUInt32(); }
    void ReadOne(int& value) { value = ReadPackedInt32(); }
    void ReadOne(std::uint64_t& value) { value = ReadPackedUInt64(); }
    void ReadOne(std::int64_t& value) { value = ReadPackedInt64(); }
    void ReadOne(float& value) { value = ReadFloat(); }
    void ReadOne(double& value) { value = ReadDouble(); }
    void ReadOne(std::string& text) { text = ReadString(); }
    void ReadOne(Vector2& value);
    void ReadOne(Vector3& value);
    void ReadOne(Vector4& value);
    void ReadOne(Vector2Int& value);
    void ReadOne(Vector3Int& value);
    void ReadOne(Quaternion& value);
    void ReadOne(Color& value);

    template <typename T>
        requires std::is_enum_v<T>
    void ReadOne(T& value) {
        value = static_cast<T>(Read<std::underlying_type_t<T>>());
    }

    template <ByteRecord T>
    void ReadOne(T& record) {
        record.Deserialize(*this);
    }

    template <typename T>
    void ReadOne(std::optional<T>& value) {
        value.reset();
        if (ReadBool()) {
            value = Read<T>();
        }
    }

    template <typename T>
    void ReadOne(std::vector<T>& list) {
        list.clear();
        for (int left = CheckCount(ReadInt32()); left > 0; --left) {
            list.push_back(Read<T>());
        }
    }

    template <ByteMap T>
    void ReadOne(T& map) {
        map.clear();
        for (int left = CheckCount(ReadInt32()); left > 0; --left) {
            auto key = Read<typename T::key_type>();
            map[std::move(key)] = Read<typename T::mapped_type>();
        }
    }

    ByteSpan _rest;
};

} // namespace Fenwyr::Engine

namespace Fenwyr {
using Engine::ByteReader;
using Engine::ByteWriter;
} // namespace Fenwyr
