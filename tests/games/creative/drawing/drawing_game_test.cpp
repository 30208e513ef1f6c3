// The game through the driver: painting, saving, the gallery, and the
// faults a drawing must survive, with the files checked on disk.
#include <gtest/gtest.h>

#include <fstream>

#include "common/pixel_canvas/pixel_canvas.h"
#include "engine/ui/image.h"
#include "games/creative/drawing/file_handler.h"
#include "engine/ui/rect_transform.h"
#include "tests/games/creative/drawing/drawing_fixture.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
using test::DrawingGame;

constexpr Color32 kWhite{255, 255, 255, 255};
const std::string kFirst = "D_12202026_031500.png";
const std::string kSecond = "D_12202026_031500_2.png";

class DrawingGameTest : public ::testing::Test {
protected:
    Color32 pixel(DrawingGame& game, int x, int y) { return game.canvas->textureDrawingAux->pixel(x, y); }
    std::string list() { return test::readText(folder / "drawings.json"); }

    test::TempFolder folder;
    MemorySettingsStore settings;
};

TEST_F(DrawingGameTest, PaintSaveReopenUpdateDeleteAndShareAcrossARestart) {
    {
        DrawingGame game(settings, folder.path());
        EXPECT_EQ(game.get("canvasSize"), Json::array({960, 1180}));
        game.call("SaveToFile");  // nothing painted yet: nothing happens
        EXPECT_FALSE(fs::exists(folder / kFirst));
        EXPECT_TRUE(game.analytics.events().empty());

        game.tapCanvas(100, 100);
        EXPECT_EQ(pixel(game, 100, 100), toColor32(Color::red()));
        EXPECT_EQ(pixel(game, 100, 105), kWhite);
        game.ok({{"cmd", "swipe"}, {"from", {260, 605}}, {"to", {560, 605}}, {"seconds", 0.2}});
        for (int x = 200; x <= 500; x += 25) EXPECT_EQ(pixel(game, x, 100), toColor32(Color::red())) << x;

        game.call("SaveToFile");
        EXPECT_TRUE(fs::exists(folder / kFirst));
        EXPECT_EQ(list(), R"({"Items":[{"DrawingName":")" + kFirst + R"(","DrawingNumber":1}]})");
        EXPECT_EQ(settings.getInt("dno"), 1);
        EXPECT_EQ(settings.getString("lastone"), kFirst);
        EXPECT_EQ(game.toasts().back(), "Drawing Saved!");

        // Saved again: the popup asks; a new save in the same second gets its own file.
        game.call("SaveToFile");
        EXPECT_TRUE(game.active("Savepopup"));
        game.call("SaveAsNew");
        EXPECT_FALSE(game.active("Savepopup"));
        EXPECT_EQ(game.toasts().back(), "Drawing Saved as new!");
        EXPECT_TRUE(fs::exists(folder / kFirst));
        EXPECT_TRUE(fs::exists(folder / kSecond));
        EXPECT_EQ(settings.getInt("dno"), 2);
        EXPECT_EQ(game.analytics.events(),
                  (std::vector<std::string>{"drawing_btn_save_clicked", "drawing_btn_save_clicked"}));
    }
    // A restart finds both in the gallery.
    DrawingGame game(settings, folder.path());
    EXPECT_EQ(game.get("entries").size(), 2u);
    game.call("OpenDrawingpanel");
    game.step();
    EXPECT_TRUE(game.active("DrawingsPanel"));
    EXPECT_FALSE(game.active("DrawingsPanel/nodrawing"));
    const auto& thumbs = game.canvas->parentobj->object().children();
    ASSERT_EQ(thumbs.size(), 2u);
    EXPECT_TRUE(thumbs[1]->get<Image>()->sprite);

    // Open the first, paint over it and update it in place.
    game.ok({{"cmd", "call"}, {"path", "Game 29 Finger Painting(Clone)/Canvas/DrawingsPanel/Scroll View/parentobj/Drawing(Clone)"},
             {"component", "DrawingButton"}, {"method", "ClickMethod"}});
    EXPECT_TRUE(game.active("DrawingsPanel/EditOptionPopup"));
    game.call("Edit");
    EXPECT_FALSE(game.active("DrawingsPanel"));
    EXPECT_EQ(pixel(game, 100, 100), toColor32(Color::red()));  // pasted back
    game.call("ToggleEraserWithSize", {30});
    game.tapCanvas(100, 100);
    EXPECT_EQ(pixel(game, 100, 100), kWhite);
    game.call("SaveToFile");  // isnew after a restart: a new file, the third
    EXPECT_EQ(game.get("entries").size(), 3u);
    game.call("SaveToFile");
    game.call("SaveasUpdate");
    EXPECT_EQ(game.toasts().back(), "Drawing Updated!");
    EXPECT_EQ(game.get("entries").size(), 3u);

    // Delete the second, share the first.
    game.call("OpenDrawingpanel");
    game.call("GetEditnumber", {1});
    game.call("Delete");
    EXPECT_FALSE(fs::exists(folder / kSecond));
    EXPECT_EQ(game.toasts().back(), "Drawing Deleted!");
    EXPECT_EQ(FileHandler::ReadListFromJSON(folder.path(), "drawings.json").size(), 2u);
    game.call("GetEditnumber", {0});
    game.call("ShareDrawing");
    const Json shares = game.ok({{"cmd", "platform"}})["platform"]["fileShares"];
    ASSERT_EQ(shares.size(), 1u);
    EXPECT_EQ(shares[0]["path"], (folder / kFirst).string());
    EXPECT_EQ(settings.getInt("dno"), 3);  // deletions never lower the count
}

TEST_F(DrawingGameTest, ToolsFramesAndClearing) {
    DrawingGame game(settings, folder.path());
    game.call("SetColor", {"#0000FF80"});
    game.tapCanvas(50, 50);
    const Color32 p = pixel(game, 50, 50);
    EXPECT_EQ(p.a, 255);
    EXPECT_LT(p.r, 255);
    EXPECT_EQ(p.b, 255);  // half-way to blue, alpha kept at the higher one
    game.call("ChangeMarker", {3});
    EXPECT_EQ(game.get("colormarkers")[3]["active"], true);
    EXPECT_EQ(game.get("colormarkers")[0]["active"], false);
    EXPECT_EQ(game.get("pencilselect")[3]["active"], true);

    game.call("framesbutton", {5});
    EXPECT_EQ(game.canvas->frame->sprite, game.canvas->frames[5]);
    EXPECT_EQ(game.get("selected")[5]["active"], true);
    EXPECT_EQ(game.get("selected")[0]["active"], false);

    game.call("ClearCanvas");
    EXPECT_EQ(pixel(game, 50, 50), kWhite);
    EXPECT_EQ(game.get("cliked"), false);
    EXPECT_EQ(game.analytics.events(), (std::vector<std::string>{"gdrawing_btn_frame6", "clicked_restart_drawing"}));
}

TEST_F(DrawingGameTest, AFailedWriteSavesNothingAndSaysSo) {
    std::ofstream(folder / "not-a-folder") << "x";
    DrawingGame game(settings, folder / "not-a-folder");
    game.tapCanvas(10, 10);
    game.call("SaveToFile");
    EXPECT_EQ(game.toasts().back(), "Could not save the drawing.");
    EXPECT_EQ(settings.getInt("dno"), 0);
    EXPECT_FALSE(settings.hasKey("lastone"));
    EXPECT_TRUE(game.get("entries").empty());
    EXPECT_EQ(game.get("isnew"), true);
}

TEST_F(DrawingGameTest, UnsafeOrMissingEntriesNeverReachOutsideAndMissingFilesLeaveTheList) {
    fs::create_directories(folder / "data");
    std::ofstream(folder / "outside.png") << "keep me";
    std::ofstream(folder / "data" / "drawings.json")
        << R"({"Items":[{"DrawingName":"../outside.png","DrawingNumber":1},{"DrawingName":"D_01012027_000001.png","DrawingNumber":2},)"
           R"({"DrawingName":"D_01012027_000002.png","DrawingNumber":3}]})";
    std::ofstream(folder / "data" / "D_01012027_000002.png") << "not a picture";
    DrawingGame game(settings, folder / "data");
    ASSERT_EQ(game.get("entries").size(), 2u);  // the "../" one is dropped
    EXPECT_TRUE(fs::exists(folder / "data" / "drawings.json.corrupt"));

    // An unreadable picture: the canvas stays, the popup stays open.
    game.call("OpenDrawingpanel");
    game.call("GetEditnumber", {1});
    game.call("Edit");
    EXPECT_TRUE(game.active("DrawingsPanel/EditOptionPopup"));
    EXPECT_EQ(pixel(game, 480, 590), kWhite);

    // Deleting an entry whose file is gone removes the entry.
    game.call("GetEditnumber", {0});
    game.call("Delete");
    EXPECT_EQ(game.get("entries").size(), 1u);
    EXPECT_EQ(list(), "");  // wrong folder: the list lives in data/
    EXPECT_EQ(test::readText(folder / "data" / "drawings.json"),
              R"({"Items":[{"DrawingName":"D_01012027_000002.png","DrawingNumber":3}]})");
    EXPECT_EQ(test::readText(folder / "outside.png"), "keep me");
}

TEST_F(DrawingGameTest, UpdateReplacesTheDrawingOnTheCanvasAndANewOneWhenThatWasDeleted) {
    DrawingGame game(settings, folder.path());
    game.tapCanvas(10, 10);
    game.call("SaveToFile");  // first
    game.call("SaveAsNew");   // second, now on the canvas ("lastone")
    game.call("OpenDrawingpanel");
    game.call("GetEditnumber", {0});
    game.call("Edit");        // the first is on the canvas now
    game.call("TogglePencilWithSize", {40});
    game.tapCanvas(480, 590);
    const std::string secondBefore = test::readText(folder / kSecond);
    game.call("SaveasUpdate");
    EXPECT_EQ(test::readText(folder / kSecond), secondBefore);  // "lastone" untouched
    auto first = loadPicture(folder / kFirst, 4096, 1 << 26);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->getPixel(480, 590), toColor32(Color::red()));

    // The drawing on the canvas is deleted: an update keeps the canvas as a new drawing.
    game.call("OpenDrawingpanel");
    game.call("GetEditnumber", {0});
    game.call("Delete");
    game.call("CloseDrawingpanel");
    game.call("SaveasUpdate");
    EXPECT_EQ(game.toasts().back(), "Drawing Saved as new!");
    const Json entries = game.get("entries");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["DrawingName"], kSecond);
    EXPECT_TRUE(fs::exists(folder / entries[1]["DrawingName"].get<std::string>()));
}

TEST_F(DrawingGameTest, GalleryThumbnailsAreSmallAndFreedWhenItCloses) {
    DrawingGame game(settings, folder.path());
    game.tapCanvas(10, 10);
    for (int i = 0; i < 7; ++i) game.call(i == 0 ? "SaveToFile" : "SaveAsNew");
    game.call("OpenDrawingpanel");
    game.step();
    EXPECT_EQ(game.canvas->parentobj->sizeDelta.y, 720.0f);
    std::weak_ptr<Texture> thumbnail = game.canvas->parentobj->object().child(0).get<Image>()->sprite->texture;
    EXPECT_LE(thumbnail.lock()->height(), 320);
    game.call("CloseDrawingpanel");
    game.step();
    EXPECT_TRUE(thumbnail.expired());
    EXPECT_EQ(game.canvas->parentobj->object().childCount(), 0);
}

}  // namespace
}  // namespace tb

namespace tb {
namespace {

// A save killed between writing the list and the counter leaves the list
// ahead of "dno"; one killed before the list leaves a picture no list names.
TEST_F(DrawingGameTest, NumbersFollowTheListAfterALostCounterAndOrphanPicturesAreSwept) {
    {
        DrawingGame game(settings, folder.path());
        game.tapCanvas(100, 100);
        game.call("SaveToFile");
        ASSERT_EQ(settings.getInt("dno"), 1);
    }
    settings.setInt("dno", 0);  // the counter's write was lost
    std::ofstream(folder / "D_01012027_000009.png") << "half a save";
    DrawingGame game(settings, folder.path());
    EXPECT_FALSE(fs::exists(folder / "D_01012027_000009.png"));
    EXPECT_TRUE(fs::exists(folder / kFirst));
    game.tapCanvas(200, 200);
    game.call("SaveToFile");
    const Json entries = game.get("entries");
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_NE(entries[0]["DrawingNumber"], entries[1]["DrawingNumber"]);
    EXPECT_EQ(entries[1]["DrawingNumber"], 2);
    EXPECT_EQ(settings.getInt("dno"), 2);
}

}  // namespace
}  // namespace tb
