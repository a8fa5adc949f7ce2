/*
 * Writes 64-bit integers as decimal text by formatting them with std::to_chars into a stack buffer
 * and appending the written part.
 */
#include "html_render/utils/numbers.hpp"

#include <array>
#include <charconv>
#include "shared/utils/append.hpp"

namespace kerfa_render_html::html_render::utils {

namespace {

template <typename Integer>
void append_decimal(std::string& out, Integer value) {
    // 24 chars exceed the 20 a 64-bit value can need, sign included, as in -9223372036854775808,
    // so to_chars always has room.
    std::array<char, 24> digits;
    const auto result = std::to_chars(digits.data(), digits.data() + digits.size(), value);
    shared::utils::append_bytes(
        out, std::string_view(digits.data(), static_cast<std::size_t>(result.ptr - digits.data())));
}

}  // namespace

void append_integer(std::string& out, std::int64_t value) {
    append_decimal(out, value);
}

}  // namespace kerfa_render_html::html_render::utils
