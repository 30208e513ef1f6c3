// The list file and drawing file names, without a scene.
#include <gtest/gtest.h>

#include <fstream>

#include "games/creative/drawing/drawing_name.h"
#include "games/creative/drawing/file_handler.h"
#include "games/creative/drawing/json_helper.h"
#include "tests/games/creative/drawing/drawing_fixture.h"

namespace tb {
namespace {

// Checks how the drawing list and the pictures it names are kept on disk, and which file names are
// accepted. Lists go out through SaveToJSON and come back through ReadListFromJSON, which drops
// records whose name is not one of the app's own and sets a damaged file aside. SweepOrphans then
// treats the list as the word on which pictures stay. The tests that write files make their own
// TempFolder, so nothing passes from one to the next.
TEST(DrawingList, IsWrittenCompactInFieldOrderAndEscapedAndReadsBackUnchanged) {
    test::TempFolder folder;
    std::string error;
    EXPECT_TRUE(FileHandler::ReadListFromJSON(folder.path(), "list.json").empty());
    EXPECT_FALSE(std::filesystem::exists(folder / "list.json"));  // reading creates nothing

    ASSERT_TRUE(FileHandler::SaveToJSON({}, folder.path(), "list.json", error)) << error;
    EXPECT_EQ(test::readText(folder / "list.json"), R"({"Items":[]})");
    EXPECT_TRUE(FileHandler::ReadListFromJSON(folder.path(), "list.json").empty());

    // Saving does not filter names, so the second entry reaches the file although a read drops it.
    // Its quotes and backslash each gain a backslash on the way out, while the ü is written as it
    // is.
    const std::vector<InputEntry> list = {{"D_12202026_031500.png", 1}, {"say \"hi\" \\ ü.png", 7}};
    ASSERT_TRUE(FileHandler::SaveToJSON(list, folder.path(), "list.json", error)) << error;
    EXPECT_EQ(test::readText(folder / "list.json"),
              R"({"Items":[{"DrawingName":"D_12202026_031500.png","DrawingNumber":1},)"
              R"({"DrawingName":"say \"hi\" \\ ü.png","DrawingNumber":7}]})");
    // Read back, only the app's own drawing names count.
    EXPECT_EQ(FileHandler::ReadListFromJSON(folder.path(), "list.json"), std::vector<InputEntry>{list[0]});
    EXPECT_FALSE(std::filesystem::exists(folder / "list.json.tmp"));
}

TEST(DrawingList, DamagedFilesGiveTheirValidRecordsAndAreSetAside) {
    struct Case {
        const char* text;
        // The records a read should return, in file order.
        std::vector<InputEntry> kept;
        // True when the read must move the original text to list.json.corrupt and write a new
        // list.
        bool setAside;
    };
    // An object without Items is an empty list and a leading byte order mark is skipped, so
    // neither counts as damage. A single bad record does, but the good ones beside it survive: in
    // the sixth case a number given as text, a name given as a number, a bare 7 and a number too
    // big for 32 bits all fall away, and only the record numbered 3 is kept.
    const std::vector<Case> cases = {
        {"{}", {}, false},
        {"\xEF\xBB\xBF{\"Items\":[{\"DrawingName\":\"D_01012027_000001.png\",\"DrawingNumber\":1}]}", {{"D_01012027_000001.png", 1}}, false},
        {"not json at all", {}, true},
        {R"({"Items":null})", {}, true},
        {R"([1,2])", {}, true},
        {R"({"Items":[{"DrawingName":"D_01012027_000001.png","DrawingNumber":"2"},{"DrawingName":5,"DrawingNumber":2},)"
         R"({"DrawingName":"D_01012027_000002.png","DrawingNumber":3},7,{"DrawingName":"D_01012027_000003.png","DrawingNumber":99999999999}]})",
         {{"D_01012027_000002.png", 3}}, true},
        {R"({"Items":[{"DrawingName":"../outside.png","DrawingNumber":1},{"DrawingName":"/etc/passwd","DrawingNumber":2},)"
         R"({"DrawingName":".hidden","DrawingNumber":3},{"DrawingName":"D_01012027_000004_2.png","DrawingNumber":4}]})",
         {{"D_01012027_000004_2.png", 4}}, true},
        // The app's own files are never drawings, so the gallery can never delete them.
        {R"({"Items":[{"DrawingName":"settings.json","DrawingNumber":1},{"DrawingName":"drawings.json","DrawingNumber":2},)"
         R"({"DrawingName":"analytics.jsonl","DrawingNumber":3},{"DrawingName":"D_01012027_000001.png","DrawingNumber":4}]})",
         {{"D_01012027_000001.png", 4}}, true},
    };
    for (const Case& c : cases) {
        test::TempFolder folder;
        // The unnamed stream is destroyed at the end of the statement, which flushes and closes
        // the file before the read below. Binary mode keeps the bytes as given for the comparison
        // with the set-aside copy.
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
    for (const char* name : {"D_1.png", "my drawing.png", "ü.png", "back\\slash.png"}) EXPECT_TRUE(FileHandler::isBareFileName(name)) << name;
    // A leading dot is enough to refuse a name, as is a slash anywhere or a control character,
    // whereas the backslash above passes as an ordinary character.
    for (const char* name : {"", ".", "..", "../x.png", "a/b.png", ".tmp", "a\nb", "/abs.png"})
        EXPECT_FALSE(FileHandler::isBareFileName(name)) << name;
    // Refusal is reported as an empty path, for a bad name and for an empty folder alike, so a
    // caller has to test for it before using the result.
    EXPECT_TRUE(FileHandler::GetPath("/data", "../x.png").empty());
    EXPECT_TRUE(FileHandler::GetPath("", "x.png").empty());
    EXPECT_EQ(FileHandler::GetPath("/data", "x.png"), std::filesystem::path("/data/x.png"));
}

TEST(DrawingNames, OnlyTheAppsOwnDrawingNamesAreDrawings) {
    for (const char* name : {"D_12202026_031500.png", "D_12202026_031500_2.png", "D_12202026_031500_1234.png"})
        EXPECT_TRUE(isDrawingFileName(name)) << name;
    // The whole name must fit. These near misses include a capital extension, an empty suffix, a
    // suffix starting with zero, a letter in the date, a wrong separator, and extra text before or
    // after.
    for (const char* name : {"settings.json", "drawings.json", "D_1.png", "D_12202026_031500.PNG", "D_12202026_031500_.png",
                             "D_12202026_031500_02.png", "D_1220202a_031500.png", "D_12202026-031500.png",
                             "../D_12202026_031500.png", "D_12202026_031500.png.tmp", ""})
        EXPECT_FALSE(isDrawingFileName(name)) << name;
}

TEST(DrawingList, PicturesNoListNamesAreSweptAndNothingElse) {
    test::TempFolder folder;
    for (const char* name : {"D_01012027_000001.png", "D_01012027_000002.png", "settings.json", "notes.png"})
        std::ofstream(folder / name) << "x";
    const std::vector<InputEntry> listed = {{"D_01012027_000001.png", 1}};
    // The result is the number of files removed. Of the four, one is listed and two do not have a
    // drawing's name, so only the picture ending in 000002 goes.
    EXPECT_EQ(FileHandler::SweepOrphans(folder.path(), listed), 1);
    EXPECT_TRUE(std::filesystem::exists(folder / "D_01012027_000001.png"));
    EXPECT_FALSE(std::filesystem::exists(folder / "D_01012027_000002.png"));
    EXPECT_TRUE(std::filesystem::exists(folder / "settings.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "notes.png"));
}

TEST(DrawingNames, CarryTheLocalTimeAndNeverRepeat) {
    EXPECT_EQ(drawingFileName(test::fixedTime()), "D_12202026_031500.png");
    std::set<std::string> taken;
    // Captures the set by reference, so a name inserted at the end of one round is seen as taken
    // in the next.
    auto isTaken = [&](const std::string& n) { return taken.count(n) > 0; };
    // The time is the same in every round, so only the taken names force a change: the first is
    // free, the second gets _2 and the third _3. There is no _1.
    for (const char* expected : {"D_12202026_031500.png", "D_12202026_031500_2.png", "D_12202026_031500_3.png"}) {
        const std::string name = uniqueDrawingName(drawingFileName(test::fixedTime()), isTaken);
        EXPECT_EQ(name, expected);
        taken.insert(name);
    }
}

}  // namespace
}  // namespace tb
