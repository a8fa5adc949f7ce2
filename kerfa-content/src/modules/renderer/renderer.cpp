/*
 * Gives every renderer a default section stream and string-returning forms of its render calls.
 * The default stream moves each handed section into a document built from the head, and renders
 * the whole document once, on finish. The string forms wrap the matching _to calls, which write
 * into a string.
 */
#include "kerfa_content/modules/renderer/renderer.hpp"

namespace kerfa_content::modules::renderer {

namespace {

// Holds the sections until the end, for a writer that needs the whole document.
class WholeDocumentStream final : public SectionStream {
  public:
    WholeDocumentStream(const Renderer& writer, data::types::Document head)
        : writer_(writer), document_(std::move(head)) {}

    void add(data::types::HandedSection&& section) override {
        if (section.storage) {
            storage_.push_back(std::move(section.storage));
        }
        document_.children.push_back(std::move(section.section));
    }
    std::string finish() override { return writer_.render(document_); }

  private:
    const Renderer& writer_;
    // The arenas of the sections: they outlive the document that holds them.
    std::vector<std::shared_ptr<data::storage::Arena>> storage_;
    // Declared after storage_, so it is destroyed first, while the arenas its sections were built
    // in still exist.
    data::types::Document document_;
};

}  // namespace

std::unique_ptr<SectionStream> Renderer::stream(data::types::Document head) const {
    return std::make_unique<WholeDocumentStream>(*this, std::move(head));
}

std::string Renderer::render_all(std::span<const data::structure::Data> items) const {
    std::string out;
    render_all_to(items, out);
    return out;
}

std::vector<std::string> Renderer::render_children(
    std::span<const data::structure::Data> items) const {
    std::vector<std::string> texts;
    for (const auto& item : items) {
        // Items that are not containers give no text, so the result can be shorter than items and
        // its indices need not match theirs.
        if (const auto* container = item.as_container()) {
            texts.push_back(render_container(*container));
        }
    }
    return texts;
}

std::string Renderer::render_container(const data::structure::Container& container) const {
    std::string out;
    render_container_to(container, out);
    return out;
}

}  // namespace kerfa_content::modules::renderer
