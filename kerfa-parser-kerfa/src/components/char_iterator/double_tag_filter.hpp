#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

#include "components/char_iterator/char_source.hpp"
#include "components/char_iterator/double_tag_reader.hpp"
#include "components/char_iterator/shared_position.hpp"
#include "components/char_iterator/shared_spans.hpp"
#include "kerfa_parser_kerfa/components/char_iterator/double_tag_mode.hpp"

namespace kerfa_parser_kerfa::components::char_iterator {

// The three double-tag filters share how they read; they differ in what a tag does. A backslash
// and the character after it pass through together (so an escaped "<" never starts a tag), and
// at most one character is held back outside a tag or a removed region.
template <CharSource Inner, DoubleTagMode Mode>
requires(Mode != DoubleTagMode::Off) class DoubleTagFilter {
  public:
    DoubleTagFilter(Inner inner, SharedPosition position, SharedSpans spans = {})
        : inner_(std::move(inner)), position_(std::move(position)), spans_(std::move(spans)) {}

    // Plain characters go inline; a held character, an escape, a "<" that may open a tag and the
    // end of input in a call, which keeps the code of every reader small.
    [[gnu::always_inline]] char32_t next() {
        if (pending_ == kNothing) [[likely]] {
            const char32_t c = inner_.next();
            if (goes_alone(c)) {
                return c;
            }
            return next_slow(c);
        }
        return next_slow(kNothing);
    }

    // A run of plain bytes: none while a character is held or a region is being removed.
    std::string_view take_run() requires RunSource<Inner> {
        if (!may_run()) {
            return {};
        }
        return inner_.take_run();
    }

    std::string_view take_run(const RunStops& stops) requires RunSource<Inner> {
        if (!may_run()) {
            return {};
        }
        return inner_.take_run(stops);
    }

    // The unread input: none while a character is held or a region is being removed.
    [[gnu::always_inline]] std::string_view rest() const requires WindowSource<Inner> {
        if (!may_run()) {
            return {};
        }
        return inner_.rest();
    }

    [[gnu::always_inline]] void skip(std::size_t n) requires WindowSource<Inner> { inner_.skip(n); }

    [[gnu::always_inline]] std::string_view rest_across_lines() const requires
        LineWindowSource<Inner> {
        if (!may_run()) {
            return {};
        }
        return inner_.rest_across_lines();
    }

    void skip_lines(std::size_t n, std::size_t lines,
                    std::size_t line_start) requires LineWindowSource<Inner> {
        inner_.skip_lines(n, lines, line_start);
    }

  private:
    // Whether c, just read with nothing held, goes out as it is: any character but "<", a
    // backslash and the end of input, and a "<" that neither a "<" nor a backslash follows (the
    // character after it is then read in its turn, as a reader scanning the input in place may
    // take it).
    [[gnu::always_inline]] bool goes_alone(char32_t c) const {
        if (c != U'<') {
            return c != U'\\' && c != kEndOfInput;
        }
        if constexpr (WindowSource<Inner>) {
            const std::string_view rest = inner_.rest();
            return !rest.empty() && rest.front() != '<' && rest.front() != '\\';
        } else {
            return false;
        }
    }

    // next() in full, for any state of the filter: c is the character just read that does not go
    // alone, or kNothing to start from what the filter holds. Reading on after a tag stays in this
    // one call.
    [[gnu::noinline]] char32_t next_slow(char32_t c) {
        for (;;) {
            if (c == kNothing) {
                if (pending_ != kNothing) {
                    if (!in_region()) {
                        return take_held();
                    }
                    if (!skip_in_region()) {
                        return finish();
                    }
                    continue;
                }
                c = inner_.next();
                if (goes_alone(c)) {
                    return c;
                }
            }
            if (const char32_t delivered = special(c); delivered != kNothing) {
                return delivered;
            }
            c = kNothing;
        }
    }

    // After c, the end of input, a backslash or a "<" that may open a tag: the character to
    // deliver, or kNothing once a double tag was read and acted on (the next character is then
    // to be read afresh).
    char32_t special(char32_t c) {
        if (c == kEndOfInput) {
            return finish();
        }
        if (c == U'\\') {
            const char32_t escaped = inner_.next();
            if (escaped != kEndOfInput) {
                pending_ = escaped;
            }
            return c;
        }
        const PositionCounters& counters = position_.counters();
        const std::size_t tag_start = counters.offset - 1;
        const std::size_t tag_line = counters.line;
        const char32_t after = inner_.next();
        if (after == kEndOfInput) {
            return c;
        }
        if (after == U'\\') {
            pending_ = kEscape;
            return c;
        }
        if (after != U'<') {
            pending_ = after;
            return c;
        }
        const DoubleTagKind tag = read_tag();
        if (tag == DoubleTagKind::Abandoned) {
            position_.counters().abandoned_tag_line = tag_line;
            return finish();
        }
        act(tag, tag_start);
        return kNothing;
    }

    // What pending_ holds besides a character: nothing, the escape marker, or nothing while a
    // region is being removed (one test then tells that a character goes through as read). All
    // lie outside Unicode, as does kEndOfInput.
    static constexpr char32_t kNothing = 0xFFFFFFFE;
    static constexpr char32_t kEscape = 0xFFFFFFFD;
    static constexpr char32_t kInRegion = 0xFFFFFFFC;

    bool may_run() const { return pending_ == kNothing; }

    bool in_region() const {
        if constexpr (Mode != DoubleTagMode::Strip) {
            return pending_ == kInRegion;
        } else {
            return false;
        }
    }

    // The character held back, or after the escape marker the backslash, with the character it
    // escapes held in turn.
    char32_t take_held() {
        const char32_t held = pending_;
        pending_ = kNothing;
        if (held != kEscape) {
            return held;
        }
        const char32_t escaped = inner_.next();
        if (escaped != kEndOfInput) {
            pending_ = escaped;
        }
        return U'\\';
    }

    // Reads one step inside a removed region, delivering nothing; false at the end of input. The
    // plain bytes before the step go at once.
    [[gnu::always_inline]] bool skip_in_region() {
        if constexpr (LineWindowSource<Inner>) {
            if (skip_region_body()) {
                return read_region_tag(position_.counters().offset - 2);
            }
        } else if constexpr (RunSource<Inner>) {
            inner_.take_run();
        }
        const char32_t c = inner_.next();
        if (c == kEndOfInput) {
            return false;
        }
        if (c == U'\\') {
            inner_.next();
            return true;
        }
        if (c != U'<') {
            return true;
        }
        const std::size_t tag_start = position_.counters().offset - 1;
        const char32_t after = inner_.next();
        if (after == kEndOfInput) {
            return false;
        }
        // "<" and the character after it go together; after "<\" the backslash escapes nothing
        // here, so the next character is read as usual (it may still begin a tag).
        if (after != U'<') {
            return true;
        }
        return read_region_tag(tag_start);
    }

    // The tag after a "<<" read inside a removed region; false at the end of input.
    bool read_region_tag(std::size_t tag_start) {
        // A tag cut off here loses nothing that the open region would not remove anyway.
        const DoubleTagKind tag = read_tag();
        if (tag == DoubleTagKind::Abandoned) {
            return false;
        }
        act(tag, tag_start);
        return true;
    }

    // Takes in place what skip_in_region would read step by step up to the next "<<" that may
    // begin a tag: true when that "<<" was taken too. Line ends are counted on the way; one is
    // taken only with a byte after it, and a carriage return with its line feed, so that the
    // tracker moves to the next line as a read there would. Right after a line end the window is
    // empty and the steps go on one by one.
    bool skip_region_body() requires LineWindowSource<Inner> {
        const std::string_view text = inner_.rest();
        std::size_t i = 0;
        std::size_t lines = 0;
        std::size_t line_start = 0;  // counted from the character delivered last, as skip_lines
        bool tag = false;
        for (;;) {
            i += find_run_stop({text.data() + i, text.size() - i});
            if (i + 1 >= text.size()) {
                break;
            }
            const char byte = text[i];
            const char after = text[i + 1];
            if (byte == '\n' || byte == '\r') {
                const std::size_t end = byte == '\r' && after == '\n' ? i + 1 : i;
                if (end + 1 >= text.size()) {
                    break;
                }
                ++lines;
                i = end + 1;
                line_start = i + 1;
                continue;
            }
            if (byte == '<' && after == '<') {
                i += 2;
                tag = true;
                break;
            }
            // A backslash or a "<" takes the character after it along, except a line end, which
            // is counted in its turn; after "<" a backslash escapes nothing.
            i += after == '\n' || after == '\r' ? 1 : 2;
        }
        if (i != 0) {
            inner_.skip_lines(i, lines, line_start);
        }
        return tag;
    }

    // A double tag after its "<<", read in place where the input shows it whole up to its ">>"
    // with nothing but plain ASCII bytes in it (no backslash, line end or lone ">"); else
    // character by character.
    DoubleTagKind read_tag() {
        if constexpr (WindowSource<Inner>) {
            const std::string_view rest = inner_.rest();
            // The closing tag and the short private one, by far the commonest, told at once.
            if (rest.starts_with(">>")) {
                inner_.skip(2);
                return DoubleTagKind::Closing;
            }
            if (rest.starts_with("p>>")) {
                inner_.skip(3);
                return DoubleTagKind::Private;
            }
            DoubleTagText text;
            for (std::size_t i = 0; i + 1 < rest.size(); ++i) {
                const char byte = rest[i];
                if (byte == '>') {
                    if (rest[i + 1] != '>') {
                        break;
                    }
                    inner_.skip(i + 2);
                    return text.kind();
                }
                if (byte == '\\' || byte == '\n' || byte == '\r' ||
                    static_cast<unsigned char>(byte) >= 0x80) {
                    break;
                }
                text.add(static_cast<char32_t>(byte));
            }
        }
        return read_double_tag(inner_);
    }

    void act(DoubleTagKind tag, std::size_t tag_start) {
        if constexpr (Mode == DoubleTagMode::RemoveAll) {
            if (tag != DoubleTagKind::Closing) {
                ++depth_;
                pending_ = kInRegion;
            } else if (in_region()) {
                close_one();
            }
        } else if constexpr (Mode == DoubleTagMode::RemovePrivate) {
            if (tag == DoubleTagKind::Private) {
                if (!in_region()) {
                    span_start_ = tag_start;
                }
                pending_ = kInRegion;
                ++depth_;
            } else if (tag == DoubleTagKind::Opening) {
                if (in_region()) {
                    ++depth_;
                }
            } else if (in_region()) {
                close_one();
            }
        } else {
            (void)tag;
            (void)tag_start;
        }
    }

    void close_one() {
        if (--depth_ != 0) {
            return;
        }
        pending_ = kNothing;
        record_open_span();
    }

    void record_open_span() {
        if constexpr (Mode == DoubleTagMode::RemovePrivate) {
            if (span_start_) {
                spans_.record(*span_start_, position_.counters().offset);
                span_start_.reset();
            }
        }
    }

    char32_t finish() {
        record_open_span();
        pending_ = kNothing;
        return kEndOfInput;
    }

    Inner inner_;
    SharedPosition position_;
    SharedSpans spans_;
    std::optional<std::size_t> span_start_;
    std::size_t depth_ = 0;
    char32_t pending_ = kNothing;
};

template <CharSource Inner>
using StripDoubleTagFilter = DoubleTagFilter<Inner, DoubleTagMode::Strip>;
template <CharSource Inner>
using RemoveAllDoubleTagFilter = DoubleTagFilter<Inner, DoubleTagMode::RemoveAll>;
template <CharSource Inner>
using RemovePrivateDoubleTagFilter = DoubleTagFilter<Inner, DoubleTagMode::RemovePrivate>;

}  // namespace kerfa_parser_kerfa::components::char_iterator
