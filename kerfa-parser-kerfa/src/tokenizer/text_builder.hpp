#pragma once

#include <string>
#include <string_view>

#include "shared/utils/utf8.hpp"
#include "tokenizer/text_buffer.hpp"

namespace kerfa_parser_kerfa::tokenizer {

// Builds the text of a token in the tokenizer's buffer, emptied first: characters are encoded as
// UTF-8, runs of plain bytes are added whole.
class TextBuilder {
  public:
    explicit TextBuilder(TextBuffer& buffer, std::string_view start = {}) : text_(buffer) {
        text_.clear();
        text_.append(start);
    }
    TextBuilder(const TextBuilder&) = delete;
    TextBuilder& operator=(const TextBuilder&) = delete;

    [[gnu::always_inline]] void add(char32_t c) {
        if (c < 0x80) {
            text_.push(static_cast<char>(c));
            return;
        }
        add_encoded(c);
    }

    // Appends whole bytes at once (a run of plain text).
    [[gnu::always_inline]] void append(std::string_view bytes) { text_.append(bytes); }

    // The text, a view into the buffer until the buffer's next use.
    std::string_view take() const { return text_.view(); }

  private:
    void add_encoded(char32_t c) {
        std::string bytes;  // at most four bytes: held in place
        shared::utils::append_utf8(bytes, c);
        text_.append(bytes);
    }

    TextBuffer& text_;
};

}  // namespace kerfa_parser_kerfa::tokenizer
