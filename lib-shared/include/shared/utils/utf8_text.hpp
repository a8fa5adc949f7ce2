#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace shared::utils {

// Bytes found to be UTF-8, owned: only the check makes one, so a reader given these bytes need
// not check them again.
class Utf8String {
  public:
    Utf8String() = default;

    // The bytes, when they are UTF-8.
    static std::optional<Utf8String> checked(std::string bytes);

    const std::string& bytes() const { return bytes_; }

    // Drops the bytes and frees their room.
    void release() { std::string().swap(bytes_); }

    // The bytes, to be changed as plain bytes from then on.
    std::string take() && { return std::move(bytes_); }

  private:
    explicit Utf8String(std::string bytes) : bytes_(std::move(bytes)) {}

    std::string bytes_;
};

// Bytes to be read as UTF-8, and whether they are known to be: those of a Utf8String are, any
// others are checked when asked.
class TextBytes {
  public:
    // Not explicit: plain bytes stand for unchecked ones wherever these are taken.
    TextBytes(std::string_view bytes) : bytes_(bytes) {}
    TextBytes(const char* bytes) : bytes_(bytes) {}
    TextBytes(const std::string& bytes) : bytes_(bytes) {}
    TextBytes(const Utf8String& text) : bytes_(text.bytes()), known_utf8_(true) {}

    std::string_view bytes() const { return bytes_; }

    // Whether the bytes are UTF-8: known, or checked now.
    bool is_utf8() const;

  private:
    std::string_view bytes_;
    bool known_utf8_ = false;
};

}  // namespace shared::utils
