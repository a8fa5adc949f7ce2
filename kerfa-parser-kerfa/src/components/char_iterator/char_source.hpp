#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>

#include "shared/components/char_iterator/char_iterator.hpp"
#include "shared/utils/utf8.hpp"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace kerfa_parser_kerfa::components::char_iterator {

// What a layer gives at the end of the input (and from then on); no character is this large.
// A plain value rather than an optional: it travels in one register through every layer.
inline constexpr char32_t kEndOfInput = 0xFFFFFFFF;

// What every layer of the character chain offers: the next character, or kEndOfInput. The layers
// are templates over their source so that a whole chain inlines into the tokenizer; the
// CharIterator classes wrap the same templates for stacking by interface.
template <class T>
concept CharSource = requires(T& source) {
    { source.next() } -> std::same_as<char32_t>;
};

// The bytes that end a run of plain text for every layer of the chain: "<" (elements and double
// tags), the backslash (escapes) and the line ends (line counting).
inline bool is_run_stop(char byte) {
    return byte == '<' || byte == '\\' || byte == '\n' || byte == '\r';
}

// The index of the first byte of text that ends a run, or text.size() when none does; sixteen
// bytes at a time.
[[gnu::always_inline]] inline std::size_t find_run_stop(std::string_view text) {
    std::size_t i = 0;
#if defined(__SSE2__)
    const __m128i open = _mm_set1_epi8('<');
    const __m128i backslash = _mm_set1_epi8('\\');
    const __m128i line_feed = _mm_set1_epi8('\n');
    const __m128i carriage_return = _mm_set1_epi8('\r');
    for (; i + 16 <= text.size(); i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(text.data() + i));
        const __m128i hits = _mm_or_si128(
            _mm_or_si128(_mm_cmpeq_epi8(bytes, open), _mm_cmpeq_epi8(bytes, backslash)),
            _mm_or_si128(_mm_cmpeq_epi8(bytes, line_feed), _mm_cmpeq_epi8(bytes, carriage_return)));
        if (const int mask = _mm_movemask_epi8(hits); mask != 0) {
            return i + static_cast<std::size_t>(__builtin_ctz(static_cast<unsigned>(mask)));
        }
    }
#endif
    for (; i < text.size(); ++i) {
        if (is_run_stop(text[i])) {
            return i;
        }
    }
    return text.size();
}

// A reader's own set of bytes that end a run: the run stops of the chain and more, so that a
// reader can take whole every run of bytes it would add one by one.
class RunStops {
  public:
    // The bytes of extra stop too, and with non_ascii every byte from 0x80 on.
    consteval RunStops(std::string_view extra, bool non_ascii) : stops_() {
        for (const char c : std::string_view("<\\\n\r")) {
            stops_[static_cast<unsigned char>(c)] = true;
        }
        for (const char c : extra) {
            stops_[static_cast<unsigned char>(c)] = true;
        }
        for (std::size_t byte = 0x80; non_ascii && byte < stops_.size(); ++byte) {
            stops_[byte] = true;
        }
    }

    // The index of the first byte of text that ends a run, or text.size() when none does. Four
    // bytes to a bound check: names and words are mostly short.
    [[gnu::always_inline]] std::size_t find(std::string_view text) const {
        std::size_t i = 0;
        for (; i + 4 <= text.size(); i += 4) {
            if (stops(text[i])) {
                return i;
            }
            if (stops(text[i + 1])) {
                return i + 1;
            }
            if (stops(text[i + 2])) {
                return i + 2;
            }
            if (stops(text[i + 3])) {
                return i + 3;
            }
        }
        while (i < text.size() && !stops(text[i])) {
            ++i;
        }
        return i;
    }

  private:
    [[gnu::always_inline]] bool stops(char byte) const {
        return stops_[static_cast<unsigned char>(byte)];
    }

    std::array<bool, 256> stops_;
};

// Decodes a borrowed UTF-8 text without copying it, inline for ASCII. Bytes that are not UTF-8
// come out as one U+FFFD per maximal invalid subpart, as StrCharIterator gives them. A text that
// is valid throughout also hands out runs of plain bytes whole.
class StrCharSource {
  public:
    explicit StrCharSource(std::string_view text)
        : StrCharSource(text, shared::utils::is_valid_utf8(text)) {}
    // `valid`: whether the text is UTF-8 throughout, when the caller knows it already.
    StrCharSource(std::string_view text, bool valid) : text_(text), valid_(valid) {}

    [[gnu::always_inline]] char32_t next() {
        if (position_ == text_.size()) {
            return kEndOfInput;
        }
        const auto lead = static_cast<unsigned char>(text_[position_]);
        if (lead < 0x80) {
            ++position_;
            return static_cast<char32_t>(lead);
        }
        const shared::utils::DecodedChar decoded =
            shared::utils::decode_utf8_slow(text_, position_);
        position_ += decoded.length;
        return decoded.code_point;
    }

    // The bytes from here up to the next run stop (or the end), consumed; empty when the text is
    // not valid UTF-8, whose characters must each be decoded.
    std::string_view take_run() {
        if (!valid_) {
            return {};
        }
        const std::string_view rest(text_.data() + position_, text_.size() - position_);
        const std::size_t length = find_run_stop(rest);
        position_ += length;
        return {rest.data(), length};
    }

    // The same up to the first of a reader's stops.
    std::string_view take_run(const RunStops& stops) {
        if (!valid_) {
            return {};
        }
        const std::string_view rest(text_.data() + position_, text_.size() - position_);
        const std::size_t length = stops.find(rest);
        position_ += length;
        return {rest.data(), length};
    }

    // The unread bytes, to be looked at without reading them; empty when the text is not valid
    // UTF-8.
    [[gnu::always_inline]] std::string_view rest() const {
        if (!valid_) {
            return {};
        }
        return {text_.data() + position_, text_.size() - position_};
    }

    // Consumes the first n bytes of rest().
    [[gnu::always_inline]] void skip(std::size_t n) { position_ += n; }

    // The bytes of the text read so far: a U+FFFD standing for invalid bytes took as many as it
    // replaced, not its own encoded length.
    std::size_t consumed() const { return position_; }

  private:
    std::string_view text_;
    std::size_t position_ = 0;
    bool valid_;
};

// A source that can hand out a run of plain bytes at once: none of them a run stop, all of them
// whole UTF-8 characters, counted as read.
template <class T>
concept RunSource = CharSource<T> && requires(T& source, const RunStops& stops) {
    { source.take_run() } -> std::same_as<std::string_view>;
    { source.take_run(stops) } -> std::same_as<std::string_view>;
};

// A source that shows the input it has not read yet, so that a reader can scan it in place and
// skip what it took (whole UTF-8 characters that no layer acts on, see skip); the last character
// delivered lies right before them.
template <class T>
concept WindowSource = RunSource<T> && requires(T& source, std::size_t n) {
    { source.rest() } -> std::same_as<std::string_view>;
    source.skip(n);
};

// What the source shows unread: nothing while a layer holds a character back, and nothing from a
// source that reads character by character.
template <CharSource Chars>
[[gnu::always_inline]] inline std::string_view rest(const Chars& chars) {
    if constexpr (WindowSource<Chars>) {
        return chars.rest();
    } else {
        return {};
    }
}

// Consumes the first n bytes of what rest() showed: bytes that no layer acts on, so no line end,
// no backslash, and no "<" that a "<" or a backslash follows.
template <CharSource Chars>
[[gnu::always_inline]] inline void skip(Chars& chars, std::size_t n) {
    if constexpr (WindowSource<Chars>) {
        chars.skip(n);
    } else {
        (void)n;
    }
}

// A source whose window may also be read across line ends, which a layer counts: skip_lines
// takes n bytes of what rest_across_lines() showed with the number of line ends among them and
// the index where the last line begins (index 0 being the character delivered last, counted among
// them if it was a line end). Bytes that end with a line end must be followed by a read.
template <class T>
concept LineWindowSource = WindowSource<T> && requires(T& source, std::size_t n) {
    { source.rest_across_lines() } -> std::same_as<std::string_view>;
    source.skip_lines(n, n, n);
};

// What the source shows unread, line ends included; nothing while a layer holds a character back.
template <CharSource Chars>
[[gnu::always_inline]] inline std::string_view rest_across_lines(const Chars& chars) {
    if constexpr (LineWindowSource<Chars>) {
        return chars.rest_across_lines();
    } else {
        return rest(chars);
    }
}

// Consumes n bytes of what rest_across_lines() showed, as skip_lines of a LineWindowSource.
template <CharSource Chars>
[[gnu::always_inline]] inline void skip_lines(Chars& chars, std::size_t n, std::size_t lines,
                                              std::size_t line_start) {
    if constexpr (LineWindowSource<Chars>) {
        chars.skip_lines(n, lines, line_start);
    } else {
        (void)lines;
        (void)line_start;
        skip(chars, n);
    }
}

// The run that a source offers, or none from a source that reads character by character.
template <CharSource Chars>
[[gnu::always_inline]] inline std::string_view take_run(Chars& chars) {
    if constexpr (RunSource<Chars>) {
        return chars.take_run();
    } else {
        return {};
    }
}

// The same up to the first of a reader's stops.
template <CharSource Chars>
[[gnu::always_inline]] inline std::string_view take_run(Chars& chars, const RunStops& stops) {
    if constexpr (RunSource<Chars>) {
        return chars.take_run(stops);
    } else {
        (void)stops;
        return {};
    }
}

// A source that knows how many input bytes it has read.
template <class T>
concept ByteCountingSource = CharSource<T> && requires(const T& source) {
    { source.consumed() } -> std::same_as<std::size_t>;
};

// Draws from a boxed CharIterator: one virtual call per character, for sources only known by
// interface. A value beyond Unicode comes out as U+FFFD.
class BoxedCharSource {
  public:
    explicit BoxedCharSource(std::unique_ptr<shared::components::char_iterator::CharIterator> inner)
        : inner_(std::move(inner)) {}

    [[gnu::always_inline]] char32_t next() {
        const std::optional<char32_t> c = inner_->next();
        if (!c) {
            return kEndOfInput;
        }
        return *c <= 0x10FFFF ? *c : U'\uFFFD';
    }

  private:
    std::unique_ptr<shared::components::char_iterator::CharIterator> inner_;
};

}  // namespace kerfa_parser_kerfa::components::char_iterator
