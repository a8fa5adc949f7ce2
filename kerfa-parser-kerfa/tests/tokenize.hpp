#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "components/char_iterator/char_chain.hpp"
#include "components/char_iterator/char_source.hpp"
#include "tokenizer/tokenizer.hpp"

namespace kerfa_parser_kerfa::test {

// The tokens own no text: each is copied into texts (whose items never move) and the token is
// pointed at its copy, so that the tokens outlive the tokenizer's buffer.
struct Tokenized {
    std::vector<tokenizer::types::LocatedToken> tokens;
    std::optional<std::size_t> unexpected_end_line;
    std::deque<std::string> texts;

    void keep(tokenizer::types::LocatedToken token) {
        std::visit(
            [&](auto& alternative) {
                using T = std::decay_t<decltype(alternative)>;
                if constexpr (std::is_same_v<T, tokenizer::types::Token::Element>) {
                    alternative.name = texts.emplace_back(alternative.name);
                } else if constexpr (std::is_same_v<T, tokenizer::types::Token::ElementAttribute>) {
                    alternative.value = texts.emplace_back(alternative.value);
                } else if constexpr (std::is_same_v<T, tokenizer::types::Token::Text>) {
                    alternative.text = texts.emplace_back(alternative.text);
                }
            },
            token.token.value);
        tokens.push_back(std::move(token));
    }
};

// Every token of a source, read through the chain of a mode, as the parse driver reads them.
template <components::char_iterator::CharSource Source>
Tokenized tokenize_source(Source source, components::char_iterator::DoubleTagMode mode) {
    components::char_iterator::SharedPosition position;
    components::char_iterator::SharedSpans spans;
    return components::char_iterator::visit_char_chain(
        std::move(source), mode, position, spans, [&](auto& chain) {
            tokenizer::Tokenizer tokenizer(std::move(chain), position);
            Tokenized result;
            while (auto token = tokenizer.next_token()) {
                result.keep(std::move(*token));
            }
            result.unexpected_end_line = tokenizer.unexpected_end_line();
            return result;
        });
}

// The same through the token loop that the parse driver runs, each_token, which takes some steps
// its own way.
inline Tokenized tokenize_each(std::string_view input,
                               components::char_iterator::DoubleTagMode mode) {
    components::char_iterator::SharedPosition position;
    components::char_iterator::SharedSpans spans;
    return components::char_iterator::visit_char_chain(
        components::char_iterator::StrCharSource(input), mode, position, spans, [&](auto& chain) {
            tokenizer::Tokenizer tokenizer(std::move(chain), position);
            Tokenized result;
            tokenizer.each_token(
                [&](tokenizer::types::Token& token, std::size_t line, std::size_t line_start) {
                    result.keep({token, line, line_start});
                });
            result.unexpected_end_line = tokenizer.unexpected_end_line();
            return result;
        });
}

// The same for a text read in place, as the parser reads a whole file.
inline Tokenized tokenize(
    std::string_view input,
    components::char_iterator::DoubleTagMode mode = components::char_iterator::DoubleTagMode::Off) {
    return tokenize_source(components::char_iterator::StrCharSource(input), mode);
}

}  // namespace kerfa_parser_kerfa::test
