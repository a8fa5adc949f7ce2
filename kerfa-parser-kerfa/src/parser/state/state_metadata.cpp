#include "parser/state/state_metadata.hpp"

#include <utility>
#include <vector>

#include "shared/components/configuration.hpp"
#include "shared/utils/white_space.hpp"

namespace kerfa_parser_kerfa::parser::state {

State StateMetadata::next_text(types::Harness& harness, std::string_view text) {
    const std::string_view body = shared::utils::trim(text);
    if (!body.empty()) {
        auto& collector = *harness.collector;
        // Names keep their case here; the metadata lower-cases them in line order, so of two
        // names that differ only in case the later line wins, as does a later line of one name.
        std::vector<shared::components::ConfigurationEntry> entries =
            shared::components::parse_configuration(body);
        if (collector.is_very_first()) {
            collector.append_root_metadata(std::move(entries));
        } else {
            collector.append_container_metadata(std::move(entries));
        }
    }
    return State::Metadata{};
}

}  // namespace kerfa_parser_kerfa::parser::state
