// The list file and drawing file names, without a scene.
#include <gtest/gtest.h>

#include <fstream>

#include "games/creative/drawing/drawing_name.h"
#include "games/creative/drawing/file_handler.h"
#include "games/creative/drawing/json_helper.h"
#include "tests/games/creative/drawing/drawing_fixture.h"

namespace tb {
namespace {

// Tests the list file and the naming functions on their own, comparing exact bytes on disk as well
// as the entries returned. Reading doubles as repair: ReadListFromJSON returns the records it can
// use, keeps a damaged text under a .corrupt name and leaves a clean list in its place, so all
// three are checked together. Bare file names are the rule behind both the records kept and the
// paths built. Choosing a free name takes a callback, so that part needs no folder.
TEST(DrawingList, IsWrittenCompactInFieldOrderAndEscapedAndReadsBackUnchanged) {
    test::TempFolder folder;
    std::string error;
    EXPECT_TRUE(FileHandler::ReadListFromJSON(folder.path(), "list.json").empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "list.json"));  // reading creates nothing

    ASSERT_TRUE(FileHandler::SaveToJSON({}, folder.path(), "list.json", error)) << error;
    EXPECT_EQ(test::readText(folder / "list.json"), R"({"Items":[]})");
    EXPECT_TRUE(FileHandler::ReadListFromJSON(folder.path(), "list.json").empty());

    const std::vector<InputEntry> list = {{"D_12202026_031500.png", 1}, {"say \"hi\" \\ ü.png", 7}};
    ASSERT_TRUE(FileHandler::SaveToJSON(list, folder.path(), "list.json", error)) << error;
    EXPECT_EQ(test::readText(folder / "list.json"),
              R"({"Items":[{"DrawingName":"D_12202026_031500.png","DrawingNumber":1},)"
              R"({"DrawingName":"say \"hi\" \\ ü.png","DrawingNumber":7}]})");
    EXPECT_EQ(FileHandler::ReadListFromJSON(folder.path(), "list.json"), list);
    EXPECT_FALSE(std::filesystem::exists(folder / "list.json.tmp"));
}

TEST(DrawingList, DamagedFilesGiveTheirValidRecordsAndAreSetAside) {
    struct Case {
        const char* text;
        std::vector<InputEntry> kept;
        bool setAside;
    };
    // An empty object is an empty list and a leading byte order mark is ignored, so neither counts
    // as damage. Wrong types are not converted: of the five mixed records only b.png survives,
    // since "2" is a string, 5 is no name, 7 is no record and 99999999999 does not fit in 32 bits.
    const std::vector<Case> cases = {
        {"{}", {}, false},
        {"\xEF\xBB\xBF{\"Items\":[{\"DrawingName\":\"a.png\",\"DrawingNumber\":1}]}", {{"a.png", 1}}, false},
        {"not json at all", {}, true},
        {R"({"Items":null})", {}, true},
        {R"([1,2])", {}, true},
        {R"({"Items":[{"DrawingName":"a.png","DrawingNumber":"2"},{"DrawingName":5,"DrawingNumber":2},)"
         R"({"DrawingName":"b.png","DrawingNumber":3},7,{"DrawingName":"c.png","DrawingNumber":99999999999}]})",
         {{"b.png", 3}}, true},
        {R"({"Items":[{"DrawingName":"../outside.png","DrawingNumber":1},{"DrawingName":"/etc/passwd","DrawingNumber":2},)"
         R"({"DrawingName":".hidden","DrawingNumber":3},{"DrawingName":"ok.png","DrawingNumber":4}]})",
         {{"ok.png", 4}}, true},
    };
    // Each case gets its own folder, so a .corrupt file left by one cannot satisfy the check of
    // another.
    for (const Case& c : cases) {
        test::TempFolder folder;
        // Binary mode keeps the bytes as given, which the comparison with the set-aside copy
        // needs.
        std::ofstream(folder / "list.json", std::ios::binary) << c.text;
        EXPECT_EQ(FileHandler::ReadListFromJSON(folder.path(), "list.json"), c.kept) << c.text;
        EXPECT_EQ(std::filesystem::exists(folder / "list.json.corrupt"), c.setAside) << c.text;
        if (!c.setAside) continue;
        EXPECT_EQ(test::readText(folder / "list.json.corrupt"), c.text);
        // The list now holds exactly what was readable.
        EXPECT_EQ(test::readText(folder / "list.json"), JsonHelper::ToJson(c.kept)) << c.text;
    }
}

TEST(DrawingList, OnlyBareFileNamesAreJoinedToTheFolder) {
    // Spaces and UTF-8 are allowed, and so is a backslash, which is an ordinary character in a
    // POSIX file name. A slash, a leading dot, a line break or an empty name is refused.
    for (const char* name : {"D_1.png", "my drawing.png", "ü.png", "back\\slash.png"}) EXPECT_TRUE(FileHandler::isBareFileName(name)) << name;
    for (const char* name : {"", ".", "..", "../x.png", "a/b.png", ".tmp", "a\nb", "/abs.png"})
        EXPECT_FALSE(FileHandler::isBareFileName(name)) << name;
    // Refusal is an empty path, so a caller has to test for it. An empty folder is refused too, as
    // joining it would give a path relative to the working directory.
    EXPECT_TRUE(FileHandler::GetPath("/data", "../x.png").empty());
    EXPECT_TRUE(FileHandler::GetPath("", "x.png").empty());
    EXPECT_EQ(FileHandler::GetPath("/data", "x.png"), std::filesystem::path("/data/x.png"));
}

TEST(DrawingNames, CarryTheLocalTimeAndNeverRepeat) {
    EXPECT_EQ(drawingFileName(test::fixedTime()), "D_12202026_031500.png");
    std::set<std::string> taken;
    // Captures the set by reference, so each name inserted below is seen as taken in the next
    // round. The clock does not move, which leaves the suffix as the only difference, and it
    // starts at 2.
    auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
    for (const char* expected : {"D_12202026_031500.png", "D_12202026_031500_2.png", "D_12202026_031500_3.png"}) {
        const std::string name = uniqueDrawingName(drawingFileName(test::fixedTime()), isTaken);
        EXPECT_EQ(name, expected);
        taken.insert(name);
    }
}

}  // namespace
}  // namespace tb
