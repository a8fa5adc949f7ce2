#include <memory>
#include <string>

#include "kerfa_document_manager/components/convertors/convertor.hpp"
#include "kerfa_tool/utils_read.hpp"
#include "modules/output/conversion_output.hpp"
#include "modules/runners.hpp"

namespace kerfa_tool::modules {

namespace {

namespace convertors = kerfa_document_manager::components::convertors;
using Text = std::expected<std::string, types::ExitError>;

// The whole tree first, then the text; the document is released before the text is written.
Text convert_whole(const Command::Convert& command, DoubleTagMode privacy) {
    auto retrieved = retrieve(command.file, privacy);
    if (!retrieved) {
        return std::unexpected(std::move(retrieved.error()));
    }
    const auto document = to_document(command.file, std::move(retrieved->parse));
    return convertors::convert(document, command.target);
}

// Each section is written as the parse completes it and then dropped, so that no whole tree is
// held beside the text.
Text convert_each(const Command::Convert& command, DoubleTagMode privacy) {
    std::unique_ptr<kerfa_content::modules::renderer::SectionStream> stream;
    auto retrieved = retrieve_each(command.file, privacy,
                                   [&](kerfa_content::data::types::HandedSection section,
                                       const kerfa_content::modules::parser::ParseHead& head) {
                                       if (!stream) {
                                           stream = convertors::convert_each(
                                               document_head(command.file, head), command.target);
                                       }
                                       stream->add(std::move(section));
                                   });
    if (!retrieved) {
        return std::unexpected(std::move(retrieved.error()));
    }
    if (!stream) {
        stream = convertors::convert_each(to_document(command.file, std::move(retrieved->parse)),
                                          command.target);
    }
    std::string text = stream->finish();
    // Sections it still holds may live in the parse's arena.
    stream.reset();
    return text;
}

}  // namespace

// Read, parse, build the document, write it in the asked form; the output step writes the text.
CommandResult run_command(const Command::Convert& command, const Arguments& arguments) {
    return output::convert_to_output(command.file, arguments.output, arguments.silent, [&]() {
        return convertors::writes_each_section(command.target)
                   ? convert_each(command, arguments.privacy)
                   : convert_whole(command, arguments.privacy);
    });
}

}  // namespace kerfa_tool::modules
