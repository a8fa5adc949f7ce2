/*
 * Interprets render parts, the pieces of a component's template, against an element's attributes
 * and, for spans, its text. Only the first attribute is ever read, and an invalid or missing one
 * counts as absent; its text is viewed where it is kept, or else formatted into a caller's scratch
 * string. interpret runs one part, and render_parts and render_parts_with_content run a list.
 * JoinedTemplate::join flattens a list with at most one value part into fixed text around one
 * value, so that a render is three appends instead of a visit per part.
 */
#include "kerfa_render_core_static/components/render_part.hpp"

#include <fmt/format.h>

#include "kerfa_render_core_static/components/debug_quote.hpp"
#include "shared/utils/overloaded.hpp"

namespace kerfa_render_core_static::components {

namespace kattr = kerfa_content::data::attributes;

namespace {

using shared::utils::Overloaded;

}  // namespace

// Null when there are no attributes, the list is empty, or the first is invalid; later attributes
// are never consulted.
const kattr::Attribute* valid_first_attribute(const OptionalAttributes& attributes) {
    if (!attributes || attributes->empty()) {
        return nullptr;
    }
    const kattr::Attribute& first = attributes->front();
    if (std::holds_alternative<kattr::Attribute::Invalid>(first)) {
        return nullptr;
    }
    return &first;
}

std::string get_attribute_value(const kattr::Attribute& attribute) {
    return std::visit(
        Overloaded{
            [](const kattr::Attribute::Boolean& value) -> std::string {
                return value.value ? "true" : "false";
            },
            [](const kattr::Attribute::Bullet& value) -> std::string {
                return std::string(kattr::name(value.style));
            },
            [](const kattr::Color& color) -> std::string {
                if (const kattr::NamedColor* named = color.as_name()) {
                    return std::string(kattr::name(*named));
                }
                // A color given by value is written as '#' followed by its stored text.
                return "#" + color.as_value()->text;
            },
            [](const kattr::DocumentLink& link) -> std::string { return link.to_string(); },
            [](const kattr::Attribute::Integer& value) -> std::string {
                return fmt::format("{}", value.value);
            },
            [](const kattr::Attribute::String& value) { return value.text.str(); },
            [](const kattr::Attribute::Invalid& value) { return value.text.str(); },
        },
        static_cast<const kattr::Attribute::variant&>(attribute));
}

// The returned view lives only as long as the attributes or scratch, so callers keep scratch until
// they have appended the text.
std::optional<std::string_view> first_attribute_text(const OptionalAttributes& attributes,
                                                     std::string& scratch) {
    const kattr::Attribute* first = valid_first_attribute(attributes);
    if (first == nullptr) {
        return std::nullopt;
    }
    // Strings are viewed in the attribute itself, without a copy.
    if (const auto* text = std::get_if<kattr::Attribute::String>(first)) {
        return text->text;
    }
    // The names of fixed sets are viewed where they are kept, as get_attribute_value copies them.
    if (const auto* color = std::get_if<kattr::Color>(first)) {
        if (const kattr::NamedColor* named = color->as_name()) {
            return kattr::name(*named);
        }
    } else if (const auto* bullet = std::get_if<kattr::Attribute::Bullet>(first)) {
        return kattr::name(bullet->style);
    } else if (const auto* boolean = std::get_if<kattr::Attribute::Boolean>(first)) {
        return boolean->value ? "true" : "false";
    }
    // What is left (integers, document links and colors given by value) is formatted into scratch.
    scratch = get_attribute_value(*first);
    return scratch;
}

// Appends the first attribute's text as it is, with no value policy; nothing when it is absent.
void render_attribute(const OptionalAttributes& attributes, std::string& out) {
    std::string scratch;
    if (const auto text = first_attribute_text(attributes, scratch)) {
        out += *text;
    }
}

// before and after are written only around a present attribute, so an absent one leaves no trace,
// such as no empty ' id=""'.
void render_optional_attribute_with(const OptionalAttributes& attributes, std::string_view before,
                                    std::string_view after, std::string& out) {
    std::string scratch;
    if (const auto text = first_attribute_text(attributes, scratch)) {
        out += before;
        out += *text;
        out += after;
    }
}

namespace {

// The interpreter: one part against the attributes; `content` is null for an element that does
// not stand in for its value with its text.
void interpret(const RenderPart& part, const OptionalAttributes& attributes,
               const std::string_view* content, std::string& out) {
    // Each call keeps its own scratch, alive until the value has been appended.
    const auto first_attribute = [&](ValuePolicy policy) {
        std::string scratch;
        if (const auto text = first_attribute_text(attributes, scratch)) {
            append_value(out, *text, policy);
        }
    };
    std::visit(Overloaded{
                   [&](const RenderPart::Static& piece) { out += piece.text; },
                   [&](const RenderPart::Attribute& piece) { first_attribute(piece.policy); },
                   [&](const RenderPart::AttributeOrContent& piece) {
                       // With no content, as from render or render_parts, the part acts like
                       // Attribute.
                       if (content != nullptr) {
                           append_value(out, *content, piece.policy);
                       } else {
                           first_attribute(piece.policy);
                       }
                   },
                   [&](const RenderPart::EndDiv&) { out += "</div>"; },
                   [&](const RenderPart::EndSpan&) { out += "</span>"; },
                   [&](const RenderPart::OptionalAttributeWith& piece) {
                       std::string scratch;
                       if (const auto text = first_attribute_text(attributes, scratch)) {
                           out += piece.before;
                           append_value(out, *text, piece.policy);
                           out += piece.after;
                       }
                   },
               },
               static_cast<const RenderPart::variant&>(part));
}

// "(Policy)" for a policy other than AsIs.
std::string policy_suffix(ValuePolicy policy) {
    // AsIs gives an empty suffix, so debug_text shows a plain 'Attribute'.
    if (policy == ValuePolicy::AsIs) {
        return {};
    }
    return fmt::format("({})", policy_name(policy));
}

}  // namespace

// render and render_with_content differ only in whether interpret gets a content.
void RenderPart::render(const OptionalAttributes& attributes, std::string& out) const {
    interpret(*this, attributes, nullptr, out);
}

void RenderPart::render_with_content(const OptionalAttributes& attributes, std::string_view content,
                                     std::string& out) const {
    interpret(*this, attributes, &content, out);
}

// Names a part and its settings for debug output; OptionalAttributeWith also shows its quoted
// before and after texts.
std::string RenderPart::debug_text() const {
    return std::visit(
        Overloaded{
            [](const Static& part) { return fmt::format("Static({})", debug_quote(part.text)); },
            [](const Attribute& part) { return "Attribute" + policy_suffix(part.policy); },
            [](const AttributeOrContent& part) {
                return "AttributeOrContent" + policy_suffix(part.policy);
            },
            [](const EndDiv&) { return std::string("EndDiv"); },
            [](const EndSpan&) { return std::string("EndSpan"); },
            [](const OptionalAttributeWith& part) {
                return fmt::format("OptionalAttributeWith{} {{ before: {}, after: {} }}",
                                   policy_suffix(part.policy), debug_quote(part.before),
                                   debug_quote(part.after));
            },
        },
        static_cast<const variant&>(*this));
}

// Fails when the list holds two value parts. Static text and closing tags gather in before_value_
// until the value part and in after_value_ after it. They also always gather in without_value_,
// the text written when there is no value. Example: Static '<span class="', Attribute, Static '">'
// join to before '<span class="', after '">' and without '<span class="">', as interpret would
// write them part by part.
std::optional<JoinedTemplate> JoinedTemplate::join(std::span<const RenderPart> parts) {
    JoinedTemplate joined;
    for (const RenderPart& part : parts) {
        // Chosen on each pass, so a piece goes after the value once a value part has been seen.
        std::string& fixed =
            joined.value_ == Value::None ? joined.before_value_ : joined.after_value_;
        if (const auto* piece = std::get_if<RenderPart::Static>(&part)) {
            fixed += piece->text;
            joined.without_value_ += piece->text;
            continue;
        }
        if (std::holds_alternative<RenderPart::EndDiv>(part) ||
            std::holds_alternative<RenderPart::EndSpan>(part)) {
            // These closers read no attributes, so rendering them with none gives their fixed
            // text.
            part.render(std::nullopt, fixed);
            part.render(std::nullopt, joined.without_value_);
            continue;
        }
        if (joined.value_ != Value::None) {
            return std::nullopt;
        }
        if (const auto* piece = std::get_if<RenderPart::Attribute>(&part)) {
            joined.value_ = Value::Attribute;
            joined.policy_ = piece->policy;
        } else if (const auto* piece = std::get_if<RenderPart::AttributeOrContent>(&part)) {
            joined.value_ = Value::AttributeOrContent;
            joined.policy_ = piece->policy;
        } else if (const auto* piece = std::get_if<RenderPart::OptionalAttributeWith>(&part)) {
            // Its before and after join the text around the value but not without_value_, because
            // when the attribute is absent interpret writes neither.
            joined.value_ = Value::OptionalAttributeWith;
            joined.policy_ = piece->policy;
            joined.before_value_ += piece->before;
            joined.after_value_ += piece->after;
        } else {
            return std::nullopt;
        }
    }
    return joined;
}

// Flattened: the three appends are inlined, each in a few instructions, where the compiler
// would otherwise share one out-of-line copy of the string's overwrite among them.
[[gnu::flatten]] void JoinedTemplate::render_value(const OptionalAttributes& attributes,
                                                   const std::string_view* content,
                                                   std::string& out) const {
    std::string scratch;
    std::optional<std::string_view> value;
    // Content wins only for an AttributeOrContent template that is given one; otherwise the first
    // attribute is used, as in interpret.
    if (value_ == Value::AttributeOrContent && content != nullptr) {
        value = *content;
    } else {
        value = first_attribute_text(attributes, scratch);
    }
    if (!value) {
        // With no value, only the static text is written, which matches what the parts write one
        // by one.
        shared::utils::append_bytes(out, without_value_);
        return;
    }
    shared::utils::append_bytes(out, before_value_);
    append_value(out, *value, policy_);
    shared::utils::append_bytes(out, after_value_);
}

// Fixed texts, most parts of most templates, are appended here without a visit.
void render_parts(std::span<const RenderPart> parts, const OptionalAttributes& attributes,
                  std::string& out) {
    // Content is null here, so AttributeOrContent parts take the first attribute.
    for (const RenderPart& part : parts) {
        if (const auto* piece = std::get_if<RenderPart::Static>(&part)) {
            shared::utils::append_bytes(out, piece->text);
        } else {
            interpret(part, attributes, nullptr, out);
        }
    }
}

void render_parts_with_content(std::span<const RenderPart> parts,
                               const OptionalAttributes& attributes, std::string_view content,
                               std::string& out) {
    // The same content goes to every part that reads one.
    for (const RenderPart& part : parts) {
        if (const auto* piece = std::get_if<RenderPart::Static>(&part)) {
            shared::utils::append_bytes(out, piece->text);
        } else {
            interpret(part, attributes, &content, out);
        }
    }
}

}  // namespace kerfa_render_core_static::components
