/*
 * Entry points of the Markdown parser: each input form becomes one string view, which goes to
 * import_text or import_text_each. A character iterator is first drained into an owned string.
 */
#include "kerfa_parser_markdown/parser/parser.hpp"

#include <string>

#include "parser/import_events.hpp"

namespace kerfa_parser_markdown::parser {

Parser::ParseData Parser::parse_chars(std::unique_ptr<CharIterator> chars) {
    const std::string text = chars->to_string();
    // The iterator is released as soon as its text is copied, before the parse starts.
    chars.reset();
    return parse(text);
}

Parser::ParseData Parser::parse_str(shared::utils::TextBytes text) {
    return parse(text.bytes());
}

Parser::ParseData Parser::parse_str_each(shared::utils::TextBytes text,
                                         const kerfa_content::modules::parser::SectionSink& each) {
    return import_text_each(text.bytes(), each);
}

Parser::ParseData Parser::parse_str_each_tentatively(
    shared::utils::TextBytes text, const kerfa_content::modules::parser::SectionSink& each,
    const kerfa_content::modules::parser::StartOver& start_over) {
    return import_text_each(text.bytes(), each, &start_over);
}

Parser::ParseData Parser::parse(std::string_view text) {
    return import_text(text);
}

}  // namespace kerfa_parser_markdown::parser
