/*
 * Opens, reads and compares files through POSIX calls, reporting failures as std::error_code
 * values inside std::expected. FileDescriptor owns one descriptor and closes it when destroyed or
 * reassigned. open_path is the shared way in: it rejects paths with a NUL, adds close-on-exec and
 * retries after EINTR. read_file and read_regular_file open a path and hand the descriptor to
 * read_open_file, which sizes its buffer from fstat and calls read_some until a read returns zero.
 * same_file compares two paths by device and inode.
 */
#include "shared/utils/file_io.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "shared/utils/large_text.hpp"

namespace shared::utils {
namespace {

// Reads errno, so it must be called straight after the failing call, before anything else can
// change errno.
std::error_code last_error() {
    return {errno, std::system_category()};
}

// open(2) needs a terminated path; a path with a NUL inside names no file.
std::expected<FileDescriptor, std::error_code> open_path(std::string_view path, int flags) {
    if (path.find('\0') != std::string_view::npos) {
        return std::unexpected(std::error_code(ENOENT, std::system_category()));
    }
    const std::string terminated(path);
    for (;;) {
        // The 0666 mode matters only with O_CREAT, and the process umask is applied to it.
        const int fd = ::open(terminated.c_str(), flags | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return FileDescriptor(fd);
        }
        if (errno != EINTR) {
            return std::unexpected(last_error());
        }
    }
}

class FileKindCategory final : public std::error_category {
  public:
    const char* name() const noexcept override { return "file kind"; }
    std::string message(int) const override { return "not a regular file"; }
};

std::expected<std::string, std::error_code> read_open_file(const FileDescriptor& file,
                                                           std::size_t spare_capacity) {
    // Room for the whole file and one byte more, so that the read that finds the end needs no
    // growth; a file of unknown size grows geometrically.
    std::size_t room = 1 << 16;
    struct stat status {};
    if (::fstat(file.get(), &status) == 0 && S_ISREG(status.st_mode) && status.st_size > 0) {
        // For example, a 1000-byte file with no spare capacity gets 1001 bytes of room: the first
        // read fills 1000, and the read that returns 0 still has one byte to read into, so the
        // buffer never grows.
        room = static_cast<std::size_t>(status.st_size) + 1;
    }
    room += spare_capacity;
    std::string bytes;
    reserve_large(bytes, room);
    // The room is read into, so it need not be filled first.
    bytes.resize_and_overwrite(room, [](char*, std::size_t size) { return size; });
    std::size_t used = 0;
    for (;;) {
        if (used == bytes.size()) {
            // Reached only when a read filled the buffer exactly, as with a pipe that sent more
            // than 65536 bytes; the buffer then doubles to 131072.
            bytes.resize(bytes.size() * 2);
        }
        auto got = read_some(file, std::span<char>(bytes.data() + used, bytes.size() - used));
        if (!got) {
            return std::unexpected(got.error());
        }
        if (*got == 0) {
            break;
        }
        used += *got;
    }
    bytes.resize(used);
    // Shrinking with resize keeps the capacity, so a reserve is needed only when less than
    // spare_capacity bytes remain free past the data.
    if (bytes.capacity() - used < spare_capacity) {
        bytes.reserve(used + spare_capacity);
    }
    return bytes;
}

}  // namespace

FileDescriptor& FileDescriptor::operator=(FileDescriptor&& other) noexcept {
    // Guards self-move, which would otherwise close the descriptor it is about to keep.
    if (this != &other) {
        if (fd_ >= 0) {
            ::close(fd_);
        }
        fd_ = other.release();
    }
    return *this;
}

FileDescriptor::~FileDescriptor() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

std::expected<void, std::error_code> FileDescriptor::close() {
    // The object gives up the descriptor before close is tried, so it owns nothing even when close
    // fails; a second call finds -1 and succeeds.
    const int fd = release();
    if (fd < 0) {
        return {};
    }
    // After EINTR the descriptor is gone on Linux; retrying could close another one.
    if (::close(fd) != 0 && errno != EINTR) {
        return std::unexpected(last_error());
    }
    return {};
}

std::expected<FileDescriptor, std::error_code> open_for_reading(std::string_view path) {
    return open_path(path, O_RDONLY);
}

std::expected<FileDescriptor, std::error_code> open_for_writing(std::string_view path) {
    return open_path(path, O_WRONLY | O_CREAT | O_TRUNC);
}

std::expected<std::size_t, std::error_code> read_some(const FileDescriptor& file,
                                                      std::span<char> buffer) {
    for (;;) {
        const ssize_t got = ::read(file.get(), buffer.data(), buffer.size());
        if (got >= 0) {
            return static_cast<std::size_t>(got);
        }
        if (errno != EINTR) {
            return std::unexpected(last_error());
        }
    }
}

std::error_code not_regular_file_error() {
    static const FileKindCategory category;
    // Value 1 in a private category, so callers recognise this error by comparing with this
    // function's result rather than with an errno value.
    return {1, category};
}

std::expected<std::string, std::error_code> read_file(std::string_view path,
                                                      std::size_t spare_capacity) {
    auto file = open_for_reading(path);
    if (!file) {
        return std::unexpected(file.error());
    }
    return read_open_file(*file, spare_capacity);
}

std::expected<std::string, std::error_code> read_regular_file(std::string_view path,
                                                              std::size_t spare_capacity) {
    // Opening a FIFO without O_NONBLOCK waits for a writer; the kind is taken from the opened
    // descriptor, so the file cannot be swapped between the look and the read.
    auto file = open_path(path, O_RDONLY | O_NONBLOCK);
    if (!file) {
        return std::unexpected(file.error());
    }
    struct stat status {};
    if (::fstat(file->get(), &status) != 0) {
        return std::unexpected(last_error());
    }
    // O_NONBLOCK stays set on the descriptor, but it has no effect on reads from a regular file.
    if (!S_ISREG(status.st_mode)) {
        return std::unexpected(not_regular_file_error());
    }
    return read_open_file(*file, spare_capacity);
}

std::expected<Utf8String, std::string> read_utf8_file(std::string_view path) {
    auto bytes = read_file(path);
    if (!bytes) {
        // Only the message text of the system error is passed on.
        return std::unexpected(bytes.error().message());
    }
    std::optional<Utf8String> text = Utf8String::checked(std::move(*bytes));
    if (!text) {
        return std::unexpected(std::string(INVALID_UTF8_TEXT));
    }
    return std::move(*text);
}

bool same_file(std::string_view first, std::string_view second) {
    if (first.find('\0') != std::string_view::npos || second.find('\0') != std::string_view::npos) {
        return false;
    }
    struct stat first_status {};
    struct stat second_status {};
    // stat follows links, so a link and the file it leads to count as the same file; if either
    // path cannot be looked up, the result is false.
    if (::stat(std::string(first).c_str(), &first_status) != 0 ||
        ::stat(std::string(second).c_str(), &second_status) != 0) {
        return false;
    }
    return first_status.st_dev == second_status.st_dev &&
           first_status.st_ino == second_status.st_ino;
}

}  // namespace shared::utils
