#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

namespace shared::utils {

// std::string::append kept out of line: inlined, its growing path makes every caller save
// registers that the short path does not need.
[[gnu::noinline]] inline void append_long(std::string& out, std::string_view text) {
    out.append(text);
}

// Copies count bytes, Word <= count <= 2 * Word, as a first and a last word that may overlap;
// both are read before either is written.
template <std::size_t Word>
[[gnu::always_inline]] inline void copy_ends(char* to, const char* from, std::size_t count) {
    char head[Word];
    char tail[Word];
    std::memcpy(head, from, Word);
    std::memcpy(tail, from + count - Word, Word);
    std::memcpy(to, head, Word);
    std::memcpy(to + count - Word, tail, Word);
}

// Copies count <= Max <= 32 bytes (none is fine) as two overlapping words of the largest size that
// fits, without the call that memcpy of an unknown count costs. Max leaves out the words that
// cannot fit, so that the compiler sees no copy wider than the places it reads and writes.
template <std::size_t Max = 32>
[[gnu::always_inline]] inline void copy_short(char* to, const char* from, std::size_t count) {
    static_assert(Max <= 32);
    if (Max >= 16 && count >= 16) {
        copy_ends<16>(to, from, count);
    } else if (Max >= 8 && count >= 8) {
        copy_ends<8>(to, from, count);
    } else if (count >= 4) {
        copy_ends<4>(to, from, count);
    } else if (count > 0) {
        to[0] = from[0];
        to[count / 2] = from[count / 2];
        to[count - 1] = from[count - 1];
    }
}

// Appends the bytes of `text` to `out`. Most pieces a writer appends (a text between two tags, a
// tag of a template) are a few bytes long, where std::string::append costs more in its call to
// memcpy than in the copy: up to 32 bytes are copied here as two overlapping words instead, when
// `out` has the room. Inline, as the call would cost as much.
// Max, when given, bounds the texts' length, as for texts from a table of short ones.
template <std::size_t Max = 32>
[[gnu::always_inline]] inline void append_bytes(std::string& out, std::string_view text) {
    const std::size_t size = out.size();
    const std::size_t count = text.size();
    // Written as resize_and_overwrite tests it, so that its growing path is known not taken.
    if (count > Max || size + count > out.capacity()) {
        append_long(out, text);
        return;
    }
    out.resize_and_overwrite(size + count, [&](char* data, std::size_t total) {
        copy_short<Max>(data + size, text.data(), count);
        return total;
    });
}

// A text of at most 32 bytes kept in a block of 32: appended as a copy of the whole block and a
// new length, where a text of any length needs tests of its length first. For the fixed texts a
// writer appends at every element of a kind (its tags), made once.
class FixedText {
  public:
    static constexpr std::size_t kRoom = 32;

    // None for a longer text.
    static std::optional<FixedText> of(std::string_view text) {
        if (text.size() > kRoom) {
            return std::nullopt;
        }
        FixedText fixed;
        std::copy(text.begin(), text.end(), fixed.bytes_.begin());
        fixed.size_ = text.size();
        return fixed;
    }

    std::string_view view() const { return {bytes_.data(), size_}; }

    void append_to(std::string& out) const;

  private:
    FixedText() = default;

    std::array<char, kRoom> bytes_{};
    std::size_t size_ = 0;
};

}  // namespace shared::utils
