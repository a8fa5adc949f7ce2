/*
 * Writes image and text content as HTML. An image becomes an img tag holding the source's path,
 * with the escaped folder prefix put in front unless the path starts with a lower-case web scheme.
 * A source without a path writes nothing. Text is appended escaped for the page.
 */
#include "html_render/content_components.hpp"

#include <optional>
#include <string_view>

#include "shared/utils/append.hpp"
#include "shared/utils/html.hpp"

namespace kerfa_render_html::html_render {

RenderActualImage::RenderActualImage(std::string path_prefix)
    : path_prefix_(std::move(path_prefix)) {
    // Escaping the prefix once here lets every image append it with a plain copy instead of
    // escaping it again.
    shared::utils::append_html_attribute(escaped_prefix_, path_prefix_);
}

void RenderActualImage::render(const kerfa_render_core_static::modules::Source& source,
                               std::string& out) const {
    std::string repaired;
    // The path is read through repaired, which stays in scope until the path has been written; no
    // value means the source has no path.
    const std::optional<std::string_view> read = source.path_view(repaired);
    if (!read) {
        return;
    }
    const std::string_view path = *read;
    shared::utils::append_bytes(out, "<img src=\"");
    // Byte for byte: a web address in capitals or of another scheme counts as a relative path.
    if (!path.starts_with("http://") && !path.starts_with("https://")) {
        // The prefix is already escaped, so it is copied as it is; an empty prefix leaves the path
        // as the whole source.
        shared::utils::append_bytes(out, escaped_prefix_);
    }
    // The path is escaped for the attribute, so a quote in it cannot close src, e.g. x.png"
    // becomes x.png&quot;.
    shared::utils::append_html_attribute(out, path);
    shared::utils::append_bytes(out, "\" />");
}

void RenderActualText::render(std::string_view text, std::string& out) const {
    shared::utils::append_html_text(out, text);
}

}  // namespace kerfa_render_html::html_render
