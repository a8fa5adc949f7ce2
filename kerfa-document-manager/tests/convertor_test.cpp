/*
 * Parses literal text with a real parser factory, renders it in each form and compares the exact
 * output. Whole and section-by-section conversion are checked to agree over the fixture files, a
 * Markdown file, a plain-text file and an empty document. Writing is checked to leave parsed child
 * lists pristine, and an unknown form is checked to end the process.
 */
#include "kerfa_document_manager/components/convertors/convertor.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kerfa_document_manager/configure/parser_factory.hpp"
#include "kerfa_texts.hpp"

namespace kerfa_document_manager::components::convertors {
namespace {

// The same path goes to the parse and to the document; callers pass another path, such as a.md,
// for their non-Kerfa inputs.
kerfa_content::data::types::Document document_of(std::string_view text,
                                                 const std::string& path = "a.kerfa") {
    auto parse = configure::ParserFactory::with_setup({}, configure::DoubleTagMode::RemovePrivate)
                     .parse_from(text, kerfa_content::types::Source::file(path));
    return kerfa_content::modules::parser::types::to_document(
        std::move(parse), kerfa_content::types::Source::file(path));
}

// The text of the document written through a stream, its sections added one at a time.
std::string convert_by_sections(const kerfa_content::data::types::Document& document,
                                ConvertTarget target) {
    // Head and children are clones, so the document passed in stays whole for the later convert of
    // the same form.
    auto stream = convert_each(document.clone_state(), target);
    for (auto& section : kerfa_content::data::structure::clone_items(document.children)) {
        // One HandedSection per top-level child, in document order, with a null first member.
        stream->add({nullptr, std::move(section)});
    }
    return stream->finish();
}

TEST(Convertor, CanonicalKerfaIsTargetThree) {
    const auto document = document_of("<meta>Title: T<>\n# A\n<b>x<> <strikethrough>y<>\n");
    ASSERT_TRUE(has_writer(ConvertTarget::Kerfa));
    EXPECT_EQ(convert(document, ConvertTarget::Kerfa),
              "<metadata>title: T<>\n# A\n<bold>x<> <strike>y<>\n");
    // 9 is one past the last form, so it has no writer; the loops below stop at the same boundary.
    EXPECT_FALSE(has_writer(static_cast<ConvertTarget>(9)));
}

TEST(Convertor, HeadingsMarkdownAndTextAreTargetsZeroTwoAndEight) {
    const auto document = document_of("# A\n<b>x_y<>\n## B\n<bullet>1\n2<>\n");
    // Casting plain numbers pins the order of ConvertTarget: 0 gives the heading outline, with the
    // nested heading indented by a tab, 2 gives Markdown and 8 plain text.
    EXPECT_EQ(convert(document, static_cast<ConvertTarget>(0)), "A\n\tB");
    EXPECT_EQ(convert(document, static_cast<ConvertTarget>(2)), "# A\n**x\\_y**\n## B\n- 1\n- 2\n");
    EXPECT_EQ(convert(document, static_cast<ConvertTarget>(8)),
              "# A\nx_y\n\n## B\n\u2022 1\n\u2022 2\n");
}

TEST(Convertor, TheOtherKerfaFormsAndTheTwoViews) {
    const auto document = document_of("<meta>Title: T<>\n# A\n<b>x<>\n");
    struct Case {
        ConvertTarget target;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {ConvertTarget::KerfaMin, "<meta>title: T<>\n# A\n<b>x<>\n"},
        {ConvertTarget::KerfaV1, "# A\n<bold>x<>\n"},
        {ConvertTarget::Structure,
         "[Document : id: 0, name: \"\"]\n"
         "    [Metadata : ]\n"
         "        title                 T\n"
         "    [Section : id: 0, level: 0, name: \"A\"]\n"
         "        <<Heading>> level: 0\n"
         "        \"A\"\n"
         "        \\n\n"
         "        <bold>\n"
         "        \"x\"\n"
         "        <>\n"
         "        \\n\n"},
        {ConvertTarget::KerfaIndented,
         "<metadata>\n"
         "    title = T\n"
         "<>                                          \u2190 closes <metadata> (L1)\n"
         "\n"
         "# A\n"
         "<bold>\n"
         "    \"x\"\n"
         "<>                                          \u2190 closes <bold> (L6)\n"},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(has_writer(c.target)) << static_cast<int>(c.target);
        EXPECT_EQ(convert(document, c.target), c.expected) << static_cast<int>(c.target);
    }
}

// Written section by section or whole, every form gives the same text: Kerfa fixtures with
// metadata, headings and every element, Markdown and plain text, and a document without sections.
TEST(Convertor, EachFormGivesTheSameTextSectionBySection) {
    std::vector<kerfa_content::data::types::Document> documents;
    for (const auto& file : kerfa_texts::kerfa_fixture_files()) {
        documents.push_back(document_of(kerfa_texts::read_whole(file)));
    }
    documents.push_back(
        document_of("# A\n\n- x\n- y\n\n# B\n> q\n\n| a |\n|---|\n| 1 |\n", "a.md"));
    documents.push_back(document_of("one\n\nthree\n", "a.txt"));
    // A default-constructed document has no sections, so the stream gets only its head before
    // finish.
    documents.emplace_back();
    for (const auto& document : documents) {
        // Runs forms 0, 1, 2 and so on, and stops at the first number without a writer, so it
        // reaches every form only while the forms are numbered from 0 without a gap.
        for (unsigned target = 0; has_writer(static_cast<ConvertTarget>(target)); ++target) {
            const auto form = static_cast<ConvertTarget>(target);
            EXPECT_EQ(convert_by_sections(document, form), convert(document, form))
                << "form " << target << ", " << document.children.size() << " sections";
        }
    }
}

// The child lists of a parsed tree that nothing changed, reached through const only.
std::vector<const kerfa_content::data::structure::DataList*> untouched_lists(
    const kerfa_content::data::types::Document& document) {
    // Depth-first walk with an explicit stack. Items whose as_container gives null are skipped,
    // and the children of every list are pushed whether or not that list is pristine, so a
    // pristine list nested under a touched one is still found.
    std::vector<const kerfa_content::data::structure::DataList*> found;
    std::vector<const kerfa_content::data::structure::Data*> pending;
    for (const auto& item : document.children) {
        pending.push_back(&item);
    }
    while (!pending.empty()) {
        const auto* container = pending.back()->as_container();
        pending.pop_back();
        if (container == nullptr) {
            continue;
        }
        const kerfa_content::data::structure::DataList& children = container->children();
        if (children.is_pristine()) {
            found.push_back(&children);
        }
        for (const auto& child : children) {
            pending.push_back(&child);
        }
    }
    return found;
}

// Writing reads the tree only: a parsed list that a writer reached for change would be released
// item by item instead of with its arena.
TEST(Convertor, WritingLeavesTheParsedListsUntouched) {
    const auto document = document_of(
        "# A\n<card>x <b>y<><bullet>1\n<i>2<><><>\n<table>a<|>b\nc<|>d<>\n## B\n<quote>q<>\n");
    const auto before = untouched_lists(document);
    // The sample nests a card, bullets, a table and a quote so that several lists exist; with
    // fewer than four, the check below would prove little.
    ASSERT_GE(before.size(), 4u);
    for (unsigned target = 0; has_writer(static_cast<ConvertTarget>(target)); ++target) {
        (void)convert(document, static_cast<ConvertTarget>(target));
        // Comparing the pointer vectors checks that no list lost its pristine state and that the
        // lists and their walk order are unchanged.
        EXPECT_EQ(untouched_lists(document), before) << "form " << target;
    }
}

TEST(ConvertorDeathTest, AFormPastTheNineIsAnInternalFault) {
    // The threadsafe style re-runs the test binary for the death test instead of forking the
    // running process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const auto document = document_of("x");
    // The pattern is a regular expression, hence the escaped dot.
    EXPECT_EXIT(convert(document, static_cast<ConvertTarget>(9)), ::testing::ExitedWithCode(101),
                "No writer for conversion target 9\\.");
}

}  // namespace
}  // namespace kerfa_document_manager::components::convertors
