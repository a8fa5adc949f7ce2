/*
 * Writes text, raw HTML and images in the canonical Kerfa form, escaping what a reader would
 * otherwise take as markup.
 */
#include "kerfa_render/content_components.hpp"

#include <optional>
#include <string_view>

#include "kerfa_render_kerfa/utils/text.hpp"
#include "utils/attributes.hpp"

namespace kerfa_render_kerfa::kerfa_render {

namespace {

// Out of line, as the growth path of an inline append would make every text save registers.
[[gnu::noinline]] void append_backslash(std::string& out) {
    out += '\\';
}

}  // namespace

void RenderActualText::render(std::string_view text, std::string& out) const {
    // A text starting with "#" or "@" gets a leading backslash, so "#tag" is written as a
    // backslash followed by the escaped "#tag".
    if (!text.empty() && (text.front() == '#' || text.front() == '@')) {
        append_backslash(out);
    }
    kerfa_render_kerfa::utils::append_escaped_line_text(text, out);
}

void RenderActualHtml::render(std::string_view html, std::string& out) const {
    out += "<html-block>";
    kerfa_render_kerfa::utils::append_escaped_text(html, out);
    out += "<>";
}

void RenderActualHtml::render_at(std::string_view html,
                                 const kerfa_render_core_static::modules::LinePlace& place,
                                 std::string& out) const {
    // The trailing line end, if any: "x\r\n" gives "\r\n", "x\n" gives "\n", and "x" gives
    // nothing.
    const std::string_view end = !html.ends_with('\n')    ? std::string_view{}
                                 : html.ends_with("\r\n") ? std::string_view{"\r\n"}
                                                          : std::string_view{"\n"};
    if (place.holder != nullptr || end.empty()) {
        render(html, out);
        return;
    }
    // Without a holder, a trailing line end is moved outside the element: "x\n" is written
    // "<html-block>x<>" followed by a line feed.
    html.remove_suffix(end.size());
    render(html, out);
    out += end;
}

void RenderActualImage::render(const Source& source, std::string& out) const {
    std::string repaired;
    const std::optional<std::string_view> read = source.path_view(repaired);
    // Without a readable path the element has no value; an empty path is still written as two
    // quotes by append_str_or_empty.
    if (!read) {
        out += "<image>";
        return;
    }
    const std::string_view path = *read;
    out += "<image ";
    kerfa_render_kerfa::utils::append_str_or_empty(path, out);
    out += '>';
}

}  // namespace kerfa_render_kerfa::kerfa_render
