/*
 * Derives a section's level and name from the heading marker that may open its children.
 * update_from_heading reads only the first child, and only a Heading marker changes anything: the
 * level is set, then the name is taken. When the first line is the marker plus one text item, that
 * text is trimmed in place. Otherwise first_line_text gathers the line and normalize_name trims
 * it. A first line that is blank after trimming clears the name instead of keeping the old one.
 */
#include "kerfa_content/utils/section.hpp"

#include "shared/utils/white_space.hpp"

namespace kerfa_content::utils {

// Appends the text of containers and content up to the first top-level line break, and other items
// add nothing. A line break inside a container is part of that container's text and does not stop
// the scan.
std::optional<std::string> first_line_text(const data::types::Section& section) {
    std::string out;
    for (const auto& item : section.children) {
        if (item.as_line_break() != nullptr) {
            break;
        }
        if (const auto* container = item.as_container()) {
            container->text_append(out);
        } else if (const auto* content = item.as_content()) {
            content->text_append(out);
        }
    }
    if (out.empty()) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::string> normalize_name(std::optional<std::string> name) {
    if (!name) {
        return std::nullopt;
    }
    const auto trimmed = shared::utils::trim(*name);
    if (trimmed.empty()) {
        return std::nullopt;
    }
    // Nothing was trimmed, so the string given is returned as it is, with no new copy.
    if (trimmed.size() == name->size()) {
        return name;
    }
    return std::string(trimmed);
}

namespace {

// The first line's text when it is one text item after the marker, as most headings are: read in
// place rather than gathered into a copy.
std::optional<std::string_view> lone_heading_text(const data::structure::DataList& children) {
    // Exactly two children, or a line break as the third, means the first line is the marker plus
    // one item.
    if (children.size() < 2 || (children.size() > 2 && children[2].as_line_break() == nullptr)) {
        return std::nullopt;
    }
    const auto* content = children[1].as_content();
    const auto* text =
        content != nullptr ? std::get_if<data::structure::Content::Text>(content) : nullptr;
    if (text == nullptr) {
        return std::nullopt;
    }
    return std::string_view(text->text);
}

}  // namespace

void update_from_heading(data::types::Section& section, data::storage::Arena* arena) {
    // With an arena the name is allocated there; without one it holds its own text.
    const auto name_of = [arena](std::string_view text) {
        return arena != nullptr ? data::storage::String::in_arena(*arena, text)
                                : data::storage::String(text);
    };
    // Read through a const view: reaching the items for change would mark an arena list.
    const data::structure::DataList& children = section.children;
    if (children.empty()) {
        return;
    }
    const auto* marker = children.front().as_line_property();
    if (marker == nullptr) {
        return;
    }
    const auto* heading = std::get_if<data::types::Heading>(marker);
    if (heading == nullptr) {
        return;
    }
    // The level is set even when no name can be read from the line.
    section.level = heading->level;
    if (const auto text = lone_heading_text(children)) {
        const auto trimmed = shared::utils::trim(*text);
        if (trimmed.empty()) {
            section.name = std::nullopt;
        } else {
            section.name = name_of(trimmed);
        }
        return;
    }
    if (const auto name = normalize_name(first_line_text(section))) {
        section.name = name_of(*name);
    } else {
        section.name = std::nullopt;
    }
}

}  // namespace kerfa_content::utils
