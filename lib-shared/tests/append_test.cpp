#include "shared/utils/append.hpp"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace shared::utils {
namespace {

// Every length a short copy takes, and the lengths past it, onto a text that has the room (in
// place or on the heap) and one that has to grow, as a piece and as a fixed text: the bytes are
// those of std::string::append, none lost at the seams of the overlapping words, none written
// past the end.
TEST(AppendBytes, GivesTheBytesOfAppendForEveryLengthAndRoom) {
    // Each byte different, so that a byte copied to the wrong place shows.
    std::string source;
    for (std::size_t i = 0; i < 48; ++i) {
        source += static_cast<char>('0' + i);
    }
    struct Start {
        const char* name;
        std::string text;
        std::size_t room;
    };
    const Start starts[] = {
        {"empty, in place", "", 0},
        {"a few bytes, in place", "<p>", 0},
        {"on the heap with room", "<div class=\"x\">", 256},
        {"on the heap, full", std::string(40, '-'), 0},
    };
    for (const Start& start : starts) {
        for (std::size_t length = 0; length <= source.size(); ++length) {
            const std::string_view piece = std::string_view(source).substr(0, length);
            // A fixed text, copied as its whole block, holds at most kRoom bytes.
            const std::optional<FixedText> fixed = FixedText::of(piece);
            EXPECT_EQ(fixed.has_value(), length <= FixedText::kRoom) << length << " bytes";
            for (const bool as_fixed : {false, true}) {
                if (as_fixed && !fixed) {
                    continue;
                }
                std::string out = start.text;
                out.reserve(start.room);
                if (start.room == 0) {
                    out.shrink_to_fit();
                }
                const std::string expected = start.text + std::string(piece);
                if (as_fixed) {
                    fixed->append_to(out);
                } else {
                    append_bytes(out, piece);
                }
                const std::string name = std::string(start.name) + ", " + std::to_string(length) +
                                         " bytes" + (as_fixed ? ", fixed" : "");
                EXPECT_EQ(out, expected) << name;
                EXPECT_EQ(out.c_str()[out.size()], '\0') << name;
                // A second piece lands after the first, wherever the first was copied.
                append_bytes(out, "|z");
                EXPECT_EQ(out, expected + "|z") << name;
            }
        }
    }
}

}  // namespace
}  // namespace shared::utils
