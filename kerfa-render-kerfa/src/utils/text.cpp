#include "kerfa_render_kerfa/utils/text.hpp"

#include <cstddef>

#include "shared/utils/byte_scan.hpp"

namespace kerfa_render_kerfa::utils {

using shared::utils::next_of;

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

namespace {

// Out of line: the growth path of an inline append would make every text save the registers it
// needs, at a cost near that of the scan.
[[gnu::noinline]] void append_whole(std::string_view text, std::string& out) {
    out.append(text);
}

// Copies the runs between bytes to escape whole, from the first one, at `at`. Kept apart so that
// a text with none, most of them, costs no more than its scan and its copy.
[[gnu::noinline]] void append_escaped_line_text_from(std::string_view text, const char* at,
                                                     std::string& out) {
    const char* const start = text.data();
    const char* const end = start + text.size();
    const char* run = start;
    for (; at != end; at = next_of<'\\', '<', '\n', '\r'>(start, run, end)) {
        out.append(run, static_cast<std::size_t>(at - run));
        const char escaped[] = {'\\', *at == '\n' ? 'n' : *at == '\r' ? 'r' : *at};
        out.append(escaped, sizeof escaped);
        run = at + 1;
    }
    out.append(run, static_cast<std::size_t>(end - run));
}

}  // namespace

void append_escaped_line_text(std::string_view text, std::string& out) {
    const char* const end = text.data() + text.size();
    const char* const at = next_of<'\\', '<', '\n', '\r'>(text.data(), text.data(), end);
    if (at == end) {
        append_whole(text, out);
        return;
    }
    append_escaped_line_text_from(text, at, out);
}

}  // namespace kerfa_render_kerfa::utils
