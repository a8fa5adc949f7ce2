#include "parser/state/state_element.hpp"

#include <utility>

namespace kerfa_parser_kerfa::parser::state {

State StateElement::start_element(types::Harness& harness, std::string_view name) {
    harness.builder.restart(harness.element_lookup, harness.element_types, name, harness.arena);
    return State::Element{harness.builder};
}

State StateElement::next_element_complete(types::Harness& harness,
                                          builders::ElementBuilder& builder) {
    elements::types::Element element = std::move(builder).build(harness);
    State next =
        State::next_element(harness.collector->current_state(), harness, std::move(element));
    // What the builder kept of the element lives in the section's arena, which may be handed over
    // with the section before the next element; it goes while it surely lives.
    builder.attributes.reset();
    return next;
}

State StateElement::next_unterminated_element(types::Harness& harness,
                                              builders::ElementBuilder builder) {
    elements::types::Element element = elements::types::Element::InvalidElement{
        {std::move(builder.name), std::move(builder.attributes)}};
    return State::next_element(harness.collector->current_state(), harness, std::move(element));
}

void StateElement::complete(types::Harness& harness, builders::ElementBuilder builder) {
    State resumed = next_unterminated_element(harness, std::move(builder));
    State::complete(std::move(resumed), harness);
}

}  // namespace kerfa_parser_kerfa::parser::state
