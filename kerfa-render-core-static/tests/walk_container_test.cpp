/*
 * Checks the order in which WalkContainer calls block, section, text and span components, using
 * recorded sets whose output lines carry the set's name as a prefix ("D:", "A:"). Each test builds
 * a RendererLookup from a default set, optional alternate sets and entries that map block ids to
 * them, then compares the recorded string. It covers separators between neighbours, lines closed
 * by line breaks, spans closed by terminators, span text handed to components that read it,
 * per-block component sets, out-of-range ids, and documents nested far too deep to walk
 * recursively.
 */
#include "components/walk_container.hpp"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model.hpp"
#include "recording_set.hpp"

namespace kerfa_render_core_static::testing {
namespace {

using components::WalkContainer;
using renders::RendererLookup;

// A lookup with only the default set "D", no alternates and no entries; reading lists the element
// ids whose recorded component reads span text, so with {22, 28} those spans get their text while
// 27 gets "content[]".
RendererLookup default_only(std::vector<std::uint16_t> reading = {}) {
    return RendererLookup::create(recording_set("D", std::move(reading)), {}, {});
}

// Renders the items as the children of a fresh WalkContainer and returns what the components
// wrote.
std::string walk(const RendererLookup& lookup, const std::vector<Data>& items) {
    std::string out;
    WalkContainer(lookup).render_children(items, out);
    return out;
}

// Items are built by a function, so each case makes its own fresh list each time it runs.
struct WalkCase {
    const char* name;
    std::function<std::vector<Data>()> items;
    std::string expected;
};

// "bs" and "be" are the between_start and between_end separators: a container gets "bs" only when
// some item precedes it in its list and "be" only when some item follows it.
TEST(WalkContainer, CallsComponentsInWalkOrder) {
    const std::vector<WalkCase> cases = {
        {"empty list", [] { return list(); }, ""},
        {"only block has no separators", [] { return list(block(0)); }, "D:b0.start;D:b0.end;"},
        {"first of two gets between_end, second between_start",
         [] { return list(block(0), block(1)); },
         "D:b0.start;D:b0.end;D:b0.be;D:b1.bs;D:b1.start;D:b1.end;"},
        {"neighbour flags count every item", [] { return list(section(), text("a")); },
         "D:s.start;D:s.end;D:s.be;D:t[a];"},
        {"a text before makes a block not first", [] { return list(text("a"), block(4)); },
         "D:t[a];D:b4.bs;D:b4.start;D:b4.end;"},
        {"children between start and end",
         [] { return list(section(list(block(2, list(block(3, list(text("x")))))))); },
         "D:s.start;D:b2.start;D:b3.start;D:t[x];D:b3.end;D:b2.end;D:s.end;"},
        {"heading end before its line break",
         [] { return list(heading(0), text("T"), line_break()); },
         "D:h0.start;D:t[T];D:h0.end;D:lf;"},
        {"last open line closed at the end of the list", [] { return list(heading(1), text("T")); },
         "D:h1.start;D:t[T];D:h1.end;"},
        {"an open line is replaced without its end",
         [] { return list(tagline(), heading(2), line_break(true)); },
         "D:tag.start;D:h2.start;D:h2.end;D:crlf;"},
        {"a nested list closes only its own line",
         [] { return list(heading(0), block(0, list(tagline(), text("x"))), line_break()); },
         "D:h0.start;D:b0.bs;D:b0.start;D:tag.start;D:t[x];D:tag.end;D:b0.end;D:b0.be;D:h0.end;"
         "D:lf;"},
        {"terminator with nothing open is ignored", [] { return list(close(), text("a")); },
         "D:t[a];"},
        {"spans close innermost first; open spans get no end",
         [] { return list(open(0), open(1), text("a"), close(), close(), open(2), text("b")); },
         "D:p0.start;D:p1.start;D:t[a];D:p1.end;D:p0.end;D:p2.start;D:t[b];"},
        {"a span belongs to its own list",
         [] { return list(open(0), block(0, list(close(), text("x"))), close()); },
         "D:p0.start;D:b0.bs;D:b0.start;D:t[x];D:b0.end;D:b0.be;D:p0.end;"},
        {"invalid element start and end",
         [] { return list(open_invalid("zz"), text("a"), close()); },
         "D:inv.zz.start;D:t[a];D:inv.zz.end;"},
        {"content leaves",
         [] { return list(check(true), check(false), divider(), html("<p>"), image("a b.png")); },
         "D:check1;D:check0;D:hr;D:t[<p>];D:img.a b.png;"},
    };
    // One lookup is shared by all cases.
    const RendererLookup lookup = default_only();
    for (const WalkCase& c : cases) {
        EXPECT_EQ(walk(lookup, c.items()), c.expected) << c.name;
    }
}

// A span opened with open_content gets its text through "content[...]" in place of "start",
// collected up to its matching close.
TEST(WalkContainer, GivesSpanTextOnlyToComponentsThatReadIt) {
    const std::vector<WalkCase> cases = {
        {"text of the span, nested spans, containers and line breaks included",
         [] {
             // Traced: "a", then "b" from the nested p0, "\n" from the line break, then "c", "\n",
             // "d" from inside the block give "ab\nc\nd"; "e" comes after the close and is left
             // out.
             return list(open_content(28), text("a"), open(0), text("b"), close(), line_break(),
                         block(0, list(text("c"), line_break(), text("d"))), close(), text("e"));
         },
         "D:p28.content[ab\nc\nd];D:t[a];D:p0.start;D:t[b];D:p0.end;D:lf;D:b0.bs;D:b0.start;D:t[c];"
         "D:lf;D:t[d];D:b0.end;D:b0.be;D:p28.end;D:t[e];"},
        {"nested reading spans each get their own text, without the text of the inner ones",
         [] {
             // "b" belongs to the inner p22, so the outer p28 gets "a" and "c" only; the last p22
             // closes at once and gets an empty text.
             return list(open_content(28), text("a"), open_content(22), text("b"), close(),
                         text("c"), close(), open_content(22), close());
         },
         "D:p28.content[ac];D:t[a];D:p22.content[b];D:t[b];D:p22.end;D:t[c];D:p28.end;"
         "D:p22.content[];D:p22.end;"},
        {"a span left open takes the rest of the list",
         [] { return list(open_content(28), text("a"), open_content(22), text("b")); },
         "D:p28.content[a];D:t[a];D:p22.content[b];D:t[b];"},
        {"invalid elements count as spans",
         [] {
             // The invalid element takes the first close, so the second closes p22 and "z" stays
             // outside it.
             return list(open_content(22), open_invalid("q"), text("a"), close(), close(),
                         text("z"));
         },
         "D:p22.content[a];D:inv.q.start;D:t[a];D:inv.q.end;D:p22.end;D:t[z];"},
        {"a span holding one text alone, before, inside and after spans holding more",
         [] {
             // Raw HTML counts as span text like plain text does, as the p22 holding "<i>" shows.
             return list(open_content(28), text("a"), close(), open_content(28), text("b"),
                         open_content(22), text("c"), close(), close(), open_content(22),
                         html("<i>"), close(), open_content(22), text("d"), close());
         },
         "D:p28.content[a];D:t[a];D:p28.end;D:p28.content[b];D:t[b];D:p22.content[c];D:t[c];"
         "D:p22.end;D:p28.end;D:p22.content[<i>];D:t[<i>];D:p22.end;D:p22.content[d];D:t[d];"
         "D:p22.end;"},
        {"a component that does not read gets no text",
         [] { return list(open_content(27), text("a"), close()); },
         "D:p27.content[];D:t[a];D:p27.end;"},
        {"without needs_content start is called", [] { return list(open(28), text("a"), close()); },
         "D:p28.start;D:t[a];D:p28.end;"},
    };
    // Ids 22 and 28 read their text; 27 does not.
    const RendererLookup lookup = default_only({22, 28});
    for (const WalkCase& c : cases) {
        EXPECT_EQ(walk(lookup, c.items()), c.expected) << c.name;
    }
}

// The block itself is drawn by the set of the list it sits in; only its children switch to the set
// its id maps to.
TEST(WalkContainer, ChildrenOfABlockUseTheSetLookedUpByItsId) {
    std::vector<renders::ComponentSet> alternates;
    alternates.push_back(recording_set("A"));
    // Block kind 2 switches its children to A; ids past the table fall back to the default.
    const RendererLookup lookup =
        RendererLookup::create(recording_set("D"), std::move(alternates), {{0, 2}});
    // Traced: b2 maps to alternate 0, so b3 and the section are drawn by "A", but b3's own child
    // "x" is back on "D" because id 3 has no entry; b5 lies past the table and uses "D".
    const auto items = list(block(2, list(block(3, list(text("x"))), section(list(text("s"))))),
                            block(5, list(text("y"))));
    EXPECT_EQ(walk(lookup, items),
              "D:b2.start;A:b3.start;D:t[x];A:b3.end;A:b3.be;A:s.bs;A:s.start;A:t[s];A:s.end;"
              "D:b2.end;D:b2.be;D:b5.bs;D:b5.start;D:t[y];D:b5.end;");
}

// Each entry is (alternate index or nullopt, block id); the table is one longer than the largest
// id, and a later entry for the same id replaces the earlier one.
TEST(RendererLookup, LaterEntriesOverwriteEarlierOnes) {
    struct Case {
        std::vector<RendererLookup::Entry> entries;
        std::vector<std::optional<std::size_t>> expected;
    };
    const std::vector<Case> cases = {
        {{}, {}},
        {{{1, 3}, {std::nullopt, 1}}, {std::nullopt, std::nullopt, std::nullopt, 1}},
        {{{0, 2}, {1, 2}}, {std::nullopt, std::nullopt, 1}},
    };
    for (const Case& c : cases) {
        const RendererLookup lookup = RendererLookup::create(recording_set("D"), {}, c.entries);
        // lookup.lookup is the table indexed by block id.
        EXPECT_EQ(lookup.lookup, c.expected);
    }
}

// Records which item came before it in its list, when the walk says.
struct PreviousAwareBlock final : m::RenderBlock {
    // Start and end write nothing, so only the separators of block 5 appear in the output.
    std::string debug_text() const override { return "PreviousAwareBlock"; }
    void start(const m::Block&, std::string&) const override {}
    void end(const m::Block&, std::string&) const override {}
    // Used when the walk knows of no item before the block.
    void between_start(const m::Block&, std::string& out) const override { out += "[bs]"; }
    // Gets the item that precedes the block in its list and labels it by kind.
    void between_start_after(const m::Block&, const Data& previous,
                             std::string& out) const override {
        // A preceding block is named by its id.
        if (const auto* container = previous.as_container(); container && container->as_block()) {
            out += "[after b" + std::to_string(container->as_block()->id) + "]";
        } else if (previous.is_terminator()) {
            out += "[after terminator]";
        } else {
            out += "[after item]";
        }
    }
};

// Block 5 of the default set is replaced; every other id still records as "D".
TEST(WalkContainer, GivesTheSeparatorTheItemBeforeTheBlock) {
    renders::ComponentSet set = recording_set("D");
    // Replaces the component for block id 5 in the default set before the lookup takes the set.
    set.blocks[5] = std::make_unique<PreviousAwareBlock>();
    const RendererLookup lookup = RendererLookup::create(std::move(set), {}, {});
    // The ignored terminator still counts as the item before the last block, which therefore gets
    // "[after terminator]".
    const std::vector<WalkCase> cases = {
        {"a first block has no separator", [] { return list(block(5)); }, ""},
        {"a block, a text and a terminator before",
         [] { return list(block(2), block(5), text("x"), block(5), close(), block(5)); },
         "D:b2.start;D:b2.end;D:b2.be;[after b2]D:t[x];[after item][after terminator]"},
    };
    for (const WalkCase& c : cases) {
        EXPECT_EQ(walk(lookup, c.items()), c.expected) << c.name;
    }
    // One container written alone has no item before it: the plain separator.
    const Data item = block(5);
    std::string out;
    // Flags say the block is not first, but no item is given, so the plain between_start is
    // called.
    WalkContainer(lookup).render(*item.as_container(), out, true, false);
    EXPECT_EQ(out, "[bs]");
}

// render takes the not_first and not_last flags directly in place of working them out from
// neighbours.
TEST(WalkContainer, RendersOneContainerWithTheGivenFlags) {
    const RendererLookup lookup = default_only();
    struct Case {
        bool not_first;
        bool not_last;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {false, false, "D:b6.start;D:t[x];D:b6.end;"},
        {true, true, "D:b6.bs;D:b6.start;D:t[x];D:b6.end;D:b6.be;"},
    };
    const Data item = block(6, list(text("x")));
    for (const Case& c : cases) {
        std::string out;
        WalkContainer(lookup).render(*item.as_container(), out, c.not_first, c.not_last);
        EXPECT_EQ(out, c.expected);
    }
    // A document itself reaches no component.
    const Data doc = document(list(section(list(text("a")))));
    std::string out;
    WalkContainer(lookup).render(*doc.as_container(), out, true, true);
    EXPECT_EQ(out, "D:s.start;D:t[a];D:s.end;");
}

TEST(WalkContainerDeathTest, ReportsIdsOutsideTheTablesAsInternalFaults) {
    // The "threadsafe" style runs each death test in a freshly started copy of the test binary.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const RendererLookup lookup = default_only();
    // Block table ids run from 0 to 13, so 14 faults; it comes after a valid text, so the fault
    // happens mid-walk.
    EXPECT_EXIT(walk(lookup, list(text("a"), block(14))), ::testing::ExitedWithCode(101),
                "Block id 14 is out of range \\(0 - 13\\)\\.");
    // Element property ids run from 0 to 30.
    EXPECT_EXIT(walk(lookup, list(open(31))), ::testing::ExitedWithCode(101),
                "ElementProperty id 31 is out of range \\(0 - 30\\)\\.");
    // The entry maps block 0 to alternate 4 while there are no alternates; the fault comes when
    // block 0's children are walked.
    const RendererLookup bad_alternate = RendererLookup::create(recording_set("D"), {}, {{4, 0}});
    EXPECT_EXIT(walk(bad_alternate, list(block(0, list(text("a"))))),
                ::testing::ExitedWithCode(101), "Renderer index 4 is out of range");
}

// Counts calls without keeping them, for documents too large to record.
TEST(WalkContainer, WalksVeryDeepDocumentsWithoutRecursion) {
    // Two hundred thousand levels of blocks, each alone in its list.
    constexpr int depth = 200000;
    const RendererLookup lookup = default_only({28});

    Data nested = text("x");
    for (int i = 0; i < depth; ++i) {
        nested = block(0, list(std::move(nested)));
    }
    std::string out;
    WalkContainer(lookup).render_children(list(std::move(nested)), out);
    const std::string start = "D:b0.start;";
    // Each block is the only item in its list, so it writes just start and end: depth times both
    // lengths plus the one text.
    EXPECT_EQ(out.size(), depth * (start.size() + std::string("D:b0.end;").size()) +
                              std::string("D:t[x];").size());
    // The output begins with the outermost block's start.
    EXPECT_EQ(out.substr(0, start.size()), start);

    // Deeply nested reading spans: the text is the innermost one's alone, found in one pass.
    std::vector<Data> spans;
    // Each span reads its text, yet the text belongs to the innermost one only.
    for (int i = 0; i < depth; ++i) {
        spans.push_back(open_content(28));
    }
    spans.push_back(text("y"));
    for (int i = 0; i < depth; ++i) {
        spans.push_back(close());
    }
    out.clear();
    WalkContainer(lookup).render_children(spans, out);
    // The outer depth - 1 spans get empty text, the innermost gets "y", every span gets its end,
    // and the text is written once.
    EXPECT_EQ(out.size(), (depth - 1) * std::string("D:p28.content[];").size() +
                              std::string("D:p28.content[y];").size() +
                              depth * std::string("D:p28.end;").size() +
                              std::string("D:t[y];").size());
}

}  // namespace
}  // namespace kerfa_render_core_static::testing
