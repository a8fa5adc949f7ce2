#include <cstddef>
#include <string>

#include "shared/utils/lowercase.hpp"
#include "tokenizer/state/element_start.hpp"

namespace kerfa_parser_kerfa::tokenizer::state {

namespace {

bool is_ascii(std::string_view text) {
    for (const char c : text) {
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

constexpr std::size_t kLongestRawName = 10;

}  // namespace

bool is_raw_element_name_slow(std::string_view name) {
    // A name that is not ASCII can still lower-case to a raw name (the Kelvin sign gives "k"),
    // so it takes the full mapping; no character shrinks to less than a third of its bytes.
    std::string lowered;
    if (name.size() <= 3 * kLongestRawName && !is_ascii(name)) {
        lowered = shared::utils::to_lowercase(name);
        name = lowered;
    }
    return is_raw_ascii_name(name);
}

}  // namespace kerfa_parser_kerfa::tokenizer::state
