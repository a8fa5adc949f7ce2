#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

namespace shared::utils {

// std::string::append kept out of line: inlined, its growing path makes every caller save
// registers that the short path does not need.
[[gnu::noinline]] inline void append_long(std::string& out, std::string_view text) {
    out.append(text);
}

// Appends the bytes of `text` to `out`. Most pieces a writer appends (a text between two tags, a
// tag of a template) are a few bytes long, where std::string::append costs more in its call to
// memcpy than in the copy: up to 32 bytes are copied here as two overlapping words instead, when
// `out` has the room. Inline, as the call would cost as much.
[[gnu::always_inline]] inline void append_bytes(std::string& out, std::string_view text) {
    const std::size_t size = out.size();
    const std::size_t count = text.size();
    // Written as resize_and_overwrite tests it, so that its growing path is known not taken.
    if (count > 32 || size + count > out.capacity()) {
        append_long(out, text);
        return;
    }
    out.resize_and_overwrite(size + count, [&](char* data, std::size_t total) {
        char* const to = data + size;
        const char* const from = text.data();
        if (count >= 16) {
            char head[16];
            char tail[16];
            std::memcpy(head, from, 16);
            std::memcpy(tail, from + count - 16, 16);
            std::memcpy(to, head, 16);
            std::memcpy(to + count - 16, tail, 16);
        } else if (count >= 8) {
            char head[8];
            char tail[8];
            std::memcpy(head, from, 8);
            std::memcpy(tail, from + count - 8, 8);
            std::memcpy(to, head, 8);
            std::memcpy(to + count - 8, tail, 8);
        } else if (count >= 4) {
            char head[4];
            char tail[4];
            std::memcpy(head, from, 4);
            std::memcpy(tail, from + count - 4, 4);
            std::memcpy(to, head, 4);
            std::memcpy(to + count - 4, tail, 4);
        } else if (count > 0) {
            to[0] = from[0];
            to[count / 2] = from[count / 2];
            to[count - 1] = from[count - 1];
        }
        return total;
    });
}

}  // namespace shared::utils
