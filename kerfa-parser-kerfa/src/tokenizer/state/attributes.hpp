#pragma once

#include "components/char_iterator/char_source.hpp"
#include "tokenizer/characters.hpp"
#include "tokenizer/element_reader.hpp"
#include "tokenizer/state/state.hpp"
#include "tokenizer/text_buffer.hpp"

namespace kerfa_parser_kerfa::tokenizer::state {

// Inside an element after its name: attribute words up to ">". A raw element differs in that
// ">" starts its raw body and a backslash that starts a word is kept as the word's first
// character.
template <bool RawElement>
struct ElementAttributes {
    static constexpr State kSelf = RawElement ? State::RawElement : State::Attributes;
    static constexpr State kAfter = RawElement ? State::Raw : State::Inline;

    // The ">" that ends the element, held from the word before it, is taken without a call.
    template <components::char_iterator::CharSource Chars>
    [[gnu::always_inline]] static Step next(char32_t first, Chars& chars, TextBuffer& buffer) {
        if (first == U'>') {
            return {types::Token::ElementComplete{}, kAfter, kEndOfInput};
        }
        return after_name(first, chars, buffer);
    }

  private:
    // Spaces and tabs, then ">", a plain word or a quoted value, are read in place, in the token
    // loop; anything else in a call, which keeps the loop's registers free of what the rarer cases
    // need.
    template <components::char_iterator::CharSource Chars>
    [[gnu::always_inline]] static Step after_name(char32_t c, Chars& chars, TextBuffer& buffer) {
        if (c == U' ' || c == U'\t') {
            const std::string_view rest = components::char_iterator::rest(chars);
            std::size_t blanks = 0;
            while (blanks < rest.size() && (rest[blanks] == ' ' || rest[blanks] == '\t')) {
                ++blanks;
            }
            if (blanks < rest.size() && rest[blanks] == '>') {
                components::char_iterator::skip(chars, blanks + 1);
                return {types::Token::ElementComplete{}, kAfter, kEndOfInput};
            }
            components::char_iterator::skip(chars, blanks);
            if (blanks < rest.size() && !is_quote_or_backslash(rest[blanks])) {
                if (const ReadResult word = read_plain_word_ahead(chars); !word.text.empty()) {
                    return {types::Token::ElementAttribute{word.text}, kSelf, word.stop};
                }
            } else if (blanks < rest.size() && rest[blanks] != '\\') {
                if (const std::optional<ReadResult> value = read_quoted_ahead(chars)) {
                    return {types::Token::ElementAttribute{value->text}, kSelf, value->stop};
                }
            }
        }
        return after_name_read(c, chars, buffer);
    }

    template <components::char_iterator::CharSource Chars>
    [[gnu::noinline]] static Step after_name_read(char32_t c, Chars& chars, TextBuffer& buffer) {
        while (is_element_whitespace(c)) {
            c = chars.next();
            if (c == kEndOfInput) {
                return {types::Token::UnterminatedElement{}, State::None, kEndOfInput};
            }
        }
        if (c == U'>') {
            return {types::Token::ElementComplete{}, kAfter, kEndOfInput};
        }
        ReadResult word = read_word(c, chars, buffer);
        return {types::Token::ElementAttribute{word.text}, kSelf, word.stop};
    }

    // A word that these begin is read apart.
    static bool is_quote_or_backslash(char byte) {
        return byte == '"' || byte == '\'' || byte == '\\';
    }

    template <components::char_iterator::CharSource Chars>
    static ReadResult read_word(char32_t c, Chars& chars, TextBuffer& buffer) {
        if (c == U'"') {
            return read_attribute_quoted_double(chars, buffer);
        }
        if (c == U'\'') {
            return read_attribute_quoted_single(chars, buffer);
        }
        if (c == U'\\' && !RawElement) {
            return read_attribute_escaped(chars, buffer);
        }
        return read_attribute(c, chars, buffer);
    }
};

using Attributes = ElementAttributes<false>;
using RawElement = ElementAttributes<true>;

}  // namespace kerfa_parser_kerfa::tokenizer::state
