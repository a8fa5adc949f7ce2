/*
 * Writes a block from templates of render parts: its start and end, and separators before and
 * after it in its list. The constructor joins the start parts and the end parts, where it can,
 * into single templates. It tells the walk what it may skip or append itself: no separators when
 * both separator lists are empty, and the fixed text of a joined template that has one. start and
 * end then render through the joined template, or part by part when joining failed.
 */
#include "kerfa_render_core_static/components/render_element_block.hpp"

#include <fmt/format.h>

namespace kerfa_render_core_static::components {

RenderElementBlock::RenderElementBlock(std::vector<RenderPart> start, std::vector<RenderPart> end,
                                       std::vector<RenderPart> separator_start,
                                       std::vector<RenderPart> separator_end)
    : start_(std::move(start)),
      end_(std::move(end)),
      separator_start_(std::move(separator_start)),
      separator_end_(std::move(separator_end)),
      joined_start_(JoinedTemplate::join(start_)),
      joined_end_(JoinedTemplate::join(end_)) {
    if (separator_start_.empty() && separator_end_.empty()) {
        without_separators();
    }
    // One text serves blocks with children and without, since these parts read only attributes; if
    // the text is too long for a FixedText, start_is keeps none and the walk calls start.
    if (joined_start_ && joined_start_->fixed() != nullptr) {
        start_is(*joined_start_->fixed());
    }
    if (joined_end_ && joined_end_->fixed() != nullptr) {
        end_is(*joined_end_->fixed());
    }
}

std::string RenderElementBlock::debug_text() const {
    return fmt::format(
        "RenderElementBlock {{ start: {}, end: {}, separator_start: {}, separator_end: {} }}",
        debug_parts(start_), debug_parts(end_), debug_parts(separator_start_),
        debug_parts(separator_end_));
}

void RenderElementBlock::start(const modules::Block& block, std::string& out) const {
    // The joined template gets a null content, since a block has no text to stand in for a value.
    if (joined_start_) {
        joined_start_->render(block.attributes, nullptr, out);
        return;
    }
    render_parts(start_, block.attributes, out);
}

void RenderElementBlock::end(const modules::Block& block, std::string& out) const {
    if (joined_end_) {
        joined_end_->render(block.attributes, nullptr, out);
        return;
    }
    render_parts(end_, block.attributes, out);
}

// Most blocks have no separators, and the walk asks for them around every block.
void RenderElementBlock::between_start(const modules::Block& block, std::string& out) const {
    if (separator_start_.empty()) {
        return;
    }
    render_parts(separator_start_, block.attributes, out);
}

void RenderElementBlock::between_end(const modules::Block& block, std::string& out) const {
    if (separator_end_.empty()) {
        return;
    }
    render_parts(separator_end_, block.attributes, out);
}

}  // namespace kerfa_render_core_static::components
