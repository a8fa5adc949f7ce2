#include "shared/utils/html.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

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
        append_bytes(out, entity(*at));
        run = at + 1;
        at = next_special<Quotes>(start, run, end);
    }
    append_bytes(out, std::string_view(run, static_cast<std::size_t>(end - run)));
}

template <bool Quotes>
void append_escaped(std::string& out, std::string_view text) {
    const char* const end = text.data() + text.size();
    const char* const at = next_special<Quotes>(text.data(), text.data(), end);
    if (at == end) {
        append_bytes(out, text);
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
