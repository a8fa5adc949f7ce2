#pragma once

#include <fmt/format.h>

#include <bit>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <iosfwd>
#include <string>
#include <string_view>

#include "kerfa_content/data/storage/arena.hpp"

namespace kerfa_content::data::storage {

namespace detail {
[[noreturn]] void text_too_long();
}  // namespace detail

// An owned, unchangeable text in 14 bytes aligned to 1, so that an item holding one packs into
// 16: up to 13 bytes in place, a longer text in one allocation of exactly its size, on the heap
// or, for a parsed document, in its Arena. It reads as a std::string_view; a copy is always a
// text of its own on the heap.
class String {
  public:
    String() noexcept { clear(); }
    String(std::string_view text) { assign_heap(text); }  // NOLINT(google-explicit-constructor)
    String(const char* text) : String(std::string_view(text)) {}
    String(const std::string& text) : String(std::string_view(text)) {}
    String(const String& other) {
        if (other.is_far()) {
            assign_heap(other.view());
        } else {
            store(other.load());
        }
    }
    String(String&& other) noexcept {
        store(other.load());
        other.clear();
    }
    String& operator=(const String& other) {
        if (this != &other) {
            String copy(other);
            swap(copy);
        }
        return *this;
    }
    String& operator=(String&& other) noexcept {
        if (this != &other) {
            release();
            store(other.load());
            other.clear();
        }
        return *this;
    }
    String& operator=(std::string_view text) {
        String copy(text);
        swap(copy);
        return *this;
    }
    String& operator=(const char* text) { return *this = std::string_view(text); }
    String& operator=(const std::string& text) { return *this = std::string_view(text); }
    // A new text of both, on the heap.
    String& operator+=(std::string_view more) {
        std::string joined(view());
        joined.append(more);
        return *this = std::string_view(joined);
    }
    ~String() { release(); }

    // The text in place when short, else copied into the arena, which must outlive it.
    static String in_arena(Arena& arena, std::string_view text) {
        String out;
        if (text.size() <= kInPlace) {
            out.assign_near(text);
        } else {
            check_length(text.size());
            out.assign_far(arena.copy(text), text.size(), kArenaTag);
        }
        return out;
    }

    const char* data() const noexcept { return is_far() ? far_pointer() : bytes_; }
    std::size_t size() const noexcept { return is_far() ? far_length() : tag(); }
    std::size_t length() const noexcept { return size(); }
    bool empty() const noexcept { return size() == 0; }
    const char* begin() const noexcept { return data(); }
    const char* end() const noexcept { return data() + size(); }
    char operator[](std::size_t i) const noexcept { return data()[i]; }
    char front() const noexcept { return data()[0]; }
    char back() const noexcept { return data()[size() - 1]; }

    std::string_view view() const noexcept { return {data(), size()}; }
    operator std::string_view() const noexcept { return view(); }  // NOLINT
    std::string str() const { return std::string(view()); }

    bool starts_with(std::string_view prefix) const noexcept { return view().starts_with(prefix); }
    bool ends_with(std::string_view suffix) const noexcept { return view().ends_with(suffix); }
    std::size_t find(std::string_view what, std::size_t from = 0) const noexcept {
        return view().find(what, from);
    }
    std::size_t find(char what, std::size_t from = 0) const noexcept {
        return view().find(what, from);
    }
    std::string_view substr(std::size_t from, std::size_t count = std::string_view::npos) const {
        return view().substr(from, count);
    }

    // Whether the bytes live in an arena (a long text of a parsed document).
    bool in_arena() const noexcept { return is_far() && tag() == kArenaTag; }
    // Whether the bytes live in an allocation of their own (a long text made anywhere else).
    bool on_heap() const noexcept { return is_far() && tag() == kHeapTag; }

    void swap(String& other) noexcept {
        const Pieces held = load();
        store(other.load());
        other.store(held);
    }

    friend bool operator==(const String& a, const String& b) noexcept {
        return a.view() == b.view();
    }
    friend bool operator==(const String& a, std::string_view b) noexcept { return a.view() == b; }
    friend bool operator==(const String& a, const std::string& b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend bool operator==(const String& a, const char* b) noexcept {
        return a.view() == std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const String& a, const String& b) noexcept {
        return a.view() <=> b.view();
    }
    friend std::strong_ordering operator<=>(const String& a, std::string_view b) noexcept {
        return a.view() <=> b;
    }
    friend std::strong_ordering operator<=>(const String& a, const std::string& b) noexcept {
        return a.view() <=> std::string_view(b);
    }
    friend std::strong_ordering operator<=>(const String& a, const char* b) noexcept {
        return a.view() <=> std::string_view(b);
    }

    // std::string + String, as the writers build their texts.
    friend std::string operator+(std::string a, const String& b) {
        a.append(b.data(), b.size());
        return a;
    }
    friend std::string operator+(const String& a, std::string_view b) {
        std::string out(a.view());
        out.append(b);
        return out;
    }
    friend std::string operator+(const char* a, const String& b) {
        std::string out(a);
        out.append(b.data(), b.size());
        return out;
    }

    friend std::ostream& operator<<(std::ostream& out, const String& text);

  private:
    // The last byte tells the forms apart: up to 13 it is the length of a text in place;
    // otherwise it is the far form's tag.
    static constexpr std::size_t kInPlace = 13;
    static constexpr std::size_t kLast = 13;
    static constexpr std::size_t kLengthBytes = 5;
    static constexpr std::uint8_t kHeapTag = 0x80;
    static constexpr std::uint8_t kArenaTag = 0xC0;
    static constexpr std::uint64_t kLongest = (std::uint64_t{1} << (8 * kLengthBytes)) - 1;

    std::uint8_t tag() const noexcept { return static_cast<std::uint8_t>(bytes_[kLast]); }
    bool is_far() const noexcept { return tag() >= kHeapTag; }
    const char* far_pointer() const noexcept {
        const char* pointer;
        std::memcpy(&pointer, bytes_, sizeof pointer);
        return pointer;
    }
    // Put together in registers: the 5 bytes copied into a word in memory and read back whole
    // would wait for those narrow writes to land.
    std::size_t far_length() const noexcept {
        std::uint32_t low = 0;
        std::memcpy(&low, bytes_ + 8, 4);
        const auto high = static_cast<unsigned char>(bytes_[8 + 4]);
        return static_cast<std::size_t>(low | (std::uint64_t{high} << 32));
    }

    // The 14 bytes are written and read as three pieces of 8, 4 and 2, each whole: a text is
    // mostly moved right after it is made, and a read of bytes that narrower or overlapping
    // writes left would wait for them to reach the cache instead of taking them as written.
    struct Pieces {
        std::uint64_t first;   // bytes 0-7
        std::uint64_t second;  // bytes 8-13 in its low bytes
    };
    Pieces load() const noexcept {
        std::uint64_t first = 0;
        std::uint32_t middle = 0;
        std::uint16_t last = 0;
        std::memcpy(&first, bytes_, 8);
        std::memcpy(&middle, bytes_ + 8, 4);
        std::memcpy(&last, bytes_ + 12, 2);
        return {first, middle | (std::uint64_t{last} << 32)};
    }
    void store(Pieces pieces) noexcept {
        const auto middle = static_cast<std::uint32_t>(pieces.second);
        const auto last = static_cast<std::uint16_t>(pieces.second >> 32);
        std::memcpy(bytes_, &pieces.first, 8);
        std::memcpy(bytes_ + 8, &middle, 4);
        std::memcpy(bytes_ + 12, &last, 2);
    }
    static std::uint64_t word_at(const char* from) noexcept {
        std::uint64_t word = 0;
        std::memcpy(&word, from, 8);
        return word;
    }
    static std::uint64_t half_at(const char* from) noexcept {
        std::uint32_t half = 0;
        std::memcpy(&half, from, 4);
        return half;
    }
    // The text's bytes as words, zeros after them, read without going past its end.
    static Pieces near_pieces(const char* from, std::size_t count) noexcept {
        if (count >= 8) {
            // The last 8 bytes, moved down to where bytes 8 on belong.
            const std::uint64_t second =
                count > 8 ? word_at(from + count - 8) >> (8 * (16 - count)) : 0;
            return {word_at(from), second};
        }
        if (count >= 4) {
            return {half_at(from) | (half_at(from + count - 4) << (8 * (count - 4))), 0};
        }
        if (count == 0) {
            return {0, 0};
        }
        const auto byte = [from](std::size_t i) {
            return std::uint64_t{static_cast<unsigned char>(from[i])} << (8 * i);
        };
        return {byte(0) | byte(count / 2) | byte(count - 1), 0};
    }
    void clear() noexcept { store({0, 0}); }
    void assign_near(std::string_view text) noexcept {
        Pieces pieces = near_pieces(text.data(), text.size());
        pieces.second |= std::uint64_t{text.size()} << (8 * (kLast - 8));
        store(pieces);
    }
    void assign_far(const char* pointer, std::size_t length, std::uint8_t tag) noexcept {
        std::uint64_t first = 0;
        std::memcpy(&first, &pointer, sizeof pointer);
        store({first, length | (std::uint64_t{tag} << (8 * (kLast - 8)))});
    }
    static void check_length(std::size_t length) {
        if (length > kLongest) {
            detail::text_too_long();
        }
    }
    void assign_heap(std::string_view text) {
        if (text.size() <= kInPlace) {
            assign_near(text);
            return;
        }
        check_length(text.size());
        char* copy = new char[text.size()];
        std::memcpy(copy, text.data(), text.size());
        assign_far(copy, text.size(), kHeapTag);
    }
    void release() noexcept {
        if (is_far() && tag() == kHeapTag) {
            delete[] far_pointer();
        }
    }

    // Little-endian: in the far form, bytes 0-7 hold the pointer, bytes 8-12 the length and
    // byte 13 the tag.
    char bytes_[14];
};

static_assert(sizeof(String) == 14 && alignof(String) == 1);
static_assert(std::endian::native == std::endian::little && sizeof(void*) == 8,
              "the far form's length is read as the low bytes of a word");

}  // namespace kerfa_content::data::storage

template <>
struct fmt::formatter<kerfa_content::data::storage::String> : fmt::formatter<std::string_view> {
    template <class Context>
    auto format(const kerfa_content::data::storage::String& text, Context& context) const {
        return fmt::formatter<std::string_view>::format(text.view(), context);
    }
};
