/*
 * Turns a colour attribute into its CSS text: a colour value becomes "#" and its text as given,
 * e.g. "#F0a", and any other colour becomes its name.
 */
#include "html_render/utils/attributes.hpp"
#include "shared/utils/append.hpp"

namespace kerfa_render_html::html_render::utils {

namespace attributes = kerfa_content::data::attributes;

void append_color_value(std::string& out, const attributes::Color& color) {
    if (const attributes::ColorValue* value = color.as_value()) {
        out.push_back('#');
        shared::utils::append_bytes(out, value->text);
        return;
    }
    // Every colour that is not a value is taken to hold a name here.
    out.append(attributes::name(*color.as_name()));
}

// The same text as append_color_value, in a string of its own.
std::string to_color_value(const attributes::Color& color) {
    std::string out;
    append_color_value(out, color);
    return out;
}

}  // namespace kerfa_render_html::html_render::utils
