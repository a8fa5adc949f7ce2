/*
 * Appends a value to an output string in the form a ValuePolicy names, and gives each policy a
 * name for messages. append_value picks a shared helper by policy. CssDeclaration writes nothing
 * at all for a value that fails the plain-CSS test. UrlParameter appends the raw bytes and then
 * turns spaces and newlines into '+'.
 */
#include "kerfa_render_core_static/components/value_policy.hpp"

#include "shared/utils/append.hpp"
#include "shared/utils/html.hpp"
#include "shared/utils/urls.hpp"

namespace kerfa_render_core_static::components {

namespace {

// Only the bytes appended from the old size onward are rewritten, so text already in out keeps its
// spaces; other characters pass as they are, e.g. "a b\nc&d#e%f?" becomes "a+b+c&d#e%f?".
void append_url_parameter(std::string& out, std::string_view value) {
    const std::size_t start = out.size();
    out.append(value);
    for (std::size_t i = start; i < out.size(); ++i) {
        if (out[i] == ' ' || out[i] == '\n') {
            out[i] = '+';
        }
    }
}

}  // namespace

void append_value(std::string& out, std::string_view value, ValuePolicy policy) {
    switch (policy) {
        case ValuePolicy::AsIs:
            shared::utils::append_bytes(out, value);
            return;
        case ValuePolicy::HtmlAttribute:
            shared::utils::append_html_attribute(out, value);
            return;
        case ValuePolicy::CssDeclaration:
            // A failing value is dropped whole rather than escaped ("red; position: fixed" writes
            // nothing); a passing one is still attribute-escaped, so "a&b" gives "a&amp;b".
            if (shared::utils::is_plain_css_value(value)) {
                shared::utils::append_html_attribute(out, value);
            }
            return;
        case ValuePolicy::PercentEncoded:
            shared::utils::escape_and_append_url(out, value);
            return;
        case ValuePolicy::UrlParameter:
            append_url_parameter(out, value);
            return;
    }
}

std::string_view policy_name(ValuePolicy policy) {
    switch (policy) {
        case ValuePolicy::AsIs:
            return "AsIs";
        case ValuePolicy::HtmlAttribute:
            return "HtmlAttribute";
        case ValuePolicy::CssDeclaration:
            return "CssDeclaration";
        case ValuePolicy::PercentEncoded:
            return "PercentEncoded";
        case ValuePolicy::UrlParameter:
            return "UrlParameter";
    }
    // Reached only by a value outside the enumerators, such as one cast from an integer.
    return "?";
}

}  // namespace kerfa_render_core_static::components
