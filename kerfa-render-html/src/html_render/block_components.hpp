#pragma once

#include <string>
#include <string_view>

#include "kerfa_render_core_static/modules/components.hpp"
#include "shared/utils/append.hpp"

// Block components of the HTML page: lists, indents, tables and their rows and cells.
namespace kerfa_render_html::html_render {

// A list: "<ul ...>" or "<ol ...>" by the bullet style of the block's first attribute, with the
// start number of the second attribute for numbered styles; "<ul class="default">" when the
// first attribute is no bullet style.
class RenderActualBullet final : public kerfa_render_core_static::modules::RenderBlock {
  public:
    RenderActualBullet() { without_separators(); }
    std::string debug_text() const override { return "RenderActualBullet"; }
    void start(const kerfa_render_core_static::modules::Block& block,
               std::string& out) const override;
    void end(const kerfa_render_core_static::modules::Block& block,
             std::string& out) const override;
};

// "<div class="indent" style="margin-left: Nem;">" ... "</div>": N is the block's first attribute
// when it is an integer, else 1.
class RenderActualIndent final : public kerfa_render_core_static::modules::RenderBlock {
  public:
    RenderActualIndent() {
        without_separators();
        end_is("</div>");
    }
    std::string debug_text() const override { return "RenderActualIndent"; }
    void start(const kerfa_render_core_static::modules::Block& block,
               std::string& out) const override;
};

// A block component written with fixed tags (Tags holds them and the type's name, its debug
// text), for families of components that differ only in their tags.
template <class Tags>
class RenderWithTags : public kerfa_render_core_static::modules::RenderBlock {
  public:
    std::string debug_text() const override { return std::string(tags_.type_name); }

  protected:
    explicit RenderWithTags(const Tags& tags) : tags_(tags) { without_separators(); }
    const Tags& tags() const { return tags_; }

  private:
    Tags tags_;
};

struct TableTags {
    std::string_view type_name;
    std::string_view opening;  // without its ">"
    std::string_view closing;
    // The class a coloured block gets when it has no text attribute, or empty.
    std::string_view coloured_class;
};

// Tables, table headings and standalone headings: their opening carries the block's colour (the
// last colour attribute) as a background style and its text attributes, joined by blanks, as the
// class; the style always comes before the class.
class RenderTableOpening : public RenderWithTags<TableTags> {
  public:
    void start(const kerfa_render_core_static::modules::Block& block,
               std::string& out) const override;
    void end(const kerfa_render_core_static::modules::Block& block,
             std::string& out) const override;

  protected:
    explicit RenderTableOpening(const TableTags& tags);
};

// "<table ...>" ... "</table>"; a coloured table without class gets "pad-t1".
class RenderActualTable final : public RenderTableOpening {
  public:
    RenderActualTable();
};

// "<thead ...>" ... "</thead>", the heading part of a table; no default class.
class RenderActualTableHeading final : public RenderTableOpening {
  public:
    RenderActualTableHeading();
};

// "<table><thead ...>" ... "</thead></table>", a heading outside a table; a coloured one
// without class gets "pad-t1".
class RenderActualStandaloneHeading final : public RenderTableOpening {
  public:
    RenderActualStandaloneHeading();
};

// Rows and entries of tables and table headings. An entry without children still holds a line
// feed, and a row without children gets one such entry, so empty cells keep their height. Tags
// holds the type's name (its debug text) and the texts, as constants: most blocks of a table are
// cells, and a text whose length is known is copied without a call.
template <class Tags>
class RenderTableCell final : public kerfa_render_core_static::modules::RenderBlock {
  public:
    RenderTableCell() {
        without_separators();
        start_is(Tags::kStart, Tags::kStartEmpty);
        end_is(Tags::kEnd);
    }
    std::string debug_text() const override { return std::string(Tags::kTypeName); }
};

// "<tr>", or "<tr><td>\n</td>" without children ... "</tr>".
struct TableRowTags {
    static constexpr std::string_view kTypeName = "RenderActualTableRow";
    static constexpr std::string_view kStart = "<tr>";
    static constexpr std::string_view kStartEmpty = "<tr><td>\n</td>";
    static constexpr std::string_view kEnd = "</tr>";
};
using RenderActualTableRow = RenderTableCell<TableRowTags>;

// "<td>", or "<td>\n" without children ... "</td>".
struct TableEntryTags {
    static constexpr std::string_view kTypeName = "RenderActualTableEntry";
    static constexpr std::string_view kStart = "<td>";
    static constexpr std::string_view kStartEmpty = "<td>\n";
    static constexpr std::string_view kEnd = "</td>";
};
using RenderActualTableEntry = RenderTableCell<TableEntryTags>;

// "<tr>", or "<tr><th>\n</th>" without children ... "</tr>".
struct TableHeadingRowTags {
    static constexpr std::string_view kTypeName = "RenderActualTableHeadingRow";
    static constexpr std::string_view kStart = "<tr>";
    static constexpr std::string_view kStartEmpty = "<tr><th>\n</th>";
    static constexpr std::string_view kEnd = "</tr>";
};
using RenderActualTableHeadingRow = RenderTableCell<TableHeadingRowTags>;

// "<th>", or "<th>\n" without children ... "</th>".
struct TableHeadingEntryTags {
    static constexpr std::string_view kTypeName = "RenderActualTableHeadingEntry";
    static constexpr std::string_view kStart = "<th>";
    static constexpr std::string_view kStartEmpty = "<th>\n";
    static constexpr std::string_view kEnd = "</th>";
};
using RenderActualTableHeadingEntry = RenderTableCell<TableHeadingEntryTags>;

}  // namespace kerfa_render_html::html_render
