// Kerfa text in, whole documents and messages out: the grammar through the public parser.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "parse_dump.hpp"
#include "parse_invariants.hpp"
#include "shared/components/char_iterator/str_char_iterator.hpp"

namespace kerfa_parser_kerfa::testing {
namespace {

// One table row for check: name labels a failure through SCOPED_TRACE, dump is the expected
// dump_items text of all sections, messages lists the expected messages in text order, and mode is
// the double-tag mode, Off unless a case names another.
struct Case {
    const char* name;
    std::string input;
    std::string dump;
    std::vector<std::string> messages;
    Mode mode = Mode::Off;
};

// Parses each case's input in its mode and compares three things: the dumped tree, the full
// message list, and whether any error was produced at all. EXPECT rather than ASSERT lets one run
// report every failing case, each tagged with its name.
void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseData data = parse(c.input, c.mode);
        EXPECT_EQ(dump_items(data.content), c.dump);
        EXPECT_EQ(messages(data), c.messages);
        // No errors means no FormatError at all, not an empty one.
        EXPECT_EQ(data.error.has_value(), !c.messages.empty());
    }
}

const std::string START_TERMINATOR =
    "Unexpected token: 'Impossible terminator '<>' found. Not expected for state 'Start'. "
    "ElementTerminator'.";

TEST(PipelineTest, SectionsTextAndTerminators) {
    check({
        {"empty text", "", "S0[]", {}},
        {"heading joins the implicit section", "# Title", "S0\"Title\"[#0 'Title']", {}},
        {"text then heading", "text\n# Head", "S0['text' /] S1\"Head\"[#0 'Head']", {}},
        {"heading level and blank name", "### \nx", "S0:2[#2 / 'x']", {}},
        {"terminator alone", "<>", "S0[]", {"Line 1: " + START_TERMINATOR}},
        {"terminator with nothing open",
         "word<>",
         "S0['word']",
         {"Line 1: Unexpected terminator <>."}},
        {"two bad tokens in text order",
         "<>\nword<>",
         "S0[/ 'word']",
         {"Line 1: " + START_TERMINATOR, "Line 2: Unexpected terminator <>."}},
        {"orphaned open after text",
         "word <",
         "S0['word ']",
         {"Line 1: Unexpected token: 'Impossible '<' found. Not expected for state 'Default'. "
          "OrphanedElementOpen'."}},
        {"orphaned open alone is kept", "<", "S0['<']", {"Line 1: Unexpected end of input."}},
        {"open span closed by the section", "<b>word", "S0[+bold 'word' -]", {}},
        {"nested spans", "<b>a<i>b<>c<>d", "S0[+bold 'a' +italic 'b' - 'c' - 'd']", {}},
        {"tagline", "@ note\nx", "S0[@ 'note' / 'x']", {}},
        {"line ends of every kind",
         "a\r\nb\rc\n<>",
         "S0['a' /r 'b' /r 'c' /]",
         {"Line 4: Unexpected terminator <>."}},
        {"heading closes an open table",
         "<table>a\n# H\nb",
         "S0[table[table-row[table-entry['a']]]] S1\"H\"[#0 'H' / 'b']",
         {}},
        {"heading named by its whole first line",
         "# Deep <card>x\ny<>\nz",
         "S0\"Deep x\\ny\"[#0 'Deep ' card['x' / 'y'] / 'z']",
         {}},
        {"a name may hold braces",
         "<{x}>a<>",
         "S0[+!{x} 'a' -]",
         {"Line 1: Invalid element: '{x}'."}},
    });
}

// In a list, each line opens a new entry, so a list that starts or ends with a line break gets
// empty entries at those ends. In a table, "<|>" splits entries and a line end splits rows. A lone
// separator right before "<>" adds no entry, while two add two empty ones. "<||>" opens an entry
// that runs over line ends until its "<>". Outside a table, both separators are unknown elements.
TEST(PipelineTest, ListsAndTables) {
    check({
        {"list entries", "<bullet>a\nb<>", "S0[bullet[bullet-entry['a'] bullet-entry['b']]]", {}},
        {"list with empty first and last entries",
         "<bullet>\na\n<>",
         "S0[bullet[bullet-entry[] bullet-entry['a'] bullet-entry[]]]",
         {}},
        {"tagline in a list is text",
         "<bullet>\n@ tag\n<>",
         "S0[bullet[bullet-entry[] bullet-entry['@' 'tag'] bullet-entry[]]]",
         {}},
        {"span in a list entry runs over the line end",
         "<bullet>a <b>x\ny<>z\n<>",
         "S0[bullet[bullet-entry['a ' +bold 'x' / 'y' - 'z'] bullet-entry[]]]",
         {}},
        {"elements starting list lines open their entries",
         "<bullet><x yes>a\n<b>b<>\n<card>c<>\n<img p.png>\n<in 2>d<>\n<color>e<>\n<>",
         "S0[bullet[bullet-entry[[x] 'a'] bullet-entry[+bold 'b' -] bullet-entry[card['c']] "
         "bullet-entry[img'p.png'] bullet-entry[indent(2)['d']] bullet-entry[+!color 'e' -] "
         "bullet-entry[]]]",
         {"Line 6: Missing attribute: 'color'.", "Line 6: Invalid element: 'color'."}},
        {"list left open at the end",
         "<bullet decimal extra>",
         "S0[bullet(decimal,\"extra\")[bullet-entry[]]]",
         {}},
        {"rows and separators",
         "<table>a<|>b\nc<>",
         "S0[table[table-row[table-entry['a'] table-entry['b']] table-row[table-entry['c']]]]",
         {}},
        {"two separators give an empty entry",
         "<table>a<|><|>b<>",
         "S0[table[table-row[table-entry['a'] table-entry[] table-entry['b']]]]",
         {}},
        {"two trailing separators",
         "<table>a<|><|><>",
         "S0[table[table-row[table-entry['a'] table-entry[] table-entry[]]]]",
         {}},
        {"one trailing separator before the terminator",
         "<table>a<|><>",
         "S0[table[table-row[table-entry['a']]]]",
         {}},
        {"one trailing separator before the line end",
         "<table>f<|>\n<>",
         "S0[table[table-row[table-entry['f']] table-row[table-entry[]]]]",
         {}},
        {"separators at the start of a row",
         "<table><|><|>a<>",
         "S0[table[table-row[table-entry[] table-entry[] table-entry['a']]]]",
         {}},
        {"empty line in a table",
         "<table>\na<>",
         "S0[table[table-row[table-entry[]] table-row[table-entry['a']]]]",
         {}},
        {"table left open at the end", "<table>", "S0[table[table-row[table-entry[]]]]", {}},
        {"column entry spans lines",
         "<table><||>a\nb<>\n<>",
         "S0[table[table-row[table-entry['a' / 'b']] table-row[table-entry[]]]]",
         {}},
        {"separator after a column entry adds nothing",
         "<table><||>a<><|>b<>",
         "S0[table[table-row[table-entry['a'] table-entry['b']]]]",
         {}},
        {"separator inside a column entry",
         "<table><||>a<|>b<>\n<>",
         "S0[table[table-row[table-entry['a' +!| - 'b']] table-row[table-entry[]]]]",
         {"Line 1: Invalid element: '|'."}},
        {"heading part of a table",
         "<table><th>H1<|>H2<>\nx<>",
         "S0[table[table-heading[table-heading-row[table-heading-entry['H1'] "
         "table-heading-entry['H2']]] table-row[table-entry['x']]]]",
         {}},
        {"standalone heading drops its attributes",
         "<thead bogus>x<>",
         "S0[standalone-heading[table-heading-row[table-heading-entry['x']]]]",
         {"Line 1: Invalid attribute: 'table-heading' => 'bogus'."}},
        {"block inside a table goes into an entry",
         "<table><card>x<>\n<>",
         "S0[table[table-row[table-entry[card['x']]] table-row[table-entry[]]]]",
         {}},
        {"tagline in a table",
         "<table>\n@ t<>",
         "S0[table[table-row[table-entry[]] table-row[table-entry['@' 't']]]]",
         {}},
        {"column and separator outside a table",
         "<||>a<|>b",
         "S0[+!|| 'a' +!| - 'b' -]",
         {"Line 1: Invalid element: '||'.", "Line 1: Invalid element: '|'."}},
    });
}

// An unknown or invalid element is kept as a "+!" span around its content with one message, and
// bad or missing attributes add their messages before it. The invalid-attribute message names the
// kind, 'background' for "bg", while the other two messages use the name as written. Valueless
// elements such as bold or a divider report every extra word, but a block keeps its first word and
// drops later ones silently.
TEST(PipelineTest, ElementsAndTheirMessages) {
    check({
        {"unknown element, one message",
         "<nonsense a>t<>",
         "S0[+!nonsense(\"a\") 't' -]",
         {"Line 1: Invalid element: 'nonsense'."}},
        {"missing value",
         "<color>x<>",
         "S0[+!color 'x' -]",
         {"Line 1: Missing attribute: 'color'.", "Line 1: Invalid element: 'color'."}},
        {"refused value",
         "<color nonsense>x<>",
         "S0[+!color(!nonsense) 'x' -]",
         {"Line 1: Invalid attribute: 'color' => 'nonsense'.",
          "Line 1: Missing attribute: 'color'.", "Line 1: Invalid element: 'color'."}},
        {"kind name and name as written",
         "<bg nonsense>",
         "S0[+!bg(!nonsense) -]",
         {"Line 1: Invalid attribute: 'background' => 'nonsense'.",
          "Line 1: Missing attribute: 'bg'.", "Line 1: Invalid element: 'bg'."}},
        {"every word of a valueless property",
         "<b x y>z<>",
         "S0[+bold 'z' -]",
         {"Line 1: Unexpected attribute: 'bold' => 'x'.",
          "Line 1: Unexpected attribute: 'bold' => 'y'."}},
        {"every word of a divider",
         "<hr a b>",
         "S0[---]",
         {"Line 1: Unexpected attribute: 'divider-line' => 'a'.",
          "Line 1: Unexpected attribute: 'divider-line' => 'b'."}},
        {"html block keeps the name as written",
         "<HTML-Block x><>",
         "S0[]",
         {"Line 1: Unexpected attribute: 'HTML-Block' => 'x'."}},
        {"fixed names of the table elements",
         "<table>a<| x><|| y>b<>\n<>",
         "S0[table[table-row[table-entry['a'] table-entry['b']] table-row[table-entry[]]]]",
         {"Line 1: Unexpected attribute: 'entry-separator' => 'x'.",
          "Line 1: Unexpected attribute: 'entry-block' => 'y'."}},
        {"check boxes", "<x yes><x><x checked><X no>", "S0[[x] [ ] [x] [ ]]", {}},
        {"check box with a bad value", "<x maybe>", "S0[[ ]]", {"Line 1: Invalid element: 'x'."}},
        {"images",
         "<img pic.png><img>",
         "S0[img'pic.png' +!img -]",
         {"Line 1: Invalid element: 'img'."}},
        {"links", "<link>x<><link x>y<>", "S0[+link* 'x' - +link(\"x\") 'y' -]", {}},
        {"colour elements",
         "<#F0a>x<><Dark_Red>y<><#F0aC>",
         "S0[+color(#f0a) 'x' - +color(darkred) 'y' - +!#F0aC -]",
         {"Line 1: Invalid element: '#F0aC'."}},
        {"each element starts over from the type of the one before",
         "<#F0a>x<><indent-2>y<><b>z<><#123456>w<><nonsense>",
         "S0[+color(#f0a) 'x' - indent(2)['y'] +bold 'z' - +color(#123456) 'w' - +!nonsense -]",
         {"Line 1: Invalid element: 'nonsense'."}},
        {"a colour name of two words is two words",
         "<dark red>",
         "S0[+!dark(\"red\") -]",
         {"Line 1: Invalid element: 'dark'."}},
        {"indent aliases", "<indent-3 7>x<><in 7>y<>", "S0[indent(3)['x'] indent(7)['y']]", {}},
        {"block with a refused value is still a block",
         "<card\nnonsense>",
         "S0[card(!nonsense)[]]",
         {"Line 1: Invalid attribute: 'card' => 'nonsense'."}},
        {"table styles",
         "<table grid striped>",
         "S0[table(\"grid\",\"striped\")[table-row[table-entry[]]]]",
         {}},
        {"later block words are dropped", "<card red blue>", "S0[card(red)[]]", {}},
        {"table-heading is no name",
         "<table-heading>",
         "S0[+!table-heading -]",
         {"Line 1: Invalid element: 'table-heading'."}},
        {"cut-off element keeps its converted words",
         "<color red",
         "S0[+!color(red) -]",
         {"Line 1: Invalid element: 'color'."}},
        {"cut-off element reports the line of its last token",
         "<bold\n\n\n",
         "S0[+!bold -]",
         {"Line 1: Invalid element: 'bold'."}},
        {"a word on the next line carries the element's line",
         "a\nb\nc\n<bold\ny>",
         "S0['a' / 'b' / 'c' / +bold -]",
         {"Line 4: Unexpected attribute: 'bold' => 'y'."}},
    });
}

TEST(PipelineTest, MetadataAndRawBlocks) {
    check({
        {"html block", "<html-block><p>x</p><>after", "S0[html'<p>x</p>' 'after']", {}},
        {"empty html block leaves the start", "<htmlblock><>\n# H", "S0[/] S1\"H\"[#0 'H']", {}},
        {"blank after leading metadata is text",
         "<meta>a: 1<>\n\n# H",
         "S0[/] S1\"H\"[#0 'H']",
         {}},
        {"terminator after leading metadata",
         "<meta>a: 1<><>",
         "S0[]",
         {"Line 1: " + START_TERMINATOR}},
        {"metadata after text belongs to the section", "x<meta>k: v<>\ny", "S0{k=v}['x' 'y']", {}},
        {"one-word body still gives section metadata", "x<meta>word<>", "S0{}['x']", {}},
        {"the later line wins over case",
         "x<meta>Title: a\ntitle: b\nTITLE: c<>",
         "S0{title=c}['x']",
         {}},
        {"a later block replaces a key", "x<meta>a: 1<><meta>A: 2\nb: 3<>", "S0{a=2,b=3}['x']", {}},
        {"section metadata stays in its section",
         "a\n<meta>k: v<>\n# H\n<meta>j: w<>",
         "S0{k=v}['a' /] S1\"H\"{j=w}[#0 'H' /]",
         {}},
        {"metadata deep in a block belongs to the section",
         "x<card><card><meta>k: v<><><>",
         "S0{k=v}['x' card[card[]]]",
         {}},
    });
}

// Each of these once went wrong in an obvious way; they hold the sound behaviour.
TEST(PipelineTest, MendedFaults) {
    // Elements opened or cut off inside list and table entries, metadata that interrupts an entry,
    // and raw blocks or double tags left open at the end of input. Metadata inside an entry still
    // goes to the section, and the list or table carries on after it. An element cut off by the
    // end of input goes into a new entry of the open list or table. An unclosed raw block,
    // metadata block or double tag gives one "Unexpected end of input." on the line it started.
    check({
        {"span in a list entry closed after content",
         "<bullet>a<b>x<x>y<>z\n<>",
         "S0[bullet[bullet-entry['a' +bold 'x' [ ] 'y' - 'z'] bullet-entry[]]]",
         {}},
        {"span in a list entry closed after an invalid element",
         "<bullet>a<b>x<q>y<><>z\n<>",
         "S0[bullet[bullet-entry['a' +bold 'x' +!q 'y' - - 'z'] bullet-entry[]]]",
         {"Line 1: Invalid element: 'q'."}},
        {"metadata in a list entry resumes the list",
         "<bullet>a<meta>k: v<>\nb\n<>",
         "S0{k=v}[bullet[bullet-entry['a'] bullet-entry['b'] bullet-entry[]]]",
         {}},
        {"metadata in a table entry resumes the table",
         "<table>a<meta>k: v<>\nb<>",
         "S0{k=v}[table[table-row[table-entry['a']] table-row[table-entry['b']]]]",
         {}},
        {"terminator after metadata in a list entry",
         "<bullet>a<meta>k: v<><>",
         "S0{k=v}[bullet[bullet-entry['a']]]",
         {}},
        {"cut-off element in a list goes into an entry",
         "<bullet>a\n<b",
         "S0[bullet[bullet-entry['a'] bullet-entry[+!b -]]]",
         {"Line 2: Invalid element: 'b'."}},
        {"cut-off element in a table goes into an entry",
         "<table>a\n<q c ",
         "S0[table[table-row[table-entry['a']] table-row[table-entry[+!q(\"c\") -]]]]",
         {"Line 2: Invalid element: 'q'."}},
        {"cut-off element in a row goes into an entry",
         "<table>a<|><b",
         "S0[table[table-row[table-entry['a'] table-entry[+!b -]]]]",
         {"Line 1: Invalid element: 'b'."}},
        {"html block never closed",
         "a\n<html-block>x",
         "S0['a' / html'x']",
         {"Line 2: Unexpected end of input."}},
        {"metadata never closed",
         "a\n<meta>k: v",
         "S0{k=v}['a' /]",
         {"Line 2: Unexpected end of input."}},
        {"raw block closed at the very end", "<html-block>x<>", "S0[html'x']", {}},
        {"double tag never closed",
         "x\n\ncout << x;",
         "S0['x' / / 'cout ']",
         {"Line 3: Unexpected end of input."},
         Mode::Strip},
        {"double tag never closed, private mode",
         "a << b",
         "S0['a ']",
         {"Line 1: Unexpected end of input."},
         Mode::RemovePrivate},
    });
}

// In Off mode "<<" is no double tag: the second "<" starts an element name. So "<<note>>" becomes
// the invalid element "<note" followed by the text '>b'. The four invalid spans stay open until
// the section ends, which is where the four closing dashes appear.
TEST(PipelineTest, DoubleTagModes) {
    // Byte offsets: a at 0, "<<note>>" at 1 to 8, b at 9, "<<>>" at 10 to 13, c at 14, "<<p>>" at
    // 15 to 19, d at 20, "<<>>" at 21 to 24, e at 25.
    const std::string text = "a<<note>>b<<>>c<<p>>d<<>>e";
    check({
        {"off: a double tag reads as elements named from its second \"<\"",
         text,
         "S0['a' +!<note '>b' +!< '>c' +!<p '>d' +!< '>e' - - - -]",
         {"Line 1: Invalid element: '<note'.", "Line 1: Invalid element: '<'.",
          "Line 1: Invalid element: '<p'.", "Line 1: Invalid element: '<'."}},
    });
    struct ModeCase {
        Mode mode;
        std::string dump;
        std::vector<std::pair<std::size_t, std::size_t>> spans;
    };
    // Strip drops only the tags and keeps every letter. RemoveAll also drops the content of both
    // tagged regions. RemovePrivate drops only the "<<p>>" region and records it as the half-open
    // span [15, 25), from its opening tag through its closing "<<>>". Only that mode records
    // spans.
    const std::vector<ModeCase> modes = {
        {Mode::Strip, "S0['abcde']", {}},
        {Mode::RemoveAll, "S0['ace']", {}},
        {Mode::RemovePrivate, "S0['abce']", {{15, 25}}},
    };
    for (const ModeCase& m : modes) {
        SCOPED_TRACE(static_cast<int>(m.mode));
        const ParseData data = parse(text, m.mode);
        EXPECT_EQ(dump_items(data.content), m.dump);
        // ASSERT ends this mode's checks when no positions were produced, since the next line
        // dereferences them.
        ASSERT_TRUE(data.positions.has_value());
        EXPECT_EQ(data.positions->private_spans, m.spans);
    }
}

// Section starts and private spans are half-open byte offsets into the input. In "# A\ntext\n##
// B", the second heading starts after 4 + 5 bytes, at 9. In "a\r\n# B\r\n# C", both bytes of each
// CRLF count, giving 3 and 8. The leading "<meta>title: T<>\n" takes 17 bytes, so the only section
// starts at the heading.
TEST(PipelineTest, PositionsOfSectionsAndPrivateRegions) {
    struct PositionCase {
        const char* name;
        std::string input;
        Mode mode;
        std::vector<std::size_t> starts;
        std::vector<std::pair<std::size_t, std::size_t>> spans;
    };
    // An unclosed private region runs to the end of the input, byte 16 here. Strip records no
    // spans. In "a<<p>>\n<<>>#b", the span [1, 11) ends just past the closing "<<>>" and takes the
    // line end with it.
    const std::vector<PositionCase> cases = {
        {"empty", "", Mode::RemovePrivate, {0}, {}},
        {"heading first", "# A\ntext\n## B", Mode::Off, {0, 9}, {}},
        {"text first", "x\n# A", Mode::Off, {0, 2}, {}},
        {"leading metadata is in no section", "<meta>title: T<>\n# Head", Mode::Off, {17}, {}},
        {"crlf", "a\r\n# B\r\n# C", Mode::Off, {0, 3, 8}, {}},
        {"unclosed private region", "a<<private>>rest", Mode::RemovePrivate, {0}, {{1, 16}}},
        {"spans only in private mode", "a<<private>>rest", Mode::Strip, {0}, {}},
        {"private region joins two lines", "a<<p>>\n<<>>#b", Mode::RemovePrivate, {0}, {{1, 11}}},
    };
    for (const PositionCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseData data = parse(c.input, c.mode);
        ASSERT_TRUE(data.positions.has_value());
        EXPECT_EQ(data.positions->section_starts, c.starts);
        EXPECT_EQ(data.positions->private_spans, c.spans);
    }
    // The region ate the line end, so the "#" is no heading.
    EXPECT_EQ(dump_items(parse("a<<p>>\n<<>>#b", Mode::RemovePrivate).content), "S0['a#b']");
    // The dump shows only the heading's section, while the leading metadata is read back from the
    // document by key.
    const ParseData metadata = parse("<meta>title: T<>\n# Head");
    EXPECT_EQ(dump_items(metadata.content), "S0\"Head\"[#0 'Head']");
    EXPECT_EQ(metadata.metadata.get("title"), std::optional<std::string_view>("T"));
}

// Bytes that are not UTF-8 read as U+FFFD but still count as the bytes they were, so positions
// stay inside the input.
TEST(PipelineTest, InvalidBytesKeepPositionsInsideTheInput) {
    struct BytesCase {
        const char* name;
        std::string input;
        Mode mode;
        std::vector<std::size_t> starts;
        std::vector<std::pair<std::size_t, std::size_t>> spans;
    };
    // In "\xc3\r\n\xff# C\r\n# D", the stray byte just before "# C" keeps it from being a heading.
    // Every stray byte and every CRLF byte counts once, so "# D" starts at 9. In the last case,
    // the bytes \xf0\x9f sit inside the span [1, 13), and "# E" starts at 14.
    const std::vector<BytesCase> cases = {
        {"one stray byte", "\xff\n# A", Mode::Off, {0, 2}, {}},
        {"a cut three-byte character", "\xe2\x82\n# B", Mode::Off, {0, 3}, {}},
        {"stray bytes and a crlf", "\xc3\r\n\xff# C\r\n# D", Mode::Off, {0, 9}, {}},
        {"before a private region", "\xff\xfe<<p>>rest", Mode::RemovePrivate, {0}, {{2, 11}}},
        {"inside a private region",
         "a<<p>>\xf0\x9f"
         "b<<>>\n# E",
         Mode::RemovePrivate,
         {0, 14},
         {{1, 13}}},
    };
    for (const BytesCase& c : cases) {
        SCOPED_TRACE(c.name);
        const ParseData data = parse(c.input, c.mode);
        ASSERT_TRUE(data.positions.has_value());
        EXPECT_EQ(data.positions->section_starts, c.starts);
        EXPECT_EQ(data.positions->private_spans, c.spans);
        // broken_invariant is given the input's byte length and must find nothing to report for
        // these offsets.
        EXPECT_EQ(broken_invariant(data, c.input.size()), std::nullopt);
    }
}

// Some editors begin a file with a byte-order mark: it is no text, so a heading right after it
// is a heading, and offsets still count its three bytes.
TEST(PipelineTest, ALeadingByteOrderMarkIsNoText) {
    struct BomCase {
        const char* name;
        std::string input;
        Mode mode;
        std::string dump;
        std::vector<std::size_t> starts;
        std::vector<std::pair<std::size_t, std::size_t>> spans;
    };
    // bom is the UTF-8 byte-order mark. The first section still starts at 0 though its heading
    // begins at byte 3. Later offsets count the mark: "# Two" starts at 3 + 8 + 2 = 13, and the
    // private span is [3, 13).
    const std::string bom = "\xEF\xBB\xBF";
    // Only a single mark at the very start is skipped. A second mark, or one after other text,
    // stays in the text bytes as dumped.
    const std::vector<BomCase> cases = {
        {"a heading after it",
         bom + "# Title\nx\n# Two",
         Mode::Off,
         "S0\"Title\"[#0 'Title' / 'x' /] S1\"Two\"[#0 'Two']",
         {0, 13},
         {}},
        {"alone", bom, Mode::Off, "S0[]", {0}, {}},
        {"only the first one", bom + bom + "# T", Mode::Off, "S0['" + bom + "# T']", {0}, {}},
        {"not inside the text", "a" + bom, Mode::Off, "S0['a" + bom + "']", {0}, {}},
        {"before a private region",
         bom + "<<p>>x<<>>y",
         Mode::RemovePrivate,
         "S0['y']",
         {0},
         {{3, 13}}},
    };
    for (const BomCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case runs through both entry points: parse_str over the text in place, and
        // parse_chars over a boxed iterator. Both must skip the mark and count it alike. A new
        // parser comes from the factory for each run.
        for (const bool boxed : {false, true}) {
            const auto parser = configure::ParserFactory{{}, c.mode}.new_parser();
            const ParseData data =
                boxed ? parser->parse_chars(
                            shared::components::char_iterator::StrCharIterator::boxed(c.input))
                      : parser->parse_str(c.input);
            EXPECT_EQ(dump_items(data.content), c.dump);
            ASSERT_TRUE(data.positions.has_value());
            EXPECT_EQ(data.positions->section_starts, c.starts);
            EXPECT_EQ(data.positions->private_spans, c.spans);
        }
    }
}

// A parse builds its whole tree in the arena it hands over, and leaves every list as it made it,
// so that dropping the document releases the arena without visiting an item.
TEST(PipelineTest, TheTreeIsBuiltInTheArenaAndLeftUntouched) {
    // The input reaches many kinds of item so the walk below meets lists and attribute sets of
    // each: headings, spans, blocks with attributes, links, check boxes, lists, tables, images, an
    // unknown element, metadata, long text and a raw html block.
    const ParseData data = parse(
        "# T <b>x<>\n<card red>a <link https://example.com/a/long/address>l<> <x yes>\n"
        "<bullet decimal 3>one\ntwo<><table grid><heading>A<|>B<>\n1<|>2<>\n"
        "<img \"a long path/to/an/image.png\"> <doc notes:?todo>d<> <nonsense a b>z<>\n"
        "<meta>k: v<>a text longer than fifteen bytes<html-block><p>raw html</p><>",
        Mode::RemovePrivate);
    ASSERT_NE(data.storage, nullptr);
    // A stack of lists still to check, seeded with each section's children. Popping from the back
    // makes the walk depth-first without recursion.
    std::vector<const kerfa_content::data::structure::DataList*> lists;
    for (const Data& section : data.content) {
        lists.push_back(&section.as_container()->children());
    }
    std::size_t checked = 0;
    while (!lists.empty()) {
        const auto* list = lists.back();
        lists.pop_back();
        // Every list reached, and every attribute set found on its items, must report is_pristine.
        EXPECT_TRUE(list->is_pristine());
        ++checked;
        for (const Data& item : *list) {
            const auto* container = item.as_container();
            const auto* block = container != nullptr ? container->as_block() : nullptr;
            const auto* property = item.as_property();
            // A block holds its attributes as a member and a property hands out a pointer, so both
            // end up as a pointer. Other items have none.
            const auto* attributes = block != nullptr      ? &block->attributes
                                     : property != nullptr ? property->attributes()
                                                           : nullptr;
            // The first test skips items without attributes, and the second skips an attribute
            // holder that tests false, which has no set to check.
            if (attributes != nullptr && *attributes) {
                EXPECT_TRUE((*attributes)->is_pristine());
            }
            // Only non-empty containers are pushed, so checked counts the section lists plus
            // nested lists that hold items.
            if (container != nullptr && !container->is_empty()) {
                lists.push_back(&container->children());
            }
        }
    }
    // More than eight lists checked shows the walk went below the sections into nested containers.
    EXPECT_GT(checked, 8u);
}

}  // namespace
}  // namespace kerfa_parser_kerfa::testing
