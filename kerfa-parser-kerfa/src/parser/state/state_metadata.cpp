/*
 * Trims text read inside a metadata element and drops it when blank; the rest goes to the root's
 * metadata while is_very_first holds, otherwise to the current container's.
 */
#include "parser/state/state_metadata.hpp"

#include "shared/utils/white_space.hpp"

namespace kerfa_parser_kerfa::parser::state {

State StateMetadata::next_text(types::Harness& harness, std::string_view text) {
    const std::string_view body = shared::utils::trim(text);
    if (!body.empty()) {
        auto& collector = *harness.collector;
        if (collector.is_very_first()) {
            collector.append_root_metadata(body);
        } else {
            collector.append_container_metadata(body);
        }
    }
    return State::Metadata{};
}

}  // namespace kerfa_parser_kerfa::parser::state
