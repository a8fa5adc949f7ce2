/*
 * Builds, once per process, a hash table of every colour form and answers lookups on it. The
 * constructor lays every form's bytes end to end in text_ with one entry per form, then stores
 * each entry's index + 1 in the slots by linear probing from its key's hash. Both find overloads
 * walk the same probe sequence and stop at the first free slot.
 */
#include "names/color_forms.hpp"

#include <algorithm>

#include "names/name_table.hpp"

namespace kerfa_parser_kerfa::names {

using kerfa_content::data::attributes::NamedColor;

ColorForms::ColorForms() {
    entries_.reserve(3 * kerfa_content::data::attributes::NAMED_COLOR_COUNT);
    text_.reserve(16 * entries_.capacity());
    for (std::size_t value = 0; value < kerfa_content::data::attributes::NAMED_COLOR_COUNT;
         ++value) {
        const auto color = static_cast<NamedColor>(value);
        for (const std::string& form : kerfa_content::data::attributes::written_forms(color)) {
            // Offsets are kept instead of views because text_ keeps growing and may reallocate.
            // Each offset is taken before its form is appended, so a first form of 3 bytes gets
            // offset 0 and the next form gets offset 3.
            entries_.push_back({text_.size(), form.size(), color, NameKey::of(form)});
            text_ += form;
        }
    }
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        std::size_t slot = first_slot(entries_[i].key);
        // Probing wraps around, so a form whose first slot is 2047 and taken tries slot 0 next.
        // The loop ends only while a free slot is left, so the forms must number fewer than
        // kSlots.
        while (slots_[slot] != 0) {
            slot = (slot + 1) % kSlots;
        }
        slots_[slot] = static_cast<std::uint16_t>(i + 1);
    }
}

std::size_t ColorForms::first_slot(const NameKey& key) {
    return static_cast<std::size_t>(key.hash() >> 32) % kSlots;
}

std::string_view ColorForms::name_of(const Entry& entry) const {
    return std::string_view(text_).substr(entry.offset, entry.length);
}

std::optional<NamedColor> ColorForms::find(std::string_view form) const {
    const NameKey key = NameKey::of(form);
    for (std::size_t slot = first_slot(key);; slot = (slot + 1) % kSlots) {
        const std::uint16_t index = slots_[slot];
        if (index == 0) {
            return std::nullopt;
        }
        const Entry& entry = entries_[index - 1];
        // Up to kExact bytes the key alone decides; a longer key holds only the first and last
        // eight bytes, so the text is compared as well.
        if (entry.key == key &&
            (form.size() <= NameKey::kExact || same_name(name_of(entry), form))) {
            return entry.color;
        }
    }
}

std::optional<NamedColor> ColorForms::find(const NameKey& key) const {
    for (std::size_t slot = first_slot(key);; slot = (slot + 1) % kSlots) {
        const std::uint16_t index = slots_[slot];
        if (index == 0) {
            return std::nullopt;
        }
        const Entry& entry = entries_[index - 1];
        if (entry.key == key) {
            return entry.color;
        }
    }
}

std::size_t ColorForms::count_without_spaces() const {
    return static_cast<std::size_t>(std::count_if(
        entries_.begin(), entries_.end(),
        [this](const Entry& entry) { return name_of(entry).find(' ') == std::string_view::npos; }));
}

const ColorForms& color_forms() {
    static const ColorForms forms;
    return forms;
}

}  // namespace kerfa_parser_kerfa::names
