#pragma once

#include <bit>
#include <cstddef>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace shared::utils {

// A byte below Below, read as signed, is found too: with 0x21, every byte of a multi-byte
// character, every control character and the blank. NO_BELOW finds none that way.
inline constexpr int NO_BELOW = -128;

#if defined(__SSE2__)
// Bit i set when byte i of the chunk is one of Bytes or below Below.
template <int Below, char... Bytes>
unsigned byte_mask(__m128i chunk) {
    __m128i hits = _mm_setzero_si128();
    if constexpr (Below != NO_BELOW) {
        hits = _mm_cmplt_epi8(chunk, _mm_set1_epi8(static_cast<char>(Below)));
    }
    ((hits = _mm_or_si128(hits, _mm_cmpeq_epi8(chunk, _mm_set1_epi8(Bytes)))), ...);
    return static_cast<unsigned>(_mm_movemask_epi8(hits));
}
#endif

// The first of Bytes in [at, end), or of the bytes below Below, or end; the text begins at
// `start`, so that its tail can be read as the whole chunk that ends it. Most texts hold none of
// them: they are read sixteen bytes at a time, and a text shorter than that as its first and
// last eight, or four. Inline: for a short text a call costs as much as the scan.
template <int Below, char... Bytes>
[[gnu::always_inline]] inline const char* next_below_or_of(const char* start, const char* at,
                                                           const char* end) {
#if defined(__SSE2__)
    for (; end - at >= 16; at += 16) {
        const __m128i chunk = _mm_loadu_si128(reinterpret_cast<const __m128i*>(at));
        if (const unsigned mask = byte_mask<Below, Bytes...>(chunk); mask != 0) {
            return at + std::countr_zero(mask);
        }
    }
    if (at == end) {
        return end;
    }
    if (end - start >= 16) {
        // The last sixteen bytes; those before `at` were looked at.
        const auto shift = static_cast<unsigned>(16 - (end - at));
        const __m128i tail = _mm_loadu_si128(reinterpret_cast<const __m128i*>(end - 16));
        const unsigned mask = byte_mask<Below, Bytes...>(tail) >> shift;
        return mask != 0 ? at + std::countr_zero(mask) : end;
    }
    if (end - at >= 8) {
        // Bytes 0 to 7 from `at`, then the last eight, which may repeat some.
        const __m128i chunk =
            _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)),
                               _mm_loadl_epi64(reinterpret_cast<const __m128i*>(end - 8)));
        const unsigned mask = byte_mask<Below, Bytes...>(chunk);
        if ((mask & 0xFFU) != 0) {
            return at + std::countr_zero(mask);
        }
        return mask != 0 ? end - 8 + (std::countr_zero(mask) - 8) : end;
    }
    if (end - at >= 4) {
        // The same with four and four.
        int first = 0;
        int last = 0;
        std::memcpy(&first, at, sizeof first);
        std::memcpy(&last, end - 4, sizeof last);
        const unsigned mask = byte_mask<Below, Bytes...>(
            _mm_unpacklo_epi32(_mm_cvtsi32_si128(first), _mm_cvtsi32_si128(last)));
        if ((mask & 0xFU) != 0) {
            return at + std::countr_zero(mask);
        }
        return (mask & 0xF0U) != 0 ? end - 4 + (std::countr_zero(mask) - 4) : end;
    }
#else
    static_cast<void>(start);
#endif
    while (at != end && static_cast<signed char>(*at) >= Below && ((*at != Bytes) && ...)) {
        ++at;
    }
    return at;
}

template <char... Bytes>
[[gnu::always_inline]] inline const char* next_of(const char* start, const char* at,
                                                  const char* end) {
    return next_below_or_of<NO_BELOW, Bytes...>(start, at, end);
}

}  // namespace shared::utils
