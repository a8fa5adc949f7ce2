#pragma once

#include <cstdint>
#include <string_view>
#include <utility>

#include "components/char_iterator/char_source.hpp"
#include "components/char_iterator/shared_position.hpp"
#include "components/char_iterator/utf8.hpp"

namespace kerfa_parser_kerfa::components::char_iterator {

// Bottom layer of the chain: counts the bytes and lines of every character it passes up. A line
// feed right after a carriage return belongs to the same line end, and the line number moves
// only when the next line's first character is read. A byte-order mark that begins the input
// (some editors write one) is no text: it is counted and not passed up, so offsets still cover
// its bytes.
template <CharSource Inner>
class PositionTracker {
  public:
    PositionTracker(Inner inner, SharedPosition position)
        : inner_(std::move(inner)), position_(std::move(position)) {}

    [[gnu::always_inline]] char32_t next() {
        char32_t c = inner_.next();
        PositionCounters& counters = position_.counters();
        if (mark_ != Mark::None) [[unlikely]] {
            if (mark_ == Mark::Start) {
                mark_ = Mark::None;
                if (c == kByteOrderMark) {
                    count(counters, c);
                    c = inner_.next();
                }
            } else if (c != kEndOfInput) {
                if (c == U'\n' && mark_ == Mark::CarriageReturn) {
                    count(counters, c);
                    mark_ = Mark::LineEnd;
                    return c;
                }
                counters.line += 1;
                counters.line_start = counters.offset;
                mark_ = Mark::None;
            }
        }
        if (c == kEndOfInput) {
            return c;
        }
        count(counters, c);
        // Both line ends lie below "\r" (with a few controls): one test lets the rest through.
        if (c <= U'\r') [[unlikely]] {
            if (c == U'\r') {
                mark_ = Mark::CarriageReturn;
            } else if (c == U'\n') {
                mark_ = Mark::LineEnd;
            }
        }
        return c;
    }

    // A run of plain bytes, which holds no line end; none right after a line end or at the start,
    // where next() has lines or a byte-order mark to count.
    std::string_view take_run() requires RunSource<Inner> {
        if (mark_ != Mark::None) {
            return {};
        }
        const std::string_view run = inner_.take_run();
        position_.counters().offset += run.size();
        return run;
    }

    std::string_view take_run(const RunStops& stops) requires RunSource<Inner> {
        if (mark_ != Mark::None) {
            return {};
        }
        const std::string_view run = inner_.take_run(stops);
        position_.counters().offset += run.size();
        return run;
    }

    // The unread input, none right after a line end or at the start (as for a run).
    [[gnu::always_inline]] std::string_view rest() const requires WindowSource<Inner> {
        if (mark_ != Mark::None) {
            return {};
        }
        return inner_.rest();
    }

    [[gnu::always_inline]] void skip(std::size_t n) requires WindowSource<Inner> {
        inner_.skip(n);
        position_.counters().offset += n;
    }

    // The unread input, also right after a line end; none at the start.
    [[gnu::always_inline]] std::string_view rest_across_lines() const requires WindowSource<Inner> {
        if (mark_ == Mark::Start) {
            return {};
        }
        return inner_.rest();
    }

    // Takes n bytes of rest_across_lines(), lines of them line ends (with the one just delivered,
    // if it was one) and the last line beginning at index line_start from the character just
    // delivered (an ASCII one). The line moves at once, as the caller reads on after a line end
    // that the bytes end with.
    void skip_lines(std::size_t n, std::size_t lines,
                    std::size_t line_start) requires WindowSource<Inner> {
        PositionCounters& counters = position_.counters();
        if (lines != 0) {
            counters.line += lines;
            counters.line_start = counters.offset - 1 + line_start;
            mark_ = Mark::None;
        }
        inner_.skip(n);
        counters.offset += n;
    }

    const SharedPosition& position() const { return position_; }

  private:
    // Offsets count the input's own bytes, so they stay inside it even where invalid bytes
    // were decoded as U+FFFD. A source that counts them gives the offset itself: the counters of
    // a parse start at zero, as the source does.
    [[gnu::always_inline]] void count(PositionCounters& counters, char32_t c) const {
        if constexpr (ByteCountingSource<Inner>) {
            counters.offset = inner_.consumed();
        } else {
            counters.offset += utf8_length(c);
        }
    }

    static constexpr char32_t kByteOrderMark = U'\uFEFF';

    // What the next character read has to be counted against besides its bytes.
    enum class Mark : std::uint8_t {
        None,
        Start,           // the first character: a byte-order mark is skipped
        LineEnd,         // a line end: the next character begins a line
        CarriageReturn,  // the same, but a line feed next belongs to this line end
    };

    Inner inner_;
    SharedPosition position_;
    Mark mark_ = Mark::Start;
};

}  // namespace kerfa_parser_kerfa::components::char_iterator
