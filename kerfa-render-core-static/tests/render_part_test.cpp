/*
 * Tests for render parts, value policies, attribute value texts and the element templates. Most
 * tests are case tables run in a loop that renders once without content and once with it,
 * streaming the case name into each failure message. The last test renders every template against
 * every attribute set, both through JoinedTemplate and part by part, and expects the same text.
 */
#include "kerfa_render_core_static/components/render_part.hpp"

#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "kerfa_render_core_static/components/render_element_block.hpp"
#include "kerfa_render_core_static/components/render_element_property.hpp"
#include "kerfa_render_core_static/components/render_noop.hpp"

namespace kerfa_render_core_static::components {
namespace {

namespace kattr = kerfa_content::data::attributes;
using kattr::Attribute;

// An empty list gives attributes that are present but empty, which is not the same as a default
// OptionalAttributes.
OptionalAttributes attrs(std::vector<Attribute> list) {
    return Attributes(std::move(list));
}

// Attribute parts read only the first attribute: when it is invalid nothing is written, even with
// a valid one after it.
TEST(RenderPart, WritesTheFirstValidAttributeOrNothing) {
    struct Case {
        const char* name;
        RenderPart part;
        OptionalAttributes attributes;
        std::string render;
        std::string with_content;  // content "CONTENT"
    };
    const OptionalAttributes none;
    const OptionalAttributes value = attrs({Attribute::str("v"), Attribute::str("w")});
    const OptionalAttributes invalid_first =
        attrs({Attribute::invalid("bad"), Attribute::str("v")});
    // In the content column, AttributeOrContent writes the content even over a valid attribute.
    // Static texts and end tags ignore both attributes and content. A with(...) part writes its
    // before and after texts only around a valid first value.
    const std::vector<Case> cases = {
        {"static", RenderPart::text("<b>"), none, "<b>", "<b>"},
        {"attribute", RenderPart::Attribute{}, value, "v", "v"},
        {"attribute absent", RenderPart::Attribute{}, none, "", ""},
        {"attribute list empty", RenderPart::Attribute{}, attrs({}), "", ""},
        {"attribute invalid first", RenderPart::Attribute{}, invalid_first, "", ""},
        {"attribute or content", RenderPart::AttributeOrContent{}, value, "v", "CONTENT"},
        {"attribute or content, invalid first", RenderPart::AttributeOrContent{}, invalid_first, "",
         "CONTENT"},
        {"attribute or content, none", RenderPart::AttributeOrContent{}, none, "", "CONTENT"},
        {"end div", RenderPart::EndDiv{}, value, "</div>", "</div>"},
        {"end span", RenderPart::EndSpan{}, value, "</span>", "</span>"},
        {"optional with", RenderPart::with(" a=\"", "\""), value, " a=\"v\"", " a=\"v\""},
        {"optional with, none", RenderPart::with(" a=\"", "\""), none, "", ""},
        {"optional with, invalid first", RenderPart::with(" a=\"", "\""), invalid_first, "", ""},
    };
    for (const Case& c : cases) {
        std::string out;
        c.part.render(c.attributes, out);
        EXPECT_EQ(out, c.render) << c.name;
        // Cleared so the content render is checked on its own output.
        out.clear();
        c.part.render_with_content(c.attributes, "CONTENT", out);
        EXPECT_EQ(out, c.with_content) << c.name;
    }
}

// Cases include CssDeclaration dropping values such as "red; position: fixed", PercentEncoded
// keeping "é" and "-_.~", and UrlParameter leaving & # % ? as they are.
TEST(ValuePolicy, AppendsTheValueAsThePolicySays) {
    struct Case {
        ValuePolicy policy;
        std::string value;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {ValuePolicy::AsIs, "a \"<&>\" b\n", "a \"<&>\" b\n"},
        {ValuePolicy::HtmlAttribute, "a \"<&>\" 'b'", "a &quot;&lt;&amp;&gt;&quot; 'b'"},
        {ValuePolicy::CssDeclaration, "Noto Sans, serif", "Noto Sans, serif"},
        {ValuePolicy::CssDeclaration, "#ff0", "#ff0"},
        {ValuePolicy::CssDeclaration, "red; position: fixed", ""},
        {ValuePolicy::CssDeclaration, "1em\" onclick=\"x", ""},
        {ValuePolicy::CssDeclaration, "a&b", "a&amp;b"},
        {ValuePolicy::PercentEncoded, "a b/c?d#e&f%", "a%20b%2Fc%3Fd%23e%26f%25"},
        {ValuePolicy::PercentEncoded, "é-_.~", "é-_.~"},
        {ValuePolicy::UrlParameter, "a b\nc&d#e%f?", "a+b+c&d#e%f?"},
        {ValuePolicy::UrlParameter, "", ""},
    };
    for (const Case& c : cases) {
        // The leading "[" shows that a policy changes only what it appends.
        std::string out = "[";
        append_value(out, c.value, c.policy);
        EXPECT_EQ(out, "[" + c.expected) << policy_name(c.policy) << " " << c.value;
    }
}

// The policy is set on the part and applies to the value alone. With "red;x" under CssDeclaration
// the value is dropped but the fixed texts stay, while absent attributes drop the whole part. A
// colour "ff0" is written "#ff0".
TEST(RenderPart, ValuesGoThroughThePartsPolicyAndFixedTextsDoNot) {
    const OptionalAttributes quoted = attrs({Attribute::str("a\"b c")});
    const OptionalAttributes colour = attrs({Attribute::color("ff0")});
    const OptionalAttributes breaking = attrs({Attribute::str("red;x")});
    struct Case {
        const char* name;
        RenderPart part;
        OptionalAttributes attributes;
        std::string render;
        std::string with_content;  // content "x y"
    };
    const std::vector<Case> cases = {
        {"attribute escaped", RenderPart::Attribute{ValuePolicy::HtmlAttribute}, quoted,
         "a&quot;b c", "a&quot;b c"},
        {"content encoded", RenderPart::AttributeOrContent{ValuePolicy::PercentEncoded}, quoted,
         "a%22b%20c", "x%20y"},
        {"content as a parameter", RenderPart::AttributeOrContent{ValuePolicy::UrlParameter},
         quoted, "a\"b+c", "x+y"},
        {"colour declared", RenderPart::with("<\"", "\">", ValuePolicy::CssDeclaration), colour,
         "<\"#ff0\">", "<\"#ff0\">"},
        {"a value that would end the declaration is left out, the fixed texts stay",
         RenderPart::with("<\"", "\">", ValuePolicy::CssDeclaration), breaking, "<\"\">", "<\"\">"},
        {"nothing without a first attribute",
         RenderPart::with("<\"", "\">", ValuePolicy::CssDeclaration), OptionalAttributes{}, "", ""},
    };
    for (const Case& c : cases) {
        std::string out;
        c.part.render(c.attributes, out);
        EXPECT_EQ(out, c.render) << c.name;
        out.clear();
        c.part.render_with_content(c.attributes, "x y", out);
        EXPECT_EQ(out, c.with_content) << c.name;
    }
    // debug_text names the policy in parentheses; parts built without one, as in the templates
    // below, show none.
    EXPECT_EQ(RenderPart(RenderPart::Attribute{ValuePolicy::CssDeclaration}).debug_text(),
              "Attribute(CssDeclaration)");
    EXPECT_EQ(RenderPart::with("a", "b", ValuePolicy::HtmlAttribute).debug_text(),
              "OptionalAttributeWith(HtmlAttribute) { before: \"a\", after: \"b\" }");
}

// get_attribute_value turns each attribute kind into text: booleans as words, bullet styles and
// named colours by name or hex, and the smallest int64 written in full. An invalid attribute gives
// its raw text.
TEST(RenderPart, AttributeValueTexts) {
    struct Case {
        Attribute attribute;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {Attribute::Boolean{true}, "true"},
        {Attribute::Boolean{false}, "false"},
        {Attribute::Bullet{kattr::BulletStyle::DecimalLeadingZero}, "decimal-leading-zero"},
        {kattr::Color{kattr::NamedColor::RebeccaPurple}, "rebeccapurple"},
        {kattr::Color{kattr::NamedColor::MidYellowGreen}, "#80FF00"},
        // Unlike Attribute::value, the colour value gets its number sign.
        {Attribute::color("ff0"), "#ff0"},
        {kattr::DocumentLink{"doc", "f:?x", std::nullopt}, "doc:?f\\:?x"},
        {Attribute::Integer{-5}, "-5"},
        {Attribute::Integer{std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {Attribute::str("a b\\"), "a b\\"},
        {Attribute::invalid("nope"), "nope"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(get_attribute_value(c.attribute), c.expected) << c.expected;
    }
    // value() keeps the colour without its number sign, unlike get_attribute_value above.
    EXPECT_EQ(Attribute::color("ff0").value(), "ff0");
}

// The calls follow the walk's order (between_start, start, end, between_end), so the separator
// parts wrap the start and end into "[<x</div>]".
TEST(RenderElementTemplates, RenderTheirPartListsAndDescribeThemselves) {
    RenderElementBlock block({RenderPart::text("<"), RenderPart::Attribute{}},
                             {RenderPart::EndDiv{}}, {RenderPart::text("[")},
                             {RenderPart::text("]")});
    const modules::Block b{0, attrs({Attribute::str("x")}), {}};
    std::string out;
    block.between_start(b, out);
    block.start(b, out);
    block.end(b, out);
    block.between_end(b, out);
    EXPECT_EQ(out, "[<x</div>]");
    EXPECT_EQ(block.debug_text(),
              "RenderElementBlock { start: [Static(\"<\"), Attribute], end: [EndDiv], "
              "separator_start: [Static(\"[\")], separator_end: [Static(\"]\")] }");

    RenderElementProperty reading(
        {RenderPart::text("<a href=\""), RenderPart::AttributeOrContent{}, RenderPart::text("\">")},
        {RenderPart::text("</a>")});
    // With no attributes, AttributeOrContent writes the content passed to start_with_content.
    const modules::PropertyElement link{28, std::nullopt, true};
    out.clear();
    reading.start_with_content(link, "x.org", out);
    reading.end(link, out);
    EXPECT_EQ(out, "<a href=\"x.org\"></a>");
    // Here uses_content is true with an AttributeOrContent part, and false for plain below, whose
    // parts are a with(...) part and EndSpan.
    EXPECT_TRUE(reading.uses_content());
    EXPECT_EQ(reading.debug_text(),
              "RenderElementProperty { start: [Static(\"<a href=\\\"\"), AttributeOrContent, "
              "Static(\"\\\">\")], end: [Static(\"</a>\")] }");

    const RenderElementProperty plain({RenderPart::with("<i ", ">")}, {RenderPart::EndSpan{}});
    EXPECT_FALSE(plain.uses_content());
    EXPECT_EQ(plain.debug_text(),
              "RenderElementProperty { start: [OptionalAttributeWith { before: \"<i \", after: "
              "\">\" }], end: [EndSpan] }");

    // The no-op property takes no content either.
    EXPECT_FALSE(RenderNoopProperty().uses_content());
    EXPECT_EQ(RenderNoopProperty().debug_text(), "RenderNoopProperty");
}

// A template read once writes what its parts write, part by part, for every kind of value.
TEST(RenderElementTemplates, JoinedTemplatesWriteWhatTheirPartsWrite) {
    using Parts = std::vector<RenderPart>;
    // The templates cover an empty list, fixed parts only, and mixes of fixed texts with parts
    // under each policy.
    const std::vector<Parts> templates = {
        {},
        {RenderPart::text("<p"), RenderPart::EndDiv{}, RenderPart::EndSpan{},
         RenderPart::text(">")},
        {RenderPart::text("<a "), RenderPart::Attribute{ValuePolicy::HtmlAttribute},
         RenderPart::text(">"), RenderPart::EndSpan{}},
        {RenderPart::EndDiv{}, RenderPart::AttributeOrContent{ValuePolicy::PercentEncoded},
         RenderPart::text("!")},
        {RenderPart::text("<div class=\"c\""),
         RenderPart::with(" style=\"color: ", ";\"", ValuePolicy::CssDeclaration),
         RenderPart::text(">")},
        {RenderPart::with("[", "]")},
    };
    // The sets cover absent and empty attributes, a string with characters that need escaping, an
    // invalid first attribute, a non-string first attribute with another after it, a colour and a
    // boolean.
    const std::vector<OptionalAttributes> attribute_sets = {
        std::nullopt,
        attrs({}),
        attrs({Attribute::str("a b&\"<")}),
        attrs({Attribute::invalid("bad")}),
        attrs({Attribute(Attribute::Integer{7}), Attribute::str("w")}),
        attrs({Attribute::color("a0b1c2")}),
        attrs({Attribute(Attribute::Boolean{true})}),
    };
    for (const Parts& parts : templates) {
        const auto joined = JoinedTemplate::join(parts);
        ASSERT_TRUE(joined.has_value()) << debug_parts(parts);
        for (const OptionalAttributes& attributes : attribute_sets) {
            std::string expected;
            render_parts(parts, attributes, expected);
            std::string out;
            // A null content pointer means a render without content. The inner loop then passes an
            // empty and a non-empty content, so an empty content is checked apart from none.
            joined->render(attributes, nullptr, out);
            EXPECT_EQ(out, expected) << debug_parts(parts);
            for (const std::string_view content : {std::string_view(), std::string_view("x y")}) {
                expected.clear();
                render_parts_with_content(parts, attributes, content, expected);
                out.clear();
                joined->render(attributes, &content, out);
                EXPECT_EQ(out, expected) << debug_parts(parts);
            }
        }
    }
    // Two attribute parts in one template cannot be joined, so join gives no value.
    EXPECT_FALSE(JoinedTemplate::join(Parts{RenderPart::Attribute{}, RenderPart::Attribute{}}));
}

}  // namespace
}  // namespace kerfa_render_core_static::components
