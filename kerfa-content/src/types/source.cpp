/*
 * Gives a source, which is a file path, an HTTP URL or neither, its text forms. These are the path
 * as text or as a view, its name and extension through the shared file and URL helpers, and a
 * debug form that quotes the path or URL. Each accessor answers none for a source that is neither,
 * and debug_text prints None.
 */
#include "kerfa_content/types/source.hpp"

#include <algorithm>
#include <cstdio>

#include "shared/utils/files.hpp"
#include "shared/utils/urls.hpp"
#include "shared/utils/utf8.hpp"

namespace kerfa_content::types {

namespace {

void append_hex_escape(std::string& out, char32_t c) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "\\u{%x}", static_cast<unsigned>(c));
    out += buffer;
}

// Characters that print nothing visible and so are shown by their number.
bool is_invisible(char32_t c) {
    // Covers the C0 and C1 control ranges with DEL, the soft hyphen, zero-width and directional
    // format characters, the line and paragraph separators, and the byte order mark.
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0xAD || (c >= 0x200B && c <= 0x200F) ||
           (c >= 0x2028 && c <= 0x202E) || (c >= 0x2060 && c <= 0x206F) || c == 0xFEFF;
}

// A string literal with backslash escapes: quote, backslash and invisible characters; bytes that
// are not UTF-8 as \xNN.
void append_quoted(std::string& out, std::string_view text) {
    out += '"';
    std::size_t i = 0;
    while (i < text.size()) {
        const auto decoded = shared::utils::decode_utf8(text, i);
        // Each byte the decoder rejected is written as its own \xNN in upper-case hex;
        // decoded.length gives how many bytes that is.
        if (!decoded.valid) {
            for (std::size_t k = 0; k < decoded.length; ++k) {
                char buffer[8];
                std::snprintf(buffer, sizeof buffer, "\\x%02X",
                              static_cast<unsigned>(static_cast<unsigned char>(text[i + k])));
                out += buffer;
            }
            i += decoded.length;
            continue;
        }
        const char32_t c = decoded.code_point;
        switch (c) {
            case U'\0':
                out += "\\0";
                break;
            case U'\t':
                out += "\\t";
                break;
            case U'\n':
                out += "\\n";
                break;
            case U'\r':
                out += "\\r";
                break;
            case U'"':
                out += "\\\"";
                break;
            case U'\\':
                out += "\\\\";
                break;
            default:
                if (is_invisible(c)) {
                    append_hex_escape(out, c);
                } else {
                    // A visible character is copied as its original bytes, not encoded again.
                    out.append(text.substr(i, decoded.length));
                }
        }
        i += decoded.length;
    }
    out += '"';
}

}  // namespace

std::optional<std::string> Source::path_string_option() const {
    if (const auto* file = std::get_if<File>(this)) {
        return shared::utils::utf8_lossy(file->path);
    }
    if (const auto* http = std::get_if<Http>(this)) {
        return http->url.str();
    }
    return std::nullopt;
}

std::optional<std::string_view> Source::path_view(std::string& repaired) const {
    if (const auto* file = std::get_if<File>(this)) {
        const std::string_view path = file->path;
        // An all-ASCII path is returned without the full UTF-8 check. A path that is not valid
        // UTF-8 is repaired into the caller's string, so the view lives only as long as that
        // string.
        const bool ascii =
            std::ranges::all_of(path, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
        if (ascii || shared::utils::is_valid_utf8(path)) {
            return path;
        }
        repaired = shared::utils::utf8_lossy(path);
        return repaired;
    }
    if (const auto* http = std::get_if<Http>(this)) {
        return http->url;
    }
    return std::nullopt;
}

std::optional<std::string> Source::name() const {
    if (const auto* file = std::get_if<File>(this)) {
        return shared::utils::file_stem(file->path);
    }
    if (const auto* http = std::get_if<Http>(this)) {
        return shared::utils::url_child_stem(http->url);
    }
    return std::nullopt;
}

std::optional<std::string> Source::extension() const {
    if (const auto* file = std::get_if<File>(this)) {
        return shared::utils::file_extension(file->path);
    }
    if (const auto* http = std::get_if<Http>(this)) {
        return shared::utils::url_extension(http->url);
    }
    return std::nullopt;
}

std::string Source::debug_text() const {
    std::string out;
    if (const auto* file = std::get_if<File>(this)) {
        out += "File { path: ";
        append_quoted(out, file->path);
        out += " }";
    } else if (const auto* http = std::get_if<Http>(this)) {
        out += "Http { url: ";
        append_quoted(out, http->url);
        out += " }";
    } else {
        out += "None";
    }
    return out;
}

}  // namespace kerfa_content::types
