// Durable writes never reach outside their folder nor replace what is not a
// plain file, a write past a size limit is a failed write, and reads never
// wait on a FIFO.
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "platform/durable_file.h"
#include "platform/settings_store.h"
#include "tests/platform/platform_test_support.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
using test::LogCapture;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

// The temporary is the target's name plus ".tmp", in the same folder. Simply opening that name for
// writing would follow the link and overwrite the victim outside.
TEST(DurableFile, ALinkPlantedAtTheTemporaryIsRemovedNeverWrittenThrough) {
    TempFolder folder;
    TempFolder outside;
    writeBytes(outside / "victim", "keep");
    fs::create_symlink(outside / "victim", folder / "drawings.json.tmp");
    std::string error;
    ASSERT_TRUE(writeFileDurably(folder.path(), "drawings.json", "[]", error)) << error;
    EXPECT_EQ(readBytes(outside / "victim"), "keep");
    EXPECT_EQ(readBytes(folder / "drawings.json"), "[]");
    // `symlink_status` looks at the link itself; a plain `exists` would follow it and miss a link
    // whose target is gone.
    EXPECT_FALSE(fs::exists(fs::symlink_status(folder / "drawings.json.tmp")));
}

// A link, a FIFO and a folder each stand where the file should go. The write must report an error
// and leave no temporary behind, and the link must be neither replaced nor followed.
TEST(DurableFile, TargetsThatAreNotRegularFilesAreRefusedAndLeftAsTheyAre) {
    TempFolder folder;
    TempFolder outside;
    writeBytes(outside / "victim", "keep");
    fs::create_symlink(outside / "victim", folder / "link.png");
    ASSERT_EQ(::mkfifo((folder / "pipe.png").c_str(), 0600), 0);
    fs::create_directory(folder / "dir.png");
    for (const char* name : {"link.png", "pipe.png", "dir.png"}) {
        std::string error;
        EXPECT_FALSE(writeFileDurably(folder.path(), name, "bytes", error)) << name;
        EXPECT_NE(error.find("not a regular file"), std::string::npos) << error;
        EXPECT_FALSE(fs::exists(folder / (std::string(name) + ".tmp"))) << name;
    }
    EXPECT_TRUE(fs::is_symlink(folder / "link.png"));
    EXPECT_TRUE(fs::is_fifo(folder / "pipe.png"));
    EXPECT_EQ(readBytes(outside / "victim"), "keep");
}

// The system sends SIGXFSZ when a write passes this limit, and its default action ends the
// process. The test can therefore pass only if that signal does not kill the process during the
// write.
TEST(DurableFile, AWritePastTheFileSizeLimitFailsAndLeavesNoTemporary) {
    TempFolder folder;
    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    struct rlimit low = old;
    // Only the soft limit is lowered, so it can be raised again without privileges. The 64 KiB
    // written below are well past these 4096 bytes.
    low.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &low), 0);
    std::string error;
    // The result is kept and checked later, because the limit holds for the whole process and must
    // be restored before an assertion can leave the test or print.
    const bool ok = writeFileDurably(folder.path(), "big.png", std::string(64 * 1024, 'x'), error);
    ::setrlimit(RLIMIT_FSIZE, &old);
    EXPECT_FALSE(ok);
    EXPECT_FALSE(error.empty());
    EXPECT_FALSE(fs::exists(folder / "big.png"));
    EXPECT_FALSE(fs::exists(folder / "big.png.tmp"));
}

// An ordinary open of a FIFO for reading waits until a writer comes, so a mistake here would show
// as a hang rather than a failed check.
TEST(DurableFile, ReadsRefuseFifosAndLinksWithoutWaiting) {
    TempFolder folder;
    ASSERT_EQ(::mkfifo((folder / "settings.json").c_str(), 0600), 0);
    writeBytes(folder / "real", "x");
    fs::create_symlink(folder / "real", folder / "link");
    std::string error;
    EXPECT_FALSE(readFile(folder / "settings.json", error));
    // The link points to a readable plain file, so it is refused for being a link; the next line
    // reads the same file by its real name.
    EXPECT_FALSE(readFile(folder / "link", error));
    EXPECT_EQ(readFile(folder / "real", error), std::optional<std::string>("x"));
}

// Constructing the settings store does the sweep, and it covers every ".tmp" here, not just the
// store's own. The settings and the finished picture must survive it.
TEST(DurableFile, StaleTemporariesAreSweptAtStartAndNothingElse) {
    TempFolder folder;
    writeBytes(folder / "settings.json", R"({"Sound":1})");
    writeBytes(folder / "D_1.png.tmp", "half");
    writeBytes(folder / "drawings.json.tmp", "[");
    // Sweeping must remove the link itself, not act on the file it points to.
    fs::create_symlink("/etc/passwd", folder / "x.tmp");
    writeBytes(folder / "D_1.png", "picture");
    FileSettingsStore store(folder.path());
    EXPECT_EQ(store.getInt("Sound"), 1);
    for (const char* gone : {"D_1.png.tmp", "drawings.json.tmp", "x.tmp"})
        EXPECT_FALSE(fs::exists(fs::symlink_status(folder / gone))) << gone;
    EXPECT_EQ(readBytes(folder / "D_1.png"), "picture");
}

// A FIFO or a folder in place of the settings file is not treated as corrupt content: it is
// neither moved aside nor replaced, and one error is logged.
TEST(FileSettingsStore, AnUnreadableFileIsLeftAloneAndTheRunKeepsItsSettingsInMemory) {
    for (const char* kind : {"fifo", "folder"}) {
        SCOPED_TRACE(kind);
        TempFolder folder;
        const fs::path file = folder / "settings.json";
        if (std::string(kind) == "fifo") {
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        } else {
            fs::create_directory(file);
        }
        LogCapture log;
        FileSettingsStore store(folder.path());  // returns at once, even on a FIFO
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        store.setInt("Sound", 1);
        EXPECT_EQ(store.getInt("Sound"), 1);
        // The value was read back from memory although writing it failed, and this flag is how a
        // caller learns that it was not saved.
        EXPECT_TRUE(store.lastWriteFailed());
        EXPECT_FALSE(fs::exists(folder / "settings.corrupt"));
        // Comparing with the kind checks both ways: the FIFO is still a FIFO, and the folder has
        // not become one.
        EXPECT_EQ(fs::is_fifo(file), std::string(kind) == "fifo");
        EXPECT_EQ(fs::is_directory(file), std::string(kind) == "folder");
    }
}

// Three starts on three bad files must keep all three. With a single name for them, a later file
// would overwrite the first.
TEST(FileSettingsStore, EachBadFileIsSetAsideUnderItsOwnName) {
    TempFolder folder;
    LogCapture log;
    for (const char* bytes : {"first junk", "second junk", "third junk"}) {
        writeBytes(folder / "settings.json", bytes);
        // Construction moves the bad file aside and starts with empty settings. The suffix counts
        // from 2, as the first file takes the bare name.
        FileSettingsStore store(folder.path());
        EXPECT_EQ(store.snapshot(), nlohmann::json::object());
    }
    EXPECT_EQ(readBytes(folder / "settings.corrupt"), "first junk");
    EXPECT_EQ(readBytes(folder / "settings.corrupt.2"), "second junk");
    EXPECT_EQ(readBytes(folder / "settings.corrupt.3"), "third junk");
}

}  // namespace
}  // namespace tb
