/*
 * Puts a conversion's text on standard output or into the output file, after refusing an output
 * that names the input. write_conversion takes a finished text; stream_conversion gives `produce`
 * an emit callback and writes each piece as it comes. Both end the same way: one newline after
 * standard output, or "Done." after a file unless silent. A failed file write becomes an ExitError
 * carrying the error's text.
 */
#include "modules/output/conversion_output.hpp"

#include "shared/utils/file_io.hpp"
#include "shared/utils/stdout.hpp"

namespace kerfa_tool::modules::output {
namespace {

constexpr std::string_view kSamePaths = "Source and target file paths are the same.";

}  // namespace

types::CommandResult check_distinct_paths(std::string_view file,
                                          const std::optional<std::string>& output) {
    if (!output) {
        return {};
    }
    // The text comparison comes first, so two equal paths are refused even when no such file
    // exists yet.
    if (*output == file || shared::utils::same_file(file, *output)) {
        return std::unexpected(types::ExitError(kSamePaths));
    }
    return {};
}

types::CommandResult write_conversion(std::string_view text,
                                      const std::optional<std::string>& output, bool silent) {
    if (!output) {
        shared::utils::write_stdout(text);
        shared::utils::write_stdout("\n");
        return {};
    }
    if (auto written = shared::utils::write_file(*output, text); !written) {
        return std::unexpected(types::ExitError(written.error()));
    }
    if (!silent) {
        shared::utils::write_stdout("Done.\n");
    }
    return {};
}

types::CommandResult stream_conversion(const std::optional<std::string>& output, bool silent,
                                       const Produce& produce) {
    using Written = std::expected<void, std::error_code>;
    if (!output) {
        // A failed write to standard output is an internal fault, so none comes back.
        (void)produce([](std::string_view piece) -> Written {
            shared::utils::write_stdout(piece);
            return {};
        });
        shared::utils::write_stdout("\n");
        return {};
    }
    // Holds the first failed write that `produce` returns, or the file's own open or close
    // failure.
    const auto written =
        shared::utils::write_file_with(*output, [&](shared::utils::FileWriter& out) {
            return produce([&out](std::string_view piece) -> Written { return out.write(piece); });
        });
    if (!written) {
        return std::unexpected(types::ExitError(written.error()));
    }
    if (!silent) {
        shared::utils::write_stdout("Done.\n");
    }
    return {};
}

}  // namespace kerfa_tool::modules::output
