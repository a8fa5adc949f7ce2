#include "shared/utils/html.hpp"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

#include "shared/utils/append.hpp"
#include "shared/utils/byte_scan.hpp"

namespace shared::utils {

namespace {

// The first byte to escape in [at, end), or end; the text begins at `start`.
template <bool Quotes>
inline const char* next_special(const char* start, const char* at, const char* end) {
    if constexpr (Quotes) {
        return next_of<'&', '<', '>', '"'>(start, at, end);
    } else {
        return next_of<'&', '<', '>'>(start, at, end);
    }
}

// The longest of the entities below.
constexpr std::size_t kLongestEntity = 6;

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
[[gnu::noinline, gnu::flatten]] void append_escaped_from(std::string& out, std::string_view text,
                                                         const char* at) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* run = start;
    while (at != end) {
        append_bytes(out, std::string_view(run, static_cast<std::size_t>(at - run)));
        append_bytes<kLongestEntity>(out, entity(*at));
        run = at + 1;
        at = next_special<Quotes>(start, run, end);
    }
    append_bytes(out, std::string_view(run, static_cast<std::size_t>(end - run)));
}

#if defined(__SSE2__)
// Bit i set when byte i of the chunk is one to escape.
template <bool Quotes>
[[gnu::always_inline]] inline unsigned special_mask(__m128i chunk) {
    if constexpr (Quotes) {
        return byte_mask<NO_BELOW, '&', '<', '>', '"'>(chunk);
    } else {
        return byte_mask<NO_BELOW, '&', '<', '>'>(chunk);
    }
}

// Appends a text with none to escape, when `out` has the room for it, and says so; otherwise
// leaves `out` as it was. Most texts between two tags are short: read once and written from the
// same registers, rather than scanned and then copied. A text shorter than sixteen bytes is read
// as a first and a last piece that may overlap (three bytes, at most, below four), a longer one
// sixteen bytes at a time, its tail as the sixteen that end it.
template <bool Quotes>
[[gnu::always_inline]] inline bool append_plain(std::string& out, std::string_view text) {
    const std::size_t count = text.size();
    const std::size_t size = out.size();
    // Written as resize_and_overwrite tests it, so that its growing path is known not taken.
    if (count == 0 || size + count > out.capacity()) {
        return false;
    }
    const char* const from = text.data();
    if (count >= 16) {
        bool plain = true;
        out.resize_and_overwrite(size + count, [&](char* data, std::size_t total) {
            char* const to = data + size;
            for (std::size_t at = 0; at + 16 < count; at += 16) {
                const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + at));
                if (special_mask<Quotes>(chunk) != 0) {
                    plain = false;
                    return size;
                }
                _mm_storeu_si128(reinterpret_cast<__m128i*>(to + at), chunk);
            }
            const __m128i tail =
                _mm_loadu_si128(reinterpret_cast<const __m128i*>(from + count - 16));
            if (special_mask<Quotes>(tail) != 0) {
                plain = false;
                return size;
            }
            _mm_storeu_si128(reinterpret_cast<__m128i*>(to + count - 16), tail);
            return total;
        });
        return plain;
    }
    if (count >= 8) {
        const __m128i head = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from));
        const __m128i tail = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(from + count - 8));
        if (special_mask<Quotes>(_mm_unpacklo_epi64(head, tail)) != 0) {
            return false;
        }
        out.resize_and_overwrite(size + count, [&](char* data, std::size_t total) {
            _mm_storel_epi64(reinterpret_cast<__m128i*>(data + size), head);
            _mm_storel_epi64(reinterpret_cast<__m128i*>(data + size + count - 8), tail);
            return total;
        });
        return true;
    }
    if (count >= 4) {
        int head = 0;
        int tail = 0;
        std::memcpy(&head, from, sizeof head);
        std::memcpy(&tail, from + count - 4, sizeof tail);
        if (special_mask<Quotes>(
                _mm_unpacklo_epi32(_mm_cvtsi32_si128(head), _mm_cvtsi32_si128(tail))) != 0) {
            return false;
        }
        out.resize_and_overwrite(size + count, [&](char* data, std::size_t total) {
            std::memcpy(data + size, &head, sizeof head);
            std::memcpy(data + size + count - 4, &tail, sizeof tail);
            return total;
        });
        return true;
    }
    const char first = from[0];
    const char middle = from[count / 2];
    const char last = from[count - 1];
    const int bytes = static_cast<unsigned char>(first) | static_cast<unsigned char>(middle) << 8 |
                      static_cast<unsigned char>(last) << 16;
    if ((special_mask<Quotes>(_mm_cvtsi32_si128(bytes)) & 0x7U) != 0) {
        return false;
    }
    out.resize_and_overwrite(size + count, [&](char* data, std::size_t total) {
        data[size] = first;
        data[size + count / 2] = middle;
        data[size + count - 1] = last;
        return total;
    });
    return true;
}
#endif

// A text that append_plain leaves: one to escape, or one that makes `out` grow. Out of line, so
// that the short path needs no registers saved.
template <bool Quotes>
[[gnu::noinline]] void append_escaped(std::string& out, std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* const at = next_special<Quotes>(text.data(), text.data(), end);
    if (at == end) {
        append_bytes(out, text);
        return;
    }
    append_escaped_from<Quotes>(out, text, at);
}

template <bool Quotes>
[[gnu::always_inline]] inline void append_maybe_escaped(std::string& out, std::string_view text) {
#if defined(__SSE2__)
    if (append_plain<Quotes>(out, text)) {
        return;
    }
#endif
    append_escaped<Quotes>(out, text);
}

}  // namespace

void append_html_text(std::string& out, std::string_view text) {
    append_maybe_escaped<false>(out, text);
}

void append_html_attribute(std::string& out, std::string_view value) {
    append_maybe_escaped<true>(out, value);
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
