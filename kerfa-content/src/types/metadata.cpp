#include "kerfa_content/types/metadata.hpp"

#include <tuple>

#include "shared/utils/lowercase.hpp"

namespace kerfa_content::types {

namespace {

// Keys are looked up often and are nearly always written in lower-case ASCII already.
bool is_lower_ascii(std::string_view key) {
    for (const char c : key) {
        if ((c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
    }
    return true;
}

// The node is built from the views in place; a key already present keeps its node and string.
void store(Metadata::Map& data, std::string_view lower_key, std::string_view value) {
    const auto found = data.lower_bound(lower_key);
    if (found != data.end() && found->first == lower_key) {
        found->second.assign(value);
    } else {
        data.emplace_hint(found, std::piecewise_construct, std::forward_as_tuple(lower_key),
                          std::forward_as_tuple(value));
    }
}

}  // namespace

void Metadata::insert(std::string_view key, std::string_view value) {
    if (is_lower_ascii(key)) {
        store(data_, key, value);
    } else {
        store(data_, shared::utils::to_lowercase(key), value);
    }
}

std::optional<std::string_view> Metadata::get(std::string_view key) const {
    const auto found =
        is_lower_ascii(key) ? data_.find(key) : data_.find(shared::utils::to_lowercase(key));
    if (found == data_.end()) {
        return std::nullopt;
    }
    return std::string_view(found->second);
}

std::vector<std::string_view> Metadata::keys() const {
    std::vector<std::string_view> keys;
    keys.reserve(data_.size());
    for (const auto& entry : data_) {
        keys.emplace_back(entry.first);
    }
    return keys;
}

}  // namespace kerfa_content::types
