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
    // The sections handed over (since the last start over), and how many were tentative.
    std::size_t handed = 0;
    std::size_t tentative = 0;
    std::size_t started_over = 0;
};

enum class Tentatively : bool { No, Yes };

// parser.parse_str_each(text) gathered back, or parse_str_each_tentatively, whose start over
// drops what was handed. Each section handed over is copied and dropped at once, with its arena,
// so that a section that kept anything in another's arena reads freed memory; what comes with it
// is checked: the metadata of the whole parse, complete from the first section on, and the
// text's length.
inline HandedOver parse_handed_over(modules::parser::Parser& parser, std::string_view text,
                                    const types::Metadata& whole_metadata,
                                    Tentatively tentatively = Tentatively::No) {
    data::structure::DataList handed;
    std::size_t tentative = 0;
    std::size_t started_over = 0;
    const modules::parser::SectionSink each = [&](data::types::HandedSection section,
                                                  const modules::parser::ParseHead& head) {
        EXPECT_EQ(head.metadata, whole_metadata);
        EXPECT_EQ(head.source_bytes, text.size());
        handed.push_back(section.section.clone());
        tentative += head.tentative ? 1 : 0;
    };
    const modules::parser::StartOver start_over = [&] {
        handed.clear();
        tentative = 0;
        ++started_over;
    };
    modules::parser::types::ParseData rest =
        tentatively == Tentatively::Yes ? parser.parse_str_each_tentatively(text, each, start_over)
                                        : parser.parse_str_each(text, each);
    HandedOver out{std::move(rest), handed.size(), tentative, started_over};
    for (data::structure::Data& kept : out.parse.content) {
        handed.push_back(std::move(kept));
    }
    out.parse.content = std::move(handed);
    return out;
}

}  // namespace kerfa_content::testing
