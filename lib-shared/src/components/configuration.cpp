/*
 * Parses configuration text into name and value pairs. ConfigurationSplitter cuts the text into
 * trimmed lines, drops comments, and finds each line's first separator with a PCRE2 pattern that
 * is compiled once per process in a function-local static. parse_configuration collects the pairs
 * in line order, and parse_configuration_to_map folds them into a ConfigurationMap. The map keeps
 * its entries in a vector of optional slots with a hash index from name to slot: a reassigned name
 * empties its old slot and appends a new one, and iteration steps over the empty slots.
 */
#include "shared/components/configuration.hpp"

// PCRE2 requires this before its header to select the 8-bit API, whose code units are the bytes of
// the string views matched here.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <string>

#include "shared/utils/fault.hpp"
#include "shared/utils/lowercase.hpp"
#include "shared/utils/white_space.hpp"

namespace shared::components {

// begin() also runs this through the constructor, so a map whose first slots were emptied by
// reassignment still starts at a live entry.
void ConfigurationMap::const_iterator::skip_empty() {
    while (slot_ != end_ && !slot_->has_value()) {
        ++slot_;
    }
}

ConfigurationMap::const_iterator& ConfigurationMap::const_iterator::operator++() {
    ++slot_;
    skip_empty();
    return *this;
}

// Example: setting "a", then "b", then "a" again leaves the slots [empty, b, a] and the index a→2,
// b→1, so iteration yields b then a, while size() stays 2. The vector gains one slot per call,
// whether or not a slot is emptied.
void ConfigurationMap::insert_or_assign(std::string name, std::string value) {
    const auto found = index_.find(name);
    if (found != index_.end()) {
        slots_[found->second].reset();
        found->second = slots_.size();
    } else {
        // The key is copied here because the name is moved into the slot below.
        index_.emplace(name, slots_.size());
    }
    slots_.emplace_back(ConfigurationEntry{std::move(name), std::move(value)});
}

const std::string* ConfigurationMap::find(std::string_view name) const {
    const auto found = index_.find(name);
    // The index only names slots that hold a value, so the optional is engaged. The pointer can
    // dangle after the next insert_or_assign, because emplace_back may reallocate the slots.
    return found == index_.end() ? nullptr : &slots_[found->second]->value;
}

namespace {

// The separator between name and value: "\s*[:=]\s*|\s+" with \s as the White_Space property
// spelled out (the engine's own Unicode \s also takes U+180E, which is not white space).
std::string separator_pattern() {
    const std::string space =
        "[\\x{9}-\\x{D}\\x{20}\\x{85}\\x{A0}\\x{1680}\\x{2000}-\\x{200A}\\x{2028}\\x{2029}"
        "\\x{202F}\\x{205F}\\x{3000}]";
    // At each position the ":"/"=" alternative is tried before the plain run of spaces. As a
    // result, "a : b" takes " : " as one separator, and "key value: x" splits at its first blank,
    // giving the value "value: x".
    return space + "*[:=]" + space + "*|" + space + "+";
}

struct CompiledSeparator {
    pcre2_code* code = nullptr;
    bool native = false;

    CompiledSeparator() {
        const std::string pattern = separator_pattern();
        int error = 0;
        PCRE2_SIZE offset = 0;
        // PCRE2_MATCH_INVALID_UTF lets lines that are not valid UTF-8 be matched instead of
        // rejected; PCRE2_NO_UTF_CHECK only skips checking this fixed pattern.
        code = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(pattern.data()), pattern.size(),
                             PCRE2_UTF | PCRE2_MATCH_INVALID_UTF | PCRE2_NO_UTF_CHECK, &error,
                             &offset, nullptr);
        if (code == nullptr) {
            PCRE2_UCHAR message[256];
            pcre2_get_error_message(error, message, sizeof message);
            utils::internal_fault(std::string("configuration separator does not compile: ") +
                                  reinterpret_cast<const char*>(message));
        }
        // Matched natively where PCRE2 can; where it cannot, pcre2_match interprets.
        native = pcre2_jit_compile(code, PCRE2_JIT_COMPLETE) == 0;
    }
    ~CompiledSeparator() { pcre2_code_free(code); }
    CompiledSeparator(const CompiledSeparator&) = delete;
    CompiledSeparator& operator=(const CompiledSeparator&) = delete;
};

const CompiledSeparator& separator() {
    // Compiled on the first call, with initialisation guarded by the language across threads, and
    // freed at program exit.
    static const CompiledSeparator compiled;
    return compiled;
}

}  // namespace

// Match data sized from the pattern; each splitter owns one, so two splitters can match at once.
struct ConfigurationSplitter::Match {
    pcre2_match_data* data;
    explicit Match(const pcre2_code* code)
        : data(pcre2_match_data_create_from_pattern(code, nullptr)) {
        if (data == nullptr) {
            utils::internal_fault("out of memory for regular-expression match data");
        }
    }
    ~Match() { pcre2_match_data_free(data); }
    Match(const Match&) = delete;
    Match& operator=(const Match&) = delete;
};

// The pattern is compiled on the first line split, not here: most parses hold a splitter and read
// no metadata, and compiling it natively costs more than a small file's whole conversion.
ConfigurationSplitter::ConfigurationSplitter() = default;
ConfigurationSplitter::~ConfigurationSplitter() = default;
ConfigurationSplitter::ConfigurationSplitter(ConfigurationSplitter&&) noexcept = default;
ConfigurationSplitter& ConfigurationSplitter::operator=(ConfigurationSplitter&&) noexcept = default;

// Example: "a: b\r\nrest" yields "a: b" and leaves "rest" in text; the carriage return is removed
// only before a line feed. The "#" test runs after trimming, so an indented comment is dropped
// too, and split skips its empty result like a blank line.
std::string_view ConfigurationSplitter::next_line(std::string_view& text) {
    const std::size_t feed = text.find('\n');
    std::string_view line = text.substr(0, feed);
    text.remove_prefix(feed == std::string_view::npos ? text.size() : feed + 1);
    if (feed != std::string_view::npos && line.ends_with('\r')) {
        line.remove_suffix(1);
    }
    line = utils::trim(line);
    return line.starts_with('#') ? std::string_view() : line;
}

bool ConfigurationSplitter::separate(std::string_view line, std::size_t& name_end,
                                     std::size_t& value_start) {
    const CompiledSeparator& compiled = separator();
    // Created here instead of in the constructor, because the match data needs the compiled code,
    // which exists only after separator() first runs.
    if (match_ == nullptr) {
        match_ = std::make_unique<Match>(compiled.code);
    }
    const auto subject = reinterpret_cast<PCRE2_SPTR>(line.data());
    // The native path skips pcre2_match's per-call checks, which a compiled pattern cannot fail.
    const int result =
        compiled.native
            ? pcre2_jit_match(compiled.code, subject, line.size(), 0, 0, match_->data, nullptr)
            : pcre2_match(compiled.code, subject, line.size(), 0, 0, match_->data, nullptr);
    // No separator means a one-word line, which yields no pair; any other negative result is a
    // fault.
    if (result == PCRE2_ERROR_NOMATCH) {
        return false;
    }
    if (result < 0) {
        utils::internal_fault("configuration separator match failed");
    }
    const PCRE2_SIZE* offsets = pcre2_get_ovector_pointer(match_->data);
    // Offsets 0 and 1 are the start and end of the whole match. For "name = value", the match " =
    // " spans 4..7, so the name is "name" and the value is "value"; trimming the line keeps both
    // free of outer spaces.
    name_end = offsets[0];
    value_start = offsets[1];
    return true;
}

std::vector<ConfigurationEntry> parse_configuration(std::string_view text) {
    std::vector<ConfigurationEntry> entries;
    ConfigurationSplitter splitter;
    splitter.split(text, [&](std::string_view name, std::string_view value) {
        entries.push_back(types::new_name_string(name, value));
    });
    return entries;
}

ConfigurationMap parse_configuration_to_map(std::string_view text, bool keep_case) {
    ConfigurationMap map;
    for (ConfigurationEntry& entry : parse_configuration(text)) {
        // Lower-casing makes a new string; with keep_case the name is moved. Without keep_case,
        // "Title: A" followed by "title: B" both map to "title", and B wins.
        std::string name = keep_case ? std::move(entry.name) : utils::to_lowercase(entry.name);
        map.insert_or_assign(std::move(name), std::move(entry.value));
    }
    return map;
}

}  // namespace shared::components
