/*
 * Pins the byte layout that ByteWriter produces and checks that ByteReader turns it back into
 * equal values or throws MalformedBytes. ExpectForm goes both ways for one value, ExpectRefused
 * feeds bytes that must not be read, and Creature joins the single forms into nested records.
 */
#include "engine/base/ordered_map.hpp"
#include "engine/base/saving/bytes.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace Fenwyr::Engine {
namespace {

enum class Mood : std::uint16_t { Calm, Wild = 300 };

struct Creature {
    std::string name;
    Mood mood = Mood::Calm;
    Vector3 position;
    std::optional<std::int64_t> tamedAt;
    std::vector<int> scars;
    OrderedMap<std::string, float> tastes;

    void Serialize(ByteWriter& writer) const { writer.Write(name, mood, position, tamedAt, scars, tastes); }
    void Deserialize(ByteReader& reader) { reader.Read(name, mood, position, tamedAt, scars, tastes); }
    bool operator==(const Creature&) const = default;
};

// The first creature gives each field a value other than its default, so a field left out of both
// lists in Creature would make the read-back compare unequal.
const std::vector<Creature> kHerd = {
    {"Ayşe", Mood::Wild, {1, -2, 3}, -5'000'000'000, {-1, 70'000}, {{"b", 1}, {"a", 2}}}, {}};

template <typename T>
void ExpectForm(const T& value, const Bytes& form) {
    ByteWriter writer;
    writer.Write(value);
    EXPECT_EQ(writer.Take(), form);
    ByteReader reader(form);
    EXPECT_EQ(reader.Read<T>(), value);
    EXPECT_TRUE(reader.IsAtEnd());
}

template <typename T>
void ExpectRefused(const Bytes& bytes) {
    EXPECT_THROW(ByteReader(bytes).Read<T>(), MalformedBytes);
}

TEST(Bytes, PacksUnsignedValuesAtEveryBoundary) {
    // Up to 240 a value is its own byte. Up to 2287 it takes two: 2287 - 240 = 7 * 256 + 255 gives
    // 241 + 7 = 248, then 255. Up to 67823, 249 precedes the value less 2288, high byte first.
    // From 67824 on, the first byte sets the width and the low byte comes first.
    const std::pair<std::uint64_t, Bytes> forms[] = {
        {240, {240}},
        {241, {241, 1}},
        {2287, {248, 255}},
        {2288, {249, 0, 0}},
        {2289, {249, 0, 1}},
        {67823, {249, 255, 255}},
        {67824, {250, 0xF0, 0x08, 0x01}},
        {0x1000000, {251, 0, 0, 0, 1}},
        {std::numeric_limits<std::uint64_t>::max(), {255, 255, 255, 255, 255, 255, 255, 255, 255}},
    };
    for (const auto& [value, form] : forms) {
        ExpectForm(value, form);
    }
}

TEST(Bytes, KeepsTheAgreedForms) {
    // Signed values are folded to 2n, or to -2n - 1 when negative, before packing: 255 becomes
    // 510, and 510 - 240 = 256 + 14 gives 242, 14.
    ExpectForm(255, {242, 14});
    ExpectForm(std::numeric_limits<int>::min(), {251, 255, 255, 255, 255});
    // A 64-bit integer goes as two folded halves, high first: 1 becomes 2, and the low half, -1 as
    // an int, becomes 1.
    ExpectForm(std::int64_t{0x1FFFFFFFF}, {2, 1});
    ExpectForm(1.0f, {0, 0, 0x80, 0x3F});
    ExpectForm(std::string(), {0, 0});
    // The two-byte prefix holds the byte length plus one, so two bytes of text give 3.
    ExpectForm(std::string("ş"), {3, 0, 0xC5, 0x9F});
    ExpectForm(std::vector{1, -1}, {2, 0, 0, 0, 2, 1});
    ExpectForm(std::int16_t{-300}, {242, 103});
    ExpectForm(0.5, {0, 0, 0, 0, 0, 0, 0xE0, 0x3F});
    ExpectForm(Vector2Int(1, -1), {2, 1});
    ExpectForm(Vector3Int(0, 300, -1), {0, 242, 104, 1});
    ExpectForm(Vector4(0, 0, 0, 1), {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x80, 0x3F});
    ExpectForm(Color{1, 0, 0, 0.5f}, {0, 0, 0x80, 0x3F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0x3F});

    ByteWriter writer;
    // These calls use fixed widths, low byte first, and two-byte counts, unlike the packed
    // integers and four-byte counts of Write.
    writer.WriteIntArray(std::vector{-2});
    writer.WriteBlock(Bytes{7});
    writer.WriteByte(2);
    writer.WriteInt16(-2);
    const Bytes form = writer.Take();
    EXPECT_EQ(form, (Bytes{1, 0, 254, 255, 255, 255, 1, 0, 7, 2, 254, 255}));
    ByteReader reader(form);
    EXPECT_EQ(reader.ReadIntArray(), std::vector{-2});
    EXPECT_EQ(reader.ReadBlock().front(), 7);
    EXPECT_FALSE(reader.ReadBool());
    EXPECT_EQ(reader.ReadInt16(), -2);
}

TEST(Bytes, ReadsNestedRecordsBackAndRefusesEveryTruncation) {
    ByteWriter writer;
    writer.Write(kHerd);
    EXPECT_EQ(ByteReader(writer.Data()).Read<std::vector<Creature>>(), kHerd);
    for (std::size_t size = 0; size < writer.Size(); ++size) {
        EXPECT_THROW(ByteReader(writer.Data().first(size)).Read<std::vector<Creature>>(), MalformedBytes) << size;
    }
}

TEST(Bytes, RefusesATextThatItsRepairMakesTooLongToSendOn) {
    ByteWriter writer;
    // 30000 bytes fit the length prefix, but each bad byte turns into a three-byte U+FFFD, and
    // 90000 do not.
    writer.WriteString(std::string(30000, '\xff'));
    EXPECT_THROW(ByteReader(writer.Data()).ReadString(), MalformedBytes);
}

TEST(Bytes, RefusesValuesThatCannotBe) {
    ExpectRefused<std::vector<int>>({255, 255, 255, 127, 0});
    ExpectRefused<std::vector<int>>({255, 255, 255, 255, 0});
    // The bytes unpack to 67823, above 65535; unfolded for the signed type they give -33912, below
    // -32768.
    ExpectRefused<std::uint16_t>({249, 255, 255});
    ExpectRefused<std::int16_t>({249, 255, 255});
    ExpectRefused<Vector2>({0, 0, 0, 0, 0, 0, 0xC0, 0x7F});
    ExpectRefused<Color>({0, 0, 0x80, 0x7F, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
    const Bytes brokenText = {3, 0, 'a', 0xC5};
    EXPECT_EQ(ByteReader(brokenText).ReadString(), "a\uFFFD");
    EXPECT_THROW(ByteWriter().WriteString(std::string(65535, 'x')), std::length_error);
}

} // namespace
} // namespace Fenwyr::Engine
