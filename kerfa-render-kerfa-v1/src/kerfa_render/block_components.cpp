/*
 * Writes V1 tag text for blocks: each component appends its opening, closing or separator text for
 * one block straight onto the output string.
 */
#include "kerfa_render/block_components.hpp"

#include <fmt/format.h>

#include "utils/attributes.hpp"

namespace kerfa_render_kerfa_v1::kerfa_render {

std::string RenderActualBlock::debug_text() const {
    return fmt::format("RenderActualBlock {{ name: \"{}\" }}", name_);
}

void RenderActualBlock::start(const Block& block, std::string& out) const {
    out += '<';
    out += name_;
    if (block.attributes) {
        utils::append_attributes(*block.attributes, out);
    }
    out += '>';
}

void RenderActualBulletEntry::between_start(const Block&, std::string& out) const {
    out += '\n';
}

// The level is the first attribute's text as written, whatever its kind: a first value "3" gives
// "<in-3>", and no attributes or an empty list gives "<in-1>".
void RenderActualIndent::start(const Block& block, std::string& out) const {
    out += "<in-";
    if (block.attributes && !block.attributes->empty()) {
        out += block.attributes->front().value();
    } else {
        out += '1';
    }
    out += '>';
}

void RenderActualTableRow::between_end(const Block&, std::string& out) const {
    out += '\n';
}

void RenderActualTableEntry::start(const Block& block, std::string& out) const {
    out += open_;
    // An empty cell gets a blank after its opening, matching the second text the constructor gives
    // to start_is.
    if (block.children.empty()) {
        out += ' ';
    }
}

void RenderActualTableEntry::end(const Block&, std::string& out) const {
    out += close_;
}

}  // namespace kerfa_render_kerfa_v1::kerfa_render
