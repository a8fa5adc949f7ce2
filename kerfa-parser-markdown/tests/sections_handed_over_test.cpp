// Sections handed over as they complete are those of a whole parse, also where the reading is
// started over (a budget exceeded, a repair that does not hold) or read literally. Each section
// and its arena are dropped as soon as a copy is taken, so a section that kept anything in
// another's arena would read freed memory.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commonmark_examples.hpp"
#include "events/adapter.hpp"
#include "kerfa_content/testing/handed_over.hpp"
#include "kerfa_parser_markdown/parser/parser.hpp"

namespace kerfa_parser_markdown::testing {
namespace {

using kerfa_content::modules::parser::types::ParseData;

std::string repeat(std::string_view piece, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i) {
        out += piece;
    }
    return out;
}

std::vector<std::string> messages(const ParseData& parse) {
    return parse.error ? parse.error->messages : std::vector<std::string>{};
}

// More cells than the run's budget: the reading is started over without tables.
std::string table_over_budget() {
    return "# A\ntext\n# B\n" + repeat("|a", 300) + "|\n" + repeat("|---", 300) + "|\n" +
           repeat("|x\n", 300) + "# C\nend\n";
}

// One long destination used more often than the budget allows: read again as plain text.
std::string destinations_over_budget() {
    std::string text = "# T\n[r]: /" + std::string(1000, 'a') + "\n\n";
    for (std::size_t i = 0; i < 1100; ++i) {
        text += i % 100 == 0 ? "# H\n[r]\n\n" : "[r]\n\n";
    }
    return text;
}

std::vector<std::string> inputs() {
    std::vector<std::string> texts = {
        "",
        "plain",
        "# A\ntext\n# B\n\n## b\nmore\n# C",
        "\xEF\xBB\xBF# first\r\n# second\r\n",
        "[r]: /u\n# A\n[x][r]\n# B\n[y][later]\n\n[later]: /v\n",
        "# A\ntext\n| a |\n|-|\n\n# H\n| b |\n|-|\n",  // parts repaired on their own
        "# A\n1. |  |\n   |:-\n# B\n",                 // a repair that does not hold
        "# A\n" + repeat("- ", 300) + "x\n# B\n",      // read literally
        "- a\n  - b\n# A\n> # q\n- c\n",
        table_over_budget(),
        destinations_over_budget(),
    };
    for (const Example& example : commonmark_examples()) {
        texts.push_back(example.markdown);
    }
    return texts;
}

TEST(SectionsHandedOverTest, MatchTheWholeParse) {
    for (const std::string& text : inputs()) {
        SCOPED_TRACE(text.substr(0, 60));
        const ParseData whole = parser::Parser::parse(text);
        parser::Parser parser;
        const auto out = kerfa_content::testing::parse_handed_over(parser, text, whole.metadata);
        // A text that a reading may start over keeps all its sections to the end.
        EXPECT_EQ(out.handed, events::may_start_over(text) ? 0 : whole.content.size());
        EXPECT_TRUE(kerfa_content::data::structure::items_equal(out.parse.content, whole.content));
        EXPECT_EQ(messages(out.parse), messages(whole));
        EXPECT_EQ(out.parse.metadata, whole.metadata);
        EXPECT_EQ(out.parse.positions, whole.positions);
    }
}

// Handed over tentatively, every section goes as it completes, and a reading started over
// voids those handed before: what stands is the whole parse.
TEST(SectionsHandedOverTest, TentativeSectionsEndAsTheWholeParse) {
    std::size_t started_over = 0;
    for (const std::string& text : inputs()) {
        SCOPED_TRACE(text.substr(0, 60));
        const ParseData whole = parser::Parser::parse(text);
        parser::Parser parser;
        const auto out = kerfa_content::testing::parse_handed_over(
            parser, text, whole.metadata, kerfa_content::testing::Tentatively::Yes);
        EXPECT_EQ(out.handed, whole.content.size());
        EXPECT_EQ(out.tentative, events::may_start_over(text) ? out.handed : 0);
        EXPECT_TRUE(kerfa_content::data::structure::items_equal(out.parse.content, whole.content));
        EXPECT_EQ(messages(out.parse), messages(whole));
        EXPECT_EQ(out.parse.positions, whole.positions);
        started_over += out.started_over;
    }
    EXPECT_GT(started_over, 0u);
}

// Counts the times a reading starts its sink over.
class Restarts final : public events::EventSink {
  public:
    void restart() override { ++count; }
    void take(std::span<const events::Event> /*events*/) override {}
    std::size_t count = 0;
};

// A text whose sections go over as they complete is one that no reading starts over; both kinds
// are among the inputs.
TEST(SectionsHandedOverTest, NoTextSaidToStandIsStartedOver) {
    std::size_t streamed = 0;
    for (const std::string& text : inputs()) {
        Restarts restarts;
        events::read_events(text, restarts);
        const bool may = events::may_start_over(text);
        EXPECT_TRUE(may || restarts.count == 0) << text.substr(0, 60);
        streamed += may ? 0 : 1;
    }
    EXPECT_GT(streamed, 0u);
}

// The inputs above that are to start the reading over do: else the test above shows nothing.
TEST(SectionsHandedOverTest, BudgetInputsAreReadAgain) {
    for (const std::string& text : {table_over_budget(), destinations_over_budget()}) {
        EXPECT_EQ(messages(parser::Parser::parse(text)).size(), 1u) << text.substr(0, 60);
    }
}

}  // namespace
}  // namespace kerfa_parser_markdown::testing
