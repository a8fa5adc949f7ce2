/*
 * Writes the opening anchors of three kinds of link property: web links, links to other documents,
 * and queries on the page itself. Each kind takes its target either from the element's first
 * attribute, in start, or from the span's text, in start_with_content. The closing "</a>" comes
 * from RenderAnchor. A document link or page query without attributes, and a web link whose target
 * would run a script, get an anchor with only its class.
 */
#include "html_render/property_components.hpp"

#include "html_render/utils/unsafe_values.hpp"
#include "kerfa_content/data/attributes/attribute.hpp"
#include "kerfa_render_core_static/components/render_part.hpp"
#include "shared/utils/append.hpp"
#include "shared/utils/html.hpp"
#include "shared/utils/urls.hpp"

namespace kerfa_render_html::html_render {

namespace modules = kerfa_render_core_static::modules;
using kerfa_content::data::attributes::Attribute;
using kerfa_content::data::attributes::DocumentLink;
using shared::utils::escape_and_append_url;

void RenderActualLink::append_anchor(std::string& out, std::string_view target) {
    // A script target gets no href at all, so the span's content is shown without being a link.
    if (utils::is_script_link(target)) {
        shared::utils::append_bytes(out, "<a class=\"link\">");
        return;
    }
    shared::utils::append_bytes(out, "<a class=\"link\" href=\"");
    // A web target is only escaped for the attribute, not percent-encoded as document links are.
    shared::utils::append_html_attribute(out, target);
    shared::utils::append_bytes(out, "\">");
}

void RenderActualLink::start(const modules::PropertyElement& element, std::string& out) const {
    // scratch holds any text the lookup builds and lives until the target has been written; with
    // no attribute text the target is empty, so href="" is written.
    std::string scratch;
    append_anchor(
        out, kerfa_render_core_static::components::first_attribute_text(element.attributes, scratch)
                 .value_or(""));
}

void RenderActualLink::start_with_content(const modules::PropertyElement&, std::string_view content,
                                          std::string& out) const {
    append_anchor(out, content);
}

namespace {

// Shared by both ways of opening a document link, so that each writes the same href.
void append_link_anchor(std::string& out, const DocumentLink& link) {
    shared::utils::append_bytes(out, "<a class=\"link\" href=\"");
    RenderActualDocLink::append_doc_link(out, link);
    shared::utils::append_bytes(out, "\">");
}

}  // namespace

// With document "notes", filter "tag" and select "2" this writes kerfa:notes?filter=tag&select=2;
// without a document the href starts at "?", and a link with nothing set gives an empty href.
void RenderActualDocLink::append_doc_link(std::string& out, const DocumentLink& link) {
    if (link.document) {
        shared::utils::append_bytes(out, "kerfa:");
        escape_and_append_url(out, *link.document);
    }
    if (link.filter) {
        shared::utils::append_bytes(out, "?filter=");
        escape_and_append_url(out, *link.filter);
    }
    if (link.select) {
        // The separator depends only on whether a filter was written before, so exactly one "?"
        // starts the query.
        shared::utils::append_bytes(out, link.filter ? "&select=" : "?select=");
        escape_and_append_url(out, *link.select);
    }
}

void RenderActualDocLink::start(const modules::PropertyElement& element, std::string& out) const {
    // attributes may be absent or empty and is checked before front; only the first attribute
    // counts, and if it is not a document link the plain anchor follows.
    if (element.attributes && !element.attributes->empty()) {
        if (const auto* link = element.attributes->front().as_doc_link()) {
            append_link_anchor(out, *link);
            return;
        }
    }
    shared::utils::append_bytes(out, "<a class=\"link\">");
}

void RenderActualDocLink::start_with_content(const modules::PropertyElement&,
                                             std::string_view content, std::string& out) const {
    // The span's text is parsed into a link, so this way of opening always writes an href.
    append_link_anchor(out, DocumentLink::from_string(content));
}

std::string RenderActualDocLinkPartial::debug_text() const {
    return "RenderActualDocLinkPartial { prefix: \"" + prefix_ + "\" }";
}

// The prefix is copied as given; only the value after it is percent-encoded.
void RenderActualDocLinkPartial::append_anchor(std::string& out, std::string_view value) const {
    shared::utils::append_bytes(out, "<a class=\"link\" href=\"");
    shared::utils::append_bytes(out, prefix_);
    escape_and_append_url(out, value);
    shared::utils::append_bytes(out, "\">");
}

void RenderActualDocLinkPartial::start(const modules::PropertyElement& element,
                                       std::string& out) const {
    if (!element.attributes || element.attributes->empty()) {
        shared::utils::append_bytes(out, "<a class=\"link\">");
        return;
    }
    // value() takes the first attribute of any kind, not only text.
    append_anchor(out, element.attributes->front().value());
}

void RenderActualDocLinkPartial::start_with_content(const modules::PropertyElement&,
                                                    std::string_view content,
                                                    std::string& out) const {
    append_anchor(out, content);
}

}  // namespace kerfa_render_html::html_render
