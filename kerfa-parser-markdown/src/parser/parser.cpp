#include "kerfa_parser_markdown/parser/parser.hpp"

#include <string>

#include "parser/import_events.hpp"

namespace kerfa_parser_markdown::parser {

Parser::ParseData Parser::parse_chars(std::unique_ptr<CharIterator> chars) {
    const std::string text = chars->to_string();
    chars.reset();
    return parse(text);
}

Parser::ParseData Parser::parse_str(std::string_view text) {
    return parse(text);
}

Parser::ParseData Parser::parse_str_each(std::string_view text,
                                         const kerfa_content::modules::parser::SectionSink& each) {
    return import_text_each(text, each);
}

Parser::ParseData Parser::parse_str_each_tentatively(
    std::string_view text, const kerfa_content::modules::parser::SectionSink& each,
    const kerfa_content::modules::parser::StartOver& start_over) {
    return import_text_each(text, each, &start_over);
}

Parser::ParseData Parser::parse(std::string_view text) {
    return import_text(text);
}

}  // namespace kerfa_parser_markdown::parser
