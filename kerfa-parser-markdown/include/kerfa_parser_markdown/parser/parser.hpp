#pragma once

#include <memory>
#include <string_view>

#include "kerfa_content/modules/parser/parser.hpp"

namespace kerfa_parser_markdown::parser {

// Reads Markdown (CommonMark with tables, strikethrough and task lists) into the document model:
// sections cut at top-level headings, nested lists flattened, at most 256 nested levels. Never
// fails; the only messages are a text read in part and the nesting limit. Holds nothing
// between parses.
class Parser final : public kerfa_content::modules::parser::Parser {
  public:
    using ParseData = kerfa_content::modules::parser::types::ParseData;
    using CharIterator = shared::components::char_iterator::CharIterator;

    ParseData parse_chars(std::unique_ptr<CharIterator> chars) override;
    ParseData parse_str(shared::utils::TextBytes text) override;
    // Each top-level section goes to `each` once no later part of the text can change it, with
    // the arena it was built in, so that the model of one section at a time is held. A reading of
    // a text with tables or many references may be started over up to its end: it is read whole,
    // then its sections are handed over, sharing the parse's arena. The metadata given with each
    // section (empty for Markdown) is final from the first; messages and section positions come
    // only with the result.
    ParseData parse_str_each(shared::utils::TextBytes text,
                             const kerfa_content::modules::parser::SectionSink& each) override;
    // A text whose reading may be started over streams too, its sections marked tentative.
    ParseData parse_str_each_tentatively(
        shared::utils::TextBytes text, const kerfa_content::modules::parser::SectionSink& each,
        const kerfa_content::modules::parser::StartOver& start_over) override;

    static ParseData parse(std::string_view text);
};

// The message of a parse that met more nested levels than the model keeps.
inline constexpr std::string_view NESTING_MESSAGE =
    "Nesting depth exceeded 256 levels; deeper content was flattened.";

}  // namespace kerfa_parser_markdown::parser
