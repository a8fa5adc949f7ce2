/*
 * Turns attribute values into the canonical Kerfa text that follows a tag name. Each value is
 * written after a blank, according to its kind: booleans, bullet names (shortened in the
 * minimalist form), colours by name or as "#" and digits, integers, and texts. A text is left bare
 * when it reads back the same and is quoted otherwise. In both cases backslash, quote, ">" and a
 * repeated "<" are escaped. The file also tests whether an attribute list opens with a usable
 * colour.
 */
#include "utils/attributes.hpp"

#include <algorithm>
#include <array>
#include <charconv>

#include <fmt/format.h>

#include "kerfa_content/data/attributes/attribute.hpp"
#include "kerfa_render_kerfa/utils/text.hpp"
#include "shared/utils/byte_scan.hpp"
#include "shared/utils/fault.hpp"
#include "shared/utils/overloaded.hpp"
#include "shared/utils/white_space.hpp"

namespace kerfa_render_kerfa::utils {

namespace kattr = kerfa_content::data::attributes;

namespace {

using shared::utils::next_below_or_of;
using shared::utils::next_of;
using shared::utils::Overloaded;

// In NamedColor order.
constexpr std::array<std::string_view, kattr::NAMED_COLOR_COUNT> KERFA_COLOR_NAMES{
    "mid-yellow-green",
    "mid-green-cyan",
    "mid-cyan-blue",
    "mid-magenta-red",
    "alice-blue",
    "antique-white",
    "aqua",
    "aquamarine",
    "azure",
    "beige",
    "bisque",
    "black",
    "blanched-almond",
    "blue-violet",
    "blue",
    "brown",
    "burlywood",
    "cadet-blue",
    "chartreuse",
    "chocolate",
    "coral",
    "cornflower-blue",
    "cornsilk",
    "crimson",
    "cyan",
    "dark-blue",
    "dark-cyan",
    "dark-goldenrod",
    "dark-gray",
    "dark-green",
    "dark-khaki",
    "dark-magenta",
    "dark-olive-green",
    "dark-orange",
    "dark-orchid",
    "dark-red",
    "dark-salmon",
    "dark-sea-green",
    "dark-slate-blue",
    "dark-slate-gray",
    "dark-turquoise",
    "dark-violet",
    "deep-pink",
    "deep-sky-blue",
    "dim-gray",
    "dodger-blue",
    "firebrick",
    "floral-white",
    "forest-green",
    "fuchsia",
    "gainsboro",
    "ghost-white",
    "gold",
    "goldenrod",
    "gray",
    "green-yellow",
    "green",
    "honeydew",
    "hot-pink",
    "indian-red",
    "indigo",
    "ivory",
    "khaki",
    "lavender-blush",
    "lavender",
    "lawn-green",
    "lemon-chiffon",
    "light-blue",
    "light-coral",
    "light-cyan",
    "light-goldenrod-yellow",
    "light-gray",
    "light-green",
    "light-pink",
    "light-salmon",
    "light-sea-green",
    "light-sky-blue",
    "light-slate-gray",
    "light-steel-blue",
    "light-yellow",
    "lime-green",
    "lime",
    "linen",
    "magenta",
    "maroon",
    "medium-aquamarine",
    "medium-blue",
    "medium-orchid",
    "medium-purple",
    "medium-sea-green",
    "medium-slate-blue",
    "medium-spring-green",
    "medium-turquoise",
    "medium-violet-red",
    "midnight-blue",
    "mint-cream",
    "misty-rose",
    "moccasin",
    "navajo-white",
    "navy",
    "old-lace",
    "olive-drab",
    "olive",
    "orange-red",
    "orange",
    "orchid",
    "pale-goldenrod",
    "pale-green",
    "pale-turquoise",
    "pale-violet-red",
    "papaya-whip",
    "peach-puff",
    "peru",
    "pink",
    "plum",
    "powder-blue",
    "purple",
    "rebeccapurple",
    "red",
    "rosy-brown",
    "royal-blue",
    "saddle-brown",
    "salmon",
    "sandy-brown",
    "sea-green",
    "seashell",
    "sienna",
    "silver",
    "sky-blue",
    "slate-blue",
    "slate-gray",
    "snow",
    "spring-green",
    "steel-blue",
    "tan",
    "teal",
    "thistle",
    "tomato",
    "turquoise",
    "violet",
    "wheat",
    "white-smoke",
    "white",
    "yellow-green",
    "yellow",
    "transparent",
};

// Quotes are needed where a bare word would end early or read differently: white space and "<"
// end a bare word, and a leading "'" would open a quoted value.
bool needs_quotes(std::string_view text) {
    // Callers pass a non-empty text, since append_str returns early on empty. A leading "'" always
    // forces quotes, as in "'x".
    if (text.front() == '\'') {
        return true;
    }
    // Most values are plain words: a text without "<", a blank, a control character or a byte of
    // a longer character holds none of these.
    const char* const end = text.data() + text.size();
    // When the scan reaches the end, the word is written bare, e.g. "red"; a hit only leads to the
    // exact check below.
    if (next_below_or_of<0x21, '<'>(text.data(), text.data(), end) == end) {
        return false;
    }
    // A byte that stopped the scan but is neither "<" nor white space, as contains_white_space
    // defines it, still leaves the text bare.
    return text.find('<') != std::string_view::npos || shared::utils::contains_white_space(text);
}

// Bullet style names of the minimalist form: two are shortened.
std::string_view bullet_name(kattr::BulletStyle style, AttributeForm form) {
    // Only Asterisk and Dash are shortened, and only in the minimalist form; every other case uses
    // the style's own name.
    if (form == AttributeForm::Minimalist) {
        if (style == kattr::BulletStyle::Asterisk) {
            return "*";
        }
        if (style == kattr::BulletStyle::Dash) {
            return "-";
        }
    }
    return kattr::name(style);
}

void append_attribute(const kattr::Attribute& attribute, AttributeForm form, std::string& out) {
    // Visits the attribute as its variant base, so each kind has one writer. An empty text or link
    // writes two quotes, while an invalid value goes through append_str and writes nothing when
    // empty.
    std::visit(
        Overloaded{
            [&](const kattr::Attribute::Boolean& value) { out += value.value ? "true" : "false"; },
            [&](const kattr::Attribute::Bullet& value) { out += bullet_name(value.style, form); },
            [&](const kattr::Color& color) { append_color(color, out); },
            // Nothing after the blank would read back as a link to the text after the element.
            [&](const kattr::DocumentLink& link) { append_str_or_empty(link.to_string(), out); },
            [&](const kattr::Attribute::Integer& value) { append_integer(value.value, out); },
            [&](const kattr::Attribute::String& value) { append_str_or_empty(value.text, out); },
            [&](const kattr::Attribute::Invalid& value) { append_str(value.text, out); },
        },
        static_cast<const kattr::Attribute::variant&>(attribute));
}

// Also true for an empty text, since all_of holds over no elements; has_color_tag checks the
// length first.
bool is_hex_digits(std::string_view text) {
    return std::ranges::all_of(text, [](char c) {
        return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
    });
}

}  // namespace

std::string_view kerfa_color_name(kattr::NamedColor color) {
    // The enum value indexes the name table, whose order must follow NamedColor's; an index past
    // the table reports an internal fault.
    const auto index = static_cast<std::size_t>(color);
    if (index >= KERFA_COLOR_NAMES.size()) {
        shared::utils::internal_fault(fmt::format("Named colour {} is out of range.", index));
    }
    return KERFA_COLOR_NAMES[index];
}

void append_escaped_special_characters(std::string_view text, std::string& out) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* run = start;
    // Scans to each backslash, quote, ">" or "<". It copies the untouched run before that
    // character, then writes a backslash and the character.
    for (const char* at = next_of<'\\', '"', '>', '<'>(start, start, end); at != end;
         at = next_of<'\\', '"', '>', '<'>(start, at + 1, end)) {
        // A "<" is escaped only after another one.
        if (*at == '<' && (at == start || at[-1] != '<')) {
            continue;
        }
        out.append(run, static_cast<std::size_t>(at - run));
        const char escaped[] = {'\\', *at};
        out.append(escaped, sizeof escaped);
        run = at + 1;
    }
    // Copies the tail after the last escaped character, or the whole text when nothing was
    // escaped.
    out.append(run, static_cast<std::size_t>(end - run));
}

std::string escape_special_characters(std::string_view text) {
    std::string out;
    // Reserves the input size, which is the exact length when nothing needs escaping.
    out.reserve(text.size());
    append_escaped_special_characters(text, out);
    return out;
}

void append_str(std::string_view text, std::string& out) {
    // An empty text writes nothing here; append_str_or_empty is the variant that keeps an empty
    // value visible.
    if (text.empty()) {
        return;
    }
    // Quoting wraps the escaped text: a b is written with quotes around it, while red stays bare.
    if (needs_quotes(text)) {
        out += '"';
        append_escaped_special_characters(text, out);
        out += '"';
    } else {
        append_escaped_special_characters(text, out);
    }
}

void append_str_or_empty(std::string_view text, std::string& out) {
    if (text.empty()) {
        // Two quotes stand for an empty value, so it still takes its place after the blank.
        out += "\"\"";
        return;
    }
    append_str(text, out);
}

void append_color(const kattr::Color& color, std::string& out) {
    if (const kattr::NamedColor* named = color.as_name()) {
        out += kerfa_color_name(*named);
    } else {
        // A colour without a name is taken to hold a value: its text follows "#" unchanged, e.g.
        // "#f0a".
        out += '#';
        out += color.as_value()->text;
    }
}

void append_integer(std::int64_t value, std::string& out) {
    // 24 characters hold any int64, whose longest form, the minimum with its sign, takes 20.
    // to_chars writes no terminator, so only the characters up to ptr are appended.
    std::array<char, 24> digits{};
    const auto written = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    out.append(digits.data(), static_cast<std::size_t>(written.ptr - digits.data()));
}

void append_attributes(const kerfa_content::data::types::Attributes& attributes, AttributeForm form,
                       std::string& out) {
    for (const kattr::Attribute& attribute : attributes) {
        // Each value, the first included, is preceded by a blank, so the result can follow a tag
        // name directly: "<name" then " true" gives "<name true".
        out += ' ';
        append_attribute(attribute, form, out);
    }
}

void append_attributes_full(const kerfa_content::data::types::Attributes& attributes,
                            std::string& out) {
    append_attributes(attributes, AttributeForm::Full, out);
}

void append_attributes_minimalist(const kerfa_content::data::types::Attributes& attributes,
                                  std::string& out) {
    append_attributes(attributes, AttributeForm::Minimalist, out);
}

void append_color_attributes(
    const std::optional<kerfa_content::data::types::Attributes>& attributes, std::string& out) {
    // Values are separated by blanks but get no leading blank, unlike append_attributes, and
    // always use the minimalist form; missing attributes write nothing.
    if (!attributes) {
        return;
    }
    for (std::size_t i = 0; i < attributes->size(); ++i) {
        if (i > 0) {
            out += ' ';
        }
        append_attribute((*attributes)[i], AttributeForm::Minimalist, out);
    }
}

bool has_color_tag(const std::optional<kerfa_content::data::types::Attributes>& attributes) {
    if (!attributes || attributes->empty()) {
        return false;
    }
    // Only the first value decides, and it must be a colour; a named colour is accepted at once.
    const auto* color = std::get_if<kattr::Color>(&attributes->front());
    if (color == nullptr) {
        return false;
    }
    if (color->as_name() != nullptr) {
        return true;
    }
    const std::string_view digits = color->as_value()->text;
    // A colour given by value counts only with 3 or 6 hex digits: "f0a" and "ff00aa" pass, while
    // "ff00a" and "ggg" fail.
    return (digits.size() == 3 || digits.size() == 6) && is_hex_digits(digits);
}

}  // namespace kerfa_render_kerfa::utils
