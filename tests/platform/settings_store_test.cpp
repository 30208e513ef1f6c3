/*
 * Runs the in-memory and the file-backed settings stores through the same round-trip, fallback and
 * type-change checks, then tests what the file store alone must do on disk. Most of the file tests
 * plant or write settings.json in a temporary folder, let one store act on it, and open a second
 * store on the same folder to see what was really saved. Log captures count the warnings and
 * errors a step produces. A capture opened just before a reopen shows that the second start is
 * quiet, so the first one left a well-formed file behind.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <climits>
#include <cmath>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/settings_store.h"
#include "tests/platform/platform_test_support.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using test::LogCapture;
using test::readBytes;
using test::TempFolder;
using test::writeBytes;

using Value = std::variant<int, float, std::string>;
// One key with the value to store; the alternative held by the variant decides which setter and
// getter the checks use.
struct Entry {
    std::string key;
    Value value;
};

// The table is written to one store in full before it is read back, so the keys must stay
// distinct. It leans on edge values: the int limits, the largest and smallest positive floats, a
// string with a NUL inside it, and the text "42", which must not turn into a number.
const std::vector<Entry>& roundTripEntries() {
    static const std::vector<Entry> entries = {
        {"zero", 0},
        {"Unlocked10", 1},
        {"negative", -7},
        {"intMax", INT_MAX},
        {"intMin", INT_MIN},
        {"one", 1.0f},
        {"zeroFloat", 0.0f},
        {"tenth", 0.1f},
        {"negativeFloat", -2.5f},
        {"floatMax", FLT_MAX},
        {"smallestFloat", FLT_TRUE_MIN},
        {"empty", std::string()},
        {"text", std::string("Drawing 3")},
        {"escapes", std::string("a \"quoted\" line\nand a \\ back\tslash")},
        {"unicode", std::string("h\xC3\xA9llo \xE2\x9C\x93")},
        {"embeddedNul", std::string("a\0b", 3)},
        {"digits", std::string("42")},
    };
    return entries;
}

// The variant holds one alternative, so just one of the three lookups is non-null and one setter
// runs.
void write(SettingsStore& store, const Entry& e) {
    if (auto* i = std::get_if<int>(&e.value)) store.setInt(e.key, *i);
    if (auto* f = std::get_if<float>(&e.value)) store.setFloat(e.key, *f);
    if (auto* s = std::get_if<std::string>(&e.value)) store.setString(e.key, *s);
}

// The entry reads back through its own type; the other getters give their fallback.
void expectReads(const SettingsStore& store, const Entry& e) {
    SCOPED_TRACE("key " + e.key);
    EXPECT_TRUE(store.hasKey(e.key));
    if (auto* i = std::get_if<int>(&e.value)) {
        // The fallback 99 is not a value in the table, so a lookup that misses cannot pass for a
        // hit.
        EXPECT_EQ(store.getInt(e.key, 99), *i);
    } else {
        // A key that exists with another type behaves like a missing one here: 0 without a
        // fallback, else the fallback given.
        EXPECT_EQ(store.getInt(e.key), 0);
        EXPECT_EQ(store.getInt(e.key, 99), 99);
    }
    if (auto* f = std::get_if<float>(&e.value)) {
        // The comparison is exact on purpose: 0.1f and the smallest float must come back
        // unchanged, not merely close.
        EXPECT_EQ(store.getFloat(e.key, 99.0f), *f);
    } else {
        EXPECT_EQ(store.getFloat(e.key), 0.0f);
        EXPECT_EQ(store.getFloat(e.key, 99.0f), 99.0f);
    }
    if (auto* s = std::get_if<std::string>(&e.value)) {
        EXPECT_EQ(store.getString(e.key, "fallback"), *s);
    } else {
        EXPECT_EQ(store.getString(e.key), "");
        EXPECT_EQ(store.getString(e.key, "fallback"), "fallback");
    }
}

// Call this only on a store where "missing" was never set. Without a fallback argument the getters
// give 0, 0.0f and an empty string.
void expectMissingKeysReadFallbacks(const SettingsStore& store) {
    EXPECT_FALSE(store.hasKey("missing"));
    EXPECT_EQ(store.getInt("missing"), 0);
    EXPECT_EQ(store.getFloat("missing"), 0.0f);
    EXPECT_EQ(store.getString("missing"), "");
    EXPECT_EQ(store.getInt("missing", 5), 5);
    EXPECT_EQ(store.getFloat("missing", 1.5f), 1.5f);
    EXPECT_EQ(store.getString("missing", "x"), "x");
}

// Writing a key with another type replaces it; values that cannot be stored
// as given are refused (non-finite floats) or repaired (invalid UTF-8).
void expectTypeChangesAndRefusals(SettingsStore& store) {
    // The same key goes from int to float to string and back to int. After each change the getter
    // of the previous type gives its default, which shows that the old value is gone and not kept
    // beside the new one.
    store.setInt("k", 3);
    store.setFloat("k", 2.5f);
    EXPECT_EQ(store.getInt("k"), 0);
    EXPECT_EQ(store.getFloat("k"), 2.5f);
    store.setString("k", "now text");
    EXPECT_EQ(store.getFloat("k"), 0.0f);
    EXPECT_EQ(store.getString("k"), "now text");
    store.setInt("k", 4);
    EXPECT_EQ(store.getString("k"), "");
    EXPECT_EQ(store.getInt("k"), 4);

    // The capture starts here so that it counts just the refusals: NaN and both infinities give
    // three warnings, and the 0.75 stored before them stays.
    LogCapture log;
    store.setFloat("volume", 0.75f);
    store.setFloat("volume", std::nanf(""));
    store.setFloat("volume", INFINITY);
    store.setFloat("volume", -INFINITY);
    EXPECT_EQ(store.getFloat("volume"), 0.75f);
    EXPECT_EQ(log.count(LogLevel::Warning), 3);
    // A refused first write must not leave an empty or zero entry behind.
    store.setFloat("fresh", std::nanf(""));
    EXPECT_FALSE(store.hasKey("fresh"));

    // The byte 0xFF cannot occur in UTF-8 and is replaced by U+FFFD, the bytes EF BF BD. The
    // literals are split because "b" is a hex digit and would otherwise be read as part of the
    // escape.
    store.setString("bytes", "a\xFF" "b");
    EXPECT_EQ(store.getString("bytes"), "a\xEF\xBF\xBD" "b");
}

// The missing-key check runs on the empty store first, and the entries are written as a batch, so
// one write that disturbs another key shows up in the reads.
TEST(MemorySettingsStore, RoundTripsMissingKeysAndTypeRules) {
    MemorySettingsStore store;
    expectMissingKeysReadFallbacks(store);
    for (const Entry& e : roundTripEntries()) write(store, e);
    for (const Entry& e : roundTripEntries()) expectReads(store, e);
    expectTypeChangesAndRefusals(store);
    store.deleteKey("one");
    EXPECT_FALSE(store.hasKey("one"));
    store.deleteAll();
    EXPECT_EQ(store.snapshot(), json::object());
}

TEST(FileSettingsStore, ValuesSurviveReopenWithTheirTypes) {
    TempFolder folder;
    {
        // The inner scope destroys the first store before the second opens, so the values read
        // later can come only from the file.
        FileSettingsStore store(folder.path());
        expectMissingKeysReadFallbacks(store);
        for (const Entry& e : roundTripEntries()) write(store, e);
        EXPECT_FALSE(store.lastWriteFailed());
    }
    LogCapture log;
    FileSettingsStore reopened(folder.path());
    for (const Entry& e : roundTripEntries()) expectReads(reopened, e);
    expectMissingKeysReadFallbacks(reopened);
    EXPECT_TRUE(log.lines.empty());

    // The file itself keeps floats as floats, so another reader sees the same types.
    std::string bytes = readBytes(folder / "settings.json");
    // The bytes are parsed without the store, which would otherwise hide a type lost on disk
    // behind its own conversion.
    json file = json::parse(bytes);
    EXPECT_TRUE(file["one"].is_number_float());
    EXPECT_TRUE(file["zeroFloat"].is_number_float());
    EXPECT_TRUE(file["Unlocked10"].is_number_integer());
    EXPECT_TRUE(file["digits"].is_string());
    // The decimal point carries the type: written as 1, the value would parse as an integer, and
    // getFloat would then see the wrong type.
    EXPECT_NE(bytes.find("\"one\":1.0"), std::string::npos) << bytes;
    EXPECT_EQ(reopened.snapshot(), file);
}

// Checks the end state of the shared helper after a reopen: "k" finished as the int 4, "volume"
// kept its last finite value, and the repaired bytes were saved in their repaired form.
TEST(FileSettingsStore, TypeChangesAndRefusalsPersist) {
    TempFolder folder;
    {
        FileSettingsStore store(folder.path());
        expectTypeChangesAndRefusals(store);
    }
    FileSettingsStore reopened(folder.path());
    EXPECT_EQ(reopened.getInt("k"), 4);
    EXPECT_EQ(reopened.getFloat("volume"), 0.75f);
    EXPECT_FALSE(reopened.hasKey("fresh"));
    EXPECT_EQ(reopened.getString("bytes"), "a\xEF\xBF\xBD" "b");
}

TEST(FileSettingsStore, DeletesPersist) {
    TempFolder folder;
    {
        FileSettingsStore store(folder.path());
        store.setInt("Sound", 1);
        store.setInt("Unlocked3", 1);
        store.setString("lastone", "drawing");
        store.deleteKey("Unlocked3");
        // Deleting a key that was never set must leave the other entries as they are.
        store.deleteKey("neverSet");
    }
    {
        FileSettingsStore store(folder.path());
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(store.snapshot(), (json{{"Sound", 1}, {"lastone", "drawing"}}));
        store.deleteAll();
    }
    FileSettingsStore store(folder.path());
    EXPECT_EQ(store.snapshot(), json::object());
    // deleteAll leaves a file holding an empty object; it does not remove the file.
    EXPECT_EQ(json::parse(readBytes(folder / "settings.json")), json::object());
}

struct CorruptCase {
    const char* name;
    // A std::string and not a C string, because one case begins with a NUL byte and would
    // otherwise be cut to nothing.
    std::string bytes;
};
// ctest lists the case by its name, not its bytes.
void PrintTo(const CorruptCase& c, std::ostream* os) { *os << c.name; }

class CorruptSettingsFile : public ::testing::TestWithParam<CorruptCase> {};

// A file that does not parse to one JSON object is moved to settings.corrupt byte for byte, with
// one error logged. The store then works from empty and can save again, and the next start neither
// complains nor touches the copy.
TEST_P(CorruptSettingsFile, IsSetAsideAndTheStoreStartsEmpty) {
    TempFolder folder;
    writeBytes(folder / "settings.json", GetParam().bytes);
    {
        LogCapture log;
        FileSettingsStore store(folder.path());
        EXPECT_EQ(store.snapshot(), json::object());
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_FALSE(fs::exists(folder / "settings.json"));
        EXPECT_EQ(readBytes(folder / "settings.corrupt"), GetParam().bytes);
        store.setInt("Sound", 1);
        EXPECT_FALSE(store.lastWriteFailed());
    }
    LogCapture log;
    FileSettingsStore reopened(folder.path());
    EXPECT_EQ(reopened.snapshot(), (json{{"Sound", 1}}));
    EXPECT_TRUE(log.lines.empty());
    EXPECT_EQ(readBytes(folder / "settings.corrupt"), GetParam().bytes);
}

// Arrays, strings and null are valid JSON but not objects, so they count as corrupt too. In
// TwoDocuments the first object is complete by itself; the text after it makes the file bad. The
// case names become test names and may hold only letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, CorruptSettingsFile,
    ::testing::Values(CorruptCase{"NotJson", "Sound=1\nentry=2\n"},
                      CorruptCase{"JsonArray", "[{\"Sound\":1}]"},
                      CorruptCase{"JsonString", "\"Sound\""},
                      CorruptCase{"JsonNull", "null"},
                      CorruptCase{"Truncated", "{\"Sound\":1,\"payload\":\"abc"},
                      CorruptCase{"TwoDocuments", "{\"Sound\":1}{\"Sound\":0}"},
                      CorruptCase{"Empty", ""},
                      CorruptCase{"BinaryJunk", std::string("\x00\xFF\xFE\x7F{\x01\x02", 7)},
                      CorruptCase{"ByteOrderMarkThenJunk", "\xEF\xBB\xBF{\"Sound\":"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FileSettingsStore, ByteOrderMarkBeforeAValidObjectIsAccepted) {
    TempFolder folder;
    writeBytes(folder / "settings.json", "\xEF\xBB\xBF{\"Sound\":1,\"volume\":0.5}");
    LogCapture log;
    FileSettingsStore store(folder.path());
    EXPECT_EQ(store.getInt("Sound"), 1);
    EXPECT_EQ(store.getFloat("volume"), 0.5f);
    EXPECT_TRUE(log.lines.empty());
    EXPECT_FALSE(fs::exists(folder / "settings.corrupt"));
    store.setInt("entry", 1);
    // A match at position 0 means the saved text starts with the brace, so the mark is not written
    // back.
    EXPECT_EQ(readBytes(folder / "settings.json").rfind("{", 0), 0u);
}

// Six entries have no place in a store of ints, floats and strings. 4294967296 is 2^32, above the
// int limit of 2147483647, and 1e300 is far above the largest float, about 3.4e38. They are
// dropped together with a single error, while the four usable entries stay.
TEST(FileSettingsStore, UnsupportedEntriesAreDroppedAndTheOriginalKept) {
    TempFolder folder;
    const std::string original =
        R"({"Sound":1,"volume":0.5,"name":"x","negative":-3,"flag":true,"nothing":null,)"
        R"("list":[1],"object":{"a":1},"tooBig":4294967296,"floatTooBig":1e300})";
    writeBytes(folder / "settings.json", original);
    const json valid = {{"Sound", 1}, {"volume", 0.5}, {"name", "x"}, {"negative", -3}};
    {
        LogCapture log;
        FileSettingsStore store(folder.path());
        EXPECT_EQ(store.snapshot(), valid);
        EXPECT_EQ(log.count(LogLevel::Error), 1);
        EXPECT_EQ(readBytes(folder / "settings.corrupt"), original);
        store.setInt("entry", 2);
    }
    // The write of "entry" saved just the usable values, so this start finds nothing to drop.
    LogCapture log;
    FileSettingsStore reopened(folder.path());
    json expected = valid;
    expected["entry"] = 2;
    EXPECT_EQ(reopened.snapshot(), expected);
    EXPECT_TRUE(log.lines.empty());
}

TEST(FileSettingsStore, UnreadableFileThatCannotBeSetAsideIsNeverOverwritten) {
    TempFolder folder;
    writeBytes(folder / "settings.json", "garbage");
    // Every name a bad file may be set aside under is taken.
    fs::create_directories(folder / "settings.corrupt" / "occupied");
    // With settings.corrupt itself and the numbers 2 to 100, a hundred names are blocked.
    for (int n = 2; n <= 100; ++n) fs::create_directories(folder / ("settings.corrupt." + std::to_string(n)));
    LogCapture log;
    FileSettingsStore store(folder.path());
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    store.setInt("Sound", 1);
    store.setInt("entry", 1);
    EXPECT_EQ(store.getInt("Sound"), 1);
    EXPECT_TRUE(store.lastWriteFailed());
    // One error came from opening and one from the first failed write; the second failed write
    // adds none. The values still read back from memory.
    EXPECT_EQ(log.count(LogLevel::Error), 2);
    EXPECT_EQ(readBytes(folder / "settings.json"), "garbage");
}

TEST(FileSettingsStore, StaleTemporaryFileIsRemovedUnread) {
    TempFolder folder;
    writeBytes(folder / "settings.json", R"({"Sound":1})");
    // The leftover is cut short and holds a different "Sound", so reading it would show as a 0, an
    // empty store or a logged error.
    writeBytes(folder / "settings.json.tmp", R"({"Sound":0,"payl)");
    LogCapture log;
    FileSettingsStore store(folder.path());
    EXPECT_EQ(store.snapshot(), (json{{"Sound", 1}}));
    EXPECT_FALSE(fs::exists(folder / "settings.json.tmp"));
    EXPECT_TRUE(log.lines.empty());
}

TEST(FileSettingsStore, FailedWriteKeepsTheOldFileAndRecoversLater) {
    TempFolder folder;
    FileSettingsStore store(folder.path());
    store.setInt("Sound", 1);
    const std::string saved = readBytes(folder / "settings.json");

    // A folder in the temporary file's place makes every write fail, even for root.
    fs::create_directories(folder / "settings.json.tmp" / "blocker");
    LogCapture log;
    store.setInt("Unlocked4", 1);
    store.setFloat("volume", 0.25f);
    EXPECT_TRUE(store.lastWriteFailed());
    EXPECT_EQ(log.count(LogLevel::Error), 1);  // once per run of failures
    EXPECT_EQ(store.getInt("Unlocked4"), 1);
    EXPECT_EQ(readBytes(folder / "settings.json"), saved);

    fs::remove_all(folder / "settings.json.tmp");
    store.setInt("entry", 1);
    EXPECT_FALSE(store.lastWriteFailed());
    FileSettingsStore reopened(folder.path());
    // The save that succeeds writes the whole state, so the two values whose own writes failed
    // reach the disk along with "entry".
    EXPECT_EQ(reopened.snapshot(), (json{{"Sound", 1}, {"Unlocked4", 1}, {"volume", 0.25}, {"entry", 1}}));
}

TEST(FileSettingsStore, NoFolderKeepsValuesInMemoryAndWritesNothing) {
    TempFolder folder;
    // With an empty folder name, a stray relative path would land in the working directory, so
    // that is pointed at the temporary folder, which must stay empty. Being declared after the
    // folder, this object restores the old directory before the folder object is destroyed.
    test::ScopedWorkingDirectory cwd(folder.path());
    LogCapture log;
    FileSettingsStore store("");
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    store.setInt("Sound", 1);
    EXPECT_EQ(store.getInt("Sound"), 1);
    EXPECT_TRUE(store.lastWriteFailed());
    // The failed write is flagged but not logged again; the error from opening already covers it.
    EXPECT_EQ(log.count(LogLevel::Error), 1);
    EXPECT_TRUE(fs::is_empty(folder.path()));
}

}  // namespace
}  // namespace tb
