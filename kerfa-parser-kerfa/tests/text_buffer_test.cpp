#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "tokenizer/text_buffer.hpp"

namespace kerfa_parser_kerfa::test {
namespace {

using tokenizer::TextBuffer;

// Short runs are copied by fixed-size moves that overlap: every length around their bounds, at
// every alignment, after every fill, must give the bytes as they were.
TEST(TextBufferTest, RunsOfEveryLengthAreAppendedWhole) {
    std::string source;
    for (std::size_t i = 0; i < 64; ++i) {
        source += static_cast<char>('!' + i);
    }
    for (std::size_t filled = 0; filled < 20; ++filled) {
        for (std::size_t start = 0; start < 4; ++start) {
            for (std::size_t length = 0; length <= 40; ++length) {
                SCOPED_TRACE(testing::Message() << "filled " << filled << ", start " << start
                                                << ", length " << length);
                TextBuffer buffer;
                const std::string before(filled, '.');
                buffer.append(before);
                const std::string_view run = std::string_view(source).substr(start, length);
                buffer.append(run);
                buffer.push('|');
                ASSERT_EQ(buffer.view(), before + std::string(run) + "|");
            }
        }
    }
}

// Appends that cross the buffer's growth keep what came before.
TEST(TextBufferTest, GrowingKeepsEveryByte) {
    TextBuffer buffer;
    std::string expected;
    for (std::size_t length = 1; length < 300; length += 7) {
        const std::string run(length, static_cast<char>('a' + length % 26));
        buffer.append(run);
        expected += run;
    }
    EXPECT_EQ(buffer.view(), expected);
    buffer.clear();
    buffer.append("xyz");
    EXPECT_EQ(buffer.view(), "xyz");
}

}  // namespace
}  // namespace kerfa_parser_kerfa::test
