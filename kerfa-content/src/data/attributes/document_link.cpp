/*
 * Turns a document link into text and back: to_string writes the document, then the filter after
 * ":?" and the select after ":#", each escaped. from_string hands parsing to the link parser, with
 * or without an arena to build in.
 */
#include "kerfa_content/data/attributes/document_link.hpp"

#include "utils/document_link_parser.hpp"

namespace kerfa_content::data::attributes {

// Doubles each backslash and escapes a colon only when "?" or "#" follows it, so "a:?b" becomes
// "a\:?b". A filter or select then never shows the part markers that to_string places between
// parts.
std::string escape(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\\') {
            out += "\\\\";
        } else if (c == ':' && i + 1 < text.size() && (text[i + 1] == '?' || text[i + 1] == '#')) {
            out += "\\:";
        } else {
            out += c;
        }
    }
    return out;
}

std::string DocumentLink::to_string() const {
    std::string out;
    if (document) {
        out += *document;
    }
    if (filter) {
        out += ":?";
        out += escape(*filter);
    }
    if (select) {
        out += ":#";
        out += escape(*select);
    }
    return out;
}

DocumentLink DocumentLink::from_string(std::string_view text) {
    return utils::parse_document_link(text);
}

DocumentLink DocumentLink::from_string(std::string_view text, storage::Arena& arena) {
    return utils::parse_document_link(text, arena);
}

}  // namespace kerfa_content::data::attributes
