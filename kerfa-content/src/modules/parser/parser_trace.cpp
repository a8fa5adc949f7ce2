/*
 * Wraps a parser so each parse call is logged to the trace under the parser module, as an entry
 * and an exit with the time taken. The result comes back from the wrapped parser unchanged.
 */
#include "kerfa_content/modules/parser/parser_trace.hpp"

#include "shared/components/timer.hpp"
#include "shared/components/trace/trace_log.hpp"

namespace kerfa_content::modules::parser {

namespace {

template <class Call>
auto traced(std::string_view operation, Call&& call) {
    using shared::components::trace::TraceLog;
    shared::components::Timer timer;
    TraceLog::sub_enter(PARSER_MODULE, operation);
    // The exit is logged only when the call returns; if it throws, the entry is left without an
    // exit.
    auto result = call();
    TraceLog::sub_exit(PARSER_MODULE, operation, timer.stop());
    return result;
}

}  // namespace

ParserTrace::ParserTrace(std::unique_ptr<Parser> inner) : inner_(std::move(inner)) {}

types::ParseData ParserTrace::parse_chars(
    std::unique_ptr<shared::components::char_iterator::CharIterator> chars) {
    return traced("parse_chars", [&] { return inner_->parse_chars(std::move(chars)); });
}

types::ParseData ParserTrace::parse_str(shared::utils::TextBytes text) {
    return traced("parse_str", [&] { return inner_->parse_str(text); });
}

}  // namespace kerfa_content::modules::parser
