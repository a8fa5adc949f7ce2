#include "kerfa_source_map/elide/elide_private.hpp"

#include <algorithm>
#include <cstring>

namespace kerfa_source_map::elide {

namespace {

// Gives keep(offset, length) each kept piece of text[start, end), in order and never
// overlapping; returns the number of spans that overlapped the range.
template <class Keep>
std::size_t for_each_kept(std::size_t text_size, std::size_t start, std::size_t end,
                          std::span<const types::ByteSpan> private_spans, Keep keep) {
    const std::size_t range_end = std::min(end, text_size);
    const std::size_t range_start = std::min(start, range_end);
    std::size_t count = 0;
    std::size_t cursor = range_start;
    for (const auto& [span_start, span_end] : private_spans) {
        if (span_start >= range_end || span_end <= range_start) {
            continue;
        }
        // With sound spans the cursor never passes span_start; the clamps only matter for spans
        // that overlap or run backwards.
        const std::size_t keep_until = std::max(cursor, std::max(span_start, range_start));
        keep(cursor, keep_until - cursor);
        cursor = std::max(keep_until, std::min(span_end, range_end));
        ++count;
    }
    keep(cursor, range_end - cursor);
    return count;
}

}  // namespace

ElidedText elide_private(std::string_view text, std::size_t start, std::size_t end,
                         std::span<const types::ByteSpan> private_spans) {
    ElidedText result;
    const std::size_t range_end = std::min(end, text.size());
    result.text.reserve(range_end - std::min(start, range_end));
    result.count = for_each_kept(
        text.size(), start, end, private_spans,
        [&](std::size_t at, std::size_t length) { result.text.append(text.substr(at, length)); });
    return result;
}

std::size_t elide_private_in_place(std::string& text, std::size_t start, std::size_t end,
                                   std::span<const types::ByteSpan> private_spans) {
    // Pieces come in order, so each moves towards the front over bytes already read.
    std::size_t written = 0;
    const std::size_t count = for_each_kept(
        text.size(), start, end, private_spans, [&](std::size_t at, std::size_t length) {
            if (at != written && length > 0) {
                std::memmove(text.data() + written, text.data() + at, length);
            }
            written += length;
        });
    text.resize(written);
    return count;
}

}  // namespace kerfa_source_map::elide
