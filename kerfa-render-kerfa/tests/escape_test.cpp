#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "kerfa_render_kerfa/utils/text.hpp"
#include "utils/attributes.hpp"

namespace kerfa_render_kerfa::utils {
namespace {

// Texts are read sixteen bytes at a time, their tail as the chunk that ends it, a short text as
// its first and last eight or four bytes: a byte to escape at any place of any of these, and a
// second one at the end (the tail read again after an escape), is escaped like a lone one.
TEST(Escape, BytesToEscapeAtEveryPlaceOfTexts) {
    struct Escape {
        char byte;
        std::string_view line;  // append_escaped_line_text
        std::string_view raw;   // append_escaped_text
        // append_escaped_special_characters; none for "<", escaped after another "<" only
        std::string_view quotable;
    };
    for (const Escape& e : {Escape{'\\', "\\\\", "\\\\", "\\\\"}, Escape{'<', "\\<", "\\<", {}},
                            Escape{'\n', "\\n", "\n", "\n"}, Escape{'\r', "\\r", "\r", "\r"},
                            Escape{'"', "\"", "\"", "\\\""}, Escape{'>', ">", ">", "\\>"}}) {
        for (std::size_t length = 1; length <= 40; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                for (const bool last_too : {false, true}) {
                    std::string input(length, 'x');
                    input[at] = e.byte;
                    if (last_too) {
                        input.back() = e.byte;
                    }
                    std::string line;
                    std::string raw;
                    std::string quotable;
                    for (const char c : input) {
                        line += c == e.byte ? e.line : std::string_view(&c, 1);
                        raw += c == e.byte ? e.raw : std::string_view(&c, 1);
                        quotable += c == e.byte ? e.quotable : std::string_view(&c, 1);
                    }
                    std::string out = "[";
                    append_escaped_line_text(input, out);
                    EXPECT_EQ(out, "[" + line) << input;
                    out = "[";
                    append_escaped_text(input, out);
                    EXPECT_EQ(out, "[" + raw) << input;
                    if (!e.quotable.empty()) {
                        out = "[";
                        append_escaped_special_characters(input, out);
                        EXPECT_EQ(out, "[" + quotable) << input;
                    }
                }
            }
        }
    }
}

TEST(Escape, OnlyALessThanSignAfterAnotherIsEscapedInAValue) {
    for (const auto& [input, expected] : {std::pair<std::string_view, std::string_view>{"<", "<"},
                                          {"<<", "<\\<"},
                                          {"<<<", "<\\<\\<"},
                                          {"a<b<<c", "a<b<\\<c"},
                                          {"x<\\<", "x<\\\\<"},
                                          {"0123456789abcde<<", "0123456789abcde<\\<"}}) {
        std::string out;
        append_escaped_special_characters(input, out);
        EXPECT_EQ(out, expected) << input;
    }
}

// A value is looked at a chunk at a time for anything that may be white space or "<": wherever
// one stands, the value is quoted; a control character or another character alone is not.
TEST(Escape, WhiteSpaceOrALessThanSignAnywhereQuotesAValue) {
    for (const auto& [inserted, quoted] : {std::pair<std::string_view, bool>{" ", true},
                                           {"\t", true},
                                           {"<", true},
                                           {"\xC2\xA0", true},
                                           {"\xE3\x80\x80", true},
                                           {"\x01", false},
                                           {"\xC3\xA9", false},
                                           {"y", false}}) {
        for (std::size_t length = 1; length <= 40; ++length) {
            for (std::size_t at = 0; at < length; ++at) {
                std::string input(length, 'x');
                input.replace(at, 1, inserted);
                std::string out;
                append_str(input, out);
                EXPECT_EQ(out, quoted ? "\"" + input + "\"" : input) << input;
            }
        }
    }
}

}  // namespace
}  // namespace kerfa_render_kerfa::utils
