#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "shared/types/namevalue.hpp"
#include "shared/utils/string_hash.hpp"

namespace shared::components {

using ConfigurationEntry = types::NameValue<std::string>;

// Name-to-value map of a configuration text. Iteration runs in the order of the line that last
// set each name, so a consumer that folds names together (lower-casing them into metadata) still
// lets the later line win, and nothing depends on hash order.
class ConfigurationMap {
  public:
    class const_iterator {
      public:
        using value_type = ConfigurationEntry;
        using difference_type = std::ptrdiff_t;
        using reference = const ConfigurationEntry&;
        using pointer = const ConfigurationEntry*;

        const_iterator() = default;
        reference operator*() const { return **slot_; }
        pointer operator->() const { return &**slot_; }
        const_iterator& operator++();
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++*this;
            return before;
        }
        bool operator==(const const_iterator& other) const { return slot_ == other.slot_; }

      private:
        friend class ConfigurationMap;
        using Slot = std::vector<std::optional<ConfigurationEntry>>::const_iterator;
        const_iterator(Slot slot, Slot end) : slot_(slot), end_(end) { skip_empty(); }
        void skip_empty();
        Slot slot_{};
        Slot end_{};
    };

    // Sets the name's value; the name moves to the end of the iteration order.
    void insert_or_assign(std::string name, std::string value);

    // The value of the name, or nullptr.
    const std::string* find(std::string_view name) const;
    bool contains(std::string_view name) const { return find(name) != nullptr; }

    std::size_t size() const { return index_.size(); }
    bool empty() const { return index_.empty(); }

    const_iterator begin() const { return {slots_.begin(), slots_.end()}; }
    const_iterator end() const { return {slots_.end(), slots_.end()}; }

  private:
    std::vector<std::optional<ConfigurationEntry>> slots_;
    std::unordered_map<std::string, std::size_t, utils::TransparentStringHash, std::equal_to<>>
        index_;
};

// Splits configuration text into its pairs as parse_configuration does, handing each to a
// callback as views into the text. It keeps the engine's match state, so a caller that splits
// many texts sets that up once; one splitter serves one thread at a time.
class ConfigurationSplitter {
  public:
    ConfigurationSplitter();
    ~ConfigurationSplitter();
    ConfigurationSplitter(ConfigurationSplitter&&) noexcept;
    ConfigurationSplitter& operator=(ConfigurationSplitter&&) noexcept;

    // Calls each(name, value) per pair, in line order.
    template <class Each>
    void split(std::string_view text, Each&& each) {
        while (!text.empty()) {
            const std::string_view line = next_line(text);
            std::size_t name_end = 0;
            std::size_t value_start = 0;
            if (!line.empty() && separate(line, name_end, value_start)) {
                each(line.substr(0, name_end), line.substr(value_start));
            }
        }
    }

  private:
    struct Match;

    // Takes the next line off text; gives it trimmed, or empty for a comment.
    static std::string_view next_line(std::string_view& text);
    // Where the line's first separator starts and ends; false when it has none.
    bool separate(std::string_view line, std::size_t& name_end, std::size_t& value_start);

    std::unique_ptr<Match> match_;
};

// One pair per line "name: value", "name = value" or "name value", in line order; blank lines,
// lines starting with "#" and one-word lines give nothing.
std::vector<ConfigurationEntry> parse_configuration(std::string_view text);

// The pairs as a map; names lower-cased unless keep_case; a later line replaces an earlier one.
ConfigurationMap parse_configuration_to_map(std::string_view text, bool keep_case);

}  // namespace shared::components
