#pragma once

#include "components/char_iterator/char_source.hpp"
#include "tokenizer/reader.hpp"
#include "tokenizer/state/state.hpp"
#include "tokenizer/text_buffer.hpp"

namespace kerfa_parser_kerfa::tokenizer::state {

// The body of a raw element, as one text token (also when empty).
struct Raw {
    template <components::char_iterator::CharSource Chars>
    static Step next(char32_t c, Chars& chars, TextBuffer& buffer) {
        RawRead raw = read_raw(c, chars, buffer);
        return {types::Token::Text{raw.body}, raw.terminated ? State::RawEnd : State::Raw,
                kEndOfInput};
    }
};

// After a raw body's "<>": the terminator, and the character is read again in the line.
struct RawEnd {
    static Step next(char32_t c) { return {types::Token::ElementTerminator{}, State::Inline, c}; }
};

}  // namespace kerfa_parser_kerfa::tokenizer::state
