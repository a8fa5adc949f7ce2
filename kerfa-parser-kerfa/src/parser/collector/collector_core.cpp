#include "parser/collector/collector_core.hpp"

#include <string>
#include <utility>
#include <variant>

#include "kerfa_content/data/structure/in_arena.hpp"
#include "kerfa_content/utils/section.hpp"
#include "shared/utils/fault.hpp"

namespace kerfa_parser_kerfa::parser::collector {

namespace {

using kerfa_content::data::types::LineBreak;
using kerfa_content::data::types::LineProperty;
using kerfa_content::data::types::PropertyTerminator;
using kerfa_content::data::types::Section;

[[noreturn]] void broken(const char* operation, const char* what) {
    std::string message = "collector ";
    message += operation;
    message += ": ";
    message += what;
    shared::utils::internal_fault(message);
}

}  // namespace

CollectorCore::CollectorCore(DataList& content, kerfa_content::types::Metadata& metadata,
                             std::vector<ElementError>& errors, std::uint64_t first_id,
                             kerfa_content::modules::parser::types::SourcePositions& positions,
                             kerfa_content::data::storage::Arena* arena,
                             const kerfa_content::modules::parser::SectionSink* each,
                             std::size_t source_bytes)
    : content_(content),
      errors_(errors),
      metadata_(metadata),
      positions_(positions),
      next_id_(first_id),
      arena_(arena),
      each_(each),
      source_bytes_(source_bytes) {
    positions_.add_section(0);
    push_section();
}

Collector::ContainerInFlight& CollectorCore::top(const char* operation) {
    if (stack_.empty()) {
        broken(operation, "no open container");
    }
    return stack_.back();
}

const Collector::ContainerInFlight& CollectorCore::top(const char* operation) const {
    if (stack_.empty()) {
        broken(operation, "no open container");
    }
    return stack_.back();
}

void CollectorCore::append(Data item, const char* operation) {
    top(operation);
    scratch_.push_back(homed(std::move(item)));
}

// Inline: it makes every text of the parse.
inline kerfa_content::data::storage::String CollectorCore::to_string(std::string_view text) const {
    if (arena_ == nullptr) {
        return kerfa_content::data::storage::String(text);
    }
    return kerfa_content::data::storage::String::in_arena(*arena_, text);
}

Collector::Data CollectorCore::homed(Data item) {
    if (arena_ == nullptr) {
        return item;
    }
    return kerfa_content::data::structure::in_arena(*arena_, std::move(item));
}

void CollectorCore::push_section() {
    if (arena_ != nullptr) {
        // Made in its place in the arena: no record between to move from and drop.
        auto box = kerfa_content::data::storage::Box<Section>::in_arena(*arena_);
        box->id = take_id();
        push(std::move(box), State::Default{});
    } else {
        Section section;
        section.id = take_id();
        push(Container(std::move(section)), State::Default{});
    }
}

void CollectorCore::close_children(ContainerInFlight& closed) {
    for (; closed.open_properties > 0; --closed.open_properties) {
        scratch_.emplace_back(PropertyTerminator{});
    }
    // Nearly every container closed is a block: its children are reached without a call.
    auto* block = std::get_if<kerfa_content::data::storage::Box<Block>>(&closed.container);
    DataList& children = block != nullptr ? (*block)->children : closed.container.children();
    if (arena_ != nullptr && children.empty()) {
        children.assign_taken_into_arena(*arena_, scratch_, closed.first_child);
        if (closed.holds_heap_items) {
            (void)children.data();  // reached for change: its items are destroyed with it
        }
    } else {
        children.reserve(children.size() + scratch_.size() - closed.first_child);
        for (std::size_t i = closed.first_child; i < scratch_.size(); ++i) {
            children.push_back(std::move(scratch_[i]));
        }
        scratch_.resize(closed.first_child);
    }
}

void CollectorCore::add(Data item) {
    if (item.as_container() != nullptr) {
        return;
    }
    ContainerInFlight& current = top("add");
    if (item.as_property() != nullptr) {
        ++current.open_properties;
    } else if (item.is_terminator()) {
        if (current.open_properties == 0) {
            broken("add", "terminator without an open span");
        }
        --current.open_properties;
    }
    scratch_.push_back(homed(std::move(item)));
}

void CollectorCore::add_block(Block&& block, State state) {
    // An open block gathers its children on the stack: one given with some is a broken caller.
    if (!block.children.empty()) {
        broken("add_block", "a block opened with children");
    }
    if (arena_ != nullptr) {
        // The record moves into its box in the arena and the box into its place on the stack,
        // with no record or container between to move from and destroy. Attributes the builder
        // made in the arena, in a list nobody changed since, stay as they are.
        if (block.attributes && !block.attributes->is_pristine()) {
            block.attributes =
                kerfa_content::data::structure::in_arena(*arena_, std::move(block.attributes));
        }
        push(kerfa_content::data::storage::Box<Block>::in_arena(*arena_, std::move(block)),
             std::move(state));
    } else {
        push(Container(std::move(block)), std::move(state));
    }
}

void CollectorCore::add_block_with_id(std::uint16_t kind, State state) {
    if (arena_ != nullptr) {
        push(kerfa_content::data::storage::Box<Block>::in_arena(*arena_,
                                                                Block{kind, std::nullopt, {}}),
             std::move(state));
    } else {
        push(Container(Block{kind, std::nullopt, {}}), std::move(state));
    }
}

void CollectorCore::add_container(Container container, State state) {
    if (container.as_section() != nullptr) {
        broken("add_container", "sections are opened by the collector itself");
    }
    // Built elsewhere, it may own heap memory: the list it joins must destroy its items.
    top("add_container").holds_heap_items = true;
    push(std::move(container), std::move(state));
}

void CollectorCore::add_content(Content&& content) {
    // A check box or a divider owns nothing, and an image made in the arena holds nothing else:
    // it joins as it is.
    const auto* image = std::get_if<Content::Image>(&content);
    if (std::holds_alternative<Content::Check>(content) ||
        std::holds_alternative<Content::DividerLine>(content) ||
        (image != nullptr && image->source.in_arena())) {
        top("add_content");
        scratch_.emplace_back(std::move(content));
        return;
    }
    append(std::move(content), "add_content");
}

// Line items own nothing: they join the children as they are, with nothing to move into the
// arena.
void CollectorCore::add_heading(std::uint8_t level) {
    top("add_heading");
    scratch_.emplace_back(LineProperty{kerfa_content::data::types::Heading{level}});
}

void CollectorCore::add_html(std::string_view text) {
    top("add_html");
    scratch_.emplace_back(Content::Html{to_string(text)});
}

void CollectorCore::add_invalid_element(InvalidElement element) {
    ContainerInFlight& current = top("add_invalid_element");
    scratch_.emplace_back(
        Property(kerfa_content::data::structure::boxed(arena_, std::move(element))));
    ++current.open_properties;
}

void CollectorCore::add_line_break(bool carriage_return) {
    top("add_line_break");
    scratch_.emplace_back(LineBreak{carriage_return});
}

void CollectorCore::add_property(Property&& property) {
    ContainerInFlight& current = top("add_property");
    // The builder boxes its properties in the arena with all they hold: those join as they are.
    const bool in_arena =
        property.index() == 0 ? std::get<0>(property).in_arena() : std::get<1>(property).in_arena();
    if (in_arena) {
        scratch_.emplace_back(std::move(property));
    } else {
        scratch_.push_back(homed(std::move(property)));
    }
    ++current.open_properties;
}

void CollectorCore::add_property_terminator() {
    ContainerInFlight& current = top("add_property_terminator");
    if (current.open_properties == 0) {
        broken("add_property_terminator", "no open span");
    }
    scratch_.emplace_back(PropertyTerminator{});
    --current.open_properties;
}

void CollectorCore::add_section(std::size_t start) {
    if (!stack_.empty()) {
        broken("add_section", "the previous section is still open");
    }
    positions_.add_section(start);
    push_section();
}

void CollectorCore::add_tagline() {
    top("add_tagline");
    scratch_.emplace_back(LineProperty{kerfa_content::data::types::Tagline{}});
}

void CollectorCore::update_section_start(std::size_t start) {
    if (!positions_.section_starts.empty()) {
        positions_.section_starts.back() = start;
    }
}

void CollectorCore::add_text(std::string_view text) {
    top("add_text");
    scratch_.emplace_back(Content::Text{to_string(text)});
}

void CollectorCore::append_container_metadata(std::string_view configuration) {
    if (!pending_metadata_) {
        // Made with the section's items, it goes with them, without an allocation of its own.
        if (arena_ != nullptr) {
            pending_metadata_ =
                kerfa_content::data::storage::Nullable<kerfa_content::types::Metadata>::in_arena(
                    *arena_);
        } else {
            pending_metadata_.emplace();
        }
    }
    // Inserted line by line, so of two names that differ only in case the later line wins.
    kerfa_content::types::Metadata& metadata = *pending_metadata_;
    metadata_splitter_.split(configuration, [&](std::string_view name, std::string_view value) {
        metadata.insert(name, value);
    });
}

void CollectorCore::append_root_metadata(std::string_view configuration) {
    metadata_splitter_.split(configuration, [&](std::string_view name, std::string_view value) {
        metadata_.insert(name, value);
    });
}

void CollectorCore::complete_current_container() {
    if (stack_.size() < 2) {
        broken("complete_current_container", "only the section is open");
    }
    // Closed where it stands, so that only the block's box moves, into a container made in its
    // place among its parent's children.
    ContainerInFlight& closed = stack_.back();
    auto* box = std::get_if<kerfa_content::data::storage::Box<Block>>(&closed.container);
    // The common close: a block of the parse whose children are all on the scratch list, with
    // none of the rare cases' steps and no call.
    if (box != nullptr && arena_ != nullptr && closed.open_properties == 0 &&
        !closed.holds_heap_items && (*box)->children.empty()) [[likely]] {
        (*box)->children.assign_taken_into_arena(*arena_, scratch_, closed.first_child);
        scratch_.emplace_back(std::in_place_type<Container>, std::move(*box));
        stack_.pop_back();
        return;
    }
    close_children(closed);
    if (auto* block = std::get_if<kerfa_content::data::storage::Box<Block>>(&closed.container)) {
        scratch_.emplace_back(std::in_place_type<Container>, std::move(*block));
    } else {
        scratch_.emplace_back(std::move(closed.container));
    }
    stack_.pop_back();
}

void CollectorCore::complete_section() {
    if (stack_.empty()) {
        broken("complete_section", "no open section");
    }
    while (stack_.size() > 1) {
        complete_current_container();
    }
    // Closed where it stands, so that only the section's box moves, to the sink or the content.
    ContainerInFlight& closed = stack_.back();
    close_children(closed);
    Section* section = closed.container.as_section();
    if (section == nullptr) {
        broken("complete_section", "the bottom container is not a section");
    }
    kerfa_content::utils::update_from_heading(*section, arena_);
    section->metadata = std::move(pending_metadata_);
    if (each_ != nullptr) {
        handed_over_ = true;
        // What the section was built in goes with it. The step that ended the section may still
        // hold some of it until the next one, so the collector keeps it that long too.
        std::shared_ptr<kerfa_content::data::storage::Arena> previous = std::move(retired_);
        retired_ = arena_ != nullptr ? arena_->hand_over(std::move(spare_)) : nullptr;
        (*each_)({retired_, std::move(closed.container)}, {metadata_, source_bytes_});
        // The sink has most often let the section before go by now: its arena, down to its first
        // block, serves the next hand-over.
        if (previous != nullptr && previous.use_count() == 1) {
            previous->rewind();
            spare_ = std::move(previous);
        }
    } else {
        content_.push_back(std::move(closed.container));
    }
    stack_.pop_back();
}

Collector::ContainerInFlight& CollectorCore::container_in_flight() {
    return top("container_in_flight");
}

const Collector::Container& CollectorCore::current_container() const {
    return top("current_container").container;
}

bool CollectorCore::current_has_properties() const {
    return top("current_has_properties").open_properties != 0;
}

Collector::State CollectorCore::current_state() const {
    return top("current_state").state;
}

void CollectorCore::delete_last() {
    if (!stack_.empty()) {
        scratch_.resize(stack_.back().first_child);
        stack_.pop_back();
    }
}

bool CollectorCore::is_current_empty() const {
    const ContainerInFlight& current = top("is_current_empty");
    return scratch_.size() == current.first_child && current.container.is_empty();
}

bool CollectorCore::is_very_first() const {
    return stack_.size() == 1 && content_.empty() && !handed_over_ && scratch_.empty() &&
           stack_.back().container.is_empty();
}

void CollectorCore::replace_current_state(State state) {
    top("replace_current_state").state = std::move(state);
}

std::vector<std::string> CollectorCore::state_stack() const {
    std::vector<std::string> names;
    names.reserve(stack_.size());
    for (const ContainerInFlight& record : stack_) {
        names.emplace_back(record.state.display_name());
    }
    return names;
}

void CollectorCore::report_error(ElementError error) {
    errors_.push_back(std::move(error));
}

void CollectorCore::report_invalid_attribute(std::size_t line, std::string_view name,
                                             std::string_view value) {
    errors_.push_back(ElementError::InvalidAttribute{line, std::string(name), std::string(value)});
}

void CollectorCore::report_invalid_element(std::size_t line, std::string_view name) {
    errors_.push_back(ElementError::InvalidElement{line, std::string(name)});
}

void CollectorCore::report_missing_attribute(std::size_t line, std::string_view name) {
    errors_.push_back(ElementError::MissingAttribute{line, std::string(name)});
}

void CollectorCore::report_unopened_terminator(std::size_t line) {
    errors_.push_back(ElementError::UnexpectedTerminator{line});
}

void CollectorCore::report_unexpected_attribute(std::size_t line, std::string_view name,
                                                std::string_view value) {
    errors_.push_back(
        ElementError::UnexpectedAttribute{line, std::string(name), std::string(value)});
}

void CollectorCore::report_unexpected_element(std::size_t line, std::string_view name) {
    errors_.push_back(ElementError::UnexpectedElement{line, std::string(name)});
}

void CollectorCore::report_unexpected_end_of_input(std::size_t line) {
    errors_.push_back(ElementError::UnexpectedEndOfInput{line});
}

}  // namespace kerfa_parser_kerfa::parser::collector
