#pragma once

#include <string_view>

#include "components/char_iterator/char_source.hpp"
#include "tokenizer/characters.hpp"
#include "tokenizer/element_reader.hpp"
#include "tokenizer/reader.hpp"
#include "tokenizer/state/state.hpp"

namespace kerfa_parser_kerfa::tokenizer::state {

// Names whose element body is read raw, up to the next "<>", compared fully lower-cased (so a
// Kelvin sign is a "k"); ASCII names take a fast path.
bool is_raw_element_name_slow(std::string_view name);

// The same for a name all of ASCII.
bool is_raw_ascii_name_slow(std::string_view name);

// Every raw name begins with "m" or "h"; lower-casing maps each character on its own, so a name
// whose first byte is another ASCII letter or sign is none, whatever follows it. Most names are
// settled here, without a call.
[[gnu::always_inline]] inline bool is_raw_element_name(std::string_view name) {
    if (!name.empty() && static_cast<unsigned char>(name.front()) < 0x80) {
        const char first = static_cast<char>(name.front() | 0x20);
        if (first != 'm' && first != 'h') {
            return false;
        }
    }
    return is_raw_element_name_slow(name);
}

// The same for a name all of ASCII, as a plain name is: lower-casing keeps its length, and the
// raw names have but four lengths.
[[gnu::always_inline]] inline bool is_raw_ascii_name(std::string_view name) {
    switch (name.size()) {
        case 4:
        case 8:
        case 9:
        case 10:
            break;
        default:
            return false;
    }
    const char first = static_cast<char>(name.front() | 0x20);
    return (first == 'm' || first == 'h') && is_raw_ascii_name_slow(name);
}

// The step after a "<" at a line state.
struct ElementStart {
    template <components::char_iterator::CharSource Chars>
    [[gnu::always_inline]] static Step next(Chars& chars, TextBuffer& buffer) {
        // "<>" and a plain name are read in place, the terminator without a call.
        if (const std::string_view rest = components::char_iterator::rest(chars);
            !rest.empty() && rest.front() == '>') {
            components::char_iterator::skip(chars, 1);
            return {types::Token::ElementTerminator{}, State::Inline, kEndOfInput};
        }
        return after_open(chars, buffer);
    }

  private:
    // A plain name is read in the token loop; anything else in a call, which keeps the loop's
    // registers free of what the rarer cases need.
    template <components::char_iterator::CharSource Chars>
    [[gnu::always_inline]] static Step after_open(Chars& chars, TextBuffer& buffer) {
        if (const ReadResult name = read_plain_word_ahead(chars); !name.text.empty()) {
            const State next = is_raw_ascii_name(name.text) ? State::RawElement : State::Attributes;
            return {types::Token::Element{name.text}, next, name.stop};
        }
        return after_open_read(chars, buffer);
    }

    template <components::char_iterator::CharSource Chars>
    [[gnu::noinline]] static Step after_open_read(Chars& chars, TextBuffer& buffer) {
        const char32_t c = chars.next();
        if (c == kEndOfInput) {
            return {types::Token::OrphanedElementOpen{}, State::None, kEndOfInput};
        }
        if (ends_element_open(c)) {
            ReadResult text = read_text_using("<", c, chars, buffer);
            return {types::Token::Text{text.text}, State::Inline, text.stop};
        }
        if (c == U'>') {
            return {types::Token::ElementTerminator{}, State::Inline, kEndOfInput};
        }
        return element(read_name(c, chars, buffer));
    }

    static Step element(const ReadResult& name) {
        const State next = is_raw_element_name(name.text) ? State::RawElement : State::Attributes;
        return {types::Token::Element{name.text}, next, name.stop};
    }
};

}  // namespace kerfa_parser_kerfa::tokenizer::state
