#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "kerfa_content/data/types/handed_section.hpp"
#include "kerfa_content/modules/parser/types/parse_data.hpp"
#include "shared/components/char_iterator/char_iterator.hpp"
#include "shared/utils/utf8_text.hpp"

namespace kerfa_content::modules::parser {

// What a parse knows of its whole document whenever it hands a section over.
struct ParseHead {
    // The document's metadata, complete from the first section handed over on.
    const kerfa_content::types::Metadata& metadata;
    // The length of the text being parsed.
    std::size_t source_bytes;
    // Whether the sections handed over so far may yet be made void (see StartOver).
    bool tentative = false;
};

// Takes one complete section of a parse, to own from then on. Passed on as it was made: a
// section moved through each hop costs a visit of its variants and the drop of what is left.
using SectionSink =
    std::function<void(data::types::HandedSection&& section, const ParseHead& head)>;

// Told that a parse reads its text again: the sections it handed over as tentative are void, and
// every section comes again.
using StartOver = std::function<void()>;

// Every parser: text in, a ParseData out. Parsing never fails; problems become messages.
class Parser {
  public:
    virtual ~Parser() = default;

    virtual types::ParseData parse_chars(
        std::unique_ptr<shared::components::char_iterator::CharIterator> chars) = 0;
    // Any bytes: those that are not UTF-8 read as U+FFFD. Bytes known to be UTF-8 (those of a
    // shared::utils::Utf8String) are not checked again.
    virtual types::ParseData parse_str(shared::utils::TextBytes text) = 0;

    // As parse_str, but each section goes to `each` once complete, in order, each dropped by the
    // parser when handed over, so that a caller keeping nothing of them needs the memory of one
    // section. A parser that cannot tell a section final before the end of the text keeps its
    // sections in the result instead, all of them, for the caller to take once the text is no
    // longer needed; by default the whole parse is made that way.
    virtual types::ParseData parse_str_each(shared::utils::TextBytes text,
                                            const SectionSink& /*each*/) {
        return parse_str(text);
    }

    // As parse_str_each, for a caller that can take back what it was handed. A parser that would
    // keep its sections because its reading may start over up to the end hands them over as it
    // goes instead, marked tentative, and calls `start_over` before it hands them all anew. By
    // default, parse_str_each.
    virtual types::ParseData parse_str_each_tentatively(shared::utils::TextBytes text,
                                                        const SectionSink& each,
                                                        const StartOver& /*start_over*/) {
        return parse_str_each(text, each);
    }
};

// The name under which meters and traces record this interface's calls.
inline constexpr std::string_view PARSER_MODULE = "parser";

}  // namespace kerfa_content::modules::parser
