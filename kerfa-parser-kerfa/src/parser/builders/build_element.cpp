/*
 * Turns an element builder partial, the name and attribute list gathered for one element, into a
 * block, a property, a check box, an image or an invalid element. block_of and property_of decide
 * whether the record can be made. build_block and build_property wrap them, reporting a missing
 * value and falling back to an invalid element. When the harness has an arena, records and their
 * values are placed in it.
 */
#include "parser/builders/build_element.hpp"

#include <string>
#include <utility>
#include <variant>

#include "kerfa_content/data/structure/in_arena.hpp"
#include "parser/types/harness.hpp"

namespace kerfa_parser_kerfa::parser::builders {

namespace {

using elements::types::Element;
using kerfa_content::data::kinds::ValueNeed;

// Only a Required kind can lack a value: a Required partial that has attributes but is marked
// invalid still lacks one, while any other need never does.
bool lacks_required_value(ValueNeed need, const types::ElementBuilderPartial& partial) {
    return need == ValueNeed::Required && (partial.invalid || !partial.attributes);
}

kerfa_content::data::types::InvalidElement invalid_of(types::ElementBuilderPartial partial) {
    // The name is copied into a string because view() points into the partial's own buffers, which
    // end with this by-value partial.
    return {std::string(partial.name.view()), std::move(partial.attributes)};
}

}  // namespace

std::optional<kerfa_content::data::types::Block> block_of(
    types::Harness& harness, const types::ElementBuilderPartial& partial,
    const kerfa_content::data::kinds::BlockKindRecord& kind) {
    if (lacks_required_value(kind.need, partial)) {
        return std::nullopt;
    }
    // Values pushed in the arena are already there, in a list nobody changed since.
    if (harness.arena != nullptr && partial.attributes && !partial.attributes->is_pristine()) {
        partial.attributes =
            kerfa_content::data::structure::in_arena(*harness.arena, std::move(partial.attributes));
    }
    return kerfa_content::data::types::Block{kind.id, std::move(partial.attributes), {}};
}

std::optional<kerfa_content::data::types::Property> property_of(
    types::Harness& harness, const types::ElementBuilderPartial& partial,
    const kerfa_content::data::kinds::PropertyKindRecord& kind) {
    if (lacks_required_value(kind.need, partial)) {
        return std::nullopt;
    }
    // Only a Content kind with no value needs content; with a value, or for any other need, the
    // flag is false.
    const bool needs_content = kind.need == ValueNeed::Content && !partial.attributes;
    // Values pushed in the arena are already there: the record alone is made in it, in its box.
    if (harness.arena != nullptr && (!partial.attributes || partial.attributes->is_pristine())) {
        return kerfa_content::data::types::Property{kerfa_content::data::storage::Box<
            kerfa_content::data::types::PropertyElement>::in_arena(*harness.arena, kind.id,
                                                                   std::move(partial.attributes),
                                                                   needs_content)};
    }
    kerfa_content::data::types::PropertyElement element{kind.id, std::move(partial.attributes),
                                                        needs_content};
    // Otherwise the element is built first and handed to boxed together with the harness's arena,
    // which may be null here.
    return kerfa_content::data::types::Property{
        kerfa_content::data::structure::boxed(harness.arena, std::move(element))};
}

kerfa_content::data::structure::Content check_of(types::Harness& harness,
                                                 const types::ElementBuilderPartial& partial) {
    using kerfa_content::data::structure::Content;
    // An absent or empty list gives an unchecked box with no report; only the first value is ever
    // read.
    if (!partial.attributes || partial.attributes->empty()) {
        return Content::Check{false};
    }
    if (const auto* value = std::get_if<kerfa_content::data::attributes::Attribute::Boolean>(
            &partial.attributes->front())) {
        return Content::Check{value->value};
    }
    // Any other first value is reported against the line and the element name, and the box stays
    // unchecked.
    harness.collector->report_invalid_element(harness.line, partial.name.view());
    return Content::Check{false};
}

std::optional<kerfa_content::data::structure::Content> image_of(
    const types::ElementBuilderPartial& partial, kerfa_content::data::storage::Arena* arena) {
    using kerfa_content::data::structure::Content;
    using kerfa_content::types::Source;
    if (!partial.attributes || partial.attributes->empty()) {
        return std::nullopt;
    }
    // The path keeps the value's own text, which the arena already holds when there is one.
    kerfa_content::data::storage::String path;
    // A first value that is not a string leaves path default-constructed, and an image is still
    // made.
    if (auto* text = std::get_if<kerfa_content::data::attributes::Attribute::String>(
            &partial.attributes->front())) {
        path = std::move(text->text);
    }
    if (arena == nullptr) {
        return Content{Content::Image{Source::file(std::move(path))}};
    }
    // Text still on the heap is copied into the arena so that the image lives wholly there; text
    // the arena already holds is kept as it is.
    if (path.on_heap()) {
        path = kerfa_content::data::storage::String::in_arena(*arena, path.view());
    }
    return Content{Content::Image{kerfa_content::data::storage::Boxed<Source>::in_arena(
        *arena, Source::file(std::move(path)))}};
}

Element build_block(types::Harness& harness, types::ElementBuilderPartial partial,
                    const kerfa_content::data::kinds::BlockKindRecord& kind) {
    if (auto block = block_of(harness, partial, kind)) {
        return Element::Block{std::move(*block), &kind};
    }
    // The report comes before partial is moved on, while its name can still be read.
    harness.collector->report_missing_attribute(harness.line, partial.name.view());
    return build_invalid_element(harness, std::move(partial));
}

Element build_property(types::Harness& harness, types::ElementBuilderPartial partial,
                       const kerfa_content::data::kinds::PropertyKindRecord& kind) {
    if (auto property = property_of(harness, partial, kind)) {
        return Element::Property{std::move(*property)};
    }
    harness.collector->report_missing_attribute(harness.line, partial.name.view());
    return build_invalid_element(harness, std::move(partial));
}

Element build_invalid_element(types::Harness& /*harness*/, types::ElementBuilderPartial partial) {
    return Element::InvalidElement{invalid_of(std::move(partial))};
}

Element build_invalid_element_and_terminator(types::Harness& /*harness*/,
                                             types::ElementBuilderPartial partial) {
    return Element::InvalidElementAndTerminator{invalid_of(std::move(partial))};
}

}  // namespace kerfa_parser_kerfa::parser::builders
