#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "elements/types/kerfa_element_type.hpp"
#include "names/name_table.hpp"

namespace kerfa_parser_kerfa::elements {

// What a name of the table stands for, in a form that a constant table can hold: the kind of
// element, and the block kind, property kind or indent it names.
struct ElementCode {
    enum class Kind : std::uint8_t {
        Block,
        Property,
        Checkbox,
        Column,
        Divider,
        HtmlBlock,
        Image,
        Indent,  // an indent block implying the integer value
        Metadata,
        Separator,
    };
    Kind kind;
    std::uint16_t value = 0;
};

// Element names (lower case) to what they stand for: every block, property and special element
// name and the indent aliases, fixed when the program is compiled, then the colour names that
// hold no space.
class ElementTable {
  public:
    // The type of a lower-case name, or none.
    std::optional<types::KerfaElementType> find(std::string_view name) const;
    // The same with Unknown for a name the table does not hold.
    types::KerfaElementType type_of_name(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name).has_value(); }
    // How many names the table holds, the colour names included.
    std::size_t size() const;
};

// The table every parse shares.
const ElementTable& element_table();

struct ElementLookup {
    // The type of a name, looked up lower-cased (root-locale Unicode mapping); then "#" with 3 or
    // 6 hexadecimal digits as a colour property; otherwise Unknown.
    static types::KerfaElementType get(const ElementTable& table, std::string_view name);
};

// The types of the names one parse has met, by their bytes as written: a document uses a few
// names many times over, and each is looked up again by one comparison of keys.
class ElementTypeCache {
  public:
    // As ElementLookup::get; the type stays as it is until the next call. A name met before is
    // found inline, with no call and no copy.
    const types::KerfaElementType& get(const ElementTable& table, std::string_view name) {
        if (name.size() <= names::NameKey::kExact) {
            return get(table, names::NameKey::of(name), name);
        }
        return get_new(table, name);
    }

    // The same for a name of at most NameKey::kExact bytes whose key the caller has made.
    const types::KerfaElementType& get(const ElementTable& table, const names::NameKey& key,
                                       std::string_view name) {
        const std::size_t first = first_slot(key);
        if (slots_[first].key == key) {
            return slots_[first].type;
        }
        if (slots_[first ^ 1].key == key) {
            return slots_[first ^ 1].type;
        }
        return get_new(table, name);
    }

  private:
    // No key of a name short enough to be kept has this size.
    static constexpr std::size_t kNoName = names::NameKey::kExact + 1;
    static constexpr std::size_t kSlots = 64;

    struct Slot {
        names::NameKey key{0, 0, kNoName};
        types::KerfaElementType type = types::KerfaElementType::Unknown{};
    };

    static std::size_t first_slot(const names::NameKey& key) {
        return static_cast<std::size_t>(key.hash() >> 32) % kSlots;
    }

    // A name not in the slots: looked up and kept, or, too long to be kept, held until the next
    // call.
    const types::KerfaElementType& get_new(const ElementTable& table, std::string_view name);

    std::array<Slot, kSlots> slots_{};
    types::KerfaElementType long_name_ = types::KerfaElementType::Unknown{};
};

}  // namespace kerfa_parser_kerfa::elements
