#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "elements/element_lookup.hpp"
#include "elements/types/element.hpp"
#include "elements/types/kerfa_element_type.hpp"
#include "kerfa_content/data/attributes/attribute.hpp"
#include "kerfa_content/data/kinds/block_kind.hpp"
#include "kerfa_content/data/types/property.hpp"
#include "names/name_table.hpp"
#include "names/written_name.hpp"

namespace kerfa_parser_kerfa::parser::types {
struct Harness;
}

namespace kerfa_parser_kerfa::parser::builders {

// Collects the attribute words of one element, checks and converts them as they come, and builds
// the element at its ">". Problems are reported through the harness's collector.
struct ElementBuilder {
    // The type as the harness's cache of types holds it: restart is the cache's only caller, so
    // the type stays put while the element is read, and no variant is copied per element.
    const elements::types::KerfaElementType* element_type = &no_type();
    names::WrittenName name;
    std::optional<kerfa_content::data::types::Attributes> attributes;
    bool invalid = false;

    // Starts over for the type of a name looked up in table (through the types known so far); an
    // alias starts with the value it implies (made in the arena when one is given). Inline, the
    // rare alias out of line: it starts every element.
    void restart(const elements::ElementTable& table, elements::ElementTypeCache& known,
                 std::string_view written_name,
                 kerfa_content::data::storage::Arena* arena = nullptr) noexcept {
        if (written_name.size() <= names::NameKey::kExact) {
            const names::NameKey key = names::NameKey::of(written_name);
            element_type = &known.get(table, key, written_name);
            name.assign(key);
        } else {
            element_type = &known.get(table, written_name);
            name.assign(written_name);
        }
        attributes.reset();
        invalid = false;
        if (element_type->is<elements::types::KerfaElementType::BlockAlias>() ||
            element_type->is<elements::types::KerfaElementType::PropertyAlias>()) {
            start_alias(arena);
        }
    }

    // Converts and adds one attribute word, or reports it.
    void add_attribute(types::Harness& harness, std::string_view word) {
        if (attributes) {
            add_later_attribute(harness, word);
        } else {
            add_first_attribute(harness, word);
        }
    }

    // The element.
    elements::types::Element build(types::Harness& harness) &&;

    bool operator==(const ElementBuilder& other) const {
        return *element_type == *other.element_type && name == other.name &&
               attributes == other.attributes && invalid == other.invalid;
    }

    // Unknown, the type of a builder that has not started.
    static const elements::types::KerfaElementType& no_type();

  private:
    // An alias starts with the value it implies.
    void start_alias(kerfa_content::data::storage::Arena* arena) noexcept;
    void add_first_attribute(types::Harness& harness, std::string_view word);
    void add_later_attribute(types::Harness& harness, std::string_view word);
    // The checked value of a block element, or the word reported when the kind takes none.
    void push_block_attribute(types::Harness& harness,
                              const kerfa_content::data::kinds::BlockKindRecord& kind,
                              std::string_view word);
    // Adds the value make() returns and gives it.
    template <class Make>
    kerfa_content::data::attributes::Attribute& push(types::Harness& harness, Make make);
    void push_text(types::Harness& harness, std::string_view word);
};

}  // namespace kerfa_parser_kerfa::parser::builders
