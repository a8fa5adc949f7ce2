#include "kerfa_render_kerfa/utils/text.hpp"

#include <cstddef>

#include "utils/byte_scan.hpp"

namespace kerfa_render_kerfa::utils {

void append_escaped_text(std::string_view text, std::string& out) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* run = start;
    for (const char* at = next_of<'\\', '<'>(start, run, end); at != end;
         at = next_of<'\\', '<'>(start, run, end)) {
        out.append(run, static_cast<std::size_t>(at - run));
        const char escaped[] = {'\\', *at};
        out.append(escaped, sizeof escaped);
        run = at + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

void append_escaped_line_text(std::string_view text, std::string& out) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* run = start;
    for (const char* at = next_of<'\\', '<', '\n', '\r'>(start, run, end); at != end;
         at = next_of<'\\', '<', '\n', '\r'>(start, run, end)) {
        out.append(run, static_cast<std::size_t>(at - run));
        const char escaped[] = {'\\', *at == '\n' ? 'n' : *at == '\r' ? 'r' : *at};
        out.append(escaped, sizeof escaped);
        run = at + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

}  // namespace kerfa_render_kerfa::utils
