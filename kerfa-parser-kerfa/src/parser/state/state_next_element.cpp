/*
 * Places a completed element by the state saved with its container. next_element first checks for
 * the two table-entry elements. A column element or a separator goes to next_entry, which answers
 * only for table-like saved states; otherwise it yields nothing, and the element is placed like
 * any other. The remaining elements are dispatched by saved state to data_utils::next_element or
 * to StateTable and StateTableRow. Each of these returns the state to resume with.
 */
#include <utility>

#include "parser/state/state.hpp"
#include "parser/state/state_table.hpp"
#include "parser/state/state_table_row.hpp"
#include "parser/types/harness.hpp"
#include "parser/utils/data_utils.hpp"
#include "parser/utils/table_utils.hpp"

namespace kerfa_parser_kerfa::parser::state {

namespace {

using elements::types::Element;
namespace data_utils = utils::data_utils;
namespace table_utils = utils::table_utils;
namespace bk = kerfa_content::data::kinds::block_kind;

// Inside an implicit table entry, a column element or a separator ends the entry.
State entry_in_table_entry(types::Harness& harness, TableKinds kinds, EntryElement entry) {
    auto& collector = *harness.collector;
    // Closing the implicit entry first leaves its row as the current container.
    collector.complete_current_container();
    if (entry == EntryElement::Column) {
        // An explicit column entry follows, so the row's saved state becomes TableRow before the
        // entry opens. Reading then continues in Default inside that entry.
        collector.replace_current_state(State::TableRow{kinds});
        table_utils::open_column_entry(harness, kinds);
        return State::Default{};
    }
    return State::TableRow{kinds};  // the row keeps its saved state
}

// Maps the two table-entry elements to their roles and gives nullopt for every other element.
std::optional<EntryElement> entry_of(const Element& element) {
    if (element.is<Element::TableEntry>()) {
        return EntryElement::Column;
    }
    if (element.is<Element::TableEntrySeparator>()) {
        return EntryElement::Separator;
    }
    return std::nullopt;
}

}  // namespace

std::optional<State> State::next_entry(State saved, types::Harness& harness, EntryElement entry) {
    // Only table-like saved states take entry elements. nullopt tells next_element to place the
    // element as ordinary content instead.
    switch (saved.value.index()) {
        case state_index<State::Table>:
            return StateTable::next_entry(harness, std::get<Table>(saved.value).kinds, entry);
        case state_index<State::ImplicitTableEntry>:
            return entry_in_table_entry(harness, std::get<ImplicitTableEntry>(saved.value).kinds,
                                        entry);
        case state_index<State::TablePostHeading>: {
            const TableKinds kinds = std::get<TablePostHeading>(saved.value).kinds;
            // Leaving the heading part: the saved state becomes Table first, so the entry is
            // handled as in a table with no row open.
            harness.collector->replace_current_state(State::Table{kinds});
            return StateTable::next_entry(harness, kinds, entry);
        }
        case state_index<State::TableRow>:
        case state_index<State::TableRowAutoEntry>:
            return StateTableRow::next_entry(harness, saved, entry);
        default:
            return std::nullopt;
    }
}

State State::next_element(State saved, types::Harness& harness,
                          elements::types::Element&& element) {
    // Entry elements are tried first; one that returns nullopt falls through to the placement
    // below.
    if (const auto entry = entry_of(element)) {
        if (auto next = next_entry(saved, harness, *entry)) {
            return *next;
        }
    }
    auto& collector = *harness.collector;
    switch (saved.value.index()) {
        case state_index<State::Default>:
            return data_utils::next_element(harness, std::move(element), State::Default{});
        case state_index<State::List>:
            // An element in a list outside any entry first opens a bullet entry saved with
            // ImplicitListEntry, so the element lands inside that entry.
            collector.add_block_with_id(bk::BULLET_ENTRY, State::ImplicitListEntry{});
            return data_utils::next_element(harness, std::move(element),
                                            State::ImplicitListEntry{});
        case state_index<State::ImplicitListEntry>:
            return data_utils::next_element(harness, std::move(element),
                                            State::ImplicitListEntry{});
        case state_index<State::Table>:
            return StateTable::next_element(harness, std::get<Table>(saved.value).kinds,
                                            std::move(element));
        case state_index<State::ImplicitTableEntry>:
            return data_utils::next_element(
                harness, std::move(element),
                State::ImplicitTableEntry{std::get<ImplicitTableEntry>(saved.value).kinds});
        case state_index<State::TablePostHeading>: {
            const TableKinds kinds = std::get<TablePostHeading>(saved.value).kinds;
            // As in next_entry: after the heading part, the saved state becomes Table before the
            // element is placed.
            collector.replace_current_state(State::Table{kinds});
            return StateTable::next_element(harness, kinds, std::move(element));
        }
        case state_index<State::TableRow>:
        case state_index<State::TableRowAutoEntry>:
            return StateTableRow::next_element(harness, saved, std::move(element));
        default:
            // No container is ever saved with any other state.
            harness.report_unexpected_state(saved, "Next Element");
            return saved;
    }
}

}  // namespace kerfa_parser_kerfa::parser::state
