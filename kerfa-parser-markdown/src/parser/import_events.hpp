#pragma once

#include <string_view>

#include "events/event.hpp"
#include "kerfa_content/modules/parser/parser.hpp"
#include "kerfa_content/modules/parser/types/parse_data.hpp"

namespace kerfa_parser_markdown::parser {

// The document of a Markdown text: its events go into the harness as the adapter gives them,
// then completion.
kerfa_content::modules::parser::types::ParseData import_text(std::string_view text);

// As import_text, but each top-level section goes to `each` once no later event can change it,
// with the arena it was built in; the result holds none. A text whose reading may be started
// over (a budget exceeded, a repair that does not hold) has no final section before its end: it is
// read whole, then its sections are handed over, sharing the parse's arena; or, given
// `start_over`, they are handed over as they close, marked tentative, and `start_over` is told
// when the reading starts over.
kerfa_content::modules::parser::types::ParseData import_text_each(
    std::string_view text, const kerfa_content::modules::parser::SectionSink& each,
    const kerfa_content::modules::parser::StartOver* start_over = nullptr);

// The document of an event list: one pass over the events into the harness, then completion.
// `text` is the text the events came from (section starts move back to its line starts).
kerfa_content::modules::parser::types::ParseData import_events(const events::EventList& list,
                                                               std::string_view text);

}  // namespace kerfa_parser_markdown::parser
