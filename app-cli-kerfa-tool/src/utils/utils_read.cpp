/*
 * Reads an input file and parses it, timing the read and the parse apart, and wraps a parse as a
 * document. read_input does the checks and the read; parse_text makes the parser for the mode and
 * parses either whole or, given a sink, handing sections over. retrieve and retrieve_each join the
 * two through read_and_parse, while parse_each lets a caller read first and parse later.
 * to_document and document_head build what the writers take from a parse or from its head alone.
 */
#include "kerfa_tool/utils_read.hpp"

#include <memory>

#include <fmt/format.h>

#include "kerfa_content/data/storage/arena.hpp"
#include "kerfa_engine_tool/configure/engine_factory.hpp"
#include "shared/utils/file_io.hpp"
#include "shared/utils/files.hpp"

namespace kerfa_tool {

namespace {

// The sections that a parse kept although given a sink go there now, the text they were read
// from being gone.
void hand_over_kept(kerfa_content::modules::parser::types::ParseData& parse,
                    const kerfa_content::modules::parser::SectionSink& each,
                    std::size_t source_bytes) {
    // Each kept section goes to the sink together with the parse's storage.
    const kerfa_content::modules::parser::ParseHead head{parse.metadata, source_bytes};
    for (kerfa_content::data::structure::Data& section : parse.content) {
        each({parse.storage, std::move(section)}, head);
    }
    // The sections were moved out, so the returned parse holds none.
    parse.content.clear();
}

// With a sink, the sections go there; else the parse keeps them.
RetrievedFile parse_text(std::string_view path, InputText input, DoubleTagMode mode,
                         const kerfa_content::modules::parser::SectionSink* each,
                         const kerfa_content::modules::parser::StartOver* start_over = nullptr) {
    // The parse time includes making the parser.
    shared::components::Timer parse_timer;
    const shared::utils::Utf8String& text = input.text;
    const auto source = kerfa_content::types::Source::file(std::string(path));
    auto parser = kerfa_engine_tool::configure::EngineFactory::create(0, mode).new_parser(source);
    // No sink: the parse keeps every section. A sink alone: sections stream. A sink and
    // start_over: they stream as tentative.
    auto parse = each == nullptr ? parser->parse_str(text)
                 : start_over == nullptr
                     ? parser->parse_str_each(text, *each)
                     : parser->parse_str_each_tentatively(text, *each, *start_over);
    parser.reset();
    if (each != nullptr) {
        // The size is taken before the text is released, because the head must still report it.
        const std::size_t source_bytes = text.bytes().size();
        // The text goes before the kept sections are handed over, so it and the sink's work are
        // never held at once.
        input.text.release();
        hand_over_kept(parse, *each, source_bytes);
    }
    // Stopped only after the sink has taken every section, so the parse time includes the sink's
    // work.
    parse_timer.stop();
    return RetrievedFile{std::move(parse), input.read_timer, parse_timer};
}

std::expected<RetrievedFile, types::ExitError> read_and_parse(
    std::string_view path, DoubleTagMode mode,
    const kerfa_content::modules::parser::SectionSink* each) {
    auto input = read_input(path);
    if (!input) {
        return std::unexpected(std::move(input.error()));
    }
    return parse_text(path, std::move(*input), mode, each);
}

}  // namespace

std::expected<InputText, types::ExitError> read_input(std::string_view path) {
    // A path that exists but has no file name, such as "." or "folder/..", passes this check and
    // fails the next one.
    if (!shared::utils::file_exists(path)) {
        return std::unexpected(types::ExitError(fmt::format("File not found: {}", path)));
    }
    const auto name = shared::utils::file_name(path);
    if (!name) {
        return std::unexpected(types::ExitError(fmt::format("Invalid file path: {}", path)));
    }
    // The read timer covers only the read, not the checks before it.
    shared::components::Timer read_timer;
    auto text = shared::utils::read_utf8_file(path);
    if (!text) {
        // The error names the file name, not the path: "./folder" fails as "folder: Is a
        // directory".
        return std::unexpected(types::ExitError(fmt::format("{}: {}", *name, text.error())));
    }
    read_timer.stop();
    return InputText{std::move(*text), read_timer};
}

RetrievedFile parse_each(std::string_view path, InputText input, DoubleTagMode mode,
                         const kerfa_content::modules::parser::SectionSink& each,
                         const kerfa_content::modules::parser::StartOver* start_over) {
    return parse_text(path, std::move(input), mode, &each, start_over);
}

std::expected<RetrievedFile, types::ExitError> retrieve(std::string_view path, DoubleTagMode mode) {
    // A null sink keeps all sections in the returned parse.
    return read_and_parse(path, mode, nullptr);
}

std::expected<RetrievedFile, types::ExitError> retrieve_each(
    std::string_view path, DoubleTagMode mode,
    const kerfa_content::modules::parser::SectionSink& each) {
    return read_and_parse(path, mode, &each);
}

kerfa_content::data::types::Document to_document(
    std::string_view path, kerfa_content::modules::parser::types::ParseData parse) {
    return kerfa_content::modules::parser::types::to_document(
        std::move(parse), kerfa_content::types::Source::file(std::string(path)));
}

kerfa_content::data::types::Document document_head(
    std::string_view path, const kerfa_content::modules::parser::ParseHead& head) {
    kerfa_content::data::types::Document document;
    document.source = kerfa_content::types::Source::file(std::string(path));
    document.metadata = head.metadata;
    // Holds no item; it tells the writers the length of the text, as a parse's arena does.
    document.storage = std::make_shared<kerfa_content::data::storage::Arena>();
    // Taken from the head, since no text or parse arena is at hand here.
    document.storage->set_source_bytes(head.source_bytes);
    return document;
}

}  // namespace kerfa_tool
