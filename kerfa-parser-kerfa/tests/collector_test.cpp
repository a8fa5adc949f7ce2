// The collector's operations and stack invariants, with and without the trace wrapper.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "configure/collector_factory.hpp"
#include "parse_dump.hpp"
#include "parser/collector/collector_core.hpp"
#include "parser/collector/collector_trace.hpp"

namespace kerfa_parser_kerfa::testing {
namespace {

using kerfa_content::data::structure::DataList;

using parser::collector::Collector;
using parser::state::State;
namespace bk = kerfa_content::data::kinds::block_kind;

// A collector over its own holders; traced or not.
class CollectorTest : public ::testing::TestWithParam<bool> {
  protected:
    // Holders the collector is given. They are declared before the collector, and members
    // initialise in declaration order, so they already exist when its initialiser runs.
    DataList content;
    kerfa_content::types::Metadata metadata;
    std::vector<errors::ElementError> errors;
    kerfa_content::modules::parser::types::SourcePositions positions;
    // GetParam() chooses between the plain core (false) and the trace wrapper (true). The 0
    // becomes the first entry of positions.section_starts.
    std::unique_ptr<Collector> collector =
        configure::CollectorFactory{GetParam()}.collector(content, metadata, errors, 0, positions);

    // Closes the still-open section first, so the dump holds every section, then renders the
    // content in the "S<id>[...]" form the tests compare against.
    std::string finish() {
        collector->complete_section();
        return dump_items(content);
    }
};

// A fresh collector already holds one open section in the Default state, with nothing recorded
// yet.
TEST_P(CollectorTest, NewCollector) {
    EXPECT_EQ(collector->stack_size(), 1u);
    EXPECT_TRUE(collector->is_very_first());
    EXPECT_TRUE(collector->current_state().is<State::Default>());
    EXPECT_EQ(collector->state_stack(), std::vector<std::string>{"Default"});
    EXPECT_EQ(positions.section_starts, std::vector<std::size_t>{0});
    EXPECT_TRUE(content.empty());
    EXPECT_TRUE(collector->is_current_empty());
    EXPECT_NE(collector->current_container().as_section(), nullptr);
}

TEST_P(CollectorTest, VeryFirstUntilSomethingIsAdded) {
    // Root metadata goes to the metadata holder, not the content, so the collector still counts as
    // very first.
    collector->append_root_metadata("Title: T");
    EXPECT_TRUE(collector->is_very_first());
    collector->add_block_with_id(bk::CARD, State::Default{});
    EXPECT_FALSE(collector->is_very_first());  // two records
    collector->complete_current_container();
    EXPECT_FALSE(collector->is_very_first());  // the card is a child
    // The key is read back lower-cased: "Title" is stored as "title".
    EXPECT_EQ(metadata.get("title"), std::optional<std::string_view>("T"));
}

TEST_P(CollectorTest, SectionIdsAndStarts) {
    // Overwrites the start of the open section rather than adding one, so the starts stay at one
    // entry until add_section.
    collector->update_section_start(7);
    EXPECT_EQ(positions.section_starts, std::vector<std::size_t>{7});
    collector->add_text("a");
    collector->complete_section();
    // Completing the only section empties the stack. add_section then opens S1 at 10, and its
    // heading level 1 shows in the dump as ":1" and "#1".
    EXPECT_EQ(collector->stack_size(), 0u);
    collector->add_section(10);
    collector->add_heading(1);
    collector->complete_section();
    collector->add_section(20);
    EXPECT_FALSE(collector->is_very_first());  // a section was completed
    EXPECT_EQ(finish(), "S0['a'] S1:1[#1] S2[]");
    EXPECT_EQ(positions.section_starts, (std::vector<std::size_t>{7, 10, 20}));
}

TEST_P(CollectorTest, ClosingAppendsTheMissingTerminators) {
    collector->add_block_with_id(bk::CARD, State::Default{});
    // Opens a span, which the dump below shows as "+bold".
    collector->add_property(kerfa_content::data::types::PropertyElement{0, std::nullopt, false});
    collector->add_text("x");
    EXPECT_TRUE(collector->current_has_properties());
    // The invalid element also opens a span ("+!q"), so after one explicit terminator a span is
    // still open and the next check still holds.
    collector->add_invalid_element({"q", std::nullopt});
    collector->add_property_terminator();
    EXPECT_TRUE(collector->current_has_properties());
    EXPECT_EQ(collector->state_stack(), (std::vector<std::string>{"Default", "Default"}));
    // finish appends one "-" for the span left open and closes the card, which gives two
    // terminators after "+!q".
    EXPECT_EQ(finish(), "S0[card[+bold 'x' +!q - -]]");
    EXPECT_EQ(collector->stack_size(), 0u);
}

TEST_P(CollectorTest, AddCountsSpansAndDropsContainers) {
    // A container handed to add is dropped: the section stays empty and the dump shows no card.
    collector->add(Data(kerfa_content::data::structure::Container(
        kerfa_content::data::types::Block{bk::CARD, std::nullopt, {}})));
    EXPECT_TRUE(collector->is_current_empty());
    collector->add(Data(kerfa_content::data::types::Property(
        kerfa_content::data::types::PropertyElement{8, std::nullopt, false})));
    // Each property handed to add counts as an open span and each terminator closes one. The
    // second italic is closed by finish, as the trailing "-" shows.
    EXPECT_TRUE(collector->current_has_properties());
    collector->add(Data(kerfa_content::data::types::PropertyTerminator{}));
    EXPECT_FALSE(collector->current_has_properties());
    collector->add(Data(kerfa_content::data::types::Property(
        kerfa_content::data::types::PropertyElement{8, std::nullopt, false})));
    EXPECT_EQ(finish(), "S0[+italic - +italic -]");
}

TEST_P(CollectorTest, StatesOfTheOpenContainers) {
    collector->add_block_with_id(bk::BULLET, State::List{});
    collector->add_block_with_id(bk::BULLET_ENTRY, State::ImplicitListEntry{});
    // One state per open container, bottom first: the section's Default, then one for each of the
    // two blocks.
    EXPECT_EQ(collector->state_stack(),
              (std::vector<std::string>{"Default", "List", "Implicit List Entry"}));
    // Only the top state changes; the stack keeps its three containers.
    collector->replace_current_state(State::Default{});
    EXPECT_TRUE(collector->current_state().is<State::Default>());
    EXPECT_EQ(collector->container_stack().size(), 3u);
    collector->container_in_flight().open_properties = 0;
    // Removes the bullet entry, so the list's state is on top again and the dump holds an empty
    // bullet.
    collector->delete_last();
    EXPECT_TRUE(collector->current_state().is<State::List>());
    EXPECT_EQ(finish(), "S0[bullet[]]");
    collector->delete_last();  // an empty stack: nothing happens
    EXPECT_EQ(collector->stack_size(), 0u);
}

TEST_P(CollectorTest, SectionMetadata) {
    // Keys are lower-cased and a later line with the same key replaces the earlier one, giving
    // key=2 and other=x on S0.
    collector->append_container_metadata("Key: 1\nother: x");
    collector->append_container_metadata("KEY: 2");
    collector->complete_section();
    collector->add_section(5);
    collector->complete_section();
    collector->add_section(9);
    // An empty text still attaches metadata, which the dump shows as "{}". S1, which got none,
    // shows no braces.
    collector->append_container_metadata("");
    EXPECT_EQ(finish(), "S0{key=2,other=x}[] S1[] S2{}[]");
    // Container metadata never reaches the root holder.
    EXPECT_TRUE(metadata.is_empty());
}

// Lines are folded in line order: the last line of a name, whatever its case, gives the value.
TEST_P(CollectorTest, MetadataLinesFoldInLineOrder) {
    // Traced line by line: name takes 1, 2, 3 and 4 in turn and ends at 4; other takes x, y and z
    // and ends at z; two keys remain.
    collector->append_root_metadata(
        "Name: 1\nNAME: 2\nOther: x\nname: 3\nNAME: 4\nother: y\nOther: z");
    EXPECT_EQ(metadata.get("name"), std::optional<std::string_view>("4"));
    EXPECT_EQ(metadata.get("other"), std::optional<std::string_view>("z"));
    EXPECT_EQ(metadata.size(), 2u);
}

TEST_P(CollectorTest, Reports) {
    // Each report appends one error in call order, and as_string prefixes "Line <n>: " to its
    // message.
    collector->report_invalid_attribute(1, "color", "x");
    collector->report_invalid_element(2, "q");
    collector->report_missing_attribute(3, "bg");
    collector->report_unopened_terminator(4);
    collector->report_unexpected_attribute(5, "bold", "{}");
    collector->report_unexpected_element(6, "e");
    collector->report_unexpected_end_of_input(7);
    collector->report_error(errors::ElementError::UnexpectedWhitespace{8});
    std::vector<std::string> texts;
    for (const auto& error : errors) {
        texts.push_back(error.as_string());
    }
    EXPECT_EQ(
        texts,
        (std::vector<std::string>{
            "Line 1: Invalid attribute: 'color' => 'x'.", "Line 2: Invalid element: 'q'.",
            "Line 3: Missing attribute: 'bg'.", "Line 4: Unexpected terminator <>.",
            "Line 5: Unexpected attribute: 'bold' => '{}'.", "Line 6: Unexpected element: 'e'.",
            "Line 7: Unexpected end of input.", "Line 8: Unexpected whitespace."}));
}

// Runs every CollectorTest twice, once with the core and once with the trace wrapper.
INSTANTIATE_TEST_SUITE_P(CoreAndTrace, CollectorTest, ::testing::Bool());

TEST(CollectorFactoryTest, TraceWrapsTheCore) {
    DataList content;
    kerfa_content::types::Metadata metadata;
    std::vector<errors::ElementError> errors;
    kerfa_content::modules::parser::types::SourcePositions positions;
    auto plain =
        configure::CollectorFactory{false}.collector(content, metadata, errors, 0, positions);
    EXPECT_NE(dynamic_cast<parser::collector::CollectorCore*>(plain.get()), nullptr);
    auto traced =
        configure::CollectorFactory{true}.collector(content, metadata, errors, 0, positions);
    auto* trace = dynamic_cast<parser::collector::CollectorTrace*>(traced.get());
    ASSERT_NE(trace, nullptr);
    // The wrapper passes its calls on to a core, reached through inner().
    EXPECT_NE(dynamic_cast<const parser::collector::CollectorCore*>(&trace->inner()), nullptr);
}

// A broken invariant is an internal fault (status 101 and a report), never undefined behaviour.
TEST(CollectorDeathTest, BrokenInvariantsAreInternalFaults) {
    // Each case has a label for SCOPED_TRACE, a call that breaks an invariant, and a regular
    // expression the death output must match.
    struct Fault {
        const char* what;
        std::function<void(Collector&)> call;
        const char* report;
    };
    const std::vector<Fault> faults = {
        {"closing the section as a container", [](Collector& c) { c.complete_current_container(); },
         "complete_current_container"},
        {"a terminator with no open span", [](Collector& c) { c.add_property_terminator(); },
         "add_property_terminator"},
        {"adding after the last section",
         [](Collector& c) {
             // Once the only section is completed, nothing is open to take the text.
             c.complete_section();
             c.add_text("x");
         },
         "add_text"},
        {"a second open section", [](Collector& c) { c.add_section(1); }, "add_section"},
        {"a block opened with children",
         [](Collector& c) {
             kerfa_content::data::types::Block block{1, std::nullopt, {}};
             // A block handed to add_block must start with no children.
             block.children.push_back(kerfa_content::data::structure::Content::Text{"x"});
             c.add_block(std::move(block), parser::state::State::Default{});
         },
         "add_block"},
        {"completing twice",
         [](Collector& c) {
             c.complete_section();
             c.complete_section();
         },
         "complete_section"},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        DataList content;
        kerfa_content::types::Metadata metadata;
        std::vector<errors::ElementError> errors;
        kerfa_content::modules::parser::types::SourcePositions positions;
        // Built directly rather than through the factory, so each case checks the core's own
        // guard. Every case gets fresh holders.
        parser::collector::CollectorCore core(content, metadata, errors, 0, positions);
        // EXPECT_EXIT runs the call in a child process, which must exit with 101 and write text
        // matching the method's name to stderr.
        EXPECT_EXIT(fault.call(core), ::testing::ExitedWithCode(101), fault.report);
    }
}

}  // namespace
}  // namespace kerfa_parser_kerfa::testing
