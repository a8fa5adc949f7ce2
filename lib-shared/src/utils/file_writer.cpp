#include <fcntl.h>

#include <algorithm>
#include <cerrno>

#include "shared/utils/file_io.hpp"
#include "shared/utils/stdout.hpp"

namespace shared::utils {
namespace {

// Large enough that the calls cost nothing beside the copying, small enough that the write-out
// keeps pace with the writing.
constexpr std::size_t WRITE_OUT_PIECE = std::size_t{4} << 20;
// Write-out is started on whole pages only, so that the next write never waits on a page being
// written out; 64 KiB is a multiple of every page size Linux has.
constexpr std::int64_t PAGES = std::int64_t{64} << 10;

// Errors by which the call says it is not supported for this file, not that bytes were lost.
bool unsupported(int code) {
    return code == EINVAL || code == ENOSYS || code == EOPNOTSUPP || code == ESPIPE;
}

}  // namespace

std::expected<void, std::error_code> FileWriter::write(std::string_view bytes) {
    while (!bytes.empty()) {
        const std::size_t size =
            as_it_grows_ ? std::min(bytes.size(), WRITE_OUT_PIECE) : bytes.size();
        if (const std::expected<void, int> done = write_all(fd_, bytes.substr(0, size)); !done) {
            return std::unexpected(std::error_code(done.error(), std::system_category()));
        }
        bytes.remove_prefix(size);
        written_ += static_cast<std::int64_t>(size);
        if (as_it_grows_ && written_ - started_ >= static_cast<std::int64_t>(WRITE_OUT_PIECE)) {
            if (auto started = start_write_out(); !started) {
                return started;
            }
        }
    }
    return {};
}

std::expected<void, std::error_code> FileWriter::start_write_out() {
    const std::int64_t end = written_ - written_ % PAGES;
    if (::sync_file_range(fd_, started_, end - started_, SYNC_FILE_RANGE_WRITE) != 0) {
        if (!unsupported(errno)) {
            return std::unexpected(std::error_code(errno, std::system_category()));
        }
        as_it_grows_ = false;
    }
    started_ = end;
    return {};
}

}  // namespace shared::utils
