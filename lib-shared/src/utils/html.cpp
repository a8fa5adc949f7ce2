#include "shared/utils/html.hpp"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shared::utils {

namespace {

constexpr std::uint64_t kOnes = 0x0101010101010101;
constexpr std::uint64_t kHighs = 0x8080808080808080;

// Exact: nonzero only when a byte of the word is zero.
constexpr bool has_zero_byte(std::uint64_t word) {
    return ((word - kOnes) & ~word & kHighs) != 0;
}

// Whether a byte of the word may be one to escape: '<' and '>' differ in one bit, as do '&'
// and '"', so two tests find all four. A word that passes is looked at byte by byte.
constexpr bool may_hold_special(std::uint64_t word) {
    return has_zero_byte((word | (kOnes * 0x02)) ^ (kOnes * '>')) ||
           has_zero_byte((word | (kOnes * 0x04)) ^ (kOnes * '&'));
}

std::uint64_t load_word(const char* at) {
    std::uint64_t word = 0;
    std::memcpy(&word, at, sizeof word);
    return word;
}

template <bool Quotes>
constexpr bool is_special(char c) {
    return c == '&' || c == '<' || c == '>' || (Quotes && c == '"');
}

#if defined(__SSE2__)
// Bit i set when byte i of the sixteen at `at` is one to escape.
template <bool Quotes>
unsigned special_mask(const char* at) {
    const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
    __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('&')),
                                _mm_or_si128(_mm_cmpeq_epi8(chunk, _mm_set1_epi8('<')),
                                             _mm_cmpeq_epi8(chunk, _mm_set1_epi8('>'))));
    if constexpr (Quotes) {
        hits = _mm_or_si128(hits, _mm_cmpeq_epi8(chunk, _mm_set1_epi8('"')));
    }
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}
#endif

std::uint64_t load_half_word(const char* at) {
    std::uint32_t half = 0;
    std::memcpy(&half, at, sizeof half);
    return half;
}

// Whether the fewer than eight bytes of [at, end) may hold one to escape, tested as one word:
// from four bytes on, the four that begin them and the four that end them; below, the first, the
// middle and the last, the rest of the word a letter.
bool short_may_hold_special(const char* at, const char* end) {
    const auto left = static_cast<std::size_t>(end - at);
    std::uint64_t word = 0;
    if (left >= 4) {
        word = load_half_word(at) | (load_half_word(end - 4) << 32);
    } else {
        word = (kOnes * 'x') << 24 | static_cast<unsigned char>(at[0]) |
               static_cast<std::uint64_t>(static_cast<unsigned char>(at[left / 2])) << 8 |
               static_cast<std::uint64_t>(static_cast<unsigned char>(end[-1])) << 16;
    }
    return may_hold_special(word);
}

// The first byte to escape in [at, end), or end; the text begins at `start`, so that its tail
// can be read as a whole chunk ending at `end`. Most texts hold none: they are read a chunk at a
// time and their bytes are looked at one by one only where a chunk may hold one.
template <bool Quotes>
inline const char* next_special(const char* start, const char* at, const char* end) {
#if defined(__SSE2__)
    for (; end - at >= 16; at += 16) {
        if (const unsigned mask = special_mask<Quotes>(at); mask != 0) {
            return at + std::countr_zero(mask);
        }
    }
    if (at != end && end - start >= 16) {
        // The last sixteen bytes; those before `at` are left out, they were looked at.
        const auto shift = static_cast<unsigned>(16 - (end - at));
        const unsigned mask = special_mask<Quotes>(end - 16) >> shift;
        return mask != 0 ? at + std::countr_zero(mask) : end;
    }
#else
    for (; end - at >= 8; at += 8) {
        if (may_hold_special(load_word(at))) {
            for (const char* byte = at; byte != at + 8; ++byte) {
                if (is_special<Quotes>(*byte)) {
                    return byte;
                }
            }
        }
    }
#endif
    if (at == end) {
        return end;
    }
    // Fewer bytes left than a chunk: two words cover them, or one made of a few of them.
    const bool clean =
        end - at >= 8 ? !may_hold_special(load_word(at)) && !may_hold_special(load_word(end - 8))
                      : !short_may_hold_special(at, end);
    if (clean) {
        return end;
    }
    while (at != end && !is_special<Quotes>(*at)) {
        ++at;
    }
    return at;
}

std::string_view entity(char c) {
    switch (c) {
        case '&':
            return "&amp;";
        case '<':
            return "&lt;";
        case '>':
            return "&gt;";
        default:
            return "&quot;";
    }
}

// Copies the runs between bytes to escape whole, from the first byte to escape, at `at`. Kept
// apart so that a text with none costs no more than its copy.
template <bool Quotes>
[[gnu::noinline]] void append_escaped_from(std::string& out, std::string_view text,
                                           const char* at) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* run = start;
    while (at != end) {
        out.append(run, static_cast<std::size_t>(at - run));
        out.append(entity(*at));
        run = at + 1;
        at = next_special<Quotes>(start, run, end);
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

template <bool Quotes>
void append_escaped(std::string& out, std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* const at = next_special<Quotes>(text.data(), text.data(), end);
    if (at == end) {
        out.append(text);
        return;
    }
    append_escaped_from<Quotes>(out, text, at);
}

}  // namespace

void append_html_text(std::string& out, std::string_view text) {
    append_escaped<false>(out, text);
}

void append_html_attribute(std::string& out, std::string_view value) {
    append_escaped<true>(out, value);
}

bool is_plain_css_value(std::string_view value) {
    // By byte: 0 allowed, 1 refused, 2 refused when a C1 control's second byte follows.
    static constexpr std::array<std::uint8_t, 256> kKinds = [] {
        std::array<std::uint8_t, 256> kinds{};
        for (std::size_t c = 0; c < 0x20; ++c) {
            kinds[c] = 1;
        }
        for (const char c : std::string_view(";{}\\\"<>\x7F")) {
            kinds[static_cast<unsigned char>(c)] = 1;
        }
        // U+0080 to U+009F, the C1 controls, are 0xC2 0x80..0x9F in UTF-8.
        kinds[0xC2] = 2;
        return kinds;
    }();
    for (std::size_t i = 0; i < value.size(); ++i) {
        switch (kKinds[static_cast<unsigned char>(value[i])]) {
            case 0:
                break;
            case 1:
                return false;
            default:
                if (i + 1 < value.size()) {
                    const auto next = static_cast<unsigned char>(value[i + 1]);
                    if (next >= 0x80 && next <= 0x9F) {
                        return false;
                    }
                }
                break;
        }
    }
    return true;
}

}  // namespace shared::utils
