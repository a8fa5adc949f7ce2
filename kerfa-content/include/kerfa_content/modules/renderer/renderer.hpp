#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "kerfa_content/data/structure/data.hpp"
#include "kerfa_content/data/types/document.hpp"
#include "kerfa_content/data/types/handed_section.hpp"

namespace kerfa_content::modules::renderer {

// Writes one document whose sections come one at a time, as a parse completes them (see
// Parser::parse_str_each). The text is that of the whole document written at once.
class SectionStream {
  public:
    virtual ~SectionStream() = default;

    // Takes the next section, to write and drop as soon as the writer can.
    virtual void add(data::types::HandedSection&& section) = 0;
    // The text of the sections written so far, which no later section changes, or none when the
    // writer writes only at the end. A caller may write it out and clear it, so that the stream
    // holds about one section's text; finish() then gives the rest.
    virtual std::string* settled() { return nullptr; }
    // The rest of the text, once every section is added.
    virtual std::string finish() = 0;
};

// Every writer: reads a document and gives fresh text. The three operations that give a new text
// have defaults built on the appending ones.
class Renderer {
  public:
    virtual ~Renderer() = default;

    // The whole output for a document.
    virtual std::string render(const data::types::Document& document) const = 0;

    // The text of a list of items.
    virtual std::string render_all(std::span<const data::structure::Data> items) const;

    // Appends the text of a list of items.
    virtual void render_all_to(std::span<const data::structure::Data> items,
                               std::string& out) const = 0;

    // One text per Container item of the list, in order; other items give nothing.
    virtual std::vector<std::string> render_children(
        std::span<const data::structure::Data> items) const;

    // The text of one container.
    virtual std::string render_container(const data::structure::Container& container) const;

    // Appends the text of one container.
    virtual void render_container_to(const data::structure::Container& container,
                                     std::string& out) const = 0;

    // A stream for the document `head`, whose children are added to it. By default the sections
    // are kept and the whole document is written at the end; the stream uses the writer, which
    // must outlive it.
    virtual std::unique_ptr<SectionStream> stream(data::types::Document head) const;
};

// The name under which meters and traces record this interface's calls.
inline constexpr std::string_view RENDERER_MODULE = "renderer";

}  // namespace kerfa_content::modules::renderer
