/*
 * Converts the text of one attribute value into the attribute for its value kind. Kinds backed by
 * tables are handed to AttributeLookup, and integers are parsed here. parse_integer is exact at
 * both ends of the signed 64-bit range and accepts only an optional sign followed by digits.
 */
#include "attributes/to_attribute_actual.hpp"

#include <cstdint>
#include <limits>
#include <string>

#include "shared/utils/fault.hpp"

namespace kerfa_parser_kerfa::attributes {

using kerfa_content::data::attributes::Attribute;
using kerfa_content::data::attributes::DocumentLink;
using kerfa_content::data::kinds::ValueKind;

namespace {

// A text that parse_integer rejects, including an out-of-range one, keeps its spelling in an
// invalid attribute.
Attribute integer(std::string_view text) {
    if (std::optional<std::int64_t> value = parse_integer(text)) {
        return Attribute::Integer{*value};
    }
    return Attribute::invalid(std::string(text));
}

}  // namespace

std::optional<std::int64_t> parse_integer(std::string_view text) {
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    // Accumulated as a magnitude so that the smallest value fits too.
    const std::uint64_t limit =
        static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max()) + (negative ? 1 : 0);
    std::uint64_t magnitude = 0;
    for (char c : text) {
        if (c < '0' || c > '9') {
            return std::nullopt;
        }
        const auto digit = static_cast<std::uint64_t>(c - '0');
        // Stops before magnitude * 10 + digit would pass limit. For "-9223372036854775808" the
        // limit is 2^63, and the last step checks 922337203685477580 against (2^63 - 8) / 10 =
        // 922337203685477580, so it passes. Without the sign the limit is 2^63 - 1, the bound
        // drops to 922337203685477579, and the text is rejected.
        if (magnitude > (limit - digit) / 10) {
            return std::nullopt;
        }
        magnitude = magnitude * 10 + digit;
    }
    if (negative) {
        // ~(m - 1) equals -m in two's complement without negating a magnitude that may be 2^63;
        // "-0" gives 0.
        return magnitude == 0 ? 0 : static_cast<std::int64_t>(~(magnitude - 1));
    }
    return static_cast<std::int64_t>(magnitude);
}

Attribute to_attribute_actual(const AttributeLookup& lookup, ValueKind kind,
                              std::string_view text) {
    switch (kind) {
        case ValueKind::Boolean:
            return lookup.boolean(text);
        case ValueKind::Color:
            return lookup.color(text);
        case ValueKind::Integer:
            return integer(text);
        case ValueKind::Text:
            return Attribute::str(text);
        case ValueKind::Bullet:
            return lookup.bullet(text);
        case ValueKind::DocumentLink:
            return Attribute(DocumentLink::from_string(text));
        case ValueKind::HeadingStyle:
            return lookup.heading_style(text);
        case ValueKind::TableStyle:
            return lookup.table_style(text);
    }
    shared::utils::internal_fault("a value kind without a reading");
}

}  // namespace kerfa_parser_kerfa::attributes
