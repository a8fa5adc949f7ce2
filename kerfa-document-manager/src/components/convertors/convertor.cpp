/*
 * Maps each output form to a factory that builds a fresh writer, then either renders a whole
 * document through it or wraps the writer's section stream. Writers are plain function pointers
 * chosen by a switch over ConvertTarget, and writer_or_fault raises an internal fault before any
 * writer is built. ConversionStream keeps the writer alive beside the stream it produced, so a
 * caller of convert_each holds one object and the writer cannot be freed while its stream still
 * uses it.
 */
#include "kerfa_document_manager/components/convertors/convertor.hpp"

#include <memory>

#include <fmt/format.h>

#include "kerfa_render_html/html_file_renderer.hpp"
#include "kerfa_render_kerfa/minimalist_renderer.hpp"
#include "kerfa_render_kerfa/renderer.hpp"
#include "kerfa_render_kerfa_indented/structure_renderer.hpp"
#include "kerfa_render_kerfa_v1/renderer.hpp"
#include "kerfa_render_markdown/markdown_renderer.hpp"
#include "kerfa_render_structure/structure_renderer.hpp"
#include "kerfa_render_text/heading_renderer.hpp"
#include "kerfa_render_text/text_renderer.hpp"
#include "shared/utils/fault.hpp"

namespace kerfa_document_manager::components::convertors {

namespace {

using Document = kerfa_content::data::types::Document;
using kerfa_content::modules::renderer::Renderer;
using Writer = std::unique_ptr<Renderer> (*)(const Document&);

// Adapts a default-constructible writer to the Writer signature; the document is ignored.
template <class W>
std::unique_ptr<Renderer> make(const Document& /*document*/) {
    return std::make_unique<W>();
}

// Images relative to the page are looked for in a folder named after the document.
std::unique_ptr<Renderer> html_page(const Document& document) {
    // The only factory here that reads the document, which is why every Writer takes one.
    return std::make_unique<kerfa_render_html::HtmlFileRenderer>(
        kerfa_render_html::HtmlFileRenderer::from_document(document));
}

// Each is a pointer to one instantiation of make; no writer exists until the pointer is called.
constexpr Writer canonical_kerfa = &make<kerfa_render_kerfa::CanonicalRenderer>;
constexpr Writer headings_list = &make<kerfa_render_text::HeadingRenderer>;
constexpr Writer markdown = &make<kerfa_render_markdown::MarkdownRenderer>;
constexpr Writer plain_text = &make<kerfa_render_text::TextRenderer>;
constexpr Writer minimalist_kerfa = &make<kerfa_render_kerfa::MinimalistRenderer>;
constexpr Writer kerfa_v1 = &make<kerfa_render_kerfa_v1::Renderer>;
constexpr Writer indented_view = &make<kerfa_render_kerfa_indented::StructureRenderer>;
constexpr Writer structure_dump = &make<kerfa_render_structure::StructureRenderer>;

// The writer of each output form. The switch names every form and has no default, so a form
// added to ConvertTarget does not build until it has an arm; each writer library fills its own.
Writer writer_of(ConvertTarget target) {
    switch (target) {
        case ConvertTarget::Html:
            return html_page;
        case ConvertTarget::Kerfa:
            return canonical_kerfa;
        case ConvertTarget::KerfaIndented:
            return indented_view;
        case ConvertTarget::KerfaMin:
            return minimalist_kerfa;
        case ConvertTarget::KerfaV1:
            return kerfa_v1;
        case ConvertTarget::Structure:
            return structure_dump;
        case ConvertTarget::Headings:
            return headings_list;
        case ConvertTarget::Markdown:
            return markdown;
        case ConvertTarget::Text:
            return plain_text;
    }
    // A number past the nine forms.
    return nullptr;
}

// A form without a writer is a number past the nine forms.
Writer writer_or_fault(ConvertTarget target) {
    // has_writer probes writer_of directly; this path is for callers that need a writer, so 9
    // reports "No writer for conversion target 9." through internal_fault.
    const Writer writer = writer_of(target);
    if (writer == nullptr) {
        shared::utils::internal_fault(
            fmt::format("No writer for conversion target {}.", static_cast<unsigned>(target)));
    }
    return writer;
}

// A stream that owns its writer.
class ConversionStream final : public kerfa_content::modules::renderer::SectionStream {
  public:
    // stream_ is initialised from writer_, which works only because writer_ is declared first;
    // members are destroyed in reverse order, so the stream also goes before the writer it uses.
    explicit ConversionStream(std::unique_ptr<Renderer> writer, Document head)
        : writer_(std::move(writer)), stream_(writer_->stream(std::move(head))) {}

    void add(kerfa_content::data::types::HandedSection&& section) override {
        stream_->add(std::move(section));
    }
    std::string* settled() override { return stream_->settled(); }
    std::string finish() override { return stream_->finish(); }

  private:
    std::unique_ptr<Renderer> writer_;  // outlives the stream, which uses it
    std::unique_ptr<SectionStream> stream_;
};

}  // namespace

bool has_writer(ConvertTarget target) {
    return writer_of(target) != nullptr;
}

std::string convert(const Document& document, ConvertTarget target) {
    // A writer is built for each call and dropped once render returns, so nothing carries over
    // between conversions.
    return writer_or_fault(target)(document)->render(document);
}

std::unique_ptr<kerfa_content::modules::renderer::SectionStream> convert_each(
    Document head, ConvertTarget target) {
    // The factory reads head before head is moved into the stream; swapping these steps would hand
    // html_page a moved-from document.
    std::unique_ptr<Renderer> writer = writer_or_fault(target)(head);
    return std::make_unique<ConversionStream>(std::move(writer), std::move(head));
}

bool writes_each_section(ConvertTarget target) {
    // Only the HTML page and the Kerfa, minimalist and v1 forms write as sections come.
    switch (target) {
        case ConvertTarget::Html:
        case ConvertTarget::Kerfa:
        case ConvertTarget::KerfaMin:
        case ConvertTarget::KerfaV1:
            return true;
        case ConvertTarget::KerfaIndented:
        case ConvertTarget::Structure:
        case ConvertTarget::Headings:
        case ConvertTarget::Markdown:
        case ConvertTarget::Text:
            return false;
    }
    // A number past the nine forms falls out of the switch and counts as not writing each section.
    return false;
}

}  // namespace kerfa_document_manager::components::convertors
