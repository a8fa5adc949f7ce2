/*
 * Builds a RendererLookup from a default component set, the alternate sets and entries that map
 * block ids to alternates, and reports an alternate index past the sets as an internal fault.
 */
#include "kerfa_render_core_static/renders/renderer_lookup.hpp"

#include <algorithm>

#include <fmt/format.h>

#include "shared/utils/fault.hpp"

namespace kerfa_render_core_static::renders {

RendererLookup RendererLookup::create(ComponentSet default_renderer,
                                      std::vector<ComponentSet> renderers,
                                      const std::vector<Entry>& entries) {
    // A dense table indexed by block id, one slot per id up to the largest. Entries for ids 2 and
    // 5 give six slots, with 0, 1, 3 and 4 left nullopt. A repeated id keeps its last entry's
    // alternate, and no entries leaves the table empty.
    std::vector<std::optional<std::size_t>> lookup;
    if (!entries.empty()) {
        std::size_t largest = 0;
        for (const Entry& entry : entries) {
            largest = std::max<std::size_t>(largest, entry.block_id);
        }
        lookup.assign(largest + 1, std::nullopt);
        for (const Entry& entry : entries) {
            lookup[entry.block_id] = entry.alternate;
        }
    }
    return RendererLookup{std::move(default_renderer), std::move(renderers), std::move(lookup)};
}

void RendererLookup::no_set(std::size_t alternate) const {
    // The size is made signed so that an empty list of sets shows -1.
    shared::utils::internal_fault(fmt::format("Renderer index {} is out of range (0 - {}).",
                                              alternate,
                                              static_cast<long long>(renderers.size()) - 1));
}

}  // namespace kerfa_render_core_static::renders
