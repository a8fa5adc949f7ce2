#include "html_render/line_components.hpp"

#include <array>
#include <string_view>

#include "shared/utils/append.hpp"

namespace kerfa_render_html::html_render {

namespace modules = kerfa_render_core_static::modules;

// Levels 0 to 5 are "<h1>" to "<h6>", level 6 "<b>"; higher levels have no tags. The tags are
// built in place with their lengths known, so that each is copied without a call.
void RenderActualHeading::start(const modules::Heading& heading, std::string& out) const {
    if (heading.level < 6) {
        const std::array<char, 4> tag{'<', 'h', static_cast<char>('1' + heading.level), '>'};
        shared::utils::append_bytes(out, std::string_view(tag.data(), tag.size()));
    } else if (heading.level == 6) {
        shared::utils::append_bytes(out, "<b>");
    }
}

void RenderActualHeading::end(const modules::Heading& heading, std::string& out) const {
    if (heading.level < 6) {
        const std::array<char, 5> tag{'<', '/', 'h', static_cast<char>('1' + heading.level), '>'};
        shared::utils::append_bytes(out, std::string_view(tag.data(), tag.size()));
    } else if (heading.level == 6) {
        shared::utils::append_bytes(out, "</b>");
    }
}

}  // namespace kerfa_render_html::html_render
