// Every block kind's markup, on hand-built blocks with and without children.

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "support/items.hpp"

namespace html_test {
namespace {

// One block kind with one attribute list, and the markup expected around a child and with no
// children.
struct BlockCase {
    // The kinds tried here: 0 block, 1 quote, 3 list item, 4 card, 5 code box, 6 indent, 8 and 11
    // rows, 9 and 12 entries.
    std::uint16_t id;
    Attrs attrs;
    std::string start;  // before the child text "x"
    std::string end;
    // Not always start plus end: an empty row holds one empty entry, and an empty entry holds a
    // line feed.
    std::string empty;  // the whole block without children
};

// Kind 0 takes only its first attribute: a text joins the class, escaped so its quotes cannot open
// a new attribute, and an invalid first attribute hides a text that follows.
TEST(BlockMarkup, EveryKindWritesItsStartAndEnd) {
    // The smallest 64-bit value has no positive counterpart, so writing it checks that the
    // indent's number comes out whole with its sign.
    const std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    // The indent width comes only from an integer: a text "3" or a hex value falls back to 1em. A
    // card takes a named colour, a hex value or a one-word text such as "blue", while a text that
    // would add a second declaration leaves the value empty. List items ignore their attributes.
    const std::vector<BlockCase> cases = {
        {0, {}, "<div class=\"block\">", "</div>", "<div class=\"block\"></div>"},
        {0, types::Attributes{text("wide")}, "<div class=\"block wide\">", "</div>",
         "<div class=\"block wide\"></div>"},
        {0, types::Attributes{invalid("nonsense"), text("late")}, "<div class=\"block\">", "</div>",
         "<div class=\"block\"></div>"},
        {0, types::Attributes{text("a\" onclick=\"alert(1)")},
         "<div class=\"block a&quot; onclick=&quot;alert(1)\">", "</div>",
         "<div class=\"block a&quot; onclick=&quot;alert(1)\"></div>"},
        {1, {}, "<blockquote>", "</blockquote>", "<blockquote></blockquote>"},
        {1, types::Attributes{color(NamedColor::Red)}, "<blockquote style=\"border-color: red;\">",
         "</blockquote>", "<blockquote style=\"border-color: red;\"></blockquote>"},
        {1, types::Attributes{hex("F0a")}, "<blockquote style=\"border-color: #F0a;\">",
         "</blockquote>", "<blockquote style=\"border-color: #F0a;\"></blockquote>"},
        {3, {}, "<li>", "</li>", "<li></li>"},
        {3, types::Attributes{text("ignored")}, "<li>", "</li>", "<li></li>"},
        {4, {}, "<div class=\"card\">", "</div>", "<div class=\"card\"></div>"},
        {4, types::Attributes{color(NamedColor::MidYellowGreen)},
         "<div class=\"card\" style=\"background-color: #80FF00;\">", "</div>",
         "<div class=\"card\" style=\"background-color: #80FF00;\"></div>"},
        {4, types::Attributes{text("blue")},
         "<div class=\"card\" style=\"background-color: blue;\">", "</div>",
         "<div class=\"card\" style=\"background-color: blue;\"></div>"},
        {4, types::Attributes{invalid("nonsense")}, "<div class=\"card\">", "</div>",
         "<div class=\"card\"></div>"},
        {4, types::Attributes{text("red; position: fixed")},
         "<div class=\"card\" style=\"background-color: ;\">", "</div>",
         "<div class=\"card\" style=\"background-color: ;\"></div>"},
        {5, {}, "<div class=\"codebox\">", "</div>", "<div class=\"codebox\"></div>"},
        {5, types::Attributes{color(NamedColor::Transparent)},
         "<div class=\"codebox\" style=\"background-color: transparent;\">", "</div>",
         "<div class=\"codebox\" style=\"background-color: transparent;\"></div>"},
        {6,
         {},
         "<div class=\"indent\" style=\"margin-left: 1em;\">",
         "</div>",
         "<div class=\"indent\" style=\"margin-left: 1em;\"></div>"},
        {6, types::Attributes{integer(3)}, "<div class=\"indent\" style=\"margin-left: 3em;\">",
         "</div>", "<div class=\"indent\" style=\"margin-left: 3em;\"></div>"},
        {6, types::Attributes{integer(-2)}, "<div class=\"indent\" style=\"margin-left: -2em;\">",
         "</div>", "<div class=\"indent\" style=\"margin-left: -2em;\"></div>"},
        {6, types::Attributes{integer(smallest)},
         "<div class=\"indent\" style=\"margin-left: -9223372036854775808em;\">", "</div>",
         "<div class=\"indent\" style=\"margin-left: -9223372036854775808em;\"></div>"},
        {6, types::Attributes{text("3")}, "<div class=\"indent\" style=\"margin-left: 1em;\">",
         "</div>", "<div class=\"indent\" style=\"margin-left: 1em;\"></div>"},
        {6, types::Attributes{hex("123")}, "<div class=\"indent\" style=\"margin-left: 1em;\">",
         "</div>", "<div class=\"indent\" style=\"margin-left: 1em;\"></div>"},
        {8, {}, "<tr>", "</tr>", "<tr><td>\n</td></tr>"},
        {9, {}, "<td>", "</td>", "<td>\n</td>"},
        {11, {}, "<tr>", "</tr>", "<tr><th>\n</th></tr>"},
        {12, {}, "<th>", "</th>", "<th>\n</th>"},
    };
    // Each case is rendered twice inside section 0, once with the child text "x" and once with no
    // children.
    for (const BlockCase& c : cases) {
        // The child text lies between the case's start and end, so any markup written around it
        // shows up as a mismatch.
        EXPECT_EQ(render_body(list(section(0, list(block(c.id, c.attrs, list(text_item("x"))))))),
                  "<section id=\"0\">" + c.start + "x" + c.end + "</section>")
            << "kind " << c.id;
        // The message names the kind, so a failing case can be found among the many that share an
        // id.
        EXPECT_EQ(render_body(list(section(0, list(block(c.id, c.attrs))))),
                  "<section id=\"0\">" + c.empty + "</section>")
            << "empty kind " << c.id;
    }
}

// A section's id in its tag, for every count of digits up to the largest id.
TEST(BlockMarkup, SectionIdOfEveryLength) {
    // Ids of every length from 1 to 10 digits, up to 4294967295, the largest 32-bit value, which
    // must fit the fixed tag buffer of RenderActualSection.
    for (const std::uint32_t id :
         {0u, 7u, 10u, 99u, 100u, 305u, 4096u, 65536u, 1000000000u, 4294967295u}) {
        // std::to_string gives the expected decimal text for each id.
        EXPECT_EQ(render_body(list(section(id))),
                  "<section id=\"" + std::to_string(id) + "\"></section>")
            << id;
    }
}

// Lists: the style comes only from the first attribute, the start number only from the second.
TEST(BlockMarkup, ListStyleAndStartMatrix) {
    // One attribute list placed after the bullet style, with the start="..." it should give on an
    // ordered list.
    struct Start {
        Attrs extra;  // the attributes after the style
        std::string start;
    };
    // The smallest 64-bit value checks that a start number keeps its sign and every digit.
    const std::int64_t smallest = std::numeric_limits<std::int64_t>::min();
    // Integers are written as they are. A text is read as a number or as letters: "c" gives 3 and
    // "AB" gives 28, that is 1×26 + 2; spaces around digits are dropped; an empty text or "x1"
    // gives 1. A boolean gives no start at all.
    const std::vector<Start> starts = {
        {{}, ""},
        {types::Attributes{integer(3)}, " start=\"3\""},
        {types::Attributes{integer(0)}, " start=\"0\""},
        {types::Attributes{integer(-4)}, " start=\"-4\""},
        {types::Attributes{integer(smallest)}, " start=\"-9223372036854775808\""},
        {types::Attributes{text("c")}, " start=\"3\""},
        {types::Attributes{text("AB")}, " start=\"28\""},
        {types::Attributes{text(" 12 ")}, " start=\"12\""},
        {types::Attributes{text("")}, " start=\"1\""},
        {types::Attributes{text("x1")}, " start=\"1\""},
        {types::Attributes{text("\u03b2")}, " start=\"2\""},
        {types::Attributes{boolean(true)}, ""},
    };
    // A bullet style and the opening it should give; ordered openings leave out the ">" so the
    // start attribute can go before it.
    struct Style {
        BulletStyle style;
        std::string open;  // ordered styles without their closing ">"
        bool ordered;
    };
    // Asterisk, dash and plus use a class, the other unordered styles and every ordered one a
    // list-style-type, and None a bare "<ul>".
    const std::vector<Style> styles = {
        {BulletStyle::Asterisk, "<ul class=\"asterisk\">", false},
        {BulletStyle::Dash, "<ul class=\"dash\">", false},
        {BulletStyle::Disc, "<ul style=\"list-style-type: disc;\">", false},
        {BulletStyle::Circle, "<ul style=\"list-style-type: circle;\">", false},
        {BulletStyle::Plus, "<ul class=\"plus\">", false},
        {BulletStyle::Square, "<ul style=\"list-style-type: square;\">", false},
        {BulletStyle::Decimal, "<ol style=\"list-style-type: decimal;\"", true},
        {BulletStyle::DecimalLeadingZero, "<ol style=\"list-style-type: decimal-leading-zero;\"",
         true},
        {BulletStyle::LowerAlpha, "<ol style=\"list-style-type: lower-alpha;\"", true},
        {BulletStyle::UpperAlpha, "<ol style=\"list-style-type: upper-alpha;\"", true},
        {BulletStyle::LowerGreek, "<ol style=\"list-style-type: lower-greek;\"", true},
        {BulletStyle::LowerRoman, "<ol style=\"list-style-type: lower-roman;\"", true},
        {BulletStyle::UpperRoman, "<ol style=\"list-style-type: upper-roman;\"", true},
        {BulletStyle::None, "<ul>", false},
    };
    // Every style is tried with every start, on a list (kind 2) holding one item (kind 3) with the
    // text "a".
    for (const Style& style : styles) {
        for (const Start& start : starts) {
            // The bullet style always comes first; the start attributes, when there are any,
            // follow it.
            types::Attributes attrs{bullet(style.style)};
            if (start.extra) {
                attrs.insert(attrs.end(), start.extra->begin(), start.extra->end());
            }
            // An unordered list never writes a start, so its expected text ignores start.start.
            const std::string expected = style.ordered
                                             ? style.open + start.start + "><li>a</li></ol>"
                                             : style.open + "<li>a</li></ul>";
            EXPECT_EQ(render_body(list(block(2, attrs, list(block(3, {}, list(text_item("a"))))))),
                      expected)
                << style.open << start.start;
        }
    }
    // Without a bullet style first, the default list, whatever follows.
    for (const Attrs& attrs : std::vector<Attrs>{
             {},
             types::Attributes{},
             types::Attributes{text("decimal")},
             types::Attributes{invalid("x"), bullet(BulletStyle::Decimal)},
         }) {
        // No attributes, an empty list, a text, or an invalid attribute before a bullet style all
        // give the default list, with no list-style-type.
        EXPECT_EQ(render_body(list(block(2, attrs))), "<ul class=\"default\"></ul>");
    }
}

// Tables: the last colour wins, classes join in order, the style comes before the class, and
// only coloured tables and standalone headings without class get "pad-t1".
TEST(BlockMarkup, TableOpeningMatrix) {
    // One attribute list and the opening it should give on each of the three table kinds.
    struct Opening {
        Attrs attrs;
        std::string table;       // kind 7, without "<table"
        std::string heading;     // kind 10, without "<thead"
        std::string standalone;  // kind 13, without "<table><thead"
    };
    // Integers, booleans and invalid attributes add nothing, and quotes and angle brackets in a
    // class are escaped. With red, then "row", then blue, blue is the one written and "row" stays
    // the class.
    const std::vector<Opening> cases = {
        {{}, ">", ">", ">"},
        {types::Attributes{}, ">", ">", ">"},
        {types::Attributes{color(NamedColor::Red)},
         " style=\"background-color: red;\" class=\"pad-t1\">",
         " style=\"background-color: red;\">",
         " style=\"background-color: red;\" class=\"pad-t1\">"},
        {types::Attributes{text("grid")}, " class=\"grid\">", " class=\"grid\">",
         " class=\"grid\">"},
        {types::Attributes{text("grid"), text("striped")}, " class=\"grid striped\">",
         " class=\"grid striped\">", " class=\"grid striped\">"},
        {types::Attributes{text("inverse"), color(NamedColor::Navy)},
         " style=\"background-color: navy;\" class=\"inverse\">",
         " style=\"background-color: navy;\" class=\"inverse\">",
         " style=\"background-color: navy;\" class=\"inverse\">"},
        {types::Attributes{color(NamedColor::Red), text("row"), color(NamedColor::Blue)},
         " style=\"background-color: blue;\" class=\"row\">",
         " style=\"background-color: blue;\" class=\"row\">",
         " style=\"background-color: blue;\" class=\"row\">"},
        {types::Attributes{hex("A0b")}, " style=\"background-color: #A0b;\" class=\"pad-t1\">",
         " style=\"background-color: #A0b;\">",
         " style=\"background-color: #A0b;\" class=\"pad-t1\">"},
        {types::Attributes{integer(3), boolean(true), invalid("x")}, ">", ">", ">"},
        {types::Attributes{text("a\"><script>")}, " class=\"a&quot;&gt;&lt;script&gt;\">",
         " class=\"a&quot;&gt;&lt;script&gt;\">", " class=\"a&quot;&gt;&lt;script&gt;\">"},
    };
    // All three kinds get the same attributes; kind 13 wraps its heading in a bare "<table>" and
    // puts the attributes on the thead.
    for (const Opening& c : cases) {
        EXPECT_EQ(render_body(list(block(7, c.attrs))), "<table" + c.table + "</table>");
        EXPECT_EQ(render_body(list(block(10, c.attrs))), "<thead" + c.heading + "</thead>");
        EXPECT_EQ(render_body(list(block(13, c.attrs))),
                  "<table><thead" + c.standalone + "</thead></table>");
    }
}

// Rows and entries nested in a table and its heading: empty entries show their line feed, and the
// empty last row gets one entry of its own.
TEST(BlockMarkup, AWholeTableNestsRowsAndEntries) {
    const Items items = list(block(
        7, types::Attributes{text("grid")},
        list(block(10, {},
                   list(block(11, {}, list(block(12, {}, list(text_item("A"))), block(12, {}))))),
             block(8, {}, list(block(9, {}, list(text_item("1"))), block(9, {}))), block(8, {}))));
    // The table's class stays on the table alone; the heading and rows have no attributes and
    // write bare tags.
    EXPECT_EQ(render_body(items),
              "<table class=\"grid\"><thead><tr><th>A</th><th>\n</th></tr></thead>"
              "<tr><td>1</td><td>\n</td></tr><tr><td>\n</td></tr></table>");
}

}  // namespace
}  // namespace html_test
