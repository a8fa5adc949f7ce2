#include "kerfa_render_core_static/renders/lookup_renderer.hpp"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "model.hpp"
#include "recording_set.hpp"

namespace kerfa_render_core_static::testing {
namespace {

using renders::LookupRenderer;
using renders::RendererLookup;

// A writer that puts its document's name before the items.
class NamingWriter final : public LookupRenderer {
  public:
    NamingWriter() : LookupRenderer(RendererLookup::create(recording_set("D"), {}, {})) {}

  protected:
    void document_start(const types::Document& document, std::string& out) const override {
        out += "[" + document.name + "]";
    }
};

TEST(LookupRenderer, WritesTheDocumentStartThenWalksTheItems) {
    types::Document document;
    document.name = "n";
    document.children = list(section(list(text("a"))), block(2));
    EXPECT_EQ(NamingWriter().render(document),
              "[n]D:s.start;D:t[a];D:s.end;D:s.be;D:b2.bs;D:b2.start;D:b2.end;");

    const LookupRenderer plain(RendererLookup::create(recording_set("P"), {}, {}));
    EXPECT_EQ(plain.render(document),
              "P:s.start;P:t[a];P:s.end;P:s.be;P:b2.bs;P:b2.start;P:b2.end;");
    // One container alone has no neighbours; render_children gives one text per container.
    EXPECT_EQ(plain.render_container(*document.children[1].as_container()), "P:b2.start;P:b2.end;");
    EXPECT_EQ(plain.render_children(document.children),
              (std::vector<std::string>{"P:s.start;P:t[a];P:s.end;", "P:b2.start;P:b2.end;"}));
    std::string out = "x";
    plain.render_all_to(list(text("b")), out);
    EXPECT_EQ(out, "xP:t[b];");
}

// Sections added one at a time give the text of the whole document: the separators between them
// are those of one walk, and the document start comes first, also without sections. The walker
// is kept from section to section: spans and lines a section leaves open end with it.
TEST(LookupRenderer, StreamWritesWhatTheWholeDocumentGives) {
    for (std::size_t count : {0, 1, 3}) {
        types::Document document;
        document.name = "n";
        for (std::size_t i = 0; i < count; ++i) {
            document.children.push_back(section(
                list(text(std::to_string(i)), open(0), heading(1), text("h"),
                     block(2, list(open(1), text("x"), block(3, list(open(2))))), close())));
        }
        const NamingWriter writer;
        auto stream = writer.stream(document.clone_state());
        for (auto& item : kerfa_content::data::structure::clone_items(document.children)) {
            stream->add({nullptr, std::move(item)});
        }
        EXPECT_EQ(stream->finish(), writer.render(document)) << count << " sections";
    }
}

// The section held back goes before its arena, whose blocks here are unmapped when it goes.
TEST(LookupRenderer, StreamDropsEachSectionBeforeItsArena) {
    const NamingWriter writer;
    types::Document document;
    document.name = "n";
    auto stream = writer.stream(document.clone_state());
    types::Document expected = document.clone_state();
    for (std::uint32_t i = 0; i < 3; ++i) {
        types::Section copy;
        copy.id = i;
        expected.children.push_back(kerfa_content::data::structure::Container(std::move(copy)));
        auto arena = std::make_shared<kerfa_content::data::storage::Arena>();
        for (int k = 0; k < 4096; ++k) {
            arena->allocate(1024, 8);  // so that the record lands in a block mapped on its own
        }
        types::Section record;
        record.id = i;
        kerfa_content::data::structure::Container section(
            kerfa_content::data::storage::Box<types::Section>::in_arena(*arena, std::move(record)));
        stream->add({std::move(arena), std::move(section)});
    }
    EXPECT_EQ(stream->finish(), writer.render(expected));
}

}  // namespace
}  // namespace kerfa_render_core_static::testing
