#include "components/walk_container.hpp"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <variant>

#include <fmt/format.h>

#include "kerfa_content/utils/tree_walk.hpp"
#include "shared/utils/append.hpp"
#include "shared/utils/fault.hpp"
#include "span_contents.hpp"

namespace kerfa_render_core_static::components {

namespace {

using kerfa_content::data::structure::Container;
using kerfa_content::data::structure::Content;
using kerfa_content::data::structure::Data;
using kerfa_content::data::types::Block;
using kerfa_content::data::types::LineProperty;
using kerfa_content::data::types::Property;
using kerfa_content::data::types::PropertyElement;
using kerfa_content::data::types::Section;
using kerfa_content::utils::WalkEvent;
using renders::ComponentSet;

// A set is filled once by its writer; a hole in it is a broken invariant, not a document problem.
// Every set of a lookup is checked when a walk is made for it, so that the walk reads the slots
// without a test at every item.
void require_slots(const ComponentSet& set) {
    const auto require = [](const auto& slot, const char* name) {
        if (!slot) {
            shared::utils::internal_fault(
                fmt::format("The component set has no {} component.", name));
        }
    };
    require(set.check, "check");
    require(set.divider_line, "divider line");
    require(set.heading, "heading");
    require(set.html, "html");
    require(set.image, "image");
    require(set.invalid_element, "invalid element");
    require(set.line_break, "line break");
    require(set.section, "section");
    require(set.tagline, "tagline");
    require(set.text, "text");
}

// The record a container or a span holds, read in place: the walk asks once per item.
template <class T, class Item>
const T* record(const Item& item) {
    const auto* box = std::get_if<kerfa_content::data::storage::Box<T>>(&item);
    return box != nullptr ? box->get() : nullptr;
}

// What the walk keeps per open list, and what closes the container that owns it. Plain values:
// a list costs a few stores to open and nothing to drop, as most lists open no span. Packed so
// that a walk frame stays within the size the compiler clears with a few vector stores.
struct ListState {
    const ComponentSet* set = nullptr;
    const LineProperty* open_line = nullptr;

    // The container whose children these are: its component's end and between_end run when the
    // list is done. Both null for a document or a top-level list.
    const Block* block = nullptr;
    const modules::RenderBlock* block_component = nullptr;
    const Section* section = nullptr;

    // Where this list's open spans begin on the walk's span stack, and how many of them are
    // elements rather than invalid elements (fewer than the items of a list).
    std::size_t spans_from = 0;
    std::uint32_t open_elements = 0;
    // Whether this list's span texts are on top of the walk's stack of them.
    bool has_contents = false;
    bool not_last = false;
};

}  // namespace

class Walk {
  public:
    explicit Walk(const renders::RendererLookup& lookup) : lookup_(lookup), walk_({}) {
        require_slots(lookup.default_renderer);
        for (const ComponentSet& set : lookup.renderers) {
            require_slots(set);
        }
    }

    ListState top_state(std::optional<std::size_t> alternate) const {
        ListState state;
        state.set = &lookup_.set_for(alternate);
        return state;
    }

    // The spans open in the top list, innermost last.
    std::vector<const Property*>& spans() { return spans_; }

    void write_to(std::string& out) { out_ = &out; }

    const renders::RendererLookup& lookup() const { return lookup_; }

    // Walks a list from its state; gives back the state it ends with, its line closed.
    ListState walk(std::span<const Data> items, ListState top) {
        auto& walk = walk_;
        walk.restart(items, top);
        // The top list of the walk before may have left its span texts.
        contents_.clear();
        while (const auto step = walk.next()) {
            switch (step->event) {
                case WalkEvent::Enter:
                    enter(*step->node->as_container(), walk.state(), step->not_first(),
                          step->not_last(),
                          step->not_first() ? &walk.list()[step->index - 1] : nullptr,
                          walk.children_state());
                    break;
                case WalkEvent::Exit:
                    exit(walk.children_state());
                    break;
                case WalkEvent::Leaf:
                    leaf(walk.list(), step->index, walk.state());
                    break;
            }
        }
        close_line(walk.state());
        return walk.state();
    }

    // Writes the start of a container of the list `outer`; what its end needs goes to
    // `children`. `previous` is the item before the container in its list, when the walk has one.
    void enter(const Container& container, const ListState& outer, bool not_first, bool not_last,
               const Data* previous, ListState& children) {
        const ComponentSet& set = *outer.set;
        children.not_last = not_last;
        children.spans_from = spans_.size();
        if (const Block* block = record<Block>(container)) {
            const modules::RenderBlock& comp = set.block(block->id);
            if (comp.writes_separators() && not_first) {
                if (previous != nullptr) {
                    comp.between_start_after(*block, *previous, *out_);
                } else {
                    comp.between_start(*block, *out_);
                }
            }
            if (const shared::utils::FixedText* text = comp.fixed_start(!block->children.empty())) {
                text->append_to(*out_);
            } else {
                comp.start(*block, *out_);
            }
            children.set = &lookup_.set_for(lookup_.alternate_for(block->id));
            children.block = block;
            children.block_component = &comp;
        } else if (const Section* section = record<Section>(container)) {
            const modules::RenderSection& comp = *set.section;
            if (not_first) {
                comp.between_start(*section, *out_);
            }
            comp.start(*section, *out_);
            children.set = outer.set;
            children.section = section;
        } else if (record<kerfa_content::data::types::Document>(container) != nullptr) {
            children.set = outer.set;
        } else {
            shared::utils::internal_fault("An emptied container reached the writer.");
        }
    }

    // Writes the end of the container whose children ended with this state. Inline in the walk:
    // the call cost more than the few tests most containers need.
    [[gnu::always_inline]] void exit(ListState& children) {
        close_line(children);
        // Spans left open in the list stay open: they get no end.
        spans_.erase(spans_.begin() + static_cast<std::ptrdiff_t>(children.spans_from),
                     spans_.end());
        if (children.has_contents) {
            contents_.pop_back();
        }
        if (children.block != nullptr) {
            const modules::RenderBlock& comp = *children.block_component;
            if (const shared::utils::FixedText* text = comp.fixed_end()) {
                text->append_to(*out_);
            } else {
                comp.end(*children.block, *out_);
            }
            if (comp.writes_separators() && children.not_last) {
                comp.between_end(*children.block, *out_);
            }
        } else if (children.section != nullptr) {
            const modules::RenderSection& comp = *children.set->section;
            comp.end(*children.section, *out_);
            if (children.not_last) {
                comp.between_end(*children.section, *out_);
            }
        }
    }

  private:
    // Most lists and line breaks close no line: the test stays where it is asked.
    void close_line(ListState& state) {
        if (state.open_line != nullptr) {
            end_line(state);
        }
    }

    void end_line(ListState& state) {
        const ComponentSet& set = *state.set;
        if (const auto* heading = std::get_if<LineProperty::Heading>(state.open_line)) {
            set.heading->end(*heading, *out_);
        } else {
            set.tagline->end(*out_);
        }
        state.open_line = nullptr;
    }

    // Any item but a container. Tests on the tag, in the order of how often each kind comes,
    // rather than a visit or a switch: an item is never valueless, and the jump of a switch
    // through a table is mispredicted at most leaves, where these tests mostly are not.
    void leaf(std::span<const Data> items, std::size_t index, ListState& state) {
        const ComponentSet& set = *state.set;
        const Data& item = items[index];
        const std::size_t kind = item.index();
        if (kind == 1) [[likely]] {
            write_content(set, *std::get_if<1>(&item), state);
        } else if (kind == 3) {
            close_line(state);
            set.line_break->render_at(*std::get_if<3>(&item), place(state), *out_);
        } else if (kind == 4) {
            open_span(items, index, *std::get_if<4>(&item), state);
        } else if (kind == 5) {
            close_span(state);
        } else if (kind == 2) {
            const LineProperty& line = *std::get_if<2>(&item);
            if (lookup_.close_replaced_lines) {
                close_line(state);
            }
            if (const auto* heading = std::get_if<LineProperty::Heading>(&line)) {
                set.heading->start_at(*heading, place(state), *out_);
            } else {
                set.tagline->start(*out_);
            }
            state.open_line = &line;
        } else {
            shared::utils::internal_fault("A container was walked as a leaf.");
        }
    }

    // The text of the span opened at `index` when it holds that one text alone, as most links
    // without an address do: what SpanContents gives it, without reading the rest of the list.
    static std::optional<std::string_view> lone_text(std::span<const Data> items,
                                                     std::size_t index) {
        if (index + 2 >= items.size() || !items[index + 2].is_terminator()) {
            return std::nullopt;
        }
        const Content* content = items[index + 1].as_content();
        const auto* text = content != nullptr ? std::get_if<Content::Text>(content) : nullptr;
        if (text == nullptr) {
            return std::nullopt;
        }
        return std::string_view(text->text);
    }

    static modules::LinePlace place(const ListState& state) {
        return {state.block, state.open_elements > 0};
    }

    // Texts first, as for the kinds of items.
    void write_content(const ComponentSet& set, const Content& content, const ListState& state) {
        const std::size_t kind = content.index();
        if (kind == 4) [[likely]] {
            set.text->render(std::get_if<4>(&content)->text, *out_);
        } else if (kind == 0) {
            set.check->render(std::get_if<0>(&content)->checked, *out_);
        } else if (kind == 1) {
            set.divider_line->render(*out_);
        } else if (kind == 2) {
            set.html->render_at(std::get_if<2>(&content)->text, place(state), *out_);
        } else if (kind == 3) {
            set.image->render(std::get_if<3>(&content)->source, *out_);
        } else {
            shared::utils::internal_fault("A valueless content reached the writer.");
        }
    }

    void open_span(std::span<const Data> items, std::size_t index, const Property& property,
                   ListState& state) {
        const ComponentSet& set = *state.set;
        if (const PropertyElement* element = record<PropertyElement>(property)) {
            ++state.open_elements;
            const modules::RenderProperty& comp = set.property(element->id);
            if (const shared::utils::FixedText* text = comp.fixed_start()) {
                text->append_to(*out_);
            } else if (element->needs_content) {
                std::string_view content;
                if (comp.uses_content()) {
                    if (const auto text = lone_text(items, index)) {
                        content = *text;
                    } else {
                        if (!state.has_contents) {
                            contents_.push_back(SpanContents::compute(items, index, set));
                            state.has_contents = true;
                        }
                        content = contents_.back().take(index);
                    }
                }
                comp.start_with_content(*element, content, *out_);
            } else {
                comp.start(*element, *out_);
            }
        } else if (const auto* invalid = property.as_invalid()) {
            set.invalid_element->start(*invalid, *out_);
        } else {
            shared::utils::internal_fault("An emptied property reached the writer.");
        }
        spans_.push_back(&property);
    }

    void close_span(ListState& state) {
        if (spans_.size() == state.spans_from) {
            return;
        }
        const Property& property = *spans_.back();
        spans_.pop_back();
        const ComponentSet& set = *state.set;
        if (const PropertyElement* element = record<PropertyElement>(property)) {
            --state.open_elements;
            const modules::RenderProperty& comp = set.property(element->id);
            if (const shared::utils::FixedText* text = comp.fixed_end()) {
                text->append_to(*out_);
            } else {
                comp.end(*element, *out_);
            }
        } else {
            set.invalid_element->end(*property.as_invalid(), *out_);
        }
    }

    const renders::RendererLookup& lookup_;
    std::string* out_ = nullptr;
    kerfa_content::utils::ItemWalk<ListState> walk_;
    // The spans open in every open list, outermost list first; a list's own begin at its
    // spans_from.
    std::vector<const Property*> spans_;
    // The span texts of the open lists that have them, innermost last.
    std::vector<SpanContents> contents_;
};

WalkContainer::WalkContainer(const renders::RendererLookup& lookup,
                             std::optional<std::size_t> alternate)
    : alternate(alternate), renderer_lookup(&lookup) {}
WalkContainer::WalkContainer(WalkContainer&&) noexcept = default;
WalkContainer& WalkContainer::operator=(WalkContainer&&) noexcept = default;
WalkContainer::~WalkContainer() = default;

Walk& WalkContainer::walk() {
    if (!walk_ || &walk_->lookup() != renderer_lookup) {
        walk_ = std::make_unique<Walk>(*renderer_lookup);
    }
    return *walk_;
}

void WalkContainer::render_children(std::span<const Data> items, std::string& out) {
    Walk& walk = this->walk();
    walk.write_to(out);
    ListState top = walk.top_state(alternate);
    top.open_elements = static_cast<std::uint32_t>(std::ranges::count_if(
        open_properties, [](const Property* p) { return p->as_element() != nullptr; }));
    top.open_line = open_line;
    walk.spans() = std::move(open_properties);
    walk.walk(items, top);
    // Spans left open stay open: they get no end.
    open_properties = std::move(walk.spans());
    walk.spans().clear();
    open_line = nullptr;
}

void WalkContainer::render(const Container& container, std::string& out, bool not_first,
                           bool not_last) {
    Walk& walk = this->walk();
    walk.write_to(out);
    const ListState outer = walk.top_state(alternate);
    ListState children;
    walk.enter(container, outer, not_first, not_last, nullptr, children);
    children = walk.walk(container.children(), children);
    walk.exit(children);
}

}  // namespace kerfa_render_core_static::components
