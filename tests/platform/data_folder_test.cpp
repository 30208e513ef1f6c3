/*
 * Checks how the data folder is chosen: from a flag when one is given, otherwise from the user's
 * preference folder. The tests run in temporary folders and look at the returned path, the folder
 * on disk and the logged lines.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/data_folder.h"
#include "tests/platform/platform_test_support.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::TempFolder;

TEST(DataFolder, FlagFolderIsCreatedAndMadeAbsolute) {
    TempFolder folder;
    test::ScopedWorkingDirectory cwd(folder.path());
    LogCapture log;
    const fs::path expected = fs::current_path() / "nested" / "data";

    // The dot parts and the trailing slash disappear: "other/.." cancels out, which leaves
    // nested/data under the working directory.
    EXPECT_EQ(resolveDataFolder("nested/./other/../data/"), expected);
    EXPECT_TRUE(fs::is_directory(expected));
    EXPECT_EQ(resolveDataFolder(expected.string()), expected);  // already there
    EXPECT_TRUE(log.lines.empty());
}

TEST(DataFolder, UnusableFlagGivesAnEmptyPathAndOneError) {
    TempFolder folder;
    test::writeBytes(folder / "file", "not a folder");
    // An empty flag, a path that is a regular file, and a path below a regular file, where no
    // folder can be created.
    for (const std::string& flag : {std::string(), (folder / "file").string(), (folder / "file" / "sub").string()}) {
        SCOPED_TRACE("--data-dir \"" + flag + "\"");
        LogCapture log;
        EXPECT_EQ(resolveDataFolder(flag), fs::path());
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_EQ(log.lines.size(), 1u);
    }
}

TEST(DataFolder, WithoutTheFlagTheUsersPreferenceFolderIsUsed) {
    TempFolder folder;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied before setenv, which may invalidate the pointer that getenv returned.
    const std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    ::setenv("XDG_DATA_HOME", folder.path().c_str(), 1);

    fs::path resolved = resolveDataFolder(std::nullopt);

    if (saved) {
        ::setenv("XDG_DATA_HOME", saved->c_str(), 1);
    } else {
        ::unsetenv("XDG_DATA_HOME");
    }
    EXPECT_EQ(resolved, folder / "Toybox" / "Toybox");
    EXPECT_TRUE(fs::is_directory(resolved));
}

}  // namespace
}  // namespace tb
