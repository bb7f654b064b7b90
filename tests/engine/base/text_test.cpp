/*
 * Checks how text is formatted, measured, repaired, cut up and parsed. Most tests are tables or
 * pairs of input and expected output, and they share no state, apart from the time zone that one
 * of them sets for the process. Printing takes a value, a format and optional marks, and
 * placeholders in a longer text go by the same formats. The parsers are strict: they give a value
 * for a well-formed text as a whole, or none.
 */
#include "engine/base/math/math.hpp"
#include "engine/base/text/text.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace Fenwyr::Engine {
namespace {

TEST(Text, PrintsNumbersInEachFormat) {
    struct Case {
        Text::Argument value;
        const char* format;
        const char* expected;
    };
    // Halves round away from zero, so 2.5 gives 3 and -0.5 gives -1, and a value that rounds to
    // zero loses its minus. Floats round by their decimal digits: 1.005f is stored slightly below
    // 1.005 and still gives 1.01. Rounding can add a digit and with it a group, as 999.996 becomes
    // 1,000.00. The smallest 64-bit number has no positive counterpart, so it can't be printed by
    // negating it first.
    const Case cases[] = {
        {1234567, "N0", "1,234,567"},
        {-123456, "n", "-123,456.00"},
        {std::numeric_limits<std::int64_t>::min(), "N0", "-9,223,372,036,854,775,808"},
        {2.5f, "N0", "3"},
        {-0.5f, "N0", "-1"},
        {-0.004f, "N2", "0.00"},
        {0.0005f, "N2", "0.00"},
        {0.005f, "N2", "0.01"},
        {1.005f, "F2", "1.01"},
        {999.996f, "N2", "1,000.00"},
        {7, "D3", "007"},
        {-7, "D2", "-07"},
        {5, "00", "05"},
        {12.5f, "0.", "13"},
        {99.96f, "0.0", "100.0"},
        {1234.5, "#,##0.##", "1,234.5"},
        {0, "", "0"},
        {1200, "", "1200"},
        {0.1f, "", "0.1"},
        {1.0f / 3.0f, "", "0.3333333"},
        {12345678.0f, "", "1.234568E+07"},
        {0.00001f, "", "1E-05"},
        {std::numeric_limits<float>::quiet_NaN(), "N0", "NaN"},
        {true, "", "True"},
        {"text", "N2", "text"},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(Text::ToString(entry.value, entry.format), entry.expected) << entry.format;
    }
}

// A reader's marks change only the marks: the digits, their rounding and the groups stay those of the fixed form.
TEST(Text, PrintsNumbersWithOtherMarks) {
    const Text::NumberMarks dotted{.group = ".", .decimal = ","};
    EXPECT_EQ(Text::ToString(1234567, "N0", dotted), "1.234.567");
    // Stored as about -1234.56494, the float still ends in 57, as it does with the usual marks.
    EXPECT_EQ(Text::ToString(-1234.565f, "N2", dotted), "-1.234,57");
    EXPECT_EQ(Text::ToString(21.4f, "", dotted), "21,4");
    EXPECT_EQ(Text::ToString(12345678.0f, "", dotted), "1,234568E+07");
    EXPECT_EQ(Text::ToString(1234.5, "#,##0.##", dotted), "1.234,5");
    EXPECT_EQ(Text::ToString(7, "D3", dotted), "007");
    const Text::Argument filled[] = {1500, 0.25f};
    EXPECT_EQ(Text::FormatList("{0:N2} {1}", filled, dotted), "1.500,00 0,25");
    EXPECT_EQ(Text::FormatList("{0:N2} {1}", filled), "1,500.00 0.25");

    struct Case {
        const char* written;
        std::optional<std::string> remarked;
    };
    // Only a number in the usual written form gets new marks: groups hold three digits or are left
    // out altogether, and a decimal point needs digits on both sides. Anything else yields
    // nothing, so the caller can tell a name like Tide from a number.
    const Case cases[] = {
        {"1,234,567", "1.234.567"}, {"-0.53", "-0,53"},       {"1234.5", "1234,5"}, {"42", "42"},
        {"12,34", std::nullopt},    {"1,2345", std::nullopt}, {"1.", std::nullopt}, {".5", std::nullopt},
        {"Tide", std::nullopt},     {"", std::nullopt},       {"-", std::nullopt},  {"1,234.5x", std::nullopt},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(Text::RemarkNumber(entry.written, dotted), entry.remarked) << entry.written;
    }
}

TEST(Text, FillsPlaceholdersAndLeavesBrokenOnesAsWritten) {
    // Doubled braces stand for one brace, so three of them around 0 print a brace and the filled
    // value. The surplus argument is ignored.
    EXPECT_EQ(Text::Format("{1:N2} {0}{0} {{{0}}}", "a", 1500, "surplus"), "1,500.00 aa {a}");
    EXPECT_EQ(Text::Format("{2} {x} {-1} {} { {0} {0", 5), "{2} {x} {-1} {} { 5 {0");
    // Filled-in text isn't searched for placeholders again, so an argument that holds {1} stays as
    // it is.
    EXPECT_EQ(Text::Format("{0}{1}", "{1}", "b"), "{1}b");
}

TEST(Text, PrintsColoursAndLocalTimes) {
    // In this notation the sign is reversed: TST-3 lies three hours ahead of UTC. 22:13:20 on 14
    // November therefore prints as 01:13:20 on the 15th.
    setenv("TZ", "TST-3", 1);
    tzset();
    EXPECT_EQ(Text::LocalDateTime(1700000000), "11/15/2023 01:13:20");
    // 2.0 is held to the top value FF, 0.5 is 127.5 of 255 and rounds up to 80 in hexadecimal, and
    // alpha is left out.
    EXPECT_EQ(Text::ToHex(Color{2.0f, 0.5f, 0.0f, 1.0f}), "FF8000");
}

TEST(Text, ChangesCaseAndTrimsBeyondAscii) {
    EXPECT_EQ(Text::ToLower("ÇĞÖŞÜ I"), "çğöşü i");
    EXPECT_EQ(Text::ToUpper("çğöşü i"), "ÇĞÖŞÜ I");
    EXPECT_EQ(Text::Trim("\u00a0\t a ş\r\n"), "a ş");
    EXPECT_TRUE(Text::IsBlank(" \u2003\n"));
    EXPECT_FALSE(Text::IsBlank(" ."));
}

TEST(Text, CountsAndCutsInUtf16Units) {
    const std::string text = "aş😀b";
    EXPECT_EQ(Text::ToUtf16(text), u"aş😀b");
    EXPECT_EQ(Text::FromUtf16(u"aş😀b"), text);
    // The emoji takes two units and the other letters one each, which makes five, though the text
    // has four characters and eight bytes.
    EXPECT_EQ(Text::Length(text), 5);
    // Three units would end in the middle of the emoji's pair, so the cut falls before it and
    // leaves two.
    EXPECT_EQ(Text::Truncate(text, 3), "aş");
    EXPECT_EQ(Text::Truncate(text, 4), "aş😀");
}

TEST(Text, ReplacesWhatIsMalformed) {
    // FF never occurs in UTF-8, and C5 needs a second byte that is missing; each becomes one
    // replacement character.
    EXPECT_EQ(Text::ToValidUtf8("a\xff\xc5"), "a\uFFFD\uFFFD");
    EXPECT_EQ(Text::FromUtf16(std::u16string{0xD83D, u'x'}), "\uFFFDx");
    // C0 AF is an overlong spelling of the slash, which UTF-8 forbids.
    EXPECT_FALSE(Text::IsValidUtf8("\xc0\xaf"));
}

TEST(Text, SplitsJoinsAndReplaces) {
    EXPECT_EQ(Text::Join(Text::Split(",a,,b", ','), "|"), "|a||b");
    EXPECT_EQ(Text::Join(Text::SplitSkippingEmpty(",a,,b", ','), "|"), "a|b");
    // The search goes on behind the inserted text; otherwise replacing a with aa would never end.
    EXPECT_EQ(Text::Replace("aXa", "a", "aa"), "aaXaa");
    EXPECT_EQ(Text::Replace("abc", "", "x"), "abc");
}

TEST(Text, ParsesStrictly) {
    EXPECT_EQ(Text::ParseInt(" +12 "), 12);
    EXPECT_EQ(Text::ParseInt("-2147483648"), std::numeric_limits<int>::min());
    EXPECT_EQ(Text::ParseInt64("2147483648"), 2147483648);
    // The last of these is one more than an int can hold, so it is refused here though the 64-bit
    // parser takes it.
    for (const char* text : {"", "+", "+-1", "1 2", "1.0", "1,000", "0x10", "2147483648"}) {
        EXPECT_FALSE(Text::ParseInt(text)) << text;
    }
    EXPECT_EQ(Text::ParseFloat("-1.5e2"), -150.0f);
    for (const char* text : {"nan", "inf", "1e99", "1,5"}) {
        EXPECT_FALSE(Text::ParseFloat(text)) << text;
    }
    EXPECT_EQ(Text::ParseBool("FALSE"), false);
    EXPECT_FALSE(Text::ParseBool("1"));
}

TEST(Text, ParsesEmailAddresses) {
    // Inside quotes, the part before the @ may hold blanks and even another @.
    for (const char* text : {"a.b+c@mail.test", "a@localhost", R"("a @b"@mail.test)", "a@[127.0.0.1]"}) {
        EXPECT_EQ(Text::ParseEmailAddress(text), text);
    }
    EXPECT_EQ(Text::ParseEmailAddress(" Ann <ann@mail.test> "), "ann@mail.test");
    for (const char* text : {"", "ann", "@mail.test", "ann@", "a b@mail.test", "a..b@mail.test", "a@b@c", "a@b\nc"}) {
        EXPECT_FALSE(Text::ParseEmailAddress(text)) << text;
    }
}

} // namespace
} // namespace Fenwyr::Engine
