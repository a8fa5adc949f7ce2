/*
 * Maps element names to KerfaElementType values. A fixed alias table gives a Code for each
 * spelling, and type_of turns that Code into a type. Names missing from the table are tried as
 * named colour forms without spaces, then as "#" hex colours, and otherwise come out Unknown.
 * ElementLookup::get tries short ASCII names directly through a lowered NameKey; anything else
 * goes through get_other, which lowers the name and passes it to get_lowered.
 * ElementTypeCache::get_new stores each result in one of two neighbouring slots, or in one shared
 * field for long names, and returns a reference into that storage.
 */
#include "elements/element_lookup.hpp"

#include <string>
#include <utility>

#include "kerfa_content/data/attributes/named_color.hpp"
#include "names/color_forms.hpp"
#include "names/name_table.hpp"
#include "shared/utils/fault.hpp"
#include "shared/utils/lowercase.hpp"

namespace kerfa_parser_kerfa::elements {

namespace {

using kerfa_content::data::attributes::Attribute;
using kerfa_content::data::attributes::Color;
using kerfa_content::data::kinds::block_kind_record;
using kerfa_content::data::kinds::property_kind_record;
using types::KerfaElementType;
namespace bk = kerfa_content::data::kinds::block_kind;
namespace pk = kerfa_content::data::kinds::property_kind;

using Code = ElementCode;
using Kind = ElementCode::Kind;

// These helpers pack a kind and a value into a Code: blocks and properties carry their kind
// number, specials carry 0, and indent carries its level, which type_of reads back.
constexpr Code block(kerfa_content::data::kinds::BlockKind kind) {
    return {Kind::Block, kind};
}
constexpr Code property(kerfa_content::data::kinds::PropertyKind kind) {
    return {Kind::Property, kind};
}
constexpr Code special(Kind kind) {
    return {kind, 0};
}
constexpr Code indent(std::uint16_t n) {
    return {Kind::Indent, n};
}

// Every key is lower-case or punctuation, since lookups pass lowered names. "indent" and "in" map
// to the INDENT block itself, while "indent-3" or "in-3" map to an Indent code with value 3.
constexpr names::NameTable<Code, 175> kNames{{
    {block(bk::BLOCK), {"block", "{}", "{"}},
    {block(bk::BLOCK_QUOTE),
     {"quoteblock", "quote_block", "quote-block", "blockquote", "block_quote", "block-quote",
      "quotebox", "quote_box", "quote-box", "bq", "qb"}},
    {block(bk::BULLET), {"bullet", "bullets", "*"}},
    {block(bk::CARD),
     {"card", "cardbox", "card_box", "card-box", "cardblock", "card_block", "card-block"}},
    {block(bk::CODEBOX),
     {"codebox", "code_box", "code-box", "codeblock", "code_block", "code-block", "cb"}},
    {block(bk::INDENT), {"indent", "in"}},
    {block(bk::TABLE), {"table", "t"}},
    {block(bk::TABLE_HEADING), {"heading", "head", "h", "th", "thead"}},
    {special(Kind::Separator), {"|"}},
    {property(pk::BOLD), {"bold", "b", "strong"}},
    {property(pk::CAUTION), {"caution"}},
    {property(pk::CODE), {"code", "c"}},
    {property(pk::DIM), {"dim", "d", "muted"}},
    {property(pk::FONT_NAME), {"font-name", "font_name", "fontname", "fn"}},
    {property(pk::FONT_SIZE), {"font-size", "font_size", "fontsize", "size", "fs"}},
    {property(pk::HIGHLIGHT), {"highlight", "hl", "mark"}},
    {property(pk::IMPORTANT), {"important", "imp", "!"}},
    {property(pk::ITALIC), {"italic", "i", "em"}},
    {property(pk::MONOSPACE), {"monospace", "mono", "m", "fixed-width", "fw"}},
    {property(pk::NOTE), {"note", "n"}},
    {property(pk::SMALL), {"small", "s"}},
    {property(pk::STRIKETHROUGH), {"strikethrough", "strike", "del", "-"}},
    {property(pk::SUBSCRIPT), {"subscript", "sub"}},
    {property(pk::SUPERSCRIPT), {"superscript", "super", "sup", "^"}},
    {property(pk::UNDERLINE), {"underline", "u", "ins", "_"}},
    {property(pk::VARIABLE), {"variable", "var", "v"}},
    {property(pk::WARNING), {"warning", "warn", "w", "!!"}},
    {property(pk::TAG), {"tag", "@"}},
    {property(pk::BACKGROUND), {"background", "bg", "on"}},
    {property(pk::BADGE), {"badge"}},
    {property(pk::COLOR), {"color", "colour", "fg", "foreground"}},
    {property(pk::ADDRESS), {"address", "addr"}},
    {property(pk::COORDINATES),
     {"coordinates", "co_ordinates", "co-ordinates", "coord", "co-ord", "co_ord", "geocoordinates",
      "geo_coordinates", "geo-coordinates", "geo_co_ordinates", "geo-co-ordinates", "geo"}},
    {property(pk::DOCUMENT), {"doc", "document"}},
    {property(pk::DOCUMENT_FILTER), {"doc?", "doc:?", "document?", "document:?"}},
    {property(pk::DOCUMENT_SELECT), {"doc#", "doc:#", "document#", "document:#"}},
    {property(pk::EMAIL), {"email", "mailto"}},
    {property(pk::LINK), {"link", "l"}},
    {property(pk::TELEPHONE), {"telephone", "tel", "phone"}},
    {property(pk::FIXED), {"fixed"}},
    {special(Kind::Column), {"column", "col", "||"}},
    {special(Kind::Checkbox), {"check", "checkbox", "x"}},
    {special(Kind::Divider), {"divider-line", "divider_line", "divider", "dl", "---", "hr"}},
    {special(Kind::HtmlBlock), {"html-block", "html_block", "htmlblock"}},
    {special(Kind::Metadata), {"metadata", "meta"}},
    {special(Kind::Image), {"image", "img"}},
    {indent(1), {"indent-1", "in-1"}},
    {indent(2), {"indent-2", "in-2"}},
    {indent(3), {"indent-3", "in-3"}},
    {indent(4), {"indent-4", "in-4"}},
    {indent(5), {"indent-5", "in-5"}},
    {indent(6), {"indent-6", "in-6"}},
    {indent(7), {"indent-7", "in-7"}},
    {indent(8), {"indent-8", "in-8"}},
}};

// Block and property codes point to their kind records. An indent level becomes a block alias of
// INDENT carrying the level as an integer attribute, so "in-2" gives INDENT with Integer 2. The
// other kinds carry nothing.
KerfaElementType type_of(Code code) {
    switch (code.kind) {
        case Kind::Block:
            return KerfaElementType::Block{&block_kind_record(code.value)};
        case Kind::Property:
            return KerfaElementType::Property{&property_kind_record(code.value)};
        case Kind::Checkbox:
            return KerfaElementType::Checkbox{};
        case Kind::Column:
            return KerfaElementType::Column{};
        case Kind::Divider:
            return KerfaElementType::Divider{};
        case Kind::HtmlBlock:
            return KerfaElementType::HtmlBlock{};
        case Kind::Image:
            return KerfaElementType::Image{};
        case Kind::Indent:
            return KerfaElementType::BlockAlias{Attribute{Attribute::Integer{code.value}},
                                                &block_kind_record(bk::INDENT)};
        case Kind::Metadata:
            return KerfaElementType::Metadata{};
        case Kind::Separator:
            return KerfaElementType::Separator{};
    }
    // Reached only when code.kind matches none of the cases above.
    shared::utils::internal_fault("element code of no kind");
}

bool is_hex_digit(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// "#" followed by 3 or 6 hexadecimal digits.
bool is_element_color(std::string_view name) {
    // Length 4 or 7 means "#" plus 3 or 6 digits: "#abc" goes on to the digit check, while "#abcd"
    // (5 bytes) fails here.
    if (name.empty() || name.front() != '#' || (name.size() != 4 && name.size() != 7)) {
        return false;
    }
    for (char c : name.substr(1)) {
        if (!is_hex_digit(c)) {
            return false;
        }
    }
    return true;
}

// The type of a name as the table holds it. Inlined into the lookup of every element name, which
// would otherwise cost two calls.
[[gnu::always_inline]] inline KerfaElementType type_of_table_name(std::string_view name) {
    // A name found in the alias table wins over any colour with the same spelling.
    if (const Code* code = kNames.find(name)) {
        return type_of(*code);
    }
    // Colour forms are tried only for names without a space, the same set that ElementTable::size
    // counts.
    if (name.find(' ') == std::string_view::npos) {
        if (const auto color = names::color_forms().find(name)) {
            // A named colour becomes a COLOR property alias carrying that colour as its attribute.
            return KerfaElementType::PropertyAlias{Attribute{Color{*color}},
                                                   &property_kind_record(pk::COLOR)};
        }
    }
    return KerfaElementType::Unknown{};
}

// The type of a name by its lower-cased form; then "#" with 3 or 6 hexadecimal digits as a
// colour; otherwise Unknown. Every table holds the names compiled here, looked up directly.
[[gnu::always_inline]] inline KerfaElementType get_lowered(const ElementTable& /*table*/,
                                                           std::string_view name,
                                                           std::string_view lower) {
    // One object returned on every path, so that it is built in the caller's place.
    KerfaElementType type = type_of_table_name(lower);
    // The hex check runs on the name as given, but the attribute takes the lowered digits after
    // "#". So "#AbC" passes, and its colour is built from "abc".
    if (type.is<KerfaElementType::Unknown>() && is_element_color(name)) {
        type = KerfaElementType::PropertyAlias{Attribute::color(std::string(lower.substr(1))),
                                               &property_kind_record(pk::COLOR)};
    }
    return type;
}

// Any name that the table does not hold as short ASCII.
[[gnu::noinline]] KerfaElementType get_other(const ElementTable& table, std::string_view name) {
    // Names of the map are short ASCII: such a name is lower-cased on the stack as it is checked,
    // anything else through the full Unicode mapping.
    char buffer[32];
    // A name longer than 32 bytes cannot be copied into the buffer, so it goes straight to the
    // full lowercasing; exactly 32 bytes still fits.
    if (name.size() > sizeof buffer) {
        return get_lowered(table, name, shared::utils::to_lowercase(name));
    }
    for (std::size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        // The first byte at or above 0x80 drops the stack copy, because a non-ASCII name needs the
        // full Unicode mapping.
        if (static_cast<unsigned char>(c) >= 0x80) {
            return get_lowered(table, name, shared::utils::to_lowercase(name));
        }
        // Only A to Z are shifted; digits and punctuation such as "#" or "-" are copied as they
        // are.
        buffer[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    // The view points into buffer, which stays alive through this call, so get_lowered may read
    // it.
    return get_lowered(table, name, std::string_view(buffer, name.size()));
}

}  // namespace

std::optional<KerfaElementType> ElementTable::find(std::string_view name) const {
    // Unknown is the only result turned into nullopt; every other type is returned, including
    // colour aliases.
    KerfaElementType type = type_of_name(name);
    if (type.is<KerfaElementType::Unknown>()) {
        return std::nullopt;
    }
    return type;
}

KerfaElementType ElementTable::type_of_name(std::string_view name) const {
    // The name reaches the table lookup unchanged, without the lowering that ElementLookup::get
    // applies.
    return type_of_table_name(name);
}

std::size_t ElementTable::size() const {
    // The alias table plus the colour forms without spaces: the two sets type_of_table_name can
    // return from.
    return kNames.size() + names::color_forms().count_without_spaces();
}

const ElementTable& element_table() {
    // A single constexpr instance is shared by every caller.
    static constexpr ElementTable table;
    return table;
}

KerfaElementType ElementLookup::get(const ElementTable& table, std::string_view name) {
    // Nearly every name is one of the table's, short ASCII: lower-cased as a key, a word at a
    // time, and found by comparing keys.
    if (name.size() <= names::NameKey::kExact) {
        // NameKey::of lowers the name into a key. Only an all-ASCII key is looked up here, and a
        // miss still falls through to get_other, so colours and "#" forms are tried.
        const names::NameKey key = names::NameKey::of(name);
        if (key.is_ascii()) {
            if (const Code* code = kNames.find(key.lowered())) {
                return type_of(*code);
            }
        }
    }
    // Reached by long names, non-ASCII names and short names missing from the alias table.
    return get_other(table, name);
}

// Names longer than a key's exact bytes are rare: they are looked up every time.
const KerfaElementType& ElementTypeCache::get_new(const ElementTable& table,
                                                  std::string_view name) {
    // Every long name shares long_name_, so the reference returned here holds only until the next
    // long name is looked up.
    if (name.size() > names::NameKey::kExact) {
        long_name_ = ElementLookup::get(table, name);
        return long_name_;
    }
    // Two slots per name, its own and its neighbour: a few names that meet on one slot would
    // otherwise take it from each other on every use.
    const names::NameKey key = names::NameKey::of(name);
    // The pair is first and first ^ 1, so slot 6 pairs with 7 and 7 with 6.
    const std::size_t first = first_slot(key);
    Slot& own = slots_[first];
    Slot& neighbour = slots_[first ^ 1];
    // An empty own slot (size kNoName) is filled first. Once it holds a name, each new name on it
    // overwrites the neighbour, leaving the own slot's entry in place.
    Slot& slot = own.key.size == kNoName ? own : neighbour;
    slot.type = ElementLookup::get(table, name);
    slot.key = key;
    // The reference points into the slot, and it changes when that slot is next refilled.
    return slot.type;
}

}  // namespace kerfa_parser_kerfa::elements
