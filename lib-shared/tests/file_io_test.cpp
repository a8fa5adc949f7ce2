/*
 * Tests the file helpers inside a fresh temporary folder made for each test. They cover whole
 * reads and writes, spare capacity, system error codes, streamed replacement, refusal of
 * non-regular files, UTF-8 reads, copies and an output folder that follows no links. Each test
 * builds its files with write_file, symlink, mkfifo or mkdir. It checks the results through
 * read_file, stat and folder listings, and TearDown removes the folder and everything in it.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "shared/utils/file_io.hpp"

namespace {

using namespace shared::utils;

class FileIo : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp rewrites the XXXXXX in place, so the template must be a writable array rather
        // than a literal.
        char folder_template[] = "/tmp/shared_file_io_XXXXXX";
        folder_ = ::mkdtemp(folder_template);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    // path("") gives the folder itself with a trailing slash, for tests that need the folder as a
    // path.
    std::string path(const std::string& name) const { return folder_ + "/" + name; }

  private:
    std::string folder_;
};

TEST_F(FileIo, WrittenBytesReadBackWhole) {
    // Larger than one read chunk, with a NUL and bytes that are not UTF-8.
    std::string bytes(200'000, 'x');
    bytes[7] = '\0';
    bytes[100'000] = '\xFF';
    ASSERT_TRUE(write_file(path("a.bin"), bytes));
    const auto read = read_file(path("a.bin"));
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, bytes);

    ASSERT_TRUE(write_file(path("a.bin"), "short"));
    EXPECT_EQ(read_file(path("a.bin")).value(),
              "short");  // replaced whole, not overwritten in place
}

TEST_F(FileIo, ReadKeepsTheSpareCapacityAskedFor) {
    ASSERT_TRUE(write_file(path("a.txt"), "abc"));
    // Spare 0 checks the plain read, and 100'000 is far larger than the three-byte file.
    for (const std::size_t spare : {0UL, 1UL, 64UL, 100'000UL}) {
        const auto read = read_file(path("a.txt"), spare);
        ASSERT_TRUE(read);
        EXPECT_EQ(*read, "abc");
        EXPECT_GE(read->capacity() - read->size(), spare);
    }
    // A source of unknown size grows the text; the spare room is still there at the end.
    const auto grown = read_file("/proc/self/status", 4096);
    ASSERT_TRUE(grown);
    EXPECT_GE(grown->capacity() - grown->size(), 4096U);
}

TEST_F(FileIo, FailuresCarryTheSystemError) {
    EXPECT_EQ(read_file(path("missing")).error().value(), ENOENT);
    // path("") names the temporary folder, so the read fails as a folder.
    EXPECT_EQ(read_file(path("")).error().value(), EISDIR);
    // The name holds a NUL byte inside it, and the read is expected to fail as a missing file
    // rather than succeed.
    EXPECT_EQ(read_file(std::string("a\0b", 3)).error().value(), ENOENT);
    EXPECT_EQ(write_file(path("no/such/folder"), "x").error().value(), ENOENT);
    // Writes to /dev/full fail with ENOSPC, so this checks that a failed write reaches the caller
    // with its message.
    const auto full = write_file("/dev/full", "x");
    ASSERT_FALSE(full);
    EXPECT_EQ(full.error().value(), ENOSPC);
    EXPECT_EQ(full.error().message(), "No space left on device");
}

// A file that replaces another is written out as it grows: its bytes and the old file's
// permission bits come through whole, whatever the sizes of the pieces and the whole text.
TEST_F(FileIo, ReplacingFileWrittenOutAsItGrowsKeepsEveryByte) {
    // Over 9 MiB in the pattern i * 131 mod 251, which repeats only every 251 bytes, so a
    // misplaced piece shows.
    std::string bytes(9 * (1 << 20) + 12'345, '\0');
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        bytes[i] = static_cast<char>(i * 131 % 251);
    }
    ASSERT_TRUE(write_file(path("out.html"), "old"));
    // Mode 0640 on the old file must survive the replacement, as the stat check below confirms.
    ASSERT_EQ(::chmod(path("out.html").c_str(), 0640), 0);
    const auto pieces = [&](FileWriter& out) -> std::expected<void, std::error_code> {
        std::size_t at = 0;
        // Piece sizes run 1, 10, 37, 118 and onward, each taken modulo 3 MiB and cut to what is
        // left, so pieces of many sizes cross the write-out boundaries.
        for (std::size_t size = 1; at < bytes.size(); size = size * 3 + 7) {
            const std::size_t piece = std::min(size % (3 << 20), bytes.size() - at);
            if (auto written = out.write(std::string_view(bytes).substr(at, piece)); !written) {
                return written;
            }
            at += piece;
        }
        return {};
    };
    ASSERT_TRUE(write_file_with(path("out.html"), pieces));
    EXPECT_EQ(read_file(path("out.html")).value(), bytes);
    struct stat status {};
    ASSERT_EQ(::stat(path("out.html").c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640U);

    ASSERT_TRUE(write_file(path("out.html"), bytes + "!"));  // one large text, in pieces
    EXPECT_EQ(read_file(path("out.html")).value(), bytes + "!");
}

// Where write-out cannot be started (a device) the bytes are still written; a failed write still
// fails.
TEST_F(FileIo, WriterWritesWhereWriteOutCannotStart) {
    const std::string bytes(5 * (1 << 20), 'x');
    const auto null = open_for_writing("/dev/null");
    ASSERT_TRUE(null);
    // /dev/null takes every write, so both 5 MiB writes must succeed.
    FileWriter out(null->get(), FileWriter::WriteOut::AsItGrows);
    EXPECT_TRUE(out.write(bytes));
    EXPECT_TRUE(out.write(bytes));

    const auto full = open_for_writing("/dev/full");
    ASSERT_TRUE(full);
    FileWriter failing(full->get(), FileWriter::WriteOut::AsItGrows);
    EXPECT_EQ(failing.write(bytes).error().value(), ENOSPC);
}

// A FIFO would wait for a writer and a device may never end: neither is read, nor a folder.
TEST_F(FileIo, RegularFileReadRefusesOtherKinds) {
    // The FIFO has no writer, so a read that opened it without checking its kind would block.
    ASSERT_EQ(::mkfifo(path("fifo").c_str(), 0600), 0);
    ::mkdir(path("folder").c_str(), 0700);
    for (const std::string& other : {path("fifo"), std::string("/dev/zero"), path("folder")}) {
        const auto read = read_regular_file(other);
        ASSERT_FALSE(read) << other;
        EXPECT_EQ(read.error(), not_regular_file_error()) << other;
        EXPECT_EQ(read.error().message(), "not a regular file") << other;
    }
    EXPECT_EQ(read_regular_file(path("missing")).error().value(), ENOENT);
    ASSERT_TRUE(write_file(path("a.txt"), "abc"));
    ASSERT_EQ(::symlink(path("a.txt").c_str(), path("link").c_str()), 0);
    // A link to a regular file is followed and read, and the requested spare capacity is kept.
    const auto linked = read_regular_file(path("link"), 64);
    ASSERT_TRUE(linked);
    EXPECT_EQ(*linked, "abc");
    EXPECT_GE(linked->capacity() - linked->size(), 64U);
}

TEST_F(FileIo, Utf8ReadNamesItsFailure) {
    // A lone 0xC3 lead byte at the end makes the file invalid UTF-8.
    ASSERT_TRUE(write_file(path("bad.txt"), "a\xC3"));
    EXPECT_EQ(read_utf8_file(path("bad.txt")).error(), "stream did not contain valid UTF-8");
    EXPECT_EQ(read_utf8_file(path("missing")).error(), "No such file or directory");
    ASSERT_TRUE(write_file(path("good.txt"), "\xC3\xA9t\xC3\xA9"));
    EXPECT_EQ(read_utf8_file(path("good.txt")).value().bytes(), "\xC3\xA9t\xC3\xA9");
}

TEST_F(FileIo, CopyLeavesAFileCopiedOntoItselfIntact) {
    ASSERT_TRUE(write_file(path("a.png"), "image bytes"));
    ASSERT_EQ(::symlink(path("a.png").c_str(), path("link.png").c_str()), 0);
    ASSERT_TRUE(copy_file(path("a.png"), path("b.png")));
    EXPECT_EQ(read_file(path("b.png")).value(), "image bytes");
    // link.png points at a.png, so this copy and the next have the same file as source and target.
    ASSERT_TRUE(copy_file(path("a.png"), path("link.png")));
    ASSERT_TRUE(copy_file(path("a.png"), path("a.png")));
    EXPECT_EQ(read_file(path("a.png")).value(), "image bytes");
    EXPECT_TRUE(same_file(path("a.png"), path("link.png")));
    EXPECT_FALSE(same_file(path("a.png"), path("b.png")));
    EXPECT_EQ(copy_file(path("missing"), path("c.png")).error().value(), ENOENT);
    EXPECT_EQ(copy_file(path("a.png"), "/dev/full").error().value(), ENOSPC);
}

TEST_F(FileIo, FailedCopyKeepsTheOldFileAndLeavesNothingBehind) {
    ASSERT_TRUE(write_file(path("old.png"), "old"));
    std::filesystem::create_directory(path("folder"));
    // A folder opens for reading, and its first read fails.
    EXPECT_EQ(copy_file(path("folder"), path("old.png")).error().value(), EISDIR);
    // The old target keeps its bytes after the failed copy.
    EXPECT_EQ(read_file(path("old.png")).value(), "old");
    std::vector<std::string> names;
    // Listing the folder shows that the failed copy left no extra file beside the two the test
    // made.
    for (const auto& entry : std::filesystem::directory_iterator(path(""))) {
        names.push_back(entry.path().filename().string());
    }
    std::ranges::sort(names);
    EXPECT_EQ(names, (std::vector<std::string>{"folder", "old.png"}));
}

TEST_F(FileIo, OutputFolderFollowsNoLinkInsideIt) {
    ASSERT_TRUE(write_file(path("victim"), "kept"));
    std::filesystem::create_directory(path("out"));
    ASSERT_EQ(::symlink(path("victim").c_str(), path("out/doc").c_str()), 0);
    ASSERT_EQ(::symlink(path("").c_str(), path("out/images").c_str()), 0);
    std::filesystem::create_symlink(path("out"), path("named"));
    const OutputFolder out = OutputFolder::open(path("named"));  // the named folder may be a link

    // doc is a link inside the folder, so both writing and copying onto it fail with ELOOP.
    EXPECT_EQ(out.write_file("doc", "x").error().value(), ELOOP);
    EXPECT_EQ(out.copy_file(path("victim"), "doc").error().value(), ELOOP);
    // images already exists as a link to the temporary folder; making it succeeds, but writing
    // through it fails, so a.png never lands outside.
    EXPECT_TRUE(out.make_folder("images"));
    EXPECT_EQ(out.folder("images").write_file("a.png", "x").error().value(), ELOOP);
    EXPECT_EQ(read_file(path("victim")).value(), "kept");
    EXPECT_FALSE(std::filesystem::exists(path("a.png")));

    // A name that climbs out of the folder is refused with EINVAL.
    EXPECT_EQ(out.write_file("../escape", "x").error().value(), EINVAL);
    ASSERT_TRUE(out.make_folder("sub"));
    ASSERT_TRUE(out.folder("sub").write_file("new", "bytes"));
    EXPECT_EQ(read_file(path("out/sub/new")).value(), "bytes");
    // Opening a regular file as the folder shows its ENOTDIR error on first use.
    EXPECT_EQ(OutputFolder::open(path("victim")).write_file("x", "x").error().value(), ENOTDIR);
    // folder("doc") names a link, so making a folder inside it fails with ELOOP.
    EXPECT_EQ(out.folder("doc").make_folder("x").error().value(), ELOOP);
}

}  // namespace
