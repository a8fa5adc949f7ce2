/*
 * Checks is_script_link against a table of link targets, each paired with whether it should count
 * as a link that runs script.
 */
#include "html_render/utils/unsafe_values.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kerfa_render_html::html_render::utils {
namespace {

using namespace std::string_literals;

TEST(ScriptLink, SchemesThatRunCodeAreFoundAsABrowserReadsThem) {
    // Case does not matter in the scheme name. Leading control characters, blanks and NUL are
    // skipped, and a tab, line feed or carriage return inside the name is ignored. A non-breaking
    // space, a blank before the colon, a leading path or a leading word that is not the scheme
    // still makes the target ordinary.
    const std::vector<std::pair<std::string, bool>> cases = {
        {"javascript:alert(1)", true},
        {"JavaScript:alert(1)", true},
        {"  javascript:x", true},
        {"\x01\x1f javascript:x", true},
        {"java\tscript:x", true},
        {"java\nscr\ript:x", true},
        {"\ttab-first javascript:", false},
        {"vbscript:msgbox", true},
        {"VBSCRIPT:x", true},
        {"Vbscript:x", true},
        {"Data:x", true},
        {"Javascript:x", true},
        {"Kavascript:x", false},
        {"Fata:x", false},
        {"data:text/html,<script>x</script>", true},
        {"DATA:x", true},
        {"\0data:x"s, true},
        {"javascript", false},
        {"javascript :x", false},
        {"https://example.com/javascript:x", false},
        {"./javascript:x", false},
        {"mailto:a@b", false},
        {"http://example.com", false},
        {"", false},
        {"data", false},
        {"ja\u00a0vascript:x", false},
    };
    for (const auto& [target, expected] : cases) {
        EXPECT_EQ(is_script_link(target), expected) << target;
    }
}

}  // namespace
}  // namespace kerfa_render_html::html_render::utils
