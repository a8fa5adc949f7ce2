/*
 * Reports a block or element-property id that has no component as an internal fault, telling an id
 * beyond its table apart from an id whose slot is in range but empty.
 */
#include "kerfa_render_core_static/renders/renderer.hpp"

#include <fmt/format.h>

#include "shared/utils/fault.hpp"

namespace kerfa_render_core_static::renders {

namespace {

// The highest valid index, as a signed number so that an empty table shows -1.
long long highest_index(std::size_t size) {
    return static_cast<long long>(size) - 1;
}

}  // namespace

// The range test comes first so that a too-large id names the table's bounds, e.g. id 7 with five
// blocks gives "(0 - 4)".
void Renderer::no_block(std::size_t id) const {
    if (id >= blocks.size()) {
        shared::utils::internal_fault(
            fmt::format("Block id {} is out of range (0 - {}).", id, highest_index(blocks.size())));
    }
    shared::utils::internal_fault(fmt::format("Block id {} has no component.", id));
}

// The same two messages as no_block, over the properties table.
void Renderer::no_property(std::size_t id) const {
    if (id >= properties.size()) {
        shared::utils::internal_fault(fmt::format("ElementProperty id {} is out of range (0 - {}).",
                                                  id, highest_index(properties.size())));
    }
    shared::utils::internal_fault(fmt::format("ElementProperty id {} has no component.", id));
}

}  // namespace kerfa_render_core_static::renders
