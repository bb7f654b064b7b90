/*
 * Turns numbers, texts and vectors into bytes and back. The writer appends to one buffer, and the
 * reader cuts what it takes from the front of a span, so both sides must handle the same values in
 * the same order and form. Packed integers all go through the 64-bit pair of functions, signed
 * ones after a zigzag step that keeps small negatives short. Reads that run out of bytes throw
 * from ReadRaw or ReadByte.
 */
#include "engine/base/saving/bytes.hpp"

#include "engine/base/text/text.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace Fenwyr::Engine {
namespace {

// The packed form has four ranges: up to 240 the byte is the value itself, up to 2287 it takes two
// bytes, up to 67823 three, and beyond that a marker and 3 to 8 bytes. Writer and reader share
// these limits, so changing one makes older data unreadable.
constexpr std::uint64_t kLargestInOneByte = 240;
constexpr std::uint64_t kLargestInTwoBytes = 2287;
constexpr std::uint64_t kLargestInThreeBytes = 67823;
constexpr std::uint8_t kFirstTwoByteMarker = 241;
constexpr std::uint8_t kThreeByteMarker = 249;
/// Markers 250 to 255 announce 3 to 8 bytes.
constexpr int kWidthMarkerBase = 247;

// Callers evaluate this before they write anything, so a value that is too long leaves the buffer
// as it was.
std::uint16_t ShortCount(std::size_t count) {
    if (count > std::numeric_limits<std::uint16_t>::max()) {
        throw std::length_error("The value is too long for its 16-bit count");
    }
    return static_cast<std::uint16_t>(count);
}

template <typename Narrow, typename Wide>
Narrow Narrowed(Wide value) {
    // Without this test the cast would wrap silently: 70000 read as a uint16 would become 4464.
    if (!std::in_range<Narrow>(value)) {
        throw MalformedBytes("A packed value is too wide for its type");
    }
    return static_cast<Narrow>(value);
}

} // namespace

void ByteWriter::WriteLittleEndian(std::uint64_t value, int width) {
    for (int i = 0; i < width; ++i) {
        // The lowest byte goes first on any platform: 0x1234 with width 2 gives 0x34, 0x12.
        WriteByte(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void ByteWriter::WriteInt16(std::int16_t value) {
    WriteUInt16(static_cast<std::uint16_t>(value));
}

void ByteWriter::WriteUInt16(std::uint16_t value) {
    WriteLittleEndian(value, 2);
}

void ByteWriter::WriteInt32(int value) {
    WriteUInt32(static_cast<std::uint32_t>(value));
}

void ByteWriter::WriteUInt32(std::uint32_t value) {
    WriteLittleEndian(value, 4);
}

void ByteWriter::WriteInt64(std::int64_t value) {
    WriteLittleEndian(static_cast<std::uint64_t>(value), 8);
}

void ByteWriter::WriteFloat(float value) {
    // Copies the bit pattern, so the exact value comes back, including a negative zero or a NaN.
    WriteUInt32(std::bit_cast<std::uint32_t>(value));
}

void ByteWriter::WriteDouble(double value) {
    WriteInt64(std::bit_cast<std::int64_t>(value));
}

void ByteWriter::WritePackedUInt64(std::uint64_t value) {
    if (value <= kLargestInOneByte) {
        WriteByte(static_cast<std::uint8_t>(value));
    } else if (value <= kLargestInTwoBytes) {
        // The excess is at most 2047, so its high part is 0 to 7 and the first byte stays within
        // 241 to 248. For 1000 the excess is 760, written as 243, 248.
        const std::uint64_t excess = value - kLargestInOneByte;
        WriteByte(static_cast<std::uint8_t>(kFirstTwoByteMarker + (excess >> 8)));
        WriteByte(static_cast<std::uint8_t>(excess));
    } else if (value <= kLargestInThreeBytes) {
        // Counting from 2288 makes the two bytes cover exactly 65536 values: 2288 is 249, 0, 0 and
        // 67823 is 249, 255, 255.
        const std::uint64_t excess = value - (kLargestInTwoBytes + 1);
        WriteByte(kThreeByteMarker);
        WriteByte(static_cast<std::uint8_t>(excess >> 8));
        WriteByte(static_cast<std::uint8_t>(excess));
    } else {
        // The bit count is rounded up to whole bytes. 67824 needs 17 bits, hence width 3, and is
        // written as 250, 240, 8, 1.
        const int width = (static_cast<int>(std::bit_width(value)) + 7) / 8;
        WriteByte(static_cast<std::uint8_t>(kWidthMarkerBase + width));
        WriteLittleEndian(value, width);
    }
}

void ByteWriter::WritePackedInt32(int value) {
    // Zigzag puts the sign in the lowest bit: 0, -1, 1, -2 become 0, 1, 2, 3. The right shift
    // gives all ones for a negative value, which flips the other bits. Shifting left as unsigned
    // avoids signed overflow.
    WritePackedUInt32((static_cast<std::uint32_t>(value) << 1) ^ static_cast<std::uint32_t>(value >> 31));
}

void ByteWriter::WritePackedInt64(std::int64_t value) {
    // Each half is zigzagged and packed separately, high half first, so this form differs from
    // packing the whole number. 1 is written as 0, 2 and -1 as 1, 1.
    WritePackedInt32(static_cast<int>(value >> 32));
    WritePackedInt32(static_cast<int>(value));
}

void ByteWriter::WriteString(std::string_view text) {
    // The count is the size plus one, or 0 for an empty text: "abc" is stored as 4 and three
    // bytes. The longest text is therefore 65534 bytes.
    WriteUInt16(text.empty() ? 0 : ShortCount(text.size() + 1));
    _bytes.insert(_bytes.end(), text.begin(), text.end());
}

void ByteWriter::WriteBlock(ByteSpan bytes) {
    WriteUInt16(ShortCount(bytes.size()));
    WriteRaw(bytes);
}

void ByteWriter::WriteIntArray(std::span<const int> values) {
    WriteUInt16(ShortCount(values.size()));
    for (const int value : values) {
        WriteInt32(value);
    }
}

void ByteWriter::WriteOne(const Vector2& value) {
    Write(value.x, value.y);
}

void ByteWriter::WriteOne(const Vector3& value) {
    Write(value.x, value.y, value.z);
}

void ByteWriter::WriteOne(const Vector4& value) {
    Write(value.x, value.y, value.z, value.w);
}

void ByteWriter::WriteOne(const Vector2Int& value) {
    Write(value.x, value.y);
}

void ByteWriter::WriteOne(const Vector3Int& value) {
    Write(value.x, value.y, value.z);
}

void ByteWriter::WriteOne(const Quaternion& value) {
    Write(value.x, value.y, value.z, value.w);
}

void ByteWriter::WriteOne(const Color& value) {
    Write(value.r, value.g, value.b, value.a);
}

ByteSpan ByteReader::ReadRaw(std::size_t size) {
    // Checked before cutting, because taking more than a span holds is undefined. A refused read
    // consumes nothing.
    if (size > _rest.size()) {
        throw MalformedBytes("The bytes end too early");
    }
    const ByteSpan taken = _rest.first(size);
    _rest = _rest.subspan(size);
    return taken;
}

std::uint64_t ByteReader::ReadLittleEndian(int width) {
    std::uint64_t value = 0;
    int shift = 0;
    // Each byte is widened to 64 bits first, since shifts reach 56. ReadRaw takes the whole width
    // at once, so a short input throws before any byte is used.
    for (const std::uint64_t byte : ReadRaw(static_cast<std::size_t>(width))) {
        value |= byte << shift;
        shift += 8;
    }
    return value;
}

std::uint8_t ByteReader::ReadByte() {
    if (_rest.empty()) {
        throw MalformedBytes("The bytes end too early");
    }
    const std::uint8_t value = _rest.front();
    _rest = _rest.subspan(1);
    return value;
}

std::int16_t ByteReader::ReadInt16() {
    return static_cast<std::int16_t>(ReadUInt16());
}

std::uint16_t ByteReader::ReadUInt16() {
    return static_cast<std::uint16_t>(ReadLittleEndian(2));
}

int ByteReader::ReadInt32() {
    return static_cast<int>(ReadUInt32());
}

std::uint32_t ByteReader::ReadUInt32() {
    return static_cast<std::uint32_t>(ReadLittleEndian(4));
}

std::int64_t ByteReader::ReadInt64() {
    return static_cast<std::int64_t>(ReadLittleEndian(8));
}

float ByteReader::ReadFloat() {
    return std::bit_cast<float>(ReadUInt32());
}

float ByteReader::ReadFiniteFloat() {
    const float value = ReadFloat();
    if (!std::isfinite(value)) {
        throw MalformedBytes("A number is not finite");
    }
    return value;
}

double ByteReader::ReadDouble() {
    return std::bit_cast<double>(ReadInt64());
}

std::uint16_t ByteReader::ReadPackedUInt16() {
    return Narrowed<std::uint16_t>(ReadPackedUInt64());
}

std::uint32_t ByteReader::ReadPackedUInt32() {
    return Narrowed<std::uint32_t>(ReadPackedUInt64());
}

std::uint64_t ByteReader::ReadPackedUInt64() {
    // Most values fit in one byte, so that case touches the bytes once.
    if (!_rest.empty() && _rest.front() <= kLargestInOneByte) {
        const std::uint64_t value = _rest.front();
        _rest = _rest.subspan(1);
        return value;
    }
    const std::uint64_t marker = ReadByte();
    if (marker < kThreeByteMarker) {
        // Undoes the two-byte form: 243, 248 gives 240 + 512 + 248 = 1000.
        return kLargestInOneByte + ((marker - kFirstTwoByteMarker) << 8) + ReadByte();
    }
    if (marker == kThreeByteMarker) {
        // Read in its own statement, because the operands of a sum may be evaluated in either
        // order.
        const std::uint64_t high = ReadByte();
        return kLargestInTwoBytes + 1 + (high << 8) + ReadByte();
    }
    return ReadLittleEndian(static_cast<int>(marker) - kWidthMarkerBase);
}

std::int16_t ByteReader::ReadPackedInt16() {
    return Narrowed<std::int16_t>(ReadPackedInt32());
}

int ByteReader::ReadPackedInt32() {
    const std::uint32_t zigzag = ReadPackedUInt32();
    // The lowest bit selects the sign: 5 gives 2 ^ -1 = -3, and 4 gives 2.
    return static_cast<int>(zigzag >> 1) ^ -static_cast<int>(zigzag & 1);
}

std::int64_t ByteReader::ReadPackedInt64() {
    const std::int64_t high = ReadPackedInt32();
    // The cast to unsigned stops a negative low half from spreading its sign over the high half.
    return (high << 32) | static_cast<std::uint32_t>(ReadPackedInt32());
}

std::string ByteReader::ReadString() {
    const std::size_t sizePlusOne = ReadUInt16();
    // Stored counts of 0 and 1 both mean an empty text; the maximum keeps 0 from wrapping around
    // when 1 is subtracted.
    const ByteSpan bytes = ReadRaw(std::max<std::size_t>(sizePlusOne, 1) - 1);
    std::string text = Text::ToValidUtf8({reinterpret_cast<const char*>(bytes.data()), bytes.size()});
    // Repairs lengthen a text, and one that could not be sent on would break every message that holds it.
    if (text.size() >= UINT16_MAX) {
        throw MalformedBytes("A text is too long");
    }
    return text;
}

ByteSpan ByteReader::ReadBlock() {
    return ReadRaw(ReadUInt16());
}

std::vector<int> ByteReader::ReadIntArray() {
    // The check allows one byte per entry while each needs four, so a count can pass here and the
    // loop still throw. It does bound the allocation.
    std::vector<int> values(static_cast<std::size_t>(CheckCount(ReadUInt16())));
    for (int& value : values) {
        value = ReadInt32();
    }
    return values;
}

int ByteReader::CheckCount(std::int64_t count) const {
    // Compares by mathematical value, as the count is signed and the remaining size is not. Zero
    // passes.
    if (count < 0 || std::cmp_greater(count, Remaining())) {
        throw MalformedBytes("A count does not fit the bytes left");
    }
    return Narrowed<int>(count);
}

void ByteReader::ReadOne(Vector2& value) {
    // Braces guarantee that the components are read from left to right; parentheses would not.
    value = Vector2{ReadFiniteFloat(), ReadFiniteFloat()};
}

void ByteReader::ReadOne(Vector3& value) {
    value = Vector3{ReadFiniteFloat(), ReadFiniteFloat(), ReadFiniteFloat()};
}

void ByteReader::ReadOne(Vector4& value) {
    value = Vector4{ReadFiniteFloat(), ReadFiniteFloat(), ReadFiniteFloat(), ReadFiniteFloat()};
}

void ByteReader::ReadOne(Vector2Int& value) {
    Read(value.x, value.y);
}

void ByteReader::ReadOne(Vector3Int& value) {
    Read(value.x, value.y, value.z);
}

void ByteReader::ReadOne(Quaternion& value) {
    const auto parts = Read<Vector4>();
    // The bytes hold x, y, z, w, but this constructor takes w first. Reading through Vector4 also
    // brings its check for finite numbers.
    value = Quaternion(parts.w, parts.x, parts.y, parts.z);
}

void ByteReader::ReadOne(Color& value) {
    value = Color{ReadFiniteFloat(), ReadFiniteFloat(), ReadFiniteFloat(), ReadFiniteFloat()};
}

} // namespace Fenwyr::Engine
