// End to end on the built binary: where a conversion's text goes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "e2e.hpp"

namespace {

constexpr std::string_view kDocument = "# Title\n\nSome <b>bold<> text.\n";

class CliConversion : public testing::Test {
  protected:
    // Each test starts in a fresh directory with a.kerfa holding kDocument; input_ is its full
    // path.
    void SetUp() override { input_ = dir_.write("a.kerfa", kDocument).string(); }

    e2e::Run run(const std::vector<std::string>& line, e2e::Options options = {}) const {
        // Relative names such as "a.kerfa" resolve inside the test directory.
        options.cwd = dir_.path();
        return e2e::run_tool(line, options);
    }

    e2e::TempDir dir_;
    std::string input_;
};

TEST_F(CliConversion, SamePathIsRefusedAndTheSourceKept) {
    // The message goes to standard output followed by a blank line, and standard error stays
    // empty.
    const std::string same = "Source and target file paths are the same.\n\n";
    std::filesystem::create_symlink(input_, dir_.path() / "link.kerfa");
    // Five ways of naming one file: the same missing name, refused before any "File not found";
    // identical text; a "./" prefix; the absolute path; and a symlink, with -s showing that silent
    // does not hide the refusal.
    for (std::vector<std::string> line : std::vector<std::vector<std::string>>{
             {"html", "missing.kerfa", "missing.kerfa"},
             {"html", "a.kerfa", "a.kerfa"},
             {"html", "a.kerfa", "./a.kerfa"},
             {"kerfa", "a.kerfa", input_},
             {"-s", "txt", "a.kerfa", "link.kerfa"},
         }) {
        e2e::Run result = run(line);
        EXPECT_EQ(result.out, same) << line[2];
        EXPECT_EQ(result.err, "") << line[2];
        EXPECT_EQ(result.status, 1) << line[2];
        EXPECT_EQ(e2e::read_file(input_), kDocument) << line[2];
    }
}

// The input is read before the output is touched: an input that cannot be read leaves the old
// file and nothing beside it, whether the form is written as the parse goes or at its end.
TEST_F(CliConversion, UnreadableInputsLeaveTheOutputAsItWas) {
    // This file fails the read as invalid UTF-8.
    dir_.write("latin1.kerfa", "caf\xE9");
    dir_.write("out.txt", "the old file");
    for (const std::string form : {"html", "kerfa", "markdown"}) {
        for (const std::string input : {"missing.kerfa", "latin1.kerfa"}) {
            const e2e::Run result = run({form, input, "out.txt"});
            EXPECT_EQ(result.status, 1) << form << " " << input;
            EXPECT_EQ(e2e::read_file(dir_.path() / "out.txt"), "the old file") << form;
        }
    }
    // A FIFO is written in place: opened before the read, it would wait for a reader.
    ASSERT_EQ(::mkfifo((dir_.path() / "out.fifo").c_str(), 0600), 0);
    EXPECT_EQ(run({"html", "missing.kerfa", "out.fifo"}).out, "File not found: missing.kerfa\n\n");
    // No temporary or partial file is left beside the inputs and outputs.
    EXPECT_EQ(e2e::entries(dir_.path()),
              (std::vector<std::string>{"a.kerfa", "latin1.kerfa", "out.fifo", "out.txt"}));
}

TEST_F(CliConversion, ConfirmationFollowsSilentNotPrivate) {
    struct Case {
        std::vector<std::string> line;
        std::string out;
    };
    const std::vector<Case> cases{
        {{"html", "a.kerfa", "b.html"}, "Done.\n"},
        {{"-s", "html", "a.kerfa", "b.html"}, ""},
        {{"html", "a.kerfa", "b.html", "--silent"}, ""},
        {{"-sp", "html", "a.kerfa", "b.html"}, ""},
        {{"--sp", "html", "a.kerfa", "b.html"}, "Done.\n"},
    };
    for (const Case& c : cases) {
        // Removed before each case, so a non-empty b.html proves that this run wrote it.
        std::filesystem::remove(dir_.path() / "b.html");
        e2e::Run result = run(c.line);
        EXPECT_EQ(result.out, c.out) << c.line[0];
        EXPECT_EQ(result.status, 0) << c.line[0];
        EXPECT_FALSE(e2e::read_file(dir_.path() / "b.html").empty()) << c.line[0];
    }
}

TEST_F(CliConversion, StandardOutputGetsOneNewlineAndIgnoresSilent) {
    std::string written = (dir_.path() / "b.kerfa").string();
    ASSERT_EQ(run({"kerfa", "a.kerfa", written}).status, 0);
    // The file holds the text without the newline that standard output gets after it.
    std::string expected = e2e::read_file(written) + "\n";
    EXPECT_EQ(run({"kerfa", "a.kerfa"}).out, expected);
    EXPECT_EQ(run({"-s", "kerfa", "a.kerfa"}).out, expected);
}

TEST_F(CliConversion, FailedOutputWritesAreErrors) {
    std::filesystem::create_directory(dir_.path() / "folder");
    struct Case {
        std::string output;
        std::string out;
        int status;
    };
    // Each failure is the system's error text with status 1, and no file is created inside folder.
    const std::vector<Case> cases{
        {"folder", "Is a directory\n\n", 1},
        {"no/parent.html", "No such file or directory\n\n", 1},
        {"/dev/full", "No space left on device\n\n", 1},
    };
    for (const Case& c : cases) {
        e2e::Run result = run({"html", "a.kerfa", c.output});
        EXPECT_EQ(result.out, c.out) << c.output;
        EXPECT_EQ(result.status, c.status) << c.output;
    }
    e2e::Run to_full = run({"html", "a.kerfa"}, {.stdout_path = "/dev/full"});
    // A failed write to standard output ends with status 101, not the 1 of a reported error.
    EXPECT_EQ(to_full.status, 101);
}

}  // namespace
