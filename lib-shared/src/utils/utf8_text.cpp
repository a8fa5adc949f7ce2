/*
 * Builds Utf8String values only from bytes that pass is_valid_utf8, and lets TextBytes skip the
 * scan when it already knows its bytes are UTF-8.
 */
#include "shared/utils/utf8_text.hpp"

#include "shared/utils/utf8.hpp"

namespace shared::utils {

std::optional<Utf8String> Utf8String::checked(std::string bytes) {
    if (!is_valid_utf8(bytes)) {
        return std::nullopt;
    }
    return Utf8String(std::move(bytes));
}

bool TextBytes::is_utf8() const {
    return known_utf8_ || is_valid_utf8(bytes_);
}

}  // namespace shared::utils
