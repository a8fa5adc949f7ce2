/*
 * Handles input reaching a table-like container with no row open. Text, taglines and non-heading
 * elements each open an automatic row and an implicit entry to hold them. A column element opens a
 * row and an explicit entry, and a separator opens a row with an empty first entry. The returned
 * state tells the caller which container is now open.
 */
#include "parser/state/state_table.hpp"

#include <utility>

#include "parser/utils/data_utils.hpp"
#include "parser/utils/table_utils.hpp"

namespace kerfa_parser_kerfa::parser::state {

namespace {

using elements::types::Element;
namespace data_utils = utils::data_utils;
namespace table_utils = utils::table_utils;
namespace bk = kerfa_content::data::kinds::block_kind;

}  // namespace

State StateTable::next_element(types::Harness& harness, TableKinds kinds, Element&& element) {
    auto& collector = *harness.collector;
    if (auto* block = std::get_if<Element::Block>(&element.value)) {
        // Only a TABLE_HEADING block directly inside a TABLE-kind table becomes the heading part.
        // The saved state then becomes TablePostHeading, so that the heading's line end or next
        // element is handled there.
        if (block->kind->id == bk::TABLE_HEADING && kinds.table == bk::TABLE) {
            // The table's heading part.
            collector.replace_current_state(State::TablePostHeading{kinds});
            return data_utils::add_block(harness, std::move(block->block), *block->kind);
        }
        table_utils::open_auto_row(harness, kinds);
        table_utils::open_implicit_entry(harness, kinds);
        return data_utils::add_block(harness, std::move(block->block), *block->kind);
    }
    table_utils::open_auto_row(harness, kinds);
    table_utils::open_implicit_entry(harness, kinds);
    // Elements other than blocks go through the common placement, resuming in the new implicit
    // entry.
    return data_utils::next_element(harness, std::move(element), State::ImplicitTableEntry{kinds});
}

State StateTable::next_entry(types::Harness& harness, TableKinds kinds, EntryElement entry) {
    if (entry == EntryElement::Column) {
        table_utils::open_row(harness, kinds);
        table_utils::open_column_entry(harness, kinds);
        return State::Default{};
    }
    table_utils::open_auto_row(harness, kinds);
    table_utils::open_implicit_entry(harness, kinds);
    harness.collector->complete_current_container();  // an empty first entry
    return State::TableRowAutoEntry{kinds};
}

State StateTable::next_tagline(types::Harness& harness, TableKinds kinds) {
    return next_text(harness, kinds, data_utils::at_text());
}

State StateTable::next_text(types::Harness& harness, TableKinds kinds, std::string_view text) {
    table_utils::open_auto_row(harness, kinds);
    table_utils::open_implicit_entry(harness, kinds);
    harness.collector->add_text(text);
    return State::ImplicitTableEntry{kinds};
}

}  // namespace kerfa_parser_kerfa::parser::state
