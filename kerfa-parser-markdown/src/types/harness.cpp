/*
 * Builds the content tree of one Markdown import from the calls the event reader makes, keeping a
 * stack of open containers with the current section at the bottom. Items go into the top container
 * through write, which first emits the line breaks that container owes; spans are counted per
 * container so that closing it adds any missing terminators. Closing pops a record, settles its
 * child array to exact size and writes it into the new top, or hands a finished top-level section
 * to the sink or the section list. Nested lists are flattened: outer lists close, indents stand
 * for their depth, and saved copies reopen at the next outer item.
 */
#include "types/harness.hpp"

#include <algorithm>
#include <utility>

#include "events/lines.hpp"
#include "kerfa_content/configure/data_factory.hpp"
#include "kerfa_content/data/attributes/bullet_style.hpp"
#include "kerfa_content/data/kinds/property_kind.hpp"
#include "kerfa_content/data/structure/in_arena.hpp"
#include "kerfa_content/utils/block.hpp"
#include "shared/utils/urls.hpp"

namespace kerfa_parser_markdown::types {

namespace {

using kerfa_content::data::attributes::Attribute;
using kerfa_content::data::attributes::BulletStyle;
using kerfa_content::data::structure::Container;
using kerfa_content::data::structure::Content;
using kerfa_content::data::types::Block;
using kerfa_content::data::types::LineBreak;
using kerfa_content::data::types::LineProperty;
using kerfa_content::data::types::Property;
using kerfa_content::data::types::PropertyElement;
using kerfa_content::data::types::PropertyTerminator;
using kerfa_content::data::types::Section;
using kerfa_content::types::Source;
namespace kind = kerfa_content::data::kinds::block_kind;

// Nesting depth from which a list opened in an empty entry opens nothing. For example, in `- - - -
// - x` the first four lists open, and the fifth sees list_depth 4 with an empty entry on top and
// collapses.
constexpr std::size_t MAX_LISTS_IN_EMPTY_ENTRIES = 4;

void append_breaks(ContainerInFlight& record, std::size_t count) {
    auto& children = record.children();
    for (std::size_t i = 0; i < count; ++i) {
        children.emplace_back(LineBreak{false});
    }
}

// One terminator per span still open, so every opener in a closed container has its end.
void append_terminators(ContainerInFlight& record, std::size_t count) {
    auto& children = record.children();
    for (std::size_t i = 0; i < count; ++i) {
        children.emplace_back(PropertyTerminator{});
    }
}

// The containers that a new list, a list's end or new data closes. Sections, quotes and other
// blocks stop the closing.
bool is_list_entry_or_indent(const ContainerInFlight& record) {
    const auto block = record.block_kind();
    return block &&
           (*block == kind::BULLET || *block == kind::BULLET_ENTRY || *block == kind::INDENT);
}

// The first attribute of an ordered list: its numbered bullet style.
const Attribute* numbered_bullet(const Block& block) {
    if (!block.attributes || block.attributes->empty()) {
        return nullptr;
    }
    const Attribute& first = block.attributes->front();
    const auto* bullet = std::get_if<Attribute::Bullet>(&first);
    if (bullet == nullptr || !kerfa_content::data::attributes::is_ordered(bullet->style)) {
        return nullptr;
    }
    return &first;
}

// Counts only the entries already closed into the list. The entry still open is on the stack, not
// among the list's children.
std::int64_t completed_entries(const Block& block) {
    std::int64_t count = 0;
    for (const auto& child : block.children) {
        const auto* container = child.as_container();
        if (container != nullptr && container->as_block() != nullptr &&
            container->as_block()->id == kind::BULLET_ENTRY) {
            ++count;
        }
    }
    return count;
}

// A destination percent-decoded (unchanged when that is not UTF-8); without a percent sign
// there is nothing to decode.
std::string_view decoded_address(std::string_view destination, std::string& decoded) {
    if (destination.find('%') == std::string_view::npos) {
        return destination;
    }
    // The view returned points into `decoded`, so the caller must keep that string alive while it
    // uses the view.
    decoded = shared::utils::decode_url_or_orginal(destination);
    return decoded;
}

// A span opener of the given kind with no attributes, boxed through `home`.
Property property_of(kerfa_content::data::storage::Arena* home, Harness::PropertyKind kind) {
    return Property(
        kerfa_content::data::structure::boxed(home, PropertyElement{kind, std::nullopt, false}));
}

}  // namespace

std::string ContainerInFlight::heading_name() const {
    std::string name;
    for (const auto& item : container.children()) {
        // Only the first line names a section; a heading's later lines do not.
        if (item.as_line_break() != nullptr) {
            break;
        }
        if (const auto* content = item.as_content()) {
            content->text_append(name);
        }
    }
    return name;
}

// The offset is recorded before the section opens, so the positions stay in step with the section
// ids taken from next_id.
void Harness::open_section(std::size_t offset, std::uint8_t level) {
    positions.add_section(offset);
    Section section;
    section.id = next_id++;
    section.level = level;
    if (home != nullptr) {
        open(kerfa_content::data::storage::Box<Section>::in_arena(*home, std::move(section)));
    } else {
        open(Container(std::move(section)));
    }
}

void Harness::open_block(Block block) {
    if (home != nullptr) {
        open(kerfa_content::data::structure::block_in_arena(*home, std::move(block)));
    } else {
        open(Container(std::move(block)));
    }
}

void Harness::open(Container container) {
    auto& children = container.children();
    // A fresh container takes a spare array freed by an earlier settle, so its children do not
    // grow again from nothing.
    if (children.empty() && !spare_children_.empty()) {
        children = std::move(spare_children_.back());
        spare_children_.pop_back();
    }
    containers.push_back({std::move(container), 0, 0});
    // Set after push_back so that it points at the children of the record in the stack, not at the
    // moved-from local.
    containers.back().items = &containers.back().container.children();
}

void Harness::settle(Container& container) {
    auto& children = container.children();
    if (home != nullptr) {
        // Exact and in the arena, so that the whole list goes with it; the heap array is kept
        // for the next container.
        kerfa_content::data::structure::DataList exact =
            kerfa_content::data::structure::DataList::take_into_arena(*home, children, 0);
        kerfa_content::data::structure::DataList spare = std::exchange(children, std::move(exact));
        if (spare.capacity() != 0) {
            spare_children_.push_back(std::move(spare));
        }
        return;
    }
    // Size 80 and capacity 100 leave a slack of 20, which is above 80/8 = 10, so an exact copy is
    // made. With capacity 88 the slack is 8, and the array is kept as it is.
    if (children.capacity() - children.size() <= children.size() / 8) {
        return;  // nearly full already: a copy would cost more than it saves
    }
    kerfa_content::data::structure::DataList exact = children.take_exact();
    // The array with slack is given back for the next container to open.
    spare_children_.push_back(std::exchange(children, std::move(exact)));
}

void Harness::ensure_has_section() {
    // Text before any heading goes into an implicit section at offset 0, level 0.
    if (containers.empty()) {
        open_section(0, 0);
    }
}

void Harness::write_pending_breaks() {
    ensure_has_section();
    ContainerInFlight& top = containers.back();
    append_breaks(top, std::exchange(top.pending_breaks, 0));
}

kerfa_content::data::storage::String Harness::keep(std::string_view text) {
    if (home == nullptr) {
        return kerfa_content::data::storage::String(text);
    }
    return kerfa_content::data::storage::String::in_arena(*home, text);
}

void Harness::append_str(std::string_view text) {
    write(Content::text_of(keep(text)));
}

void Harness::append_text(std::string_view text) {
    using events::lines::find_byte;
    // Inside an image the text is its description, and it is dropped.
    if (image_depth > 0) {
        return;
    }
    if (text.ends_with('\n')) {
        text.remove_suffix(1);
    }
    ensure_has_section();
    ContainerInFlight& top = containers.back();
    // Pending breaks are written even when the text is empty, so a text that is only a newline
    // still flushes them.
    append_breaks(top, std::exchange(top.pending_breaks, 0));
    if (text.empty()) {
        return;
    }
    if (find_byte<'\n', '\r'>(text, 0) == text.size()) {
        // Most texts: one line, one look at each byte.
        top.children().emplace_back(Content::text_of(keep(text)));
        return;
    }
    std::string without_cr;
    // Carriage returns are removed into an owned copy; `text` views it for the rest of the call.
    if (find_byte<'\r'>(text, 0) < text.size()) {
        without_cr.reserve(text.size());
        std::remove_copy(text.begin(), text.end(), std::back_inserter(without_cr), '\r');
        text = without_cr;
    }
    std::size_t end = find_byte<'\n'>(text, 0);
    if (end == text.size()) {
        top.children().emplace_back(Content::text_of(keep(text)));
        return;
    }
    // Many lines at once (a code block, a text read literally): room for all their items.
    auto& children = top.children();
    // Each newline adds a break and one more text. For example, "a\nb\nc" has two newlines and
    // gives 5 items: a, break, b, break, c.
    const std::size_t items =
        2 * static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1;
    if (children.capacity() - children.size() < items) {
        // Grows to at least twice the capacity, so repeated multi-line texts keep amortized
        // growth.
        children.reserve(std::max(children.size() + items, 2 * children.capacity()));
    }
    // Each piece runs up to the next newline, or to the end when find_byte finds none. A piece is
    // written even when empty, as for a blank line in a code block, so the line count is kept.
    for (std::size_t start = 0;; start = end + 1, end = find_byte<'\n'>(text, start)) {
        if (start != 0) {
            children.emplace_back(LineBreak{false});
        }
        children.emplace_back(Content::text_of(keep(text.substr(start, end - start))));
        if (end == text.size()) {
            break;
        }
    }
}

void Harness::append_html(std::string_view text) {
    write(Content(Content::Html{keep(text)}));
}

// A self-contained span: opener, text and terminator together, so open_properties is not touched.
void Harness::append_formatted_text(PropertyKind property, std::string_view text) {
    write(property_of(home, property));
    write(Content::text_of(keep(text)));
    write(PropertyTerminator{});
}

void Harness::append_check(bool checked) {
    write(Content(Content::Check{checked}));
    // Two spaces separate the checkbox from the item's text.
    write(Content::text_of("  "));
}

void Harness::append_image(std::string_view destination) {
    std::string decoded;
    const std::string_view path = decoded_address(destination, decoded);
    if (home == nullptr) {
        write(kerfa_content::configure::DataFactory::image(path));
    } else {
        write(Content(Content::Image{kerfa_content::data::storage::Boxed<Source>::in_arena(
            *home, Source::file(keep(path)))}));
    }
    // While image_depth is above zero, append_text drops every text it is given.
    ++image_depth;
}

void Harness::append_link(std::string_view destination) {
    ensure_has_section();
    std::string decoded;
    const std::string_view address = decoded_address(destination, decoded);
    if (home == nullptr) {
        // Added straight to the children, without writing the pending breaks first as write does.
        containers.back().children().emplace_back(
            kerfa_content::configure::DataFactory::link(address));
    } else {
        // Made in the arena at once: one link per line of a list of links is common.
        Attribute target = Attribute::String{keep(address)};
        containers.back().children().emplace_back(
            Property(kerfa_content::data::storage::Box<PropertyElement>::in_arena(
                *home, PropertyElement{kerfa_content::data::kinds::property_kind::LINK,
                                       Attributes::in_arena(*home, &target, 1), false})));
    }
    // Counted so that end_span, or the container's closing, writes its terminator.
    ++containers.back().open_properties;
}

void Harness::append_property(PropertyKind property) {
    ensure_has_section();
    containers.back().children().emplace_back(property_of(home, property));
    ++containers.back().open_properties;
}

void Harness::end_span() {
    ensure_has_section();
    ContainerInFlight& top = containers.back();
    // An end with no span open adds nothing, so terminators never outnumber openers.
    if (top.open_properties != 0) {
        top.children().emplace_back(PropertyTerminator{});
        --top.open_properties;
    }
}

void Harness::append_block(BlockKind block) {
    append_block_with_attributes(block, std::nullopt);
}

void Harness::append_block_with_attributes(BlockKind block, std::optional<Attributes> attributes) {
    ensure_has_section();
    // The block becomes the top container: later items go into it until it is closed.
    open_block(Block{block, std::move(attributes), {}});
}

void Harness::append_table() {
    append_block_with_attributes(kind::TABLE,
                                 Attributes{Attribute::str("striped"), Attribute::str("grid")});
}

void Harness::append_divider_line() {
    write(Content(Content::DividerLine{}));
    write(LineBreak{false});
}

void Harness::set_pending_breaks(std::uint8_t breaks) {
    ensure_has_section();
    containers.back().pending_breaks = breaks;
}

void Harness::add_hard_break() {
    ensure_has_section();
    auto& breaks = containers.back().pending_breaks;
    // Capped at 2: three hard breaks in a row leave two pending.
    breaks = static_cast<std::uint8_t>(std::min(breaks + 1, 2));
}

void Harness::close_into_parent(ContainerInFlight record, bool keep_own_breaks) {
    if (keep_own_breaks) {
        // Without keep_own_breaks, the breaks the record still owes are dropped.
        append_breaks(record, record.pending_breaks);
    }
    append_terminators(record, record.open_properties);
    // Settled before it moves anywhere, so the parent or the sink receives the exact-size list.
    settle(record.container);
    // An empty stack means the record was a top-level section.
    if (containers.empty()) {
        if (each != nullptr) {
            // Nothing open holds any of it: the arena goes with it and starts again.
            (*each)({arena->hand_over(), std::move(record.container)},
                    {metadata, source_bytes, tentative});
        } else {
            sections.emplace_back(std::move(record.container));
        }
        return;
    }
    // Written through write, so the parent's own pending breaks come before the closed container.
    write(std::move(record.container));
}

void Harness::end_block() {
    // A section is closed only by a heading or at the end, never by a block's end.
    if (containers.size() < 2) {
        return;
    }
    ContainerInFlight record = std::move(containers.back());
    containers.pop_back();
    close_into_parent(std::move(record), false);
    // A block closed directly into a section is followed by a blank line: two breaks before the
    // next item. Inside a quote or an entry nothing is set.
    if (containers.back().container.as_section() != nullptr) {
        containers.back().pending_breaks = 2;
    }
}

void Harness::complete_non_section_containers_when_new_data() {
    // Closes entries, lists and indents from the top down, each keeping its own breaks, until
    // another kind of container is on top.
    while (containers.size() >= 2 && is_list_entry_or_indent(containers.back())) {
        ContainerInFlight record = std::move(containers.back());
        containers.pop_back();
        close_into_parent(std::move(record), true);
    }
}

void Harness::complete_section() {
    // Closes every container, the section last. Each goes into the one below, and the last goes to
    // the sink or to `sections`; pending breaks are dropped.
    while (!containers.empty()) {
        ContainerInFlight record = std::move(containers.back());
        containers.pop_back();
        close_into_parent(std::move(record), false);
    }
}

// A nested list is flattened only when every open list sits above the innermost block quote:
// below a quote, closing the lists would have to cross it.
bool Harness::may_flatten() const {
    bool quote_seen = false;
    // Walks from the top down. For a stack of section, list, entry and quote, the quote is seen
    // first and the list below it then gives false, so a list in a quote in an item opens in
    // place.
    for (auto it = containers.rbegin(); it != containers.rend(); ++it) {
        const auto block = it->block_kind();
        if (!block) {
            continue;
        }
        if (*block == kind::BLOCK_QUOTE) {
            quote_seen = true;
        } else if (*block == kind::BULLET && quote_seen) {
            return false;
        }
    }
    return true;
}

std::vector<ContainerInFlight> Harness::copies_of_open_lists() const {
    std::vector<ContainerInFlight> copies;
    for (const ContainerInFlight& record : containers) {
        const Block* block = record.container.as_block();
        if (block == nullptr || (block->id != kind::BULLET && block->id != kind::INDENT)) {
            continue;
        }
        // Only lists and indents are copied, in stack order, so reopening them in that order
        // rebuilds the same nesting.
        Block copy = block->clone_state();
        if (const Attribute* bullet =
                block->id == kind::BULLET ? numbered_bullet(*block) : nullptr) {
            // The +1 skips the entry still open, which the flattening is about to close. For
            // example, a list starting at 3 with two closed entries and one open gives 3 + 2 + 1 =
            // 6.
            const std::int64_t next = kerfa_content::utils::bullet_start(*block).value_or(1) +
                                      completed_entries(*block) + 1;
            Attributes attributes{*bullet};
            // As in append_bullet, a start of 1 is left implicit.
            if (next != 1) {
                attributes.push_back(Attribute::Integer{next});
            }
            copy.attributes = std::move(attributes);
        }
        copies.push_back({Container(std::move(copy)), 0, 0});  // homed when opened again
    }
    return copies;
}

// Lists that open each in the still empty entry of the one around it (`- - - - x`) open
// nothing past a few levels: flattened, every one of them would open an indent per enclosing
// list.
bool Harness::collapses_new_list() const {
    // Once one list is collapsed, every list nested in it collapses too.
    if (collapsed_lists > 0) {
        return true;
    }
    if (list_depth < MAX_LISTS_IN_EMPTY_ENTRIES) {
        return false;
    }
    const ContainerInFlight& top = containers.back();
    // Only an entry with no children yet collapses a new list; an entry that already has content
    // lets it open.
    return top.block_kind() == kind::BULLET_ENTRY && top.container.children().empty();
}

void Harness::append_bullet(std::optional<std::uint32_t> start) {
    ensure_has_section();
    if (collapses_new_list()) {
        lists.push_back(ListWay::Collapsed);
        ++collapsed_lists;
        return;
    }
    // A nested list opens in place when a quote lies between it and an outer list; otherwise it is
    // flattened.
    const bool in_place = list_depth != 0 && !may_flatten();
    lists.push_back(in_place ? ListWay::InPlace : ListWay::Flattened);
    if (list_depth != 0 && !in_place) {
        // Copies are saved before the closing, which would otherwise lose the outer lists' state.
        suspended_stacks.push_back(copies_of_open_lists());
        complete_non_section_containers_when_new_data();
        // One two-unit indent per enclosing list. For example, a third-level list with list_depth
        // 2 gets two indents before its list block.
        for (std::size_t i = 0; i < list_depth; ++i) {
            append_block_with_attributes(kind::INDENT, Attributes{Attribute::Integer{2}});
        }
    }
    if (start) {
        Attributes attributes{Attribute::Bullet{BulletStyle::Decimal}};
        if (*start != 1) {
            attributes.push_back(Attribute::Integer{*start});
        }
        append_block_with_attributes(kind::BULLET, std::move(attributes));
    } else {
        append_block(kind::BULLET);
    }
    // Counts flattened and in-place lists; collapsed ones return before this.
    ++list_depth;
}

void Harness::append_bullet_entry() {
    if (collapsed_lists > 0) {
        // A later item starts on a line of its own.
        ensure_has_section();
        ContainerInFlight& top = containers.back();
        // A collapsed list has no entry container. Its later items are separated by a single line
        // break, unless breaks are already owed or nothing has been written yet.
        if (!top.children().empty() && top.pending_breaks == 0) {
            top.pending_breaks = 1;
        }
        return;
    }
    // The first item after a flattened nested list first reopens the outer lists saved when that
    // list opened.
    if (resume_pending && !suspended_stacks.empty()) {
        for (ContainerInFlight& record : suspended_stacks.back()) {
            // The block is moved out of the saved copy, which is discarded just after.
            open_block(std::move(*record.container.as_block()));
        }
        suspended_stacks.pop_back();
        resume_pending = false;
    }
    append_block(kind::BULLET_ENTRY);
}

// An item already closed by a nested list's flattening is not closed again.
void Harness::end_bullet_entry() {
    // A collapsed list opened no entry to end.
    if (collapsed_lists == 0 && !resume_pending) {
        end_block();
    }
}

void Harness::end_bullet() {
    // With no recorded list, the end is handled as for a flattened one.
    const ListWay way = lists.empty() ? ListWay::Flattened : lists.back();
    if (!lists.empty()) {
        lists.pop_back();
    }
    if (way == ListWay::Collapsed) {
        --collapsed_lists;
        return;
    }
    if (list_depth > 0) {
        --list_depth;
    }
    if (way == ListWay::InPlace) {
        end_list_in_place();
        return;
    }
    // Closes the ended list with its entries and indents.
    complete_non_section_containers_when_new_data();
    if (list_depth == 0) {
        // After the outermost list, what follows starts after a blank line.
        set_pending_breaks(2);
    }
    // Copies still pending were never resumed, because no outer item followed the nested list. The
    // outer list ends here, so they are discarded.
    if (resume_pending) {
        if (!suspended_stacks.empty()) {
            suspended_stacks.pop_back();
        }
        resume_pending = false;
    }
    if (!suspended_stacks.empty()) {
        // The next item of the list around this one reopens the saved lists.
        resume_pending = true;
    }
}

// Saved no copies when it opened, so it leaves the resumption of other lists alone.
void Harness::end_list_in_place() {
    // Closes entries and indents down to the first list, that list included, and stops there: the
    // lists and quote below stay open.
    while (containers.size() >= 2 && is_list_entry_or_indent(containers.back())) {
        ContainerInFlight record = std::move(containers.back());
        containers.pop_back();
        const bool list = record.block_kind() == kind::BULLET;
        close_into_parent(std::move(record), true);
        if (list) {
            return;
        }
    }
}

void Harness::append_heading(std::uint8_t level, std::size_t line_offset) {
    // Markdown levels start at 1; the model's start at 0. For example, `##` gives 1.
    const auto heading_level = static_cast<std::uint8_t>(level - 1);
    // Inside a block the heading does not start a section; it only marks its line.
    if (containers.size() >= 2) {
        write(LineProperty(kerfa_content::data::types::Heading{heading_level}));
        return;
    }
    if (!containers.empty()) {
        ContainerInFlight section = std::move(containers.back());
        containers.pop_back();
        // The current section closes with its own pending breaks before the new one opens. With
        // nothing open, the new section opens directly, with no implicit one before it.
        close_into_parent(std::move(section), true);
    }
    open_section(line_offset, heading_level);
    write(LineProperty(kerfa_content::data::types::Heading{heading_level}));
}

void Harness::end_heading() {
    if (containers.empty()) {
        return;
    }
    ContainerInFlight& top = containers.back();
    // Only a top-level heading names its section, from the text before the section's first line
    // break.
    if (containers.size() == 1) {
        top.container.as_section()->name = keep(top.heading_name());
    }
    // Inside a quote or a list item too: what follows the heading starts on a line of its own.
    top.pending_breaks = 2;
}

}  // namespace kerfa_parser_markdown::types
