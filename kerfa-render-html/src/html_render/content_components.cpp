#include "html_render/content_components.hpp"

#include <algorithm>
#include <string_view>
#include <variant>

#include "shared/utils/html.hpp"
#include "shared/utils/utf8.hpp"

namespace kerfa_render_html::html_render {

RenderActualImage::RenderActualImage(std::string path_prefix)
    : path_prefix_(std::move(path_prefix)) {
    shared::utils::append_html_attribute(escaped_prefix_, path_prefix_);
}

void RenderActualImage::render(const kerfa_render_core_static::modules::Source& source,
                               std::string& out) const {
    using kerfa_render_core_static::modules::Source;
    // The path as Source::path_string_option gives it, copied only when it is not UTF-8.
    std::string_view path;
    std::string repaired;
    if (const auto* file = std::get_if<Source::File>(&source)) {
        path = file->path;
        const bool ascii =
            std::ranges::all_of(path, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (!ascii && !shared::utils::is_valid_utf8(path)) {
            repaired = shared::utils::utf8_lossy(path);
            path = repaired;
        }
    } else if (const auto* http = std::get_if<Source::Http>(&source)) {
        path = http->url;
    } else {
        return;
    }
    out += "<img src=\"";
    // Byte for byte: a web address in capitals or of another scheme counts as a relative path.
    if (!path.starts_with("http://") && !path.starts_with("https://")) {
        out += escaped_prefix_;
    }
    shared::utils::append_html_attribute(out, path);
    out += "\" />";
}

void RenderActualText::render(std::string_view text, std::string& out) const {
    shared::utils::append_html_text(out, text);
}

}  // namespace kerfa_render_html::html_render
