/*
 * Handles input in a row with no entry open; the row's saved state is either TableRow or
 * TableRowAutoEntry. Text, taglines and elements open an implicit entry. A column element opens an
 * explicit entry. A separator either switches the row to TableRowAutoEntry or, when it is already
 * there, adds an empty entry.
 */
#include "parser/state/state_table_row.hpp"

#include <utility>

#include "parser/utils/data_utils.hpp"
#include "parser/utils/table_utils.hpp"

namespace kerfa_parser_kerfa::parser::state {

namespace {

using elements::types::Element;
namespace data_utils = utils::data_utils;
namespace table_utils = utils::table_utils;

// Precondition: saved is TableRowAutoEntry or TableRow, since any other state leaves nothing to
// read the kinds from.
TableKinds kinds_of_row(const State& saved) {
    const auto* auto_entry = saved.get_if<State::TableRowAutoEntry>();
    return auto_entry != nullptr ? auto_entry->kinds : saved.get_if<State::TableRow>()->kinds;
}

}  // namespace

State StateTableRow::next_element(types::Harness& harness, const State& saved, Element&& element) {
    const TableKinds kinds = kinds_of_row(saved);
    table_utils::open_implicit_entry(harness, kinds);
    return data_utils::next_element(harness, std::move(element), State::ImplicitTableEntry{kinds});
}

State StateTableRow::next_entry(types::Harness& harness, const State& saved, EntryElement entry) {
    auto& collector = *harness.collector;
    const bool auto_entry = saved.is<State::TableRowAutoEntry>();
    const TableKinds kinds = kinds_of_row(saved);
    if (entry == EntryElement::Column) {
        if (auto_entry) {
            // An explicit column entry is about to open, so the row's saved state returns to
            // TableRow.
            collector.replace_current_state(State::TableRow{kinds});
        }
        table_utils::open_column_entry(harness, kinds);
        return State::Default{};
    }
    // The first separator after a column entry only ends that entry, and the row switches to auto
    // mode. Each later separator in a row adds an empty entry; for example, two separators in a
    // row in TableRow add one empty entry.
    if (!auto_entry) {
        collector.replace_current_state(State::TableRowAutoEntry{kinds});
        return State::TableRowAutoEntry{kinds};  // no entry is added
    }
    table_utils::open_implicit_entry(harness, kinds);
    collector.complete_current_container();  // an empty entry
    return State::TableRowAutoEntry{kinds};
}

State StateTableRow::next_tagline(types::Harness& harness, TableKinds kinds) {
    return next_text(harness, kinds, data_utils::at_text());
}

State StateTableRow::next_text(types::Harness& harness, TableKinds kinds, std::string_view text) {
    table_utils::open_implicit_entry(harness, kinds);
    harness.collector->add_text(text);
    return State::ImplicitTableEntry{kinds};
}

}  // namespace kerfa_parser_kerfa::parser::state
