/*
 * Turns tokens and states that a parse step did not expect into errors for the Harness's
 * collector, each tagged with the current line. A token's message opens with a sentence naming its
 * kind, quoting the token's own characters for elements, attributes and text.
 * report_bad_state_token builds its context from the state's display name and passes it through
 * report_bad_token, which appends the context and the token's name.
 */
#include "parser/types/harness.hpp"

#include <string>
#include <variant>

namespace kerfa_parser_kerfa::parser::types {

namespace {

using tokenizer::types::Token;

// What a token looks like in a message about it.
std::string token_text(const Token& token) {
    // Any alternative of the token's value that no earlier branch names reaches the static_assert
    // in the last branch and fails to compile, rather than getting the unterminated-element
    // message.
    return std::visit(
        [](const auto& value) -> std::string {
            using T = std::decay_t<decltype(value)>;
            if constexpr (std::is_same_v<T, Token::Element>) {
                return "Impossible element found '" + std::string(value.name) + "'.";
            } else if constexpr (std::is_same_v<T, Token::ElementAttribute>) {
                return "Impossible attribute found '" + std::string(value.value) + "'.";
            } else if constexpr (std::is_same_v<T, Token::ElementComplete>) {
                return "Impossible '>' found.";
            } else if constexpr (std::is_same_v<T, Token::ElementTerminator>) {
                return "Impossible terminator '<>' found.";
            } else if constexpr (std::is_same_v<T, Token::Heading>) {
                return "Impossible heading found.";
            } else if constexpr (std::is_same_v<T, Token::Newline>) {
                return "Impossible newline found.";
            } else if constexpr (std::is_same_v<T, Token::Tagline>) {
                return "Impossible tagline found.";
            } else if constexpr (std::is_same_v<T, Token::Text>) {
                return "Impossible text found '" + std::string(value.text) + "'.";
            } else if constexpr (std::is_same_v<T, Token::OrphanedElementOpen>) {
                return "Impossible '<' found.";
            } else {
                static_assert(std::is_same_v<T, Token::UnterminatedElement>);
                return "Impossible unterminated element found.";
            }
        },
        token.value);
}

}  // namespace

// Example: a Newline token with context "X" gives "Impossible newline found. X " followed by the
// token's name; an empty context leaves two blanks in a row.
void Harness::report_bad_token(const Token& token, std::string_view context) {
    std::string message = token_text(token);
    message += ' ';
    message += context;
    message += ' ';
    message += token.name();
    // The error carries the harness's current line, so the caller must have set it for this token
    // before reporting.
    collector->report_error(errors::ElementError::UnexpectedToken{line, std::move(message)});
}

void Harness::report_bad_state_token(const Token& token, const state::State& state) {
    std::string context = "Not expected for state '";
    context += state.display_name();
    context += "'.";
    report_bad_token(token, context);
}

// The display name and action are copied into std::string, so the error holds its own text rather
// than views.
void Harness::report_unexpected_state(const state::State& state, std::string_view action) {
    collector->report_error(errors::ElementError::UnexpectedState{
        line, std::string(state.display_name()), std::string(action)});
}

}  // namespace kerfa_parser_kerfa::parser::types
