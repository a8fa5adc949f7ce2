#include "parser/state/state_element.hpp"

#include <cstddef>
#include <utility>

#include "parser/builders/build_element.hpp"
#include "parser/utils/data_utils.hpp"

namespace kerfa_parser_kerfa::parser::state {

namespace {

using elements::types::KerfaElementType;
namespace bk = kerfa_content::data::kinds::block_kind;

// The elements most documents are made of, in the containers most of them stand in, and the
// entry elements of tables, placed as State::next_element would place them but with no element
// value built, moved and visited in between. False when the element is left to the general
// path, with nothing reported or moved.
bool place_directly(types::Harness& harness, builders::ElementBuilder& builder, const State& saved,
                    State& next) {
    const KerfaElementType& type = *builder.element_type;
    if (type.is<KerfaElementType::Column>() || type.is<KerfaElementType::Separator>()) {
        const auto placed = State::next_entry(
            saved, harness,
            type.is<KerfaElementType::Column>() ? EntryElement::Column : EntryElement::Separator);
        if (placed) {
            next = *placed;
        }
        return placed.has_value();
    }
    const std::size_t at = saved.value.index();
    const bool in_list = at == state_index<State::List>;
    if (!in_list && at != state_index<State::Default> &&
        at != state_index<State::ImplicitListEntry>) {
        return false;
    }
    auto& collector = *harness.collector;
    const types::ElementBuilderPartial partial{builder.name, builder.attributes, builder.invalid};
    // The steps below are inlined (GCC's attribute: the standard form does not apply to a
    // lambda): out of line, each call would lay their captures out on the stack, per element.
    // A list takes each element into an entry of its own, opened once the element is built.
    const auto enter = [&]() __attribute__((always_inline)) {
        if (in_list) {
            collector.add_block_with_id(bk::BULLET_ENTRY, State::ImplicitListEntry{});
        }
    };
    const auto place_property = [&](const auto& kind) __attribute__((always_inline)) {
        auto property = builders::property_of(harness, partial, kind);
        if (!property) {
            return false;
        }
        enter();
        collector.add_property(std::move(*property));
        next = State::Default{};
        return true;
    };
    const auto place_block = [&](const auto& kind) __attribute__((always_inline)) {
        auto block = builders::block_of(harness, partial, kind);
        if (!block) {
            return false;
        }
        enter();
        next = utils::data_utils::add_block(harness, std::move(*block), kind);
        return true;
    };
    const auto place_content = [&](kerfa_content::data::structure::Content content)
        __attribute__((always_inline)) {
        enter();
        collector.add_content(std::move(content));
        next = at == state_index<State::Default> ? State(State::Default{})
                                                 : State(State::ImplicitListEntry{});
        return true;
    };
    if (const auto* property = type.get_if<KerfaElementType::Property>()) {
        return place_property(*property->kind);
    }
    if (const auto* block = type.get_if<KerfaElementType::Block>()) {
        return place_block(*block->kind);
    }
    // An alias lacks its implied value only if something took it: the general path restores it.
    if (const auto* alias = type.get_if<KerfaElementType::BlockAlias>()) {
        return builder.attributes && place_block(*alias->kind);
    }
    if (const auto* alias = type.get_if<KerfaElementType::PropertyAlias>()) {
        return builder.attributes && place_property(*alias->kind);
    }
    if (type.is<KerfaElementType::Checkbox>()) {
        return place_content(builders::check_of(harness, partial));
    }
    if (type.is<KerfaElementType::Divider>()) {
        return place_content(kerfa_content::data::structure::Content::DividerLine{});
    }
    if (type.is<KerfaElementType::Image>()) {
        auto image = builders::image_of(partial, harness.arena);
        return image && place_content(std::move(*image));
    }
    if (type.is<KerfaElementType::HtmlBlock>()) {
        enter();
        next = State::Html{};
        return true;
    }
    if (type.is<KerfaElementType::Metadata>()) {
        enter();
        next = State::Metadata{};
        return true;
    }
    return false;
}

}  // namespace

State StateElement::next_element_complete(types::Harness& harness,
                                          builders::ElementBuilder& builder) {
    const State saved = harness.collector->current_state();
    State next = State::Default{};
    if (!place_directly(harness, builder, saved, next)) {
        elements::types::Element element = std::move(builder).build(harness);
        next = State::next_element(saved, harness, std::move(element));
    }
    // What the builder kept of the element lives in the section's arena, which may be handed over
    // with the section before the next element; it goes while it surely lives.
    builder.attributes.reset();
    return next;
}

State StateElement::next_unterminated_element(types::Harness& harness,
                                              builders::ElementBuilder builder) {
    elements::types::Element element = elements::types::Element::InvalidElement{
        {std::string(builder.name.view()), std::move(builder.attributes)}};
    return State::next_element(harness.collector->current_state(), harness, std::move(element));
}

void StateElement::complete(types::Harness& harness, builders::ElementBuilder builder) {
    State resumed = next_unterminated_element(harness, std::move(builder));
    State::complete(std::move(resumed), harness);
}

}  // namespace kerfa_parser_kerfa::parser::state
