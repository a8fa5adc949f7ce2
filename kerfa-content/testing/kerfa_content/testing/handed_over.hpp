#pragma once

// A parse whose sections are handed over one at a time, gathered back for comparing with a whole
// parse of the same text.

#include <gtest/gtest.h>

#include <cstddef>
#include <string_view>

#include "kerfa_content/modules/parser/parser.hpp"

namespace kerfa_content::testing {

struct HandedOver {
    // The parse, with as its content the copies of the sections handed over, then those kept.
    modules::parser::types::ParseData parse;
    std::size_t handed = 0;
};

// parser.parse_str_each(text) gathered back. Each section handed over is copied and dropped at
// once, with its arena, so that a section that kept anything in another's arena reads freed
// memory; what comes with it is checked: the metadata of the whole parse, complete from the
// first section on, and the text's length.
inline HandedOver parse_handed_over(modules::parser::Parser& parser, std::string_view text,
                                    const types::Metadata& whole_metadata) {
    data::structure::DataList handed;
    modules::parser::types::ParseData rest = parser.parse_str_each(
        text, [&](data::types::HandedSection section, const modules::parser::ParseHead& head) {
            EXPECT_EQ(head.metadata, whole_metadata);
            EXPECT_EQ(head.source_bytes, text.size());
            handed.push_back(section.section.clone());
        });
    HandedOver out{std::move(rest), handed.size()};
    for (data::structure::Data& kept : out.parse.content) {
        handed.push_back(std::move(kept));
    }
    out.parse.content = std::move(handed);
    return out;
}

}  // namespace kerfa_content::testing
