#include "parser/builders/element_builder.hpp"

#include <utility>

#include "attributes/to_attribute_actual.hpp"
#include "kerfa_content/data/structure/in_arena.hpp"
#include "parser/builders/build_element.hpp"
#include "parser/types/harness.hpp"

namespace kerfa_parser_kerfa::parser::builders {

namespace {

using elements::types::Element;
using elements::types::KerfaElementType;
using kerfa_content::data::attributes::Attribute;
using kerfa_content::data::kinds::BlockKindRecord;
using kerfa_content::data::kinds::ValueKind;
using kerfa_content::data::kinds::ValueNeed;
using kerfa_content::data::structure::Content;
namespace bk = kerfa_content::data::kinds::block_kind;

// The names that messages give elements without a kind of their own.
constexpr std::string_view DIVIDER_NAME = "divider-line";
constexpr std::string_view METADATA_NAME = "metadata";
constexpr std::string_view COLUMN_NAME = "entry-block";
constexpr std::string_view SEPARATOR_NAME = "entry-separator";

Element build_image(types::Harness& harness, types::ElementBuilderPartial partial) {
    if (auto image = image_of(partial, harness.arena)) {
        return Element::Content{std::move(*image)};
    }
    return build_invalid_element_and_terminator(harness, std::move(partial));
}

// Values that own no heap memory, as most words become: they need no move into the arena.
bool holds_nothing_on_heap(const Attribute& attribute) {
    if (const auto* text = std::get_if<Attribute::String>(&attribute)) {
        return !text->text.on_heap();
    }
    if (const auto* color = std::get_if<Attribute::Color>(&attribute)) {
        return std::holds_alternative<kerfa_content::data::attributes::NamedColor>(*color);
    }
    if (const auto* link = std::get_if<Attribute::DocLink>(&attribute)) {
        return link->in_arena();  // made by link_value, its parts in the arena too
    }
    return std::holds_alternative<Attribute::Boolean>(attribute) ||
           std::holds_alternative<Attribute::Bullet>(attribute) ||
           std::holds_alternative<Attribute::Integer>(attribute);
}

// The one value an alias implies, as a list of its own: BlockAlias::attributes or
// PropertyAlias::attributes, or the same list made in the arena.
template <class Alias>
kerfa_content::data::types::Attributes implied_attributes(
    const Alias& alias, kerfa_content::data::storage::Arena* arena) {
    if (arena == nullptr) {
        return alias.attributes();
    }
    Attribute value =
        holds_nothing_on_heap(alias.attribute)
            ? Attribute(alias.attribute)
            : kerfa_content::data::structure::in_arena(*arena, Attribute(alias.attribute));
    return kerfa_content::data::types::Attributes::in_arena(*arena, &value, 1);
}

// A document link, made in the parse's arena with its parts when there is one. Out of line, so
// that value_of, inlined where every value is pushed, stays small.
[[gnu::noinline]] Attribute link_value(types::Harness& harness, std::string_view word) {
    using kerfa_content::data::attributes::DocumentLink;
    if (harness.arena == nullptr) {
        return Attribute(DocumentLink::from_string(word));
    }
    return Attribute::DocLink::in_arena(*harness.arena,
                                        DocumentLink::from_string(word, *harness.arena));
}

// The value a word gives for a kind, a link made as link_value makes it.
Attribute value_of(types::Harness& harness, ValueKind kind, std::string_view word) {
    if (kind == ValueKind::DocumentLink) {
        return link_value(harness, word);
    }
    return attributes::to_attribute_actual(harness.attribute_lookup, kind, word);
}

}  // namespace

const KerfaElementType& ElementBuilder::no_type() {
    static const KerfaElementType unknown = KerfaElementType::Unknown{};
    return unknown;
}

void ElementBuilder::start_alias(kerfa_content::data::storage::Arena* arena) noexcept {
    if (const auto* alias = element_type->get_if<KerfaElementType::BlockAlias>()) {
        attributes = implied_attributes(*alias, arena);
    } else if (const auto* alias = element_type->get_if<KerfaElementType::PropertyAlias>()) {
        attributes = implied_attributes(*alias, arena);
    }
}

// The value that make() returns, made in its place in the list: in the parse's arena, the list
// grows there, and a value that holds heap memory then moves it there too.
template <class Make>
Attribute& ElementBuilder::push(types::Harness& harness, Make make) {
    if (!attributes) {
        attributes.emplace();
    }
    if (harness.arena == nullptr) {
        return attributes->emplace_back(make());
    }
    Attribute& added = attributes->emplace_back_made_in(*harness.arena, make);
    if (!holds_nothing_on_heap(added)) {
        added = kerfa_content::data::structure::in_arena(*harness.arena, std::move(added));
    }
    return added;
}

// A text value. Given the parse's arena, it is made there, in its place in the list, rather than
// on the heap and copied, or built apart and moved in.
void ElementBuilder::push_text(types::Harness& harness, std::string_view word) {
    if (!attributes) {
        attributes.emplace();
    }
    if (harness.arena == nullptr) {
        attributes->push_back(Attribute::str(word));
        return;
    }
    attributes->emplace_back_in(
        *harness.arena, std::in_place_type<Attribute::String>,
        Attribute::String{kerfa_content::data::storage::String::in_arena(*harness.arena, word)});
}

// The element's value. Types that never store a word report every word they are given.
void ElementBuilder::add_first_attribute(types::Harness& harness, std::string_view word) {
    auto& collector = *harness.collector;
    const std::size_t line = harness.line;
    // Tested in turn, the common types first: no visit, whose call costs more than the tests.
    if (const auto* block = element_type->get_if<KerfaElementType::Block>()) {
        push_block_attribute(harness, *block->kind, word);
    } else if (const auto* property = element_type->get_if<KerfaElementType::Property>()) {
        const auto& kind = *property->kind;
        if (kind.need == ValueNeed::None) {
            invalid = true;
            collector.report_unexpected_attribute(line, kind.name, word);
            return;
        }
        if (kind.value_kind == ValueKind::Text) {
            push_text(harness, word);  // never refused
            return;
        }
        const Attribute& added =
            push(harness, [&] { return value_of(harness, kind.value_kind, word); });
        if (const auto* refused = std::get_if<Attribute::Invalid>(&added)) {
            invalid = true;
            collector.report_invalid_attribute(line, kind.name, refused->text);
        }
    } else if (element_type->is<KerfaElementType::Checkbox>()) {
        push(harness, [&] { return harness.attribute_lookup.checked(word); });
    } else if (element_type->is<KerfaElementType::Image>() ||
               element_type->is<KerfaElementType::Unknown>()) {
        push_text(harness, word);
    } else if (element_type->is<KerfaElementType::Divider>()) {
        collector.report_unexpected_attribute(line, DIVIDER_NAME, word);
    } else if (element_type->is<KerfaElementType::HtmlBlock>()) {
        collector.report_unexpected_attribute(line, name.view(), word);
    } else if (element_type->is<KerfaElementType::Metadata>()) {
        collector.report_unexpected_attribute(line, METADATA_NAME, word);
    } else if (element_type->is<KerfaElementType::Column>()) {
        collector.report_unexpected_attribute(line, COLUMN_NAME, word);
    } else if (element_type->is<KerfaElementType::Separator>()) {
        collector.report_unexpected_attribute(line, SEPARATOR_NAME, word);
    }
    // Aliases start with their implied value, so no word of theirs is a first one.
}

void ElementBuilder::add_later_attribute(types::Harness& harness, std::string_view word) {
    if (const auto* block = element_type->get_if<KerfaElementType::Block>()) {
        const auto id = block->kind->id;
        if (id == bk::BULLET) {
            push_text(harness, word);  // the list's start
        } else if (id == bk::TABLE || id == bk::TABLE_HEADING) {
            push_block_attribute(harness, *block->kind, word);
        }
        return;
    }
    if (element_type->is<KerfaElementType::Property>() ||
        element_type->is<KerfaElementType::Image>() ||
        element_type->is<KerfaElementType::Unknown>()) {
        push_text(harness, word);
    }
}

void ElementBuilder::push_block_attribute(types::Harness& harness, const BlockKindRecord& kind,
                                          std::string_view word) {
    if (kind.need == ValueNeed::None) {
        invalid = true;
        harness.collector->report_unexpected_attribute(harness.line, kind.name, word);
        return;
    }
    const Attribute& added =
        push(harness, [&] { return value_of(harness, kind.value_kind, word); });
    if (const auto* refused = std::get_if<Attribute::Invalid>(&added)) {
        invalid = true;
        harness.collector->report_invalid_attribute(harness.line, kind.name, refused->text);
    }
}

Element ElementBuilder::build(types::Harness& harness) && {
    types::ElementBuilderPartial partial{name, attributes, invalid};
    return std::visit(
        [&](auto& type) -> Element {
            using T = std::decay_t<decltype(type)>;
            if constexpr (std::is_same_v<T, KerfaElementType::Block>) {
                return build_block(harness, std::move(partial), *type.kind);
            } else if constexpr (std::is_same_v<T, KerfaElementType::BlockAlias>) {
                // Only the implied value: start gave it, and later words are ignored.
                if (!partial.attributes) {
                    partial.attributes = implied_attributes(type, harness.arena);
                }
                return build_block(harness, std::move(partial), *type.kind);
            } else if constexpr (std::is_same_v<T, KerfaElementType::Property>) {
                return build_property(harness, std::move(partial), *type.kind);
            } else if constexpr (std::is_same_v<T, KerfaElementType::PropertyAlias>) {
                if (!partial.attributes) {
                    partial.attributes = implied_attributes(type, harness.arena);
                }
                return build_property(harness, std::move(partial), *type.kind);
            } else if constexpr (std::is_same_v<T, KerfaElementType::Checkbox>) {
                return Element::Content{check_of(harness, partial)};
            } else if constexpr (std::is_same_v<T, KerfaElementType::Divider>) {
                return Element::Content{Content::DividerLine{}};
            } else if constexpr (std::is_same_v<T, KerfaElementType::Image>) {
                return build_image(harness, std::move(partial));
            } else if constexpr (std::is_same_v<T, KerfaElementType::Unknown>) {
                return build_invalid_element(harness, std::move(partial));
            } else if constexpr (std::is_same_v<T, KerfaElementType::HtmlBlock>) {
                return Element::Html{};
            } else if constexpr (std::is_same_v<T, KerfaElementType::Metadata>) {
                return Element::Metadata{};
            } else if constexpr (std::is_same_v<T, KerfaElementType::Column>) {
                return Element::TableEntry{std::string(partial.name.view())};
            } else {
                static_assert(std::is_same_v<T, KerfaElementType::Separator>);
                return Element::TableEntrySeparator{std::string(partial.name.view())};
            }
        },
        element_type->value);
}

}  // namespace kerfa_parser_kerfa::parser::builders
