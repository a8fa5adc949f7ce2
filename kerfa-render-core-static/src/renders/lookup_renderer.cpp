#include "kerfa_render_core_static/renders/lookup_renderer.hpp"

#include <optional>

#include "components/walk_container.hpp"
#include "shared/utils/fault.hpp"
#include "shared/utils/large_text.hpp"

namespace kerfa_render_core_static::renders {

using components::WalkContainer;

// The text of render(document), section by section: a document's items are all sections, each
// written as a container with its neighbour flags, as the walk of the whole list writes it.
class LookupRenderer::Stream final : public kerfa_content::modules::renderer::SectionStream {
  public:
    Stream(const LookupRenderer& writer, std::string out)
        : writer_(writer), walker_(writer.lookup()), out_(std::move(out)) {}

    void add(kerfa_content::data::types::HandedSection&& section) override {
        if (pending_) {
            write(*pending_, true);
            // Dropped, then the new one made in its place: an assignment would move the old
            // section out first and the new one in field by field.
            pending_.reset();
        }
        pending_.emplace(std::move(section));
    }

    std::string* settled() override { return &out_; }

    std::string finish() override {
        if (pending_) {
            write(*pending_, false);
            pending_.reset();
        }
        writer_.around_end(out_);
        return std::move(out_);
    }

  private:
    void write(const kerfa_content::data::types::HandedSection& section, bool not_last) {
        const auto* container = section.section.as_container();
        if (container == nullptr) {
            shared::utils::internal_fault("A section handed to the writer is not a container.");
        }
        walker_.render(*container, out_, written_ > 0, not_last);
        ++written_;
    }

    const LookupRenderer& writer_;
    // One walker for every section, so its stacks are made once.
    WalkContainer walker_;
    std::string out_;
    std::optional<kerfa_content::data::types::HandedSection> pending_;
    std::size_t written_ = 0;
};

std::string LookupRenderer::render(const kerfa_content::data::types::Document& document) const {
    std::string out;
    shared::utils::reserve_large(out, size_hint(document));
    document_start(document, out);
    render_all_to(document.children, out);
    return out;
}

std::unique_ptr<kerfa_content::modules::renderer::SectionStream> LookupRenderer::stream(
    kerfa_content::data::types::Document head) const {
    std::string out;
    shared::utils::reserve_large(out, size_hint(head));
    document_start(head, out);
    around_start(out);
    return std::make_unique<Stream>(*this, std::move(out));
}

void LookupRenderer::render_all_to(std::span<const kerfa_content::data::structure::Data> items,
                                   std::string& out) const {
    around_start(out);
    WalkContainer(lookup_).render_children(items, out);
    around_end(out);
}

void LookupRenderer::render_container_to(const kerfa_content::data::structure::Container& container,
                                         std::string& out) const {
    around_start(out);
    WalkContainer(lookup_).render(container, out, false, false);
    around_end(out);
}

}  // namespace kerfa_render_core_static::renders
