/*
 * Checks the UTF-8 helpers: decoding one character at an offset, encoding with a matching length
 * prediction, whole-text validation, character counting and lossy repair. It also checks the
 * Utf8String and TextBytes pair, which carries a validity result along with the bytes. Each test
 * runs a table of cases and tags every failure with the input bytes, so the failing row can be
 * found.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "shared/utils/utf8.hpp"
#include "shared/utils/utf8_text.hpp"

namespace {

using namespace shared::utils;

TEST(Utf8, DecodeValidAndInvalid) {
    struct Case {
        std::string bytes;
        char32_t code_point;
        unsigned length;
        bool valid;
    };
    // The invalid rows set how much input a replacement consumes. A bad lead, overlong, surrogate
    // or out-of-range form takes one byte. A valid lead with too few continuation bytes takes
    // every byte read so far, so "\xe2\x82z" stops before 'z' with length 2.
    const std::vector<Case> cases = {
        {"a", U'a', 1, true},
        {"\x7f", 0x7F, 1, true},
        {"\u0080", 0x80, 2, true},
        {"\u07ff", 0x7FF, 2, true},
        {"\u0800", 0x800, 3, true},
        {"\uffff", 0xFFFF, 3, true},
        {"\U00010000", 0x10000, 4, true},
        {"\U0010ffff", 0x10FFFF, 4, true},
        {"\x80", 0xFFFD, 1, false},              // lone continuation
        {"\xc0\x80", 0xFFFD, 1, false},          // overlong NUL
        {"\xe0\x80\x80", 0xFFFD, 1, false},      // overlong
        {"\xed\xa0\x80", 0xFFFD, 1, false},      // surrogate
        {"\xf4\x90\x80\x80", 0xFFFD, 1, false},  // above U+10FFFF
        {"\xf5\x80", 0xFFFD, 1, false},
        {"\xe2\x82", 0xFFFD, 2, false},  // cut: one replacement for both bytes
        {"\xf0\x9f\x98", 0xFFFD, 3, false},
        {"\xe2\x82z", 0xFFFD, 2, false},
    };
    for (const Case& c : cases) {
        // Decoding always starts at offset 0, so each row describes only its first character.
        const DecodedChar decoded = decode_utf8(c.bytes, 0);
        EXPECT_EQ(decoded.code_point, c.code_point) << c.bytes;
        EXPECT_EQ(decoded.length, c.length) << c.bytes;
        EXPECT_EQ(decoded.valid, c.valid) << c.bytes;
    }
}

TEST(Utf8, EncodeRoundTripsAndReplacesNonCharacters) {
    for (const char32_t c : {U'a', U'\u00e9', U'\u20ac', U'\U0001F600', U'\U0010FFFF'}) {
        const std::string bytes = to_utf8(c);
        EXPECT_EQ(bytes.size(), utf8_length(c));
        const DecodedChar decoded = decode_utf8(bytes, 0);
        EXPECT_TRUE(decoded.valid);
        EXPECT_EQ(decoded.code_point, c);
    }
    // Surrogates and values above U+10FFFF become the replacement character. utf8_length(0x110000)
    // is 3 because that is the size of the replacement to_utf8 emits.
    EXPECT_EQ(to_utf8(0xD800), "\uFFFD");
    EXPECT_EQ(to_utf8(0x110000), "\uFFFD");
    EXPECT_EQ(utf8_length(0x110000), 3u);
}

TEST(Utf8, WholeTextHelpers) {
    struct Case {
        std::string bytes;
        bool valid;
        std::size_t chars;
        std::string lossy;
    };
    // count_chars counts each replacement as one character. "\xed\xa0\x80" gives 3 because each of
    // its bytes decodes with length 1, while the cut "\xe2\x82z" gives 2.
    const std::vector<Case> cases = {
        {"", true, 0, ""},
        {"12 \u00b5s", true, 5, "12 \u00b5s"},  // 6 bytes, 5 characters
        {"\u4e2d\u6587", true, 2, "\u4e2d\u6587"},
        {"a\xffz", false, 3, "a\uFFFDz"},
        {"\xe2\x82z", false, 2, "\uFFFDz"},
        {"\xed\xa0\x80", false, 3, "\uFFFD\uFFFD\uFFFD"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(is_valid_utf8(c.bytes), c.valid) << c.bytes;
        EXPECT_EQ(count_chars(c.bytes), c.chars) << c.bytes;
        EXPECT_EQ(utf8_lossy(c.bytes), c.lossy) << c.bytes;
    }
}

// Only checked bytes are taken as UTF-8 without a check; plain bytes are checked when asked.
TEST(Utf8, CheckedTextIsKnownPlainBytesAreChecked) {
    // The last string is split into two literals so that "b" is not read as more hex digits of the
    // \x80 escape.
    for (const std::string bytes : {"", "plain", "caf\xC3\xA9", "\xC3",
                                    "a\xED\xA0\x80"
                                    "b"}) {
        const bool valid = is_valid_utf8(bytes);
        EXPECT_EQ(TextBytes(bytes).is_utf8(), valid) << bytes;
        const std::optional<Utf8String> checked = Utf8String::checked(bytes);
        ASSERT_EQ(checked.has_value(), valid) << bytes;
        if (checked) {
            EXPECT_EQ(checked->bytes(), bytes);
            EXPECT_TRUE(TextBytes(*checked).is_utf8());
            // The pointer comparison requires a TextBytes built from a Utf8String to view the same
            // buffer, not a copy.
            EXPECT_EQ(TextBytes(*checked).bytes().data(), checked->bytes().data());
        }
    }
}

}  // namespace
