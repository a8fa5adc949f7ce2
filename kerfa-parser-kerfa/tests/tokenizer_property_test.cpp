/*
 * Checks tokenizer properties over random markup built from fragments with constant-seed
 * std::mt19937 generators, so each failing input recurs and is printed through SCOPED_TRACE. The
 * helpers from tokenize.hpp return copied token lists that can be compared directly. One test
 * checks that token lines never fall, stay within the text's line count, and keep line starts
 * inside the text. The other two check that the each_token loop, and a boxed source read one
 * character at a time, cut the same tokens and end line as next_token over a string in place.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstddef>
#include <random>
#include <string>
#include <string_view>

#include "shared/components/char_iterator/str_char_iterator.hpp"
#include "tokenize.hpp"

namespace kerfa_parser_kerfa::test {
namespace {

using components::char_iterator::DoubleTagMode;
using tokenizer::types::Token;

// Joins 0 to 30 uniformly picked fragments. They mix element syntax, quotes, escapes, double tags,
// every line ending and multibyte characters, so tags and lines break off in odd places.
std::string random_markup(std::mt19937& random) {
    static constexpr std::array<std::string_view, 26> kFragments = {
        "<b>",   "<>",   "<",    ">",    "<meta>", "<html-block>", "<x a 'q' \"d\">",
        "\\",    "#",    "##",   "@",    " ",      "\t",           "\u00a0",
        "\n",    "\r",   "\r\n", "word", "\u20ac", "\"",           "'",
        "<<p>>", "<<>>", "<<",   "\\n",  "<\\",
    };
    std::uniform_int_distribution<std::size_t> length(0, 30);
    std::uniform_int_distribution<std::size_t> pick(0, kFragments.size() - 1);
    std::string text;
    for (std::size_t n = length(random); n > 0; --n) {
        text += kFragments[pick(random)];
    }
    return text;
}

// Counts lines as 1 plus each line break, with "\r\n" counted once, so "a\r\nb\rc" gives 3.
std::size_t line_count(std::string_view text) {
    std::size_t lines = 1;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // For "\r\n", the "\r" is skipped because "\n" follows, and the "\n" counts. A "\r" as the
        // last byte counts, and testing i + 1 first keeps text[i + 1] inside the text.
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) {
            ++lines;
        }
    }
    return lines;
}

TEST(TokenizerPropertyTest, SeededRandomMarkupGivesOrderedLinesWithinTheText) {
    std::mt19937 random(11);
    for (int round = 0; round < 3000; ++round) {
        const std::string input = random_markup(random);
        SCOPED_TRACE(testing::Message() << "input '" << input << "'");
        for (DoubleTagMode mode : {DoubleTagMode::Off, DoubleTagMode::RemovePrivate}) {
            const Tokenized tokenized = tokenize(input, mode);
            std::size_t previous_line = 1;
            for (std::size_t i = 0; i < tokenized.tokens.size(); ++i) {
                const auto& located = tokenized.tokens[i];
                // Lines never go back and never pass line_count. line_start is a byte offset and
                // may equal the input size.
                ASSERT_LE(previous_line, located.line);
                ASSERT_LE(located.line, line_count(input));
                ASSERT_LE(located.line_start, input.size());
                // The end-of-input tokens come last.
                if (located.token.is<Token::OrphanedElementOpen>() ||
                    located.token.is<Token::UnterminatedElement>()) {
                    ASSERT_EQ(i + 1, tokenized.tokens.size());
                }
                previous_line = located.line;
            }
            if (tokenized.unexpected_end_line) {
                ASSERT_LE(*tokenized.unexpected_end_line, line_count(input));
            }
        }
    }
}

// The parse reads every token in one loop that keeps its state apart and takes some steps its
// own way: it must give the tokens, lines and end of one token at a time.
TEST(TokenizerPropertyTest, TheTokenLoopGivesWhatOneTokenAtATimeGives) {
    std::mt19937 random(31);
    for (int round = 0; round < 3000; ++round) {
        const std::string input = random_markup(random);
        SCOPED_TRACE(testing::Message() << "input '" << input << "'");
        for (DoubleTagMode mode : {DoubleTagMode::Off, DoubleTagMode::RemovePrivate}) {
            const Tokenized in_loop = tokenize_each(input, mode);
            const Tokenized one_at_a_time = tokenize(input, mode);
            // The whole token lists must match, and so must the line of an unexpected end.
            ASSERT_EQ(in_loop.tokens, one_at_a_time.tokens);
            ASSERT_EQ(in_loop.unexpected_end_line, one_at_a_time.unexpected_end_line);
        }
    }
}

// A text in memory is read in runs of plain bytes, a boxed source a character at a time: every
// reader must cut the same tokens either way, whatever ends its runs.
TEST(TokenizerPropertyTest, RunsOfPlainBytesGiveTheTokensOfOneCharacterAtATime) {
    // A second fragment set with names, a URL, spaced words and escapes, so that runs of plain
    // bytes end at many different characters.
    static constexpr std::array<std::string_view, 24> kFragments = {
        "<",     ">",       "<>",     " ",       "\t",     "\u00a0",
        "\n",    "\r\n",    "\\",     "\\<",     "\"",     "'",
        "<<p>>", "<<>>",    "<<",     "#",       "<meta>", "<b x ",
        "name",  "a-b_c.d", "\u20ac", "\u00a0b", "q r s",  "https://e.com/p?q=1&r=2",
    };
    std::mt19937 random(23);
    std::uniform_int_distribution<std::size_t> length(0, 40);
    std::uniform_int_distribution<std::size_t> pick(0, kFragments.size() - 1);
    for (int round = 0; round < 3000; ++round) {
        std::string input;
        for (std::size_t n = length(random); n > 0; --n) {
            input += kFragments[pick(random)];
        }
        SCOPED_TRACE(testing::Message() << "input '" << input << "'");
        // All four modes run here, since both readers pass through the same mode chain.
        for (DoubleTagMode mode : {DoubleTagMode::Off, DoubleTagMode::Strip,
                                   DoubleTagMode::RemoveAll, DoubleTagMode::RemovePrivate}) {
            const Tokenized in_runs = tokenize(input, mode);
            // BoxedCharSource reads the same text through a boxed StrCharIterator one character at
            // a time, unlike tokenize's StrCharSource, which reads it in place in runs.
            const Tokenized one_by_one = tokenize_source(
                components::char_iterator::BoxedCharSource(
                    shared::components::char_iterator::StrCharIterator::boxed(input)),
                mode);
            ASSERT_EQ(in_runs.tokens, one_by_one.tokens);
            ASSERT_EQ(in_runs.unexpected_end_line, one_by_one.unexpected_end_line);
        }
    }
}

}  // namespace
}  // namespace kerfa_parser_kerfa::test
