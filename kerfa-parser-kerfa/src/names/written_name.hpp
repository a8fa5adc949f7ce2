#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "names/name_table.hpp"

namespace kerfa_parser_kerfa::names {

// An element's name as written, case kept. A name of up to NameKey::kExact bytes, as nearly all
// are, is held as the key its type was looked up by, which holds every byte: the bytes are laid
// out again only when the name is read, which few elements need.
class WrittenName {
  public:
    // Word by word: a key is often assigned right after it was made in memory a word or less at
    // a time, and a wider read of it would wait until those writes land.
    void assign(const NameKey& key) {
        key_.low = key.low;
        key_.high = key.high;
        key_.size = key.size;
    }

    void assign(std::string_view name) {
        if (name.size() <= NameKey::kExact) {
            key_ = NameKey::of(name);
        } else {
            key_.size = name.size();
            long_.assign(name);
        }
    }

    std::string_view view() const {
        const std::size_t n = key_.size;
        if (n > NameKey::kExact) {
            return long_;
        }
        // The key's words in the order NameKey::of read them, overlapping the same way; below
        // four bytes, its low word starts with the bytes 0, n / 2 and n - 1.
        char* to = bytes_.data();
        if (n >= 8) {
            std::memcpy(to, &key_.low, 8);
            std::memcpy(to + n - 8, &key_.high, 8);
        } else {
            const auto first = static_cast<std::uint32_t>(key_.low);
            const auto last = static_cast<std::uint32_t>(key_.low >> 32);
            std::memcpy(to, &first, 4);
            if (n >= 4) {
                std::memcpy(to + n - 4, &last, 4);
            }
        }
        return {to, n};
    }

    bool operator==(const WrittenName& other) const { return view() == other.view(); }

  private:
    NameKey key_{};
    std::string long_;
    mutable std::array<char, NameKey::kExact> bytes_{};  // laid out by view
};

}  // namespace kerfa_parser_kerfa::names
