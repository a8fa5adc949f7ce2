// Inputs no one writes by hand: very deep, very long and random.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "kerfa_content/testing/handed_over.hpp"
#include "parse_dump.hpp"
#include "parse_invariants.hpp"

namespace kerfa_parser_kerfa::testing {
namespace {

using kerfa_content::data::structure::DataList;

// Reserves the full length first so the many appends do not reallocate.
std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    out.reserve(piece.size() * times);
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

// Depth of the first chain of containers, walked without recursion.
std::size_t first_chain_depth(const DataList& items) {
    // A loop rather than recursion, so chains half a million deep do not exhaust the stack.
    std::size_t depth = 0;
    const DataList* list = &items;
    // Follows only the first item of each list, stopping at an empty list or at an item that is
    // not a container.
    while (!list->empty() && list->front().as_container() != nullptr) {
        list = &list->front().as_container()->children();
        ++depth;
    }
    return depth;
}

TEST(ParseRobustnessTest, HalfAMillionNestedCards) {
    const std::size_t depth = 500000;
    // All the cards open on the heading line and are closed on the next line, one "<>" per card.
    const std::string text = "# Deep " + repeat("<card>", depth) + "x\n" + repeat("<>", depth);
    const ParseData data = parse(text, Mode::RemovePrivate);
    EXPECT_FALSE(data.error.has_value());
    ASSERT_EQ(data.content.size(), 1u);
    const auto* section = data.content[0].as_container()->as_section();
    EXPECT_EQ(section->name, std::optional<std::string>("Deep x"));
    // The section, then the cards below the heading marker and its text.
    EXPECT_EQ(first_chain_depth(section->children[2].as_container()->children()), depth - 1);
    // broken_invariant is given the text's length to check positions against.
    EXPECT_EQ(broken_invariant(data, text.size()), std::nullopt);
}

TEST(ParseRobustnessTest, CardsLeftOpenAreClosedByTheSection) {
    const std::size_t depth = 500000;
    const std::string text = repeat("<card>", depth);
    const ParseData data = parse(text);
    EXPECT_FALSE(data.error.has_value());
    // The section plus all 500000 cards, each still open at the end of input and closed when the
    // section completes.
    EXPECT_EQ(first_chain_depth(data.content), depth + 1);
}

TEST(ParseRobustnessTest, AMillionSpansInOneSection) {
    const std::size_t count = 1000000;
    // The text is 3 × 1000000 + 1 = 3000001 bytes long, which is the value handed to
    // broken_invariant below.
    const ParseData data = parse(repeat("<b>", count) + "x");
    EXPECT_FALSE(data.error.has_value());
    ASSERT_EQ(data.content.size(), 1u);
    const auto& children = data.content[0].as_container()->children();
    EXPECT_EQ(children.size(), 2 * count + 1);  // the openers, the text, the terminators
    EXPECT_EQ(broken_invariant(data, 3 * count + 1), std::nullopt);
}

// Random texts of Kerfa fragments: the parse holds every invariant, and parsing is repeatable.
TEST(ParseRobustnessTest, RandomInputsKeepTheInvariants) {
    // Unbalanced, stray and malformed markup is mixed in so that random joins reach the error
    // paths.
    const std::vector<std::string> fragments = {
        "<b>",     "<>",         "<bullet>",     "<table>", "<|>",     "<||>",        "<th>",
        "<meta>",  "k: v",       "<html-block>", "\n",      "\r\n",    "\r",          "# ",
        "## ",     "@ ",         "text",         " ",       "<",       ">",           "<<p>>",
        "<<>>",    "<<",         "\\",           "<x yes>", "<color>", "<color red>", "<card>",
        "<img a>", "<q",         "\"",           "'",       "<link>",  "<indent-2>",  "<hr x>",
        "é",       "<dark red>", "<#abc>",       "<bg",     ">>",      "<<x>>",       "<heading>",
    };
    const Mode modes[] = {Mode::Off, Mode::Strip, Mode::RemoveAll, Mode::RemovePrivate};
    // A fixed seed makes every run see the same 4000 texts.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> pick(0, fragments.size() - 1);
    // A draw of zero fragments is possible, so the empty text is covered too.
    std::uniform_int_distribution<std::size_t> length(0, 40);
    auto parser = configure::ParserFactory{}.new_parser();
    for (int round = 0; round < 4000; ++round) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n) {
            text += fragments[pick(random)];
        }
        // The four modes take turns, 1000 rounds each.
        const Mode mode = modes[round % 4];
        // The text and mode are printed on failure so the case can be run again.
        SCOPED_TRACE(::testing::Message() << "mode " << static_cast<int>(mode) << ": " << text);
        const ParseData data = parse(text, mode);
        ASSERT_EQ(broken_invariant(data, text.size()), std::nullopt);
        // Parsing the same text again must give the same content and the same messages.
        const ParseData again = parse(text, mode);
        ASSERT_EQ(dump_items(again.content), dump_items(data.content));
        ASSERT_EQ(messages(again), messages(data));
    }
}

}  // namespace
}  // namespace kerfa_parser_kerfa::testing

namespace kerfa_parser_kerfa::testing {
namespace {

std::string read_fixture(const std::filesystem::path& path) {
    // Binary mode keeps the file's line endings exactly as stored.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The sample documents (also the fuzzer's seeds) in every mode.
TEST(ParseRobustnessTest, FixturesKeepTheInvariants) {
    std::size_t count = 0;
    // The path is relative, so the tests must run from the directory that holds tests/fixtures.
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures")) {
        const std::string text = read_fixture(entry.path());
        for (Mode mode : {Mode::Off, Mode::Strip, Mode::RemoveAll, Mode::RemovePrivate}) {
            SCOPED_TRACE(entry.path().string() + " mode " + std::to_string(static_cast<int>(mode)));
            EXPECT_EQ(broken_invariant(parse(text, mode), text.size()), std::nullopt);
        }
        ++count;
    }
    // Keeps an empty or wrongly located directory from passing with no checks made.
    EXPECT_GE(count, 4u);
}

TEST(ParseRobustnessTest, FixtureMessages) {
    // The tour fixture parses with no messages, with its root title set and with four sections.
    const ParseData tour = parse(read_fixture("tests/fixtures/tour.kerfa"), Mode::RemovePrivate);
    EXPECT_EQ(messages(tour), std::vector<std::string>{});
    EXPECT_EQ(tour.metadata.get("title"), std::optional<std::string_view>("A tour of Kerfa"));
    EXPECT_EQ(tour.content.size(), 4u);
    const std::vector<std::string> expected = {
        "Line 2: Invalid element: 'nonsense'.",
        "Line 3: Missing attribute: 'color'.",
        "Line 3: Invalid element: 'color'.",
        "Line 4: Invalid attribute: 'color' => 'nonsense'.",
        "Line 4: Missing attribute: 'color'.",
        "Line 4: Invalid element: 'color'.",
        "Line 5: Unexpected attribute: 'bold' => 'extra'.",
        "Line 5: Unexpected attribute: 'bold' => 'words'.",
        "Line 6: Unexpected attribute: 'divider-line' => 'x'.",
        "Line 7: Invalid element: 'x'.",
        "Line 8: Invalid element: 'img'.",
        "Line 9: Invalid element: '|'.",
        "Line 9: Invalid element: '||'.",
        "Line 11: Invalid element: '|'.",  // inside a column entry
        "Line 13: Unexpected attribute: 'bold' => 'y'.",
        "Line 15: Invalid attribute: 'card' => 'unterminated'.",
        "Line 16: Invalid element: 'card'.",
    };
    // Parsed in the default mode. One line can give several messages, and they come in the order
    // listed.
    EXPECT_EQ(messages(parse(read_fixture("tests/fixtures/errors.kerfa"))), expected);
}

}  // namespace
}  // namespace kerfa_parser_kerfa::testing

namespace kerfa_parser_kerfa::testing {
namespace {

// Sections handed over as they complete, each in its own arena, are those of the whole parse; the
// rest of the parse is the same and holds no section. Each section and its arena are dropped as
// soon as a copy is taken, so a section that kept anything in another's arena would read freed
// memory (headings inside elements end those elements in flight).
TEST(ParseRobustnessTest, SectionsHandedOverMatchTheWholeParse) {
    // Covers an empty text, text with no section markup, elements left open across headings,
    // metadata blocks, private spans and a deep chain of cards.
    std::vector<std::string> texts = {
        "",
        "plain",
        "<meta>\nk: v\n<>\n# A\ntext <b>open\n# B\n<card>left <i>open",
        "\xEF\xBB\xBF# first\n# second\n",
        "# a\n\n<meta>\nx: 1\n<>\n## b <<p>>private<<>>\n<>\n<unknown x>y<>",
        repeat("<card>", 1000) + "deep",
        "<card red>a <link https://x.y z\n# B\n<table grid striped>a<|>b\n# C\n<b x>y",
        "<img \"a.png\">\n# B\n## C\n<img \"b.png\">\n# D\n<card light-blue>x<>\n# E\ny",
    };
    // The fixtures are added to the hand-written texts.
    for (const auto& entry : std::filesystem::directory_iterator("tests/fixtures")) {
        texts.push_back(read_fixture(entry.path()));
    }
    for (const std::string& text : texts) {
        for (Mode mode : {Mode::Off, Mode::Strip, Mode::RemoveAll, Mode::RemovePrivate}) {
            SCOPED_TRACE(text.substr(0, 40) + " mode " + std::to_string(static_cast<int>(mode)));
            const ParseData whole = parse(text, mode);
            // A fresh parser for the same mode, handed the whole parse's metadata.
            const auto out = kerfa_content::testing::parse_handed_over(
                *configure::ParserFactory{{}, mode}.new_parser(), text, whole.metadata);
            // One handover for each section of the whole parse.
            EXPECT_EQ(out.handed, whole.content.size());
            EXPECT_TRUE(
                kerfa_content::data::structure::items_equal(out.parse.content, whole.content));
            EXPECT_EQ(messages(out.parse), messages(whole));
            EXPECT_EQ(out.parse.metadata, whole.metadata);
            EXPECT_EQ(out.parse.positions, whole.positions);
        }
    }
}

}  // namespace
}  // namespace kerfa_parser_kerfa::testing
