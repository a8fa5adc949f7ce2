/*
 * Writes the HTML tags for list, indent and table blocks from their attributes. A list's first
 * attribute, when it is a bullet style, indexes kListMarkup to pick "<ul ...>" or "<ol ...>";
 * numbered lists may add a start number before their ">", and end picks the closing tag by the
 * same lookup. Indents take a margin from an integer first attribute. Table openings write a fixed
 * tag prefix, then a background colour style and a class list gathered from all attributes.
 */
#include "html_render/block_components.hpp"

#include <array>
#include <optional>
#include <string_view>

#include "html_render/utils/attributes.hpp"
#include "html_render/utils/numbers.hpp"
#include "kerfa_content/data/attributes/bullet_style.hpp"
#include "kerfa_content/utils/block.hpp"
#include "kerfa_render_core_static/components/value_policy.hpp"
#include "shared/utils/append.hpp"
#include "shared/utils/html.hpp"

namespace kerfa_render_html::html_render {

namespace modules = kerfa_render_core_static::modules;
using kerfa_content::data::attributes::Attribute;
using kerfa_content::data::attributes::BulletStyle;
using kerfa_content::data::attributes::Color;

namespace {

// One list style's opening tag and whether it closes with "</ol>".
struct ListMarkup {
    std::string_view start;  // for numbered lists, without the closing ">"
    bool numbered;
};

// By BulletStyle value.
constexpr std::array<ListMarkup, 14> kListMarkup{{
    {"<ul class=\"asterisk\">", false},
    {"<ul class=\"dash\">", false},
    {"<ul style=\"list-style-type: disc;\">", false},
    {"<ul style=\"list-style-type: circle;\">", false},
    {"<ul class=\"plus\">", false},
    {"<ul style=\"list-style-type: square;\">", false},
    {"<ol style=\"list-style-type: decimal;\"", true},
    {"<ol style=\"list-style-type: decimal-leading-zero;\"", true},
    {"<ol style=\"list-style-type: lower-alpha;\"", true},
    {"<ol style=\"list-style-type: upper-alpha;\"", true},
    {"<ol style=\"list-style-type: lower-greek;\"", true},
    {"<ol style=\"list-style-type: lower-roman;\"", true},
    {"<ol style=\"list-style-type: upper-roman;\"", true},
    {"<ul>", false},
}};

// Only the first attribute is looked at; no attributes, an empty list or a first attribute that is
// no bullet style give nullopt.
std::optional<BulletStyle> style_of(const modules::Block& block) {
    if (!block.attributes || block.attributes->empty()) {
        return std::nullopt;
    }
    if (const auto* bullet = std::get_if<Attribute::Bullet>(&block.attributes->front())) {
        return bullet->style;
    }
    return std::nullopt;
}

// A missing style maps to the table size, so it takes the same path as a style value past the
// table: nullptr. For example, a style valued 6 picks the decimal "<ol", and one valued 14 gives
// nullptr.
const ListMarkup* markup_of(const modules::Block& block) {
    const std::optional<BulletStyle> style = style_of(block);
    const auto index = style ? static_cast<std::size_t>(*style) : kListMarkup.size();
    return index < kListMarkup.size() ? &kListMarkup[index] : nullptr;
}

}  // namespace

void RenderActualBullet::start(const modules::Block& block, std::string& out) const {
    const ListMarkup* markup = markup_of(block);
    // A block without a known style still gets a list; end closes it with "</ul>".
    if (markup == nullptr) {
        shared::utils::append_bytes(out, "<ul class=\"default\">");
        return;
    }
    shared::utils::append_bytes(out, markup->start);
    // Unnumbered entries already end with ">".
    if (!markup->numbered) {
        return;
    }
    // For example, a start of 3 on the decimal style gives "<ol style="list-style-type: decimal;"
    // start="3">".
    if (const std::optional<std::int64_t> first = kerfa_content::utils::bullet_start(block)) {
        shared::utils::append_bytes(out, " start=\"");
        utils::append_integer(out, *first);
        shared::utils::append_bytes(out, "\"");
    }
    // Closes the numbered opening whether or not a start number was written.
    shared::utils::append_bytes(out, ">");
}

void RenderActualBullet::end(const modules::Block& block, std::string& out) const {
    const ListMarkup* markup = markup_of(block);
    // Mirrors the choice made in start: only a known numbered style closes with "</ol>", and every
    // other case, nullptr included, closes with "</ul>".
    shared::utils::append_bytes(out, markup != nullptr && markup->numbered ? "</ol>" : "</ul>");
}

// An integer first attribute of 3 gives "margin-left: 3em;"; any other first attribute keeps the
// margin of 1.
void RenderActualIndent::start(const modules::Block& block, std::string& out) const {
    std::int64_t margin = 1;
    if (block.attributes && !block.attributes->empty()) {
        if (const auto* integer = std::get_if<Attribute::Integer>(&block.attributes->front())) {
            margin = integer->value;
        }
    }
    shared::utils::append_bytes(out, "<div class=\"indent\" style=\"margin-left: ");
    utils::append_integer(out, margin);
    shared::utils::append_bytes(out, "em;\">");
}

void RenderTableOpening::start(const modules::Block& block, std::string& out) const {
    shared::utils::append_bytes(out, tags().opening);
    // Without attributes the opening is closed at once, with neither style nor class.
    if (!block.attributes) {
        shared::utils::append_bytes(out, ">");
        return;
    }
    const Color* color = nullptr;
    std::string classes;
    bool has_class = false;
    // The last colour attribute wins; text attributes are joined by single blanks in their order;
    // any other kind is skipped.
    for (const Attribute& attribute : *block.attributes) {
        if (const auto* value = std::get_if<Color>(&attribute)) {
            color = value;
        } else if (const auto* text = std::get_if<Attribute::String>(&attribute)) {
            if (has_class) {
                classes += ' ';
            }
            classes += text->text;
            has_class = true;
        }
    }
    // The colour is written through append_value under the CSS declaration policy.
    if (color != nullptr) {
        shared::utils::append_bytes(out, " style=\"background-color: ");
        kerfa_render_core_static::components::append_value(
            out, utils::to_color_value(*color),
            kerfa_render_core_static::components::ValuePolicy::CssDeclaration);
        shared::utils::append_bytes(out, ";\"");
        // The default class is used only when the block is coloured, has no text attribute and the
        // tags name one.
        if (!has_class && !tags().coloured_class.empty()) {
            classes = tags().coloured_class;
            has_class = true;
        }
    }
    if (has_class) {
        shared::utils::append_bytes(out, " class=\"");
        // The joined classes go through HTML attribute escaping.
        shared::utils::append_html_attribute(out, classes);
        shared::utils::append_bytes(out, "\"");
    }
    shared::utils::append_bytes(out, ">");
}

void RenderTableOpening::end(const modules::Block&, std::string& out) const {
    shared::utils::append_bytes(out, tags().closing);
}

// Registers the closing tag as the component's fixed end text.
RenderTableOpening::RenderTableOpening(const TableTags& tags) : RenderWithTags(tags) {
    end_is(tags.closing);
}

// A coloured table without a class gets "pad-t1".
RenderActualTable::RenderActualTable()
    : RenderTableOpening({"RenderActualTable", "<table", "</table>", "pad-t1"}) {}

// A table heading has no default class.
RenderActualTableHeading::RenderActualTableHeading()
    : RenderTableOpening({"RenderActualTableHeading", "<thead", "</thead>", ""}) {}

// A standalone heading opens a table around its thead and closes both.
RenderActualStandaloneHeading::RenderActualStandaloneHeading()
    : RenderTableOpening(
          {"RenderActualStandaloneHeading", "<table><thead", "</thead></table>", "pad-t1"}) {}

}  // namespace kerfa_render_html::html_render
