#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "components/char_iterator/char_source.hpp"
#include "components/char_iterator/utf8.hpp"
#include "tokenizer/characters.hpp"
#include "tokenizer/reader.hpp"
#include "tokenizer/text_builder.hpp"

namespace kerfa_parser_kerfa::tokenizer {

// What ends a run of a name or a bare word: besides the chain's stops, element white space (the
// no-break space among the bytes from 0x80 on) and ">"; a quoted value: its quote and ">".
inline constexpr components::char_iterator::RunStops kWordStops(" \t>", true);
inline constexpr components::char_iterator::RunStops kDoubleQuotedStops("\">", false);
inline constexpr components::char_iterator::RunStops kSingleQuotedStops("'>", false);

// Whether a word stops at byte in a way that needs nothing decoded: at a space, a tab or ">". All
// three lie below 64, so one test of a bit tells them.
[[gnu::always_inline]] inline bool ends_plain_word(char byte) {
    constexpr std::uint64_t kEnds =
        (std::uint64_t{1} << ' ') | (std::uint64_t{1} << '\t') | (std::uint64_t{1} << '>');
    const auto value = static_cast<unsigned char>(byte);
    return value < 64 && ((kEnds >> value) & 1U) != 0;
}

// A word that first (the character just read) begins and that ends in the unread input at
// element white space or ">", with nothing in it to decode: the word as a view of the input, the
// stop consumed. None (an empty text) otherwise.
template <components::char_iterator::CharSource Chars>
[[gnu::always_inline]] inline ReadResult read_plain_word(char32_t first, Chars& chars) {
    const std::string_view rest = components::char_iterator::rest(chars);
    if (first >= 0x80 || rest.empty() || rest.data()[-1] != static_cast<char>(first)) {
        return {};
    }
    const std::size_t length = kWordStops.find(rest);
    if (length == rest.size()) {
        return {};
    }
    const char stop = rest[length];
    if (!ends_plain_word(stop)) {
        return {};
    }
    components::char_iterator::skip(chars, length + 1);
    return {std::string_view(rest.data() - 1, length + 1), static_cast<char32_t>(stop)};
}

// A word that begins the unread input and ends there at element white space or ">", with nothing
// in it to decode, as read_plain_word takes it. None (an empty text) when the input does not
// begin so.
template <components::char_iterator::CharSource Chars>
[[gnu::always_inline]] inline ReadResult read_plain_word_ahead(Chars& chars) {
    const std::string_view rest = components::char_iterator::rest(chars);
    const std::size_t length = kWordStops.find(rest);
    if (length == 0 || length == rest.size()) {
        return {};
    }
    const char stop = rest[length];
    if (!ends_plain_word(stop)) {
        return {};
    }
    components::char_iterator::skip(chars, length + 1);
    return {{rest.data(), length}, static_cast<char32_t>(stop)};
}

// A quoted value that begins the unread input, its quote first, and ends there at the closing
// quote or ">" (handed back, as read_attribute_quoted does), with nothing in it to decode or that
// a layer of the chain acts on: the value as a view of the input, the quote or ">" consumed. None
// when the input does not go so.
template <components::char_iterator::CharSource Chars>
[[gnu::always_inline]] inline std::optional<ReadResult> read_quoted_ahead(Chars& chars) {
    const std::string_view rest = components::char_iterator::rest(chars);
    const char quote = rest.front();
    const std::string_view value = rest.substr(1);
    const std::size_t length = (quote == '"' ? kDoubleQuotedStops : kSingleQuotedStops).find(value);
    if (length == value.size() || (value[length] != quote && value[length] != '>')) {
        return std::nullopt;
    }
    components::char_iterator::skip(chars, length + 2);
    return ReadResult{value.substr(0, length), value[length] == '>' ? U'>' : kEndOfInput};
}

// An element name: the first character as it is; after it "<" and backslashes are dropped (they
// escape nothing) up to element white space, ">" or the end of input.
template <components::char_iterator::CharSource Chars>
ReadResult read_name(char32_t first, Chars& chars, TextBuffer& buffer) {
    if (const ReadResult plain = read_plain_word(first, chars); !plain.text.empty()) {
        return plain;
    }
    TextBuilder name(buffer);
    name.add(first);
    name.append(components::char_iterator::take_run(chars, kWordStops));
    for (;;) {
        const char32_t c = chars.next();
        if (c == kEndOfInput || is_element_whitespace(c) || c == U'>') {
            return {name.take(), c};
        }
        if (c != U'<' && c != U'\\') {
            name.add(c);
            name.append(components::char_iterator::take_run(chars, kWordStops));
        }
    }
}

// Continues a bare word up to element white space, "<", ">" or the end of input, decoding escapes.
template <components::char_iterator::CharSource Chars>
ReadResult append_attribute_word(TextBuilder& word, Chars& chars) {
    for (;;) {
        const char32_t c = chars.next();
        if (c == kEndOfInput || is_element_whitespace(c) || c == U'<' || c == U'>') {
            return {word.take(), c};
        }
        if (c == U'\\') {
            if (!append_escape(word, chars)) {
                return {word.take(), kEndOfInput};
            }
        } else {
            word.add(c);
        }
        word.append(components::char_iterator::take_run(chars, kWordStops));
    }
}

// A bare word starting with first, taken as it is.
template <components::char_iterator::CharSource Chars>
ReadResult read_attribute(char32_t first, Chars& chars, TextBuffer& buffer) {
    if (const ReadResult plain = read_plain_word(first, chars); !plain.text.empty()) {
        return plain;
    }
    TextBuilder word(buffer);
    word.add(first);
    return append_attribute_word(word, chars);
}

// A bare word starting with an escape (its backslash already read).
template <components::char_iterator::CharSource Chars>
ReadResult read_attribute_escaped(Chars& chars, TextBuffer& buffer) {
    TextBuilder word(buffer);
    if (!append_escape(word, chars)) {
        return {word.take(), kEndOfInput};
    }
    return append_attribute_word(word, chars);
}

// A quoted value up to the matching quote (consumed), with escapes; line ends belong to it. An
// unescaped ">" also ends it and is handed back to complete the element.
template <components::char_iterator::CharSource Chars>
ReadResult read_attribute_quoted(char32_t quote, Chars& chars, TextBuffer& buffer) {
    const components::char_iterator::RunStops& stops =
        quote == U'"' ? kDoubleQuotedStops : kSingleQuotedStops;
    TextBuilder value(buffer);
    for (;;) {
        const char32_t c = chars.next();
        if (c == kEndOfInput || c == quote) {
            return {value.take(), kEndOfInput};
        }
        if (c == U'>') {
            return {value.take(), c};
        }
        if (c == U'\\') {
            if (!append_escape(value, chars)) {
                return {value.take(), kEndOfInput};
            }
        } else {
            value.add(c);
        }
        value.append(components::char_iterator::take_run(chars, stops));
    }
}

template <components::char_iterator::CharSource Chars>
ReadResult read_attribute_quoted_double(Chars& chars, TextBuffer& buffer) {
    return read_attribute_quoted(U'"', chars, buffer);
}

template <components::char_iterator::CharSource Chars>
ReadResult read_attribute_quoted_single(Chars& chars, TextBuffer& buffer) {
    return read_attribute_quoted(U'\'', chars, buffer);
}

}  // namespace kerfa_parser_kerfa::tokenizer
