#include <cstddef>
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
using Written = std::expected<void, std::error_code>;

// The text is written out in pieces of about this size: big enough for few writes, small enough
// that the pages of the text are used again and again.
constexpr std::size_t WRITE_OUT_BYTES = std::size_t{1} << 18;

// The whole tree first, then the text; the document is released before the text is written.
Text convert_whole(const Command::Convert& command, DoubleTagMode privacy) {
    auto retrieved = retrieve(command.file, privacy);
    if (!retrieved) {
        return std::unexpected(std::move(retrieved.error()));
    }
    const auto document = to_document(command.file, std::move(retrieved->parse));
    return convertors::convert(document, command.target);
}

// Each section is written as the parse completes it and then dropped, and the text goes out as
// it grows, so that neither a whole tree nor a whole text is held. Tentative sections are written
// but their text is held until the parse ends, and all of it dropped when the reading starts
// over. After a failed write nothing more is written, though the parse runs to its end.
Written write_each(const Command::Convert& command, InputText input, DoubleTagMode privacy,
                   const output::Emit& emit) {
    std::unique_ptr<kerfa_content::modules::renderer::SectionStream> stream;
    Written written;
    const auto write_out = [&](std::string& text) {
        if (written) {
            written = emit(text);
        }
        text.clear();
    };
    const kerfa_content::modules::parser::SectionSink each =
        [&](kerfa_content::data::types::HandedSection&& section,
            const kerfa_content::modules::parser::ParseHead& head) {
            if (!stream) {
                stream =
                    convertors::convert_each(document_head(command.file, head), command.target);
            }
            stream->add(std::move(section));
            std::string* settled = stream->settled();
            if (!head.tentative && settled != nullptr && settled->size() >= WRITE_OUT_BYTES) {
                write_out(*settled);
            }
        };
    const kerfa_content::modules::parser::StartOver start_over = [&] { stream.reset(); };
    auto retrieved = parse_each(command.file, std::move(input), privacy, each, &start_over);
    if (!stream) {
        stream = convertors::convert_each(to_document(command.file, std::move(retrieved.parse)),
                                          command.target);
    }
    std::string rest = stream->finish();
    // Sections it still holds may live in the parse's arena.
    stream.reset();
    write_out(rest);
    return written;
}

// The input is read before the output is touched, so that a file that cannot be read leaves
// the output file as it was.
CommandResult convert_streamed(const Command::Convert& command, const Arguments& arguments) {
    if (auto distinct = output::check_distinct_paths(command.file, arguments.output); !distinct) {
        return distinct;
    }
    auto input = read_input(command.file);
    if (!input) {
        return std::unexpected(std::move(input.error()));
    }
    return output::stream_conversion(
        arguments.output, arguments.silent, [&](const output::Emit& emit) {
            return write_each(command, std::move(*input), arguments.privacy, emit);
        });
}

}  // namespace

// Read, parse, build the document, write it in the asked form.
CommandResult run_command(const Command::Convert& command, const Arguments& arguments) {
    if (convertors::writes_each_section(command.target)) {
        return convert_streamed(command, arguments);
    }
    return output::convert_to_output(command.file, arguments.output, arguments.silent,
                                     [&]() { return convert_whole(command, arguments.privacy); });
}

}  // namespace kerfa_tool::modules
