#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string_view>
#include <type_traits>

namespace kerfa_parser_kerfa::names {

// Byte by byte, inline: names are a few bytes long, shorter than a call to memcmp.
constexpr bool same_name(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) {
        return false;
    }
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i] != b[i]) {
            return false;
        }
    }
    return true;
}

// A name as two words and its length. Up to kExact bytes, equal keys are equal names, so a lookup
// compares three words instead of the bytes; a longer name keeps its first and last eight bytes.
// The words are read in place (overlapping, never past the name), in little-endian order.
struct NameKey {
    static constexpr std::size_t kExact = 16;

    std::uint64_t low = 0;
    std::uint64_t high = 0;
    std::size_t size = 0;

    static constexpr NameKey of(std::string_view name) {
        const std::size_t n = name.size();
        const auto bytes = [&](std::size_t from, std::size_t count) {
            std::uint64_t word = 0;
            if (std::is_constant_evaluated() || (count != 8 && count != 4)) {
                for (std::size_t i = 0; i < count; ++i) {
                    word |= static_cast<std::uint64_t>(static_cast<unsigned char>(name[from + i]))
                            << (8 * i);
                }
            } else if (count == 8) {
                std::memcpy(&word, name.data() + from, 8);
            } else {
                std::uint32_t half = 0;
                std::memcpy(&half, name.data() + from, 4);
                word = half;
            }
            return word;
        };
        NameKey key;
        key.size = n;
        if (n >= 8) {
            key.low = bytes(0, 8);
            key.high = bytes(n - 8, 8);
        } else if (n >= 4) {
            key.low = bytes(0, 4) | bytes(n - 4, 4) << 32;
        } else if (n > 0) {
            key.low = bytes(0, 1) | bytes(n / 2, 1) << 8 | bytes(n - 1, 1) << 16;
        }
        return key;
    }

    constexpr bool is_ascii() const { return ((low | high) & kHighBits) == 0; }

    // The key of the ASCII name lower-cased, every byte of a word at once.
    constexpr NameKey lowered() const { return {lower(low), lower(high), size}; }

    constexpr std::uint64_t hash() const {
        return (low * 0x9E3779B97F4A7C15ULL) ^ ((high + size) * 0xC2B2AE3D27D4EB4FULL);
    }

    bool operator==(const NameKey&) const = default;

  private:
    static_assert(std::endian::native == std::endian::little,
                  "keys read in place must match the keys compiled byte by byte");

    static constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
    static constexpr std::uint64_t kHighBits = 0x80 * kOnes;

    // Bytes below 0x80: adding to each sets its high bit past a bound, and no sum carries over.
    static constexpr std::uint64_t lower(std::uint64_t word) {
        const std::uint64_t at_least_a = word + (0x80 - 'A') * kOnes;
        const std::uint64_t past_z = word + (0x7F - 'Z') * kOnes;
        return word | ((at_least_a & ~past_z & kHighBits) >> 2);
    }
};

// One written form and what it stands for.
template <class V>
struct NamedValue {
    std::string_view name;
    V value;
    NameKey key;
};

// Names that share one value.
template <class V>
struct NameGroup {
    V value;
    std::initializer_list<std::string_view> names;
};

// Reached only while a table is compiled, where they stop the build: a name given twice, a
// count of names that is not the table's size.
void name_given_twice();
void name_count_wrong();

// A constant table of names, laid out when the program is compiled (open addressing on the
// names' keys, at most half full), so that no process pays to build it and a lookup hashes once
// and compares one key or two.
template <class V, std::size_t N>
class NameTable {
  public:
    // N must be the number of names of the groups.
    consteval explicit NameTable(std::initializer_list<NameGroup<V>> groups)
        : entries_(), slots_() {
        std::size_t next = 0;
        for (const NameGroup<V>& group : groups) {
            for (std::string_view name : group.names) {
                if (find(name) != nullptr) {
                    name_given_twice();
                }
                const NameKey key = NameKey::of(name);
                entries_.at(next) = NamedValue<V>{name, group.value, key};
                slots_[free_slot(key)] = static_cast<std::uint16_t>(next + 1);
                ++next;
            }
        }
        if (next != N) {
            name_count_wrong();
        }
    }

    // The value of a name as written in the table, or none.
    constexpr const V* find(std::string_view name) const {
        const NameKey key = NameKey::of(name);
        for (std::size_t slot = first_slot(key);; slot = (slot + 1) % kSlots) {
            const std::uint16_t index = slots_[slot];
            if (index == 0) {
                return nullptr;
            }
            const NamedValue<V>& entry = entries_[index - 1];
            if (entry.key == key &&
                (name.size() <= NameKey::kExact || same_name(entry.name, name))) {
                return &entry.value;
            }
        }
    }

    // The value of the name whose key this is, for a name of at most NameKey::kExact bytes.
    constexpr const V* find(const NameKey& key) const {
        for (std::size_t slot = first_slot(key);; slot = (slot + 1) % kSlots) {
            const std::uint16_t index = slots_[slot];
            if (index == 0) {
                return nullptr;
            }
            const NamedValue<V>& entry = entries_[index - 1];
            if (entry.key == key) {
                return &entry.value;
            }
        }
    }

    constexpr bool contains(std::string_view name) const { return find(name) != nullptr; }
    constexpr std::size_t size() const { return N; }

  private:
    static constexpr std::size_t slots_for(std::size_t n) {
        std::size_t slots = 1;
        while (slots < 2 * n) {
            slots *= 2;
        }
        return slots;
    }
    static constexpr std::size_t kSlots = slots_for(N);

    static constexpr std::size_t first_slot(const NameKey& key) {
        return static_cast<std::size_t>(key.hash() >> 32) % kSlots;
    }

    constexpr std::size_t free_slot(const NameKey& key) const {
        std::size_t slot = first_slot(key);
        while (slots_[slot] != 0) {
            slot = (slot + 1) % kSlots;
        }
        return slot;
    }

    std::array<NamedValue<V>, N> entries_;
    std::array<std::uint16_t, kSlots> slots_;  // index + 1 into entries_; 0 is free
};

}  // namespace kerfa_parser_kerfa::names
