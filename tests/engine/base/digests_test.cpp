/*
 * Compares the digests and encodings with fixed results, then checks that Base64 text decodes to
 * the bytes it came from and that malformed text gives no value.
 */
#include "engine/base/digests.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Fenwyr::Engine {
namespace {

TEST(Digests, MatchThePublishedVectors) {
    EXPECT_EQ(Digests::Md5Hex("abc"), "900150983cd24fb0d6963f7d28e17f72");
    EXPECT_EQ(Digests::Sha256Hex(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
    EXPECT_EQ(Digests::ToHex(Digests::Pbkdf2Sha256("passwd", "salt", 1, 16)), "554dd37fe6a9693b2cee02541a3cf978");
    // The constant is above the largest int, so the cast wraps it to the negative number that
    // StableHash returns.
    EXPECT_EQ(Digests::StableHash("foobar"), static_cast<int>(0xbf9cf968));
}

TEST(Digests, Base64KeepsEveryLengthAndRefusesBadText) {
    for (const auto& [bytes, text] : {std::pair{"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo\xff", "Zm9v/w=="}}) {
        EXPECT_EQ(Digests::ToBase64(bytes), text);
        EXPECT_EQ(Digests::FromBase64(text), bytes);
    }
    EXPECT_EQ(Digests::FromBase64("Zm\r\n9v"), "foo");
    // In turn: padding left out, a lone digit with too few bits for a byte, data after padding,
    // two texts joined, and a character outside the alphabet.
    for (const char* text : {"Zg", "Z===", "Zg=a", "Zg==Zg==", "Z!8="}) {
        EXPECT_FALSE(Digests::FromBase64(text)) << text;
    }
}

TEST(Digests, UniqueIdsAreFreshHexadecimal) {
    EXPECT_THAT(Digests::UniqueId(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(Digests::UniqueId(), Digests::UniqueId());
}

} // namespace
} // namespace Fenwyr::Engine
