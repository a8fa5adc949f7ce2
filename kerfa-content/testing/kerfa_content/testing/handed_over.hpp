#pragma once

// A parse whose sections are handed over one at a time, gathered back for comparing with a whole
// parse of the same text.

#include <gtest/gtest.h>

#include <string_view>

#include "kerfa_content/modules/parser/parser.hpp"

namespace kerfa_content::testing {

// The parse of parser.parse_str_each(text), with a copy of each section as its content. Each
// section handed over is copied and dropped at once, with its arena, so that a section that kept
// anything in another's arena reads freed memory; what comes with it is checked: the metadata of
// the whole parse, complete from the first section on, and the text's length.
inline modules::parser::types::ParseData parse_handed_over(modules::parser::Parser& parser,
                                                           std::string_view text,
                                                           const types::Metadata& whole_metadata) {
    data::structure::DataList handed;
    modules::parser::types::ParseData rest = parser.parse_str_each(
        text, [&](data::types::HandedSection section, const modules::parser::ParseHead& head) {
            EXPECT_EQ(head.metadata, whole_metadata);
            EXPECT_EQ(head.source_bytes, text.size());
            handed.push_back(section.section.clone());
        });
    EXPECT_TRUE(rest.content.empty());
    rest.content = std::move(handed);
    return rest;
}

}  // namespace kerfa_content::testing
