/*
 * Gives containers their shared operations: a block, document or section, each held in its own
 * box. It covers releasing a record with its subtree, typed access, the child list, appending,
 * cloning and equality. Child lists are reached through tree::children_of. A container whose box
 * holds nothing, as after a move, makes children() and clone_state() fault instead of returning.
 */
#include "kerfa_content/data/structure/container.hpp"

#include <utility>

#include "data/structure/tree.hpp"
#include "kerfa_content/data/structure/data.hpp"
#include "shared/utils/fault.hpp"

namespace kerfa_content::data::storage {

namespace {

// Frees a record with its subtree. A pristine arena list holds nothing to free: the record drops
// it whole, without a walk.
template <class T>
void drop_record(T* record, bool in_arena) noexcept {
    auto& kids = record->children;
    if (!kids.empty() && !kids.is_pristine()) {
        structure::tree::drop_items(kids);
    }
    // A record built in an arena only has its destructor run, and its memory is not freed here.
    // Any other record was made with new and is deleted.
    if (in_arena) {
        record->~T();
    } else {
        delete record;
    }
}

}  // namespace

template <>
void Box<types::Block>::reset() noexcept {
    // Zero bits mark an empty box, so resetting twice, or resetting a moved-from box, does
    // nothing. Setting them to zero after the drop keeps that true.
    if (bits() != 0) {
        drop_record(get(), in_arena());
        set_bits(0);
    }
}

template <>
void Box<types::Document>::reset() noexcept {
    if (bits() != 0) {
        drop_record(get(), in_arena());
        set_bits(0);
    }
}

template <>
void Box<types::Section>::reset() noexcept {
    if (bits() != 0) {
        drop_record(get(), in_arena());
        set_bits(0);
    }
}

}  // namespace kerfa_content::data::storage

namespace kerfa_content::data::structure {

Container::Container(types::Block&& block)
    : variant(storage::Box<types::Block>::make(std::move(block))) {}
Container::Container(types::Document&& document)
    : variant(storage::Box<types::Document>::make(std::move(document))) {}
Container::Container(types::Section&& section)
    : variant(storage::Box<types::Section>::make(std::move(section))) {}

Container& Container::operator=(Container&& other) noexcept {
    // Self-assignment is skipped, since moving out into old would release the very subtree that is
    // about to be assigned back.
    if (this != &other) {
        // The old subtree goes through the record's flat release.
        Container old(std::move(*this));
        // old is destroyed at the end of this block, after other's contents are already in place
        // here.
        variant::operator=(std::move(static_cast<variant&>(other)));
    }
    return *this;
}

const types::Block* Container::as_block() const {
    const auto* box = std::get_if<storage::Box<types::Block>>(this);
    return box ? box->get() : nullptr;
}
types::Block* Container::as_block() {
    auto* box = std::get_if<storage::Box<types::Block>>(this);
    return box ? box->get() : nullptr;
}
const types::Document* Container::as_document() const {
    const auto* box = std::get_if<storage::Box<types::Document>>(this);
    return box ? box->get() : nullptr;
}
types::Document* Container::as_document() {
    auto* box = std::get_if<storage::Box<types::Document>>(this);
    return box ? box->get() : nullptr;
}
const types::Section* Container::as_section() const {
    const auto* box = std::get_if<storage::Box<types::Section>>(this);
    return box ? box->get() : nullptr;
}
types::Section* Container::as_section() {
    auto* box = std::get_if<storage::Box<types::Section>>(this);
    return box ? box->get() : nullptr;
}

const DataList& Container::children() const {
    const auto* kids = tree::children_of(*this);
    if (kids == nullptr) {
        shared::utils::internal_fault("children of a moved-from container");
    }
    return *kids;
}

DataList& Container::children() {
    auto* kids = tree::children_of(*this);
    if (kids == nullptr) {
        shared::utils::internal_fault("children of a moved-from container");
    }
    return *kids;
}

void Container::append(Data item) {
    children().push_back(std::move(item));
}

void Container::append_all(DataList items) {
    auto& kids = children();
    // An empty child list takes the given list whole by move, with no item moved one at a time.
    // Otherwise room is reserved once and each item is moved onto the end.
    if (kids.empty()) {
        kids = std::move(items);
        return;
    }
    kids.reserve(kids.size() + items.size());
    for (Data& item : items) {
        kids.push_back(std::move(item));
    }
}

bool Container::is_empty() const {
    return children().empty();
}

// Copies only the record's own state, without children, picking the record by which box is held.
// clone then fills in deep copies of the children through clone_items.
Container Container::clone_state() const {
    if (const auto* block = as_block()) {
        return block->clone_state();
    }
    if (const auto* document = as_document()) {
        return document->clone_state();
    }
    if (const auto* section = as_section()) {
        return section->clone_state();
    }
    shared::utils::internal_fault("clone of a moved-from container");
}

Container Container::clone() const {
    Container copy = clone_state();
    copy.children() = clone_items(children());
    return copy;
}

void Container::text_append(std::string& out) const {
    structure::text_append(children(), out);
}

bool operator==(const Container& a, const Container& b) {
    if (!tree::same_state(a, b)) {
        return false;
    }
    // When a has no child list, the states alone decide. Otherwise the two child lists are
    // compared item by item.
    const auto* kids = tree::children_of(a);
    return kids == nullptr || items_equal(*kids, *tree::children_of(b));
}

}  // namespace kerfa_content::data::structure
