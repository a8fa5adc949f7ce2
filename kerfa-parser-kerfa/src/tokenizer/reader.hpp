#pragma once

#include <optional>
#include <string_view>

#include "components/char_iterator/char_source.hpp"
#include "components/char_iterator/utf8.hpp"
#include "tokenizer/characters.hpp"
#include "tokenizer/text_builder.hpp"

namespace kerfa_parser_kerfa::tokenizer {

using components::char_iterator::kEndOfInput;

// What a reader built, in the buffer it was given, and the character that stopped it
// (kEndOfInput: nothing is held back).
struct ReadResult {
    std::string_view text;
    char32_t stop = kEndOfInput;
};

// What an escaped character stands for: "n", "r", "t" a line feed, carriage return, tab; any
// other character itself.
constexpr char32_t escaped(char32_t c) {
    switch (c) {
        case U'n':
            return U'\n';
        case U'r':
            return U'\r';
        case U't':
            return U'\t';
        default:
            return c;
    }
}

// After a backslash: appends what the escape stands for. At the end of input the backslash itself
// is appended and false is returned.
template <components::char_iterator::CharSource Chars>
bool append_escape(TextBuilder& text, Chars& chars) {
    const char32_t c = chars.next();
    if (c == kEndOfInput) {
        text.add(U'\\');
        return false;
    }
    text.add(escaped(c));
    return true;
}

// Whether a backslash and the byte after it can be taken in place: an ASCII character that is no
// line end, which no layer of the chain counts or holds back once escaped.
inline bool is_plain_escape(char byte) {
    return static_cast<unsigned char>(byte) < 0x80 && byte != '\n' && byte != '\r';
}

// Takes c, the character after the text so far, into the text, an escape decoded; the stop the
// reader gives back when c ends the text instead: a line end, "<" or the end of input. Only the
// stop, so that each reader makes its result where it returns it: a result made apart and
// copied out would be read back right after its narrower writes, and wait for them.
template <components::char_iterator::CharSource Chars>
[[gnu::always_inline]] inline std::optional<char32_t> take_character(TextBuilder& text,
                                                                     char32_t c, Chars& chars) {
    if (c == kEndOfInput || is_line_end(c) || c == U'<') {
        return c;
    }
    if (c != U'\\') {
        text.add(c);
    } else if (!append_escape(text, chars)) {
        return kEndOfInput;
    }
    return std::nullopt;
}

// Extends text by what follows up to a line end or "<" (not consumed) or the end of input;
// escaped line ends belong to the text. Plain runs and plain escapes are taken in place, the rest
// character by character.
template <components::char_iterator::CharSource Chars>
ReadResult continue_text(TextBuilder& text, Chars& chars) {
    for (;;) {
        for (;;) {
            const std::string_view rest = components::char_iterator::rest(chars);
            const std::size_t length = components::char_iterator::find_run_stop(rest);
            text.append(rest.substr(0, length));
            if (length + 1 >= rest.size()) {
                components::char_iterator::skip(chars, length);
                break;
            }
            const char stop = rest[length];
            const char after = rest[length + 1];
            // A "<" that no layer of the chain acts on (nothing but "<" or a backslash after it
            // would make it a tag or hold it back) ends the text at once.
            if (stop == '<' && after != '<' && after != '\\') {
                components::char_iterator::skip(chars, length + 1);
                return {text.take(), U'<'};
            }
            if (stop != '\\' || !is_plain_escape(after)) {
                components::char_iterator::skip(chars, length);
                break;
            }
            text.add(escaped(static_cast<char32_t>(after)));
            components::char_iterator::skip(chars, length + 2);
        }
        if (const std::optional<char32_t> stop = take_character(text, chars.next(), chars)) {
            return {text.take(), *stop};
        }
    }
}

// Extends text from first up to a line end or "<" (not consumed) or the end of input, as
// continue_text does. The text begins with start.
template <components::char_iterator::CharSource Chars>
ReadResult read_text_decoding(std::string_view start, char32_t first, Chars& chars,
                              TextBuffer& buffer) {
    TextBuilder text(buffer, start);
    if (const std::optional<char32_t> stop = take_character(text, first, chars)) {
        return {text.take(), *stop};
    }
    return continue_text(text, chars);
}

// A text whose first run of plain bytes, plain (taken as a view, its first byte already read),
// a plain escape follows.
template <components::char_iterator::CharSource Chars>
[[gnu::noinline]] ReadResult read_text_escaped(std::string_view plain, Chars& chars,
                                               TextBuffer& buffer) {
    components::char_iterator::skip(chars, plain.size() - 1);
    TextBuilder text(buffer, plain);
    return continue_text(text, chars);
}

// The same, inline where the text holds no escape: first and the run after it are then taken as
// a view of the input, and copied only when an escape or a removed region follows. (No caller
// gives a line end or "<" as first.)
template <components::char_iterator::CharSource Chars>
[[gnu::always_inline]] inline ReadResult read_text_using(std::string_view start, char32_t first,
                                                         Chars& chars, TextBuffer& buffer) {
    if (const std::string_view rest = components::char_iterator::rest(chars);
        start.empty() && first < 0x80 && first != U'\\' && !rest.empty() &&
        rest.data()[-1] == static_cast<char>(first)) {
        const std::size_t length = components::char_iterator::find_run_stop(rest);
        const std::string_view plain(rest.data() - 1, length + 1);
        // A "<" that no layer of the chain acts on ends the text at once (see continue_text).
        if (length + 1 < rest.size() && rest[length] == '<' && rest[length + 1] != '<' &&
            rest[length + 1] != '\\') {
            components::char_iterator::skip(chars, length + 1);
            return {plain, U'<'};
        }
        if (length + 1 < rest.size() && rest[length] == '\\' && is_plain_escape(rest[length + 1])) {
            return read_text_escaped(plain, chars, buffer);
        }
        components::char_iterator::skip(chars, length);
        const char32_t c = chars.next();
        if (c == kEndOfInput || is_line_end(c) || c == U'<') {
            return {plain, c};
        }
        return read_text_decoding(plain, c, chars, buffer);
    }
    return read_text_decoding(start, first, chars, buffer);
}

// A raw body, from first up to the first "<" directly followed by ">" (both consumed).
struct RawRead {
    std::string_view body;
    bool terminated = false;  // false: the input ended first
};

// Escapes are decoded; "<" followed by any other character adds both unexamined, and a "<" that
// the end of input follows stays in the body. The body is c and what follows it, after start.
template <components::char_iterator::CharSource Chars>
RawRead read_raw_decoding(std::string_view start, char32_t c, Chars& chars, TextBuffer& buffer) {
    TextBuilder body(buffer, start);
    for (;;) {
        if (c == U'<') {
            const char32_t after = chars.next();
            if (after == kEndOfInput) {
                body.add(U'<');
                return {body.take(), false};
            }
            if (after == U'>') {
                return {body.take(), true};
            }
            body.add(U'<');
            body.add(after);
        } else if (c == U'\\') {
            if (!append_escape(body, chars)) {
                return {body.take(), false};
            }
        } else {
            body.add(c);
        }
        body.append(components::char_iterator::take_run(chars));
        c = chars.next();
        if (c == kEndOfInput) {
            return {body.take(), false};
        }
    }
}

// The same, as a view of the input up to the first byte that some layer of the chain or an escape
// acts on: a backslash, a "<" that a "<", a backslash or a line end follows, or a line end that
// ends the input. Line ends are counted on the way. Only from there is the body copied. (first is
// the character just read.)
template <components::char_iterator::CharSource Chars>
RawRead read_raw(char32_t first, Chars& chars, TextBuffer& buffer) {
    const std::string_view rest = components::char_iterator::rest_across_lines(chars);
    if (first >= 0x80 || rest.empty() || rest.data()[-1] != static_cast<char>(first)) {
        return read_raw_decoding({}, first, chars, buffer);
    }
    const std::string_view text(rest.data() - 1, rest.size() + 1);  // from first on
    std::size_t i = 0;
    std::size_t lines = 0;
    std::size_t line_start = 0;
    for (;;) {
        i += components::char_iterator::find_run_stop({text.data() + i, text.size() - i});
        if (i + 1 >= text.size()) {
            break;
        }
        if (text[i] == '\n' || text[i] == '\r') {
            const std::size_t end = text[i] == '\r' && text[i + 1] == '\n' ? i + 1 : i;
            if (end + 1 >= text.size()) {
                break;
            }
            ++lines;
            i = line_start = end + 1;
            continue;
        }
        if (text[i] != '<') {
            break;
        }
        if (text[i + 1] == '>') {
            components::char_iterator::skip_lines(chars, i + 1, lines, line_start);
            return {std::string_view(text.data(), i), true};
        }
        if (components::char_iterator::is_run_stop(text[i + 1])) {
            break;
        }
        i += 2;
    }
    if (i == 0) {
        return read_raw_decoding({}, first, chars, buffer);
    }
    components::char_iterator::skip_lines(chars, i - 1, lines, line_start);
    const char32_t c = chars.next();
    if (c == kEndOfInput) {
        return {std::string_view(text.data(), i), false};
    }
    return read_raw_decoding(std::string_view(text.data(), i), c, chars, buffer);
}

}  // namespace kerfa_parser_kerfa::tokenizer
