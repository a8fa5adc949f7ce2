#pragma once

#include <memory>
#include <utility>

#include "kerfa_content/data/storage/arena.hpp"
#include "kerfa_content/data/structure/data.hpp"

namespace kerfa_content::data::types {

// One complete section of a parse, handed over on its own, with the arena it was built in when it
// was built in one: the arena must outlive the section, so it comes first and goes with it.
struct HandedSection {
    std::shared_ptr<storage::Arena> storage;
    structure::Data section;

    HandedSection(std::shared_ptr<storage::Arena> arena, structure::Data item)
        : storage(std::move(arena)), section(std::move(item)) {}
    HandedSection(HandedSection&&) noexcept = default;
    // Member by member, the old arena would go before the old section that lives in it.
    HandedSection& operator=(HandedSection&& other) noexcept {
        if (this != &other) {
            HandedSection old(std::move(*this));
            storage = std::move(other.storage);
            section = std::move(other.section);
        }
        return *this;
    }
    ~HandedSection() = default;
};

}  // namespace kerfa_content::data::types
