#include "html_render/section_component.hpp"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "shared/utils/append.hpp"

namespace kerfa_render_html::html_render {

namespace {

// "00" to "99": the digits of a number two at a time.
constexpr std::array<char, 200> kDigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t i = 0; i < 100; ++i) {
        pairs[2 * i] = static_cast<char>('0' + i / 10);
        pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
    }
    return pairs;
}();

}  // namespace

// The whole tag is built from its end, the id's digits two at a time, and appended in one piece:
// it is written once for every section.
void RenderActualSection::start(const kerfa_render_core_static::modules::Section& section,
                                std::string& out) const {
    constexpr std::string_view open = "<section id=\"";
    constexpr std::string_view close = "\">";
    std::array<char, 32> tag;  // room for the texts and the 10 digits of a 32-bit id
    char* const end = tag.data() + tag.size();
    char* at = end - close.size();
    std::memcpy(at, close.data(), close.size());
    std::uint32_t id = section.id;
    while (id >= 100) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[2 * (id % 100)], 2);
        id /= 100;
    }
    if (id >= 10) {
        at -= 2;
        std::memcpy(at, &kDigitPairs[2 * id], 2);
    } else {
        *--at = static_cast<char>('0' + id);
    }
    at -= open.size();
    std::memcpy(at, open.data(), open.size());
    shared::utils::append_bytes(out, std::string_view(at, static_cast<std::size_t>(end - at)));
}

}  // namespace kerfa_render_html::html_render
