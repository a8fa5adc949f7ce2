#pragma once

#include <algorithm>
#include <cstddef>
#include <cstring>
#include <memory>
#include <string_view>

#include "shared/utils/append.hpp"

namespace kerfa_parser_kerfa::tokenizer {

// The bytes of the token being built. It keeps its capacity from token to token, so that after
// the first long text a token costs no allocation, and adding a byte is a store.
class TextBuffer {
  public:
    void clear() { size_ = 0; }

    [[gnu::always_inline]] void push(char byte) {
        if (size_ == capacity_) [[unlikely]] {
            grow(1);
        }
        data_[size_++] = byte;
    }

    [[gnu::always_inline]] void append(std::string_view bytes) {
        if (bytes.empty()) {  // an empty run may have no data to copy from
            return;
        }
        if (bytes.size() > capacity_ - size_) [[unlikely]] {
            grow(bytes.size());
        }
        copy_bytes(data_.get() + size_, bytes);
        size_ += bytes.size();
    }

    // Valid until the buffer is next changed.
    std::string_view view() const { return {data_.get(), size_}; }

  private:
    // Runs are mostly a few bytes long: from four to sixteen are copied in place by two
    // overlapping moves of a fixed size, cheaper than a call to memcpy; n is at least one.
    [[gnu::always_inline]] static void copy_bytes(char* to, std::string_view bytes) {
        const std::size_t n = bytes.size();
        const char* from = bytes.data();
        if (n >= 8 && n <= 16) {
            shared::utils::copy_ends<8>(to, from, n);
        } else if (n >= 4 && n < 8) {
            shared::utils::copy_ends<4>(to, from, n);
        } else if (n > 16) {
            std::memcpy(to, from, n);
        } else {
            for (std::size_t i = 0; i < n; ++i) {
                to[i] = from[i];
            }
        }
    }

    void grow(std::size_t extra) {
        const std::size_t capacity = std::max({capacity_ * 2, size_ + extra, kFirstCapacity});
        std::unique_ptr<char[]> data = std::make_unique_for_overwrite<char[]>(capacity);
        if (size_ != 0) {
            std::memcpy(data.get(), data_.get(), size_);
        }
        data_ = std::move(data);
        capacity_ = capacity;
    }

    static constexpr std::size_t kFirstCapacity = 256;

    std::unique_ptr<char[]> data_;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
};

}  // namespace kerfa_parser_kerfa::tokenizer
