// The page as a whole: its frame, sections, lines, content items and images.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kerfa_render_html/html_file_renderer.hpp"
#include "support/items.hpp"

namespace html_test {
namespace {

using kerfa_content::types::Source;
using kerfa_render_html::HtmlFileRenderer;

// A default document renders only the frame of the page, whose body is empty.
TEST(HtmlPage, ADocumentWithoutItemsIsTheFrameAlone) {
    types::Document document;
    const std::string page = HtmlFileRenderer::from_document(document).render(document);
    // The frame ends with a blank line and a tab before "</body>".
    EXPECT_TRUE(page.ends_with("</head>\n<body>\n\n\t</body>\n</html>"));
    EXPECT_EQ(body_of(page), "");
    // Each call appends one more complete page.
    std::string twice;
    // A writer with an empty prefix, given no items twice and writing into the same string.
    const HtmlFileRenderer writer("");
    writer.render_all_to({}, twice);
    writer.render_all_to({}, twice);
    // The document without a source gives the same page as the writer with an empty prefix, so the
    // two pages are equal.
    EXPECT_EQ(twice, page + page);
}

TEST(HtmlPage, SectionsCarryTheirParseNumberAndNothingBetween) {
    EXPECT_EQ(render_body(list(section(0))), "<section id=\"0\"></section>");
    // Sections follow each other with nothing between, each with its own id; the line break inside
    // the first becomes "\n".
    EXPECT_EQ(render_body(list(section(0, list(text_item("a"), line_break())),
                               section(7, list(text_item("b"))))),
              "<section id=\"0\">a\n</section><section id=\"7\">b</section>");
}

TEST(HtmlPage, LinesContentAndText) {
    struct Case {
        Items items;
        std::string body;
    };
    std::vector<Case> cases;
    // Opening tags for the levels 0 to 8; levels 7 and 8 have none.
    const std::vector<std::string> starts = {"<h1>", "<h2>", "<h3>", "<h4>", "<h5>",
                                             "<h6>", "<b>",  "",     ""};
    // Each end tag is built from its start by putting "/" after "<", e.g. "<h3>" gives "</h3>"; an
    // empty start stays empty.
    for (std::uint8_t level = 0; level < starts.size(); ++level) {
        std::string end = starts[level];
        if (!end.empty()) {
            end.insert(1, "/");
        }
        cases.push_back(
            {list(heading(level), text_item("T"), line_break()), starts[level] + "T" + end + "\n"});
    }
    // A level far above 6 still writes only the text.
    cases.push_back({list(heading(255), text_item("T")), "T"});
    // Without a line break the heading is still closed at the end of the items.
    cases.push_back({list(heading(0), text_item("T")), "<h1>T</h1>"});
    // A line break with a carriage return writes "\r\n", and the tagline is closed before it.
    cases.push_back({list(tagline(), text_item("note"), line_break(true), text_item("x")),
                     "<span class=\"tagline\">note</span>\r\nx"});
    // Only "&", "<" and ">" are escaped in text; both kinds of quote stay.
    cases.push_back(
        {list(text_item("a & b < c > d \"q\" 'r'")), "a &amp; b &lt; c &gt; d \"q\" 'r'"});
    // Raw HTML passes through unchanged, its entities included.
    cases.push_back({list(Data(Content(Content::Html{"<b onclick=\"x\">raw</b> &amp;"}))),
                     "<b onclick=\"x\">raw</b> &amp;"});
    // A checked and an unchecked box and a divider line, written one after another with nothing
    // between.
    cases.push_back({list(Data(Content(Content::Check{true})), Data(Content(Content::Check{false})),
                          Data(Content(Content::DividerLine{}))),
                     "<input type=\"checkbox\" checked><input type=\"checkbox\"><hr>"});
    for (const Case& c : cases) {
        EXPECT_EQ(render_body(c.items), c.body);
    }
}

// Markdown headings inside quotes and lists follow each other without a line break: the first
// heading's end is written before the next line starts.
TEST(HtmlPage, ALineReplacedByTheNextOneIsClosedFirst) {
    // The first heading is closed where the second starts, and only the last one runs to the line
    // break.
    EXPECT_EQ(
        render_body(list(heading(0), text_item("A"), heading(1), text_item("B"), line_break())),
        "<h1>A</h1><h2>B</h2>\n");
    EXPECT_EQ(render_body(list(tagline(), text_item("A"), heading(2), text_item("B"))),
              "<span class=\"tagline\">A</span><h3>B</h3>");
    // A heading inside a quote is closed before the quote ends, and the heading after the quote
    // opens fresh.
    EXPECT_EQ(render_body(
                  list(block(1, {}, list(heading(0), text_item("Q"))), heading(0), text_item("R"))),
              "<blockquote><h1>Q</h1></blockquote><h1>R</h1>");
}

TEST(HtmlPage, ImagesAreLookedForInTheDocumentsFolder) {
    struct Case {
        Source image;
        std::string prefix;
        std::string body;
    };
    const std::vector<Case> cases = {
        {Source::file("map.png"), "Trip plan/", "<img src=\"Trip plan/map.png\" />"},
        {Source::file("map.png"), "", "<img src=\"map.png\" />"},
        {Source::file("http://x.org/a.png"), "d/", "<img src=\"http://x.org/a.png\" />"},
        {Source::file("https://x.org/a.png"), "d/", "<img src=\"https://x.org/a.png\" />"},
        {Source::file("HTTP://x.org/a.png"), "d/", "<img src=\"d/HTTP://x.org/a.png\" />"},
        {Source::file("ftp://x.org/a.png"), "d/", "<img src=\"d/ftp://x.org/a.png\" />"},
        {Source::file("data:image/png,x"), "d/", "<img src=\"d/data:image/png,x\" />"},
        {Source::file("/abs/a.png"), "d/", "<img src=\"d//abs/a.png\" />"},
        {Source::http("https://x.org/b.png"), "d/", "<img src=\"https://x.org/b.png\" />"},
        {Source::file("x.png\" onerror=\"alert(1)"), "d/",
         "<img src=\"d/x.png&quot; onerror=&quot;alert(1)\" />"},
        {Source::file("a.png"), "q\" onload=\"alert(1)/",
         "<img src=\"q&quot; onload=&quot;alert(1)/a.png\" />"},
        {Source::file(""), "d/", "<img src=\"d/\" />"},
        {Source::file("caf\xC3\xA9.png"), "d/", "<img src=\"d/caf\xC3\xA9.png\" />"},
        {Source::file("a\xFF<b\xC3.png"), "d/",
         "<img src=\"d/a\xEF\xBF\xBD&lt;b\xEF\xBF\xBD.png\" />"},
        {Source(), "d/", ""},
    };
    for (const Case& c : cases) {
        // render_body's second argument is the prefix the image component gets.
        EXPECT_EQ(render_body(list(Data(Content(Content::Image{c.image}))), c.prefix), c.body)
            << c.body;
    }
}

// from_document takes the prefix from the document's file name without its folder and last
// extension, with "/" after it: "notes/Trip plan.kerfa" gives "Trip plan/", "a.b.kerfa" gives
// "a.b/", a name without an extension is kept whole, and a document without a source gets no
// prefix.
TEST(HtmlPage, ThePrefixIsTheStemOfTheDocumentsSource) {
    struct Case {
        Source source;
        std::string body;
    };
    const std::vector<Case> cases = {
        {Source::file("notes/Trip plan.kerfa"), "<img src=\"Trip plan/i.png\" />"},
        {Source::file("a.b.kerfa"), "<img src=\"a.b/i.png\" />"},
        {Source::file("README"), "<img src=\"README/i.png\" />"},
        {Source::file("x\".kerfa"), "<img src=\"x&quot;/i.png\" />"},
        {Source(), "<img src=\"i.png\" />"},
    };
    for (const Case& c : cases) {
        types::Document document;
        document.source = c.source;
        document.children = list(Data(Content(Content::Image{Source::file("i.png")})));
        EXPECT_EQ(body_of(HtmlFileRenderer::from_document(document).render(document)), c.body);
    }
}

TEST(HtmlPage, AContainerAloneIsAPageToo) {
    const Data item = section(3, list(text_item("s")));
    std::string page;
    // A section rendered on its own still gets the whole page frame around it, so body_of finds
    // its body.
    HtmlFileRenderer("").render_container_to(*item.as_container(), page);
    EXPECT_EQ(body_of(page), "<section id=\"3\">s</section>");
}

}  // namespace
}  // namespace html_test
