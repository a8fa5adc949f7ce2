#include "shared/utils/append.hpp"

namespace shared::utils {

// Out of line and flattened: inlined into a large caller (a writer's walk), the string's
// overwrite would be left as a call to its generic form.
[[gnu::flatten]] void FixedText::append_to(std::string& out) const {
    const std::size_t size = out.size();
    // Written as resize_and_overwrite tests it, so that its growing path is known not taken.
    if (size + kRoom > out.capacity()) {
        append_long(out, view());
        return;
    }
    out.resize_and_overwrite(size + kRoom, [&](char* data, std::size_t) {
        std::memcpy(data + size, bytes_.data(), kRoom);
        return size + size_;
    });
}

}  // namespace shared::utils
