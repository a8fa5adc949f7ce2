/*
 * Wraps another parser and records how long its parse_chars and parse_str calls take. The two
 * streaming calls are not overridden, so they fall back to Parser's defaults, which end in this
 * class's parse_str and return the whole parse at once.
 */
#pragma once

#include <memory>

#include "kerfa_content/modules/parser/parser.hpp"
#include "shared/components/metrics.hpp"

namespace kerfa_content::modules::parser {

// Records every call's duration in the shared store as "parser.<operation>".
class ParserMeter final : public Parser {
  public:
    ParserMeter(std::unique_ptr<Parser> inner, shared::components::MetricsArc metrics);

    types::ParseData parse_chars(
        std::unique_ptr<shared::components::char_iterator::CharIterator> chars) override;
    types::ParseData parse_str(shared::utils::TextBytes text) override;

    // Gives read access to the wrapped parser, whose unique_ptr the meter keeps for its whole
    // life.
    const Parser& inner() const { return *inner_; }

  private:
    std::unique_ptr<Parser> inner_;
    shared::components::MetricsArc metrics_;
};

}  // namespace kerfa_content::modules::parser
