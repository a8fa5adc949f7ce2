#pragma once

#include <cstdint>
#include <cstring>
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

// Four bytes of a name as one number, ASCII capitals folded where the raw names have letters:
// there, and only there, "| 0x20" lower-cases and maps no other byte onto a letter.
[[gnu::always_inline]] inline std::uint32_t folded_letters(const char* bytes) {
    std::uint32_t word;
    std::memcpy(&word, bytes, sizeof word);
    return word | 0x20202020U;
}

// The raw names are "meta", "metadata", "htmlblock", "html-block" and "html_block", in any case;
// lower-casing an ASCII name keeps its length, so that picks the one to compare with. A byte from
// 0x80 on matches none, so a name lower-cased in full may be given too.
[[gnu::always_inline]] inline bool is_raw_ascii_name(std::string_view name) {
    const char* const n = name.data();
    switch (name.size()) {
        case 4:
            return folded_letters(n) == folded_letters("meta");
        case 8:
            return folded_letters(n) == folded_letters("meta") &&
                   folded_letters(n + 4) == folded_letters("data");
        case 9:
            return folded_letters(n) == folded_letters("html") &&
                   folded_letters(n + 4) == folded_letters("bloc") && (n[8] | 0x20) == 'k';
        case 10:
            return folded_letters(n) == folded_letters("html") && (n[4] == '-' || n[4] == '_') &&
                   folded_letters(n + 5) == folded_letters("bloc") && (n[9] | 0x20) == 'k';
        default:
            return false;
    }
}

// The same for any name. Every raw name begins with "m" or "h"; lower-casing maps each character
// on its own, so a name whose first byte is another ASCII letter or sign is none, whatever follows
// it. Most names are settled here, without a call.
[[gnu::always_inline]] inline bool is_raw_element_name(std::string_view name) {
    if (!name.empty() && static_cast<unsigned char>(name.front()) < 0x80) {
        const char first = static_cast<char>(name.front() | 0x20);
        if (first != 'm' && first != 'h') {
            return false;
        }
    }
    return is_raw_element_name_slow(name);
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
