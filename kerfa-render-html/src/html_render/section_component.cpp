#include "html_render/section_component.hpp"

#include <array>
#include <charconv>
#include <cstring>
#include <string_view>

#include "shared/utils/append.hpp"

namespace kerfa_render_html::html_render {

// The whole tag is put together and appended in one piece: it is written once for every section.
void RenderActualSection::start(const kerfa_render_core_static::modules::Section& section,
                                std::string& out) const {
    constexpr std::string_view open = "<section id=\"";
    constexpr std::string_view close = "\">";
    std::array<char, 32> tag;  // room for the texts and the 10 digits of a 32-bit id
    std::memcpy(tag.data(), open.data(), open.size());
    char* at = std::to_chars(tag.data() + open.size(), tag.data() + tag.size(), section.id).ptr;
    std::memcpy(at, close.data(), close.size());
    at += close.size();
    shared::utils::append_bytes(
        out, std::string_view(tag.data(), static_cast<std::size_t>(at - tag.data())));
}

}  // namespace kerfa_render_html::html_render
