/*
 * Helpers that let a test plant exact bytes in a file, read back what a store left on disk, and
 * run a scope from another working directory.
 */
#pragma once

#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/log.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace tb::test {

// Runs the scope in another working directory and returns to the old one.
class ScopedWorkingDirectory {
public:
    explicit ScopedWorkingDirectory(const std::filesystem::path& folder) : old_(std::filesystem::current_path()) {
        std::filesystem::current_path(folder);
    }
    ~ScopedWorkingDirectory() {
        // The error_code overload keeps a failed return from throwing out of the destructor, which
        // would end the program.
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
    }
    ScopedWorkingDirectory(const ScopedWorkingDirectory&) = delete;
    ScopedWorkingDirectory& operator=(const ScopedWorkingDirectory&) = delete;

private:
    std::filesystem::path old_;
};

// A file that cannot be opened reads as an empty string, just like an empty file, so a test that
// must tell them apart checks existence too.
inline std::string readBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces earlier contents. The stream is a temporary, so the bytes are flushed and the file
// closed before the function returns.
inline void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace tb::test
