#pragma once

#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "components/char_iterator/utf8.hpp"

namespace kerfa_parser_kerfa::tokenizer {

// Builds the text of a token in the tokenizer's buffer, which keeps its capacity from token to
// token: characters gather in a small local block and reach the buffer in blocks, so the
// per-character cost is a store, not a string append.
class TextBuilder {
  public:
    explicit TextBuilder(std::string& buffer, std::string_view start = {}) : text_(buffer) {
        text_.assign(start);
    }
    TextBuilder(const TextBuilder&) = delete;
    TextBuilder& operator=(const TextBuilder&) = delete;

    [[gnu::always_inline]] void add(char32_t c) {
        if (c < 0x80 && size_ < kBlock) {
            block_[size_++] = static_cast<char>(c);
            return;
        }
        add_slow(c);
    }

    // Appends whole bytes at once (a run of plain text); a short run joins the block.
    void append(std::string_view bytes) {
        if (bytes.empty()) {
            return;  // an empty run may have no data to copy from
        }
        if (bytes.size() <= kBlock - size_) {
            std::memcpy(block_ + size_, bytes.data(), bytes.size());
            size_ += bytes.size();
            return;
        }
        flush();
        text_.append(bytes);
    }

    // The text, a view into the buffer until the buffer's next use.
    std::string_view take() {
        flush();
        return text_;
    }

  private:
    static constexpr std::size_t kBlock = 64;

    void flush() {
        text_.append(block_, size_);
        size_ = 0;
    }

    void add_slow(char32_t c) {
        flush();
        if (c < 0x80) {
            block_[size_++] = static_cast<char>(c);
        } else {
            components::char_iterator::append_utf8(text_, c);
        }
    }

    std::string& text_;
    char block_[kBlock];
    std::size_t size_ = 0;
};

}  // namespace kerfa_parser_kerfa::tokenizer
