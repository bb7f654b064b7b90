/*
 * Checks that parsing and dumping JSON keep order and exact numbers, that typed reads give nothing
 * when a value does not fit, and that errors name a place in the text. Dumping repairs what JSON
 * cannot hold, whereas parsing refuses it.
 */
#include "engine/base/text/json.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>

namespace Fenwyr::Engine {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

TEST(Json, KeepsKeyOrderAndExactIntegers) {
    // The first number is 2^53 + 1, which a double would round, and the next is the largest
    // unsigned 64-bit value. The byte order mark put before the text is skipped and not dumped.
    const std::string text =
        R"({"z":9007199254740993,"a":[18446744073709551615,-1,2.0,true,null],"m":{"ş":"\n\u0001"}})";
    const Result<Json> json = Json::Parse("\xEF\xBB\xBF" + text);
    ASSERT_TRUE(json) << json.Reason();
    EXPECT_EQ((*json)["z"].AsInt64(), 9007199254740993);
    EXPECT_EQ(json->Dump(), text);
}

TEST(Json, ReadsOnlyWhatFits) {
    const Json json = *Json::Parse(R"({"whole":3.0,"half":3.5,"big":3000000000,"huge":1e60,"text":"3"})");
    EXPECT_EQ(json["whole"].AsInt(), 3);
    for (const char* key : {"half", "big", "huge", "text", "missing"}) {
        EXPECT_FALSE(json[key].AsInt()) << key;
    }
    EXPECT_FALSE(json["huge"].AsFloat());
    // Looking into a text or a missing value gives null, so lookups can be chained without checks.
    EXPECT_TRUE(json["text"]["deeper"][0].IsNull());
}

TEST(Json, AlwaysDumpsValidText) {
    const float largest = std::numeric_limits<float>::max();
    const Json json = Json::Array({0.1f, std::numeric_limits<double>::infinity(), "a\xff\"", largest});
    EXPECT_EQ(json.Dump(), "[0.1,null,\"a\uFFFD\\\"\",3.4028235e+38]");
    // Read as a double, 3.4028235e+38 lies slightly above the largest float, so AsFloat must round
    // it back rather than refuse it.
    EXPECT_EQ((*Json::Parse(json.Dump()))[3].AsFloat(), largest);
}

TEST(Json, IsBuiltAndChangedInPlace) {
    Json json = Json::Object({{"a", 1}, {"gone", false}, {"list", Json::Array()}});
    // Replacing a value keeps its key's place, so "a" still comes first; equality below ignores
    // the order.
    json.Set("a", Json::Object());
    json.Remove("gone");
    json.Find("list")->Push("x");
    EXPECT_EQ(json.Dump(Json::Layout::Indented), "{\n  \"a\": {},\n  \"list\": [\n    \"x\"\n  ]\n}");
    EXPECT_EQ(json, *Json::Parse(R"({"list":["x"],"a":{}})"));
    // The source lives inside the target, so it must outlast the release of the old content.
    json = json["list"];
    EXPECT_EQ(json.Dump(), R"(["x"])");
}

TEST(Json, SaysWhereTextIsWrongWithoutQuotingIt) {
    // Columns count characters, not bytes: the two-byte ş takes one, which puts the bracket at 9
    // instead of 10.
    EXPECT_THAT(Json::Parse("{\n  \"ş\": 1,\n  \"ş2\": ]}").Reason(), StartsWith("line 3, column 9: unexpected ']'"));
    EXPECT_THAT(Json::Parse(R"({"token":"secret)").Reason(), testing::Not(HasSubstr("secret")));
    EXPECT_THAT(Json::Parse(std::string(100000, '[')).Reason(), HasSubstr("nested deeper"));
    using namespace std::string_view_literals;
    // The sv suffix keeps the text after the zero byte, which a plain C string would cut off.
    for (const std::string_view text : {""sv, "{} x"sv, "[1,]"sv, "1e999"sv, "\"\xff\""sv, "1\0x"sv}) {
        EXPECT_FALSE(Json::Parse(text)) << text;
    }
}

TEST(Json, FindsDuplicateKeysInSmallAndLargeObjects) {
    for (const int size : {2, 100}) {
        std::string text = "{";
        for (int key = 0; key < size; ++key) {
            text += "\"k" + std::to_string(key) + "\":0,";
        }
        text += "\n\"k1\":7}";
        const Json json = *Json::Parse(text);
        EXPECT_EQ(json.Size(), static_cast<std::size_t>(size));
        EXPECT_EQ(json["k1"].AsInt(), 7);
        // Column 4 is the closing quote of the repeated key, where its name is complete.
        EXPECT_EQ(Json::Parse(text, Json::DuplicateKeys::Refuse).Reason(), "line 2, column 4: duplicate key \"k1\"");
    }
}

} // namespace
} // namespace Fenwyr::Engine
