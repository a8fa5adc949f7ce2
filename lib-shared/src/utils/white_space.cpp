/*
 * Trims and tests white space in UTF-8 text, reading ASCII bytes directly and decoding only bytes
 * from 0x80 up. trim_start walks forward and trim_end walks back through white_space_before. Both
 * stop at the first character that is not white space or does not decode. trim adds a fast return
 * for text with visible ASCII at both ends, and is_blank needs only the forward walk.
 */
#include "shared/utils/white_space.hpp"

#include "shared/utils/utf8.hpp"

namespace shared::utils {

namespace {

// Bytes of the white-space character that ends at text[end - 1], or 0.
std::size_t white_space_before(std::string_view text, std::size_t end) {
    // Requires end > 0, which the loop in trim_end guarantees.
    const auto last = static_cast<unsigned char>(text[end - 1]);
    if (last < 0x80) {
        return is_white_space(last) ? 1 : 0;
    }
    std::size_t start = end - 1;
    // Step back over at most three continuation bytes to the lead byte.
    while (start > 0 && end - start < 4 &&
           (static_cast<unsigned char>(text[start]) & 0xC0) == 0x80) {
        --start;
    }
    const DecodedChar decoded = decode_utf8(text, start);
    // The decoded character must end exactly at end; a stray continuation byte or a longer
    // sequence gives 0, which stops trim_end.
    if (!decoded.valid || start + decoded.length != end) {
        return 0;
    }
    return is_white_space(decoded.code_point) ? decoded.length : 0;
}

}  // namespace

std::string_view trim_start(std::string_view text) {
    std::size_t position = 0;
    while (position < text.size()) {
        const auto byte = static_cast<unsigned char>(text[position]);
        if (byte < 0x80) {
            if (!is_white_space(byte)) {
                break;
            }
            ++position;
            continue;
        }
        const DecodedChar decoded = decode_utf8(text, position);
        // An invalid sequence ends the trimming here, so it stays at the front of the result.
        if (!decoded.valid || !is_white_space(decoded.code_point)) {
            break;
        }
        position += decoded.length;
    }
    return text.substr(position);
}

std::string_view trim_end(std::string_view text) {
    std::size_t end = text.size();
    while (end > 0) {
        const std::size_t length = white_space_before(text, end);
        if (length == 0) {
            break;
        }
        end -= length;
    }
    return text.substr(0, end);
}

std::string_view trim(std::string_view text) {
    // Most lines start and end with a visible ASCII character and have nothing to remove.
    const auto visible = [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte > 0x20 && byte < 0x80;
    };
    // Non-empty text with a byte from 0x21 to 0x7F at each end cannot need trimming, so no
    // decoding runs.
    if (!text.empty() && visible(text.front()) && visible(text.back())) {
        return text;
    }
    return trim_end(trim_start(text));
}

bool is_blank(std::string_view text) {
    return trim_start(text).empty();
}

bool contains_white_space(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte < 0x80) {
            if (is_white_space(byte)) {
                return true;
            }
            ++i;
            continue;
        }
        const DecodedChar decoded = decode_utf8(text, i);
        if (decoded.valid && is_white_space(decoded.code_point)) {
            return true;
        }
        i += decoded.length;
    }
    return false;
}

}  // namespace shared::utils
