#pragma once

#include <optional>

#include "kerfa_content/data/types/property.hpp"
#include "names/written_name.hpp"

namespace kerfa_parser_kerfa::parser::types {

// What the build steps take once the element type has been dispatched on: the builder's own
// name and attributes, whose attributes a step may move out (the builder starts over for the next
// element).
struct ElementBuilderPartial {
    const names::WrittenName& name;  // read only by the rare steps that need it
    std::optional<kerfa_content::data::types::Attributes>& attributes;
    bool invalid = false;  // an attribute was refused or invalid
};

}  // namespace kerfa_parser_kerfa::parser::types
