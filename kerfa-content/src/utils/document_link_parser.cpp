#include "utils/document_link_parser.hpp"

#include <array>
#include <optional>
#include <string>

namespace kerfa_content::utils {

namespace {

using data::attributes::DocumentLink;

enum Part : std::size_t { DOCUMENT = 0, FILTER = 1, SELECT = 2 };

class LinkReader {
  public:
    // ":?" or ":#": opens the part unless it is current or already holds a value, in which case
    // the pair is ordinary text.
    void open(Part part, std::string_view pair) {
        if (current_ != part && !parts_[part]) {
            store();
            current_ = part;
        } else {
            buffer_ += pair;
        }
    }

    void push(char c) { buffer_ += c; }
    bool in_document() const { return current_ == DOCUMENT; }

    std::array<std::optional<std::string>, 3> finish() {
        store();
        return std::move(parts_);
    }

  private:
    void store() {
        if (!buffer_.empty()) {
            parts_[current_] = std::move(buffer_);
            buffer_.clear();
        }
    }

    std::array<std::optional<std::string>, 3> parts_;
    Part current_ = DOCUMENT;
    std::string buffer_;
};

template <class Text, class MakeText>
DocumentLink link_of(const std::array<std::optional<Text>, 3>& parts, MakeText make) {
    const auto part = [&](Part which) -> std::optional<data::storage::String> {
        if (!parts[which]) {
            return std::nullopt;
        }
        return make(std::string_view(*parts[which]));
    };
    return {part(DOCUMENT), part(FILTER), part(SELECT)};
}

// A text with a backslash: its parts are built up, an escape at a time.
template <class MakeText>
DocumentLink read_escaped(std::string_view text, MakeText make) {
    LinkReader reader;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        const char next = i + 1 < text.size() ? text[i + 1] : '\0';
        if (c == ':' && next == '#') {
            reader.open(SELECT, ":#");
            i += 2;
        } else if (c == ':' && next == '?') {
            reader.open(FILTER, ":?");
            i += 2;
        } else if (c == '\\' && next == ':') {
            reader.push(':');
            i += 2;
        } else if (c == '\\' && next == '\\') {
            // Read as a pair everywhere, so the second backslash never escapes what follows; only
            // the filter and select parts collapse it.
            reader.push('\\');
            if (reader.in_document()) {
                reader.push('\\');
            }
            i += 2;
        } else {
            reader.push(c);
            i += 1;
        }
    }
    return link_of(reader.finish(), make);
}

// Without a backslash, as nearly every link is written, each part is a run of the text and is
// made from it directly; the first backslash hands the text to read_escaped.
template <class MakeText>
DocumentLink read(std::string_view text, MakeText make) {
    std::array<std::optional<std::string_view>, 3> parts;
    Part current = DOCUMENT;
    std::size_t start = 0;
    const std::size_t n = text.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char c = text[i];
        if (c == '\\') {
            return read_escaped(text, make);
        }
        if (c != ':' || i + 1 == n) {
            continue;
        }
        const char next = text[i + 1];
        if (next != '?' && next != '#') {
            continue;
        }
        const Part part = next == '?' ? FILTER : SELECT;
        if (current != part && !parts[part]) {
            if (i > start) {
                parts[current] = text.substr(start, i - start);
            }
            current = part;
            start = i + 2;
        }
        ++i;
    }
    if (n > start) {
        parts[current] = text.substr(start);
    }
    return link_of(parts, make);
}

}  // namespace

DocumentLink parse_document_link(std::string_view text) {
    return read(text, [](std::string_view part) { return data::storage::String(part); });
}

DocumentLink parse_document_link(std::string_view text, data::storage::Arena& arena) {
    return read(text, [&arena](std::string_view part) {
        return data::storage::String::in_arena(arena, part);
    });
}

}  // namespace kerfa_content::utils
