#pragma once

#include <algorithm>
#include <cstddef>
#include <optional>
#include <utility>

#include "components/char_iterator/char_source.hpp"
#include "components/char_iterator/shared_position.hpp"
#include "tokenizer/state/state.hpp"
#include "tokenizer/state/step.hpp"
#include "tokenizer/text_buffer.hpp"
#include "tokenizer/types/located_token.hpp"

namespace kerfa_parser_kerfa::tokenizer {

// Cuts the filtered character stream into tokens, one per call, with at most one character held
// back between calls. Chars is the top of the character chain (see visit_char_chain); position
// is the handle on the counters that the chain shares.
template <components::char_iterator::CharSource Chars>
class Tokenizer {
  public:
    Tokenizer(Chars chars, components::char_iterator::SharedPosition position)
        : chars_(std::move(chars)), position_(std::move(position)) {}

    // The next token with the line snapshot taken when its first character was drawn; none when
    // the input is exhausted with nothing held back, or the None state was reached (the character
    // drawn then is discarded).
    std::optional<types::LocatedToken> next_token() {
        std::optional<types::LocatedToken> located;
        step(state_, pending_, [&](types::Token& token, std::size_t line, std::size_t line_start) {
            located.emplace(token, line, line_start);
        });
        return located;
    }

    // Every token that next_token would give, in turn, to use(token, line, line_start) with its
    // snapshot; the token lives only through the call.
    template <class Use>
    void each_token(Use&& use) {
        // The state and the character held back live in locals here, which the compiler keeps in
        // registers across the calls of use instead of storing them for each token.
        state::State current = state_;
        char32_t held = pending_;
        while (step(current, held, use)) {
            // The ">" that ends an element's name or last word, the commonest character held
            // back, completes the element at once: here the state is known, so the step needs no
            // dispatch over the states.
            if (held == U'>' && current == state::State::Attributes) {
                held = components::char_iterator::kEndOfInput;
                take(state::State::Attributes, U'>', current, held, use);
            }
        }
        state_ = current;
        pending_ = held;
    }

    // Once next_token has given none: the line for an "Unexpected end of input." report, if the
    // end of the input cut something off that would otherwise vanish silently: a raw element
    // whose body never met its "<>" (the element's line), or a double tag never closed by ">>"
    // (the line of its first "<"). The earlier of the two when both happened.
    std::optional<std::size_t> unexpected_end_line() const {
        std::optional<std::size_t> line = position_.abandoned_tag_line();
        if (state_ == state::State::Raw) {
            line = line ? std::min(*line, raw_element_line_) : raw_element_line_;
        }
        return line;
    }

    // The state the next step runs in (None once tokenizing is over).
    state::State state() const { return state_; }

    Chars& chars() { return chars_; }
    const components::char_iterator::SharedPosition& position() const { return position_; }

  private:
    // One step from the state current with the character held (kEndOfInput: none), both updated:
    // false where next_token gives none, else use(token) and true.
    template <class Use>
    [[gnu::always_inline]] bool step(state::State& current, char32_t& held, Use&& use) {
        char32_t c = held;
        if (c == components::char_iterator::kEndOfInput) {
            c = chars_.next();
            if (c == components::char_iterator::kEndOfInput) {
                return false;
            }
            // The None state is entered with nothing held back, so it is only looked at here.
            if (current == state::State::None) {
                return false;
            }
        } else {
            held = components::char_iterator::kEndOfInput;
        }
        take(current, c, current, held, use);
        return true;
    }

    // The rest of a step, from the state from with c in hand: the token to use(token) and the
    // state and character held after it to next and held.
    template <class Use>
    [[gnu::always_inline]] void take(state::State from, char32_t c, state::State& next,
                                     char32_t& held, Use&& use) {
        const std::size_t line = position_.line();
        const std::size_t line_start = position_.line_start();
        state::Step taken = state::next(from, c, chars_, text_);
        if (taken.next == state::State::RawElement && taken.token.is<types::Token::Element>()) {
            raw_element_line_ = line;
        }
        next = taken.next;
        held = taken.pending;
        use(taken.token, line, line_start);
    }

    Chars chars_;
    components::char_iterator::SharedPosition position_;
    char32_t pending_ = components::char_iterator::kEndOfInput;
    state::State state_ = state::State::Start;
    std::size_t raw_element_line_ = 0;
    TextBuffer text_;  // the texts of the last token
};

}  // namespace kerfa_parser_kerfa::tokenizer
