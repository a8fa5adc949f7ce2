/*
 * Writes a property element from start and end templates of render parts, joined where possible
 * into single templates as for blocks. The start may put the span's text in place of an attribute:
 * start_with_content passes that content on. start and end pass none, so their content parts fall
 * back to the first attribute.
 */
#include "kerfa_render_core_static/components/render_element_property.hpp"

#include <algorithm>

#include <fmt/format.h>

namespace kerfa_render_core_static::components {

RenderElementProperty::RenderElementProperty(std::vector<RenderPart> start,
                                             std::vector<RenderPart> end)
    : start_(std::move(start)),
      end_(std::move(end)),
      joined_start_(JoinedTemplate::join(start_)),
      joined_end_(JoinedTemplate::join(end_)) {
    // Only start parts are checked, as end never receives content; with no AttributeOrContent part
    // the walker skips computing the span's text and passes an empty content.
    uses_content_ = std::ranges::any_of(start_, [](const RenderPart& part) {
        return std::holds_alternative<RenderPart::AttributeOrContent>(part);
    });
    if (joined_start_ && joined_start_->fixed() != nullptr) {
        start_is(*joined_start_->fixed());
    }
    if (joined_end_ && joined_end_->fixed() != nullptr) {
        end_is(*joined_end_->fixed());
    }
}

std::string RenderElementProperty::debug_text() const {
    return fmt::format("RenderElementProperty {{ start: {}, end: {} }}", debug_parts(start_),
                       debug_parts(end_));
}

void RenderElementProperty::start(const modules::PropertyElement& element, std::string& out) const {
    if (joined_start_) {
        joined_start_->render(element.attributes, nullptr, out);
        return;
    }
    render_parts(start_, element.attributes, out);
}

void RenderElementProperty::start_with_content(const modules::PropertyElement& element,
                                               std::string_view content, std::string& out) const {
    if (joined_start_) {
        // The pointer is to this call's own parameter and is used only during the call.
        joined_start_->render(element.attributes, &content, out);
        return;
    }
    render_parts_with_content(start_, element.attributes, content, out);
}

void RenderElementProperty::end(const modules::PropertyElement& element, std::string& out) const {
    if (joined_end_) {
        joined_end_->render(element.attributes, nullptr, out);
        return;
    }
    render_parts(end_, element.attributes, out);
}

}  // namespace kerfa_render_core_static::components
