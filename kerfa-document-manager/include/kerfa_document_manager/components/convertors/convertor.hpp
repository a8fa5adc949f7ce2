#pragma once

#include <memory>
#include <string>

#include "kerfa_content/data/structure/data.hpp"
#include "kerfa_content/modules/renderer/renderer.hpp"
#include "kerfa_document_manager/types/convert_target.hpp"

namespace kerfa_document_manager::components::convertors {

using types::ConvertTarget;

// Whether the tool has the writer of this output form.
bool has_writer(ConvertTarget target);

// The whole text of the document in the output form, from a fresh writer without wrappers. A
// form without a writer, or a number past the nine forms, is an internal fault: the command
// line makes only these nine.
std::string convert(const kerfa_content::data::types::Document& document, ConvertTarget target);

// The same text, from the document `head` and the sections added to the stream.
std::unique_ptr<kerfa_content::modules::renderer::SectionStream> convert_each(
    kerfa_content::data::types::Document head, ConvertTarget target);

// Whether the writer of the form writes each section as it comes, so that a conversion needs
// no whole tree. The others keep every section until the end, and are better given a whole parse:
// sections held together in an arena each take more room than one arena for all.
bool writes_each_section(ConvertTarget target);

}  // namespace kerfa_document_manager::components::convertors
