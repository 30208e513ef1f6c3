// The game through the driver: painting, saving, the gallery, and the
// faults a drawing must survive, with the files checked on disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>

#include "common/pixel_canvas/pixel_canvas.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/image.h"
#include "games/creative/drawing/file_handler.h"
#include "engine/ui/rect_transform.h"
#include "tests/games/creative/drawing/drawing_fixture.h"

namespace tb {
namespace {

namespace fs = std::filesystem;
using test::DrawingGame;

// Plays the finger-painting game by method name through the driver and compares the results in the
// canvas pixels, the game's fields, the settings and the files on disk. The folder and the
// settings belong to the test and outlive a DrawingGame, so building a second game on them amounts
// to a restart. Gallery actions work on a selection: GetEditnumber or a click on a thumbnail picks
// an entry, and Edit, Delete or ShareDrawing then applies to it. The clock stands still, which
// makes file names predictable and forces saves to compete for the same name.
constexpr Color32 kWhite{255, 255, 255, 255};
// Month, day and year, then the time of day, all from the fixed clock; a second save in that same
// second gets the suffix _2.
const std::string kFirst = "D_12202026_031500.png";
const std::string kSecond = "D_12202026_031500_2.png";

class DrawingGameTest : public ::testing::Test {
protected:
    // Takes the same canvas coordinates as tapCanvas, so a tap and its check can use the same
    // numbers.
    Color32 pixel(DrawingGame& game, int x, int y) { return game.canvas->textureDrawingAux->pixel(x, y); }
    // Looks in the top folder only and gives an empty string when there is no list there.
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
    game.step(2);  // a thumbnail's picture a frame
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
    // A colour and a tool are marked at once, each switching only its own group.
    const int tool = game.get("firstToolMarker");
    EXPECT_EQ(game.get("colormarkers")[0]["active"], true);     // red
    EXPECT_EQ(game.get("colormarkers")[tool]["active"], true);  // the thin pencil
    game.call("ChangeMarker", {3});
    game.call("ChangeMarker", {tool + 3});
    const Json rings = game.get("colormarkers"), dots = game.get("pencilselect");
    for (int i = 0; i < static_cast<int>(rings.size()); ++i) {
        const bool marked = i == 3 || i == tool + 3;
        EXPECT_EQ(rings[i]["active"], marked) << i;
        EXPECT_EQ(dots[i]["active"], marked) << i;
    }

    game.call("framesbutton", {5});
    EXPECT_EQ(game.canvas->frame->sprite, assets().sprite(game.canvas->frames[5]));
    EXPECT_EQ(game.get("selected")[5]["active"], true);
    EXPECT_EQ(game.get("selected")[0]["active"], false);

    game.call("ClearCanvas");
    EXPECT_EQ(pixel(game, 50, 50), kWhite);
    EXPECT_EQ(game.get("cliked"), false);
    EXPECT_EQ(game.analytics.events(), (std::vector<std::string>{"gdrawing_btn_frame6", "clicked_restart_drawing"}));
}

TEST_F(DrawingGameTest, AFailedWriteSavesNothingAndSaysSo) {
    // A plain file stands where the folder should be, so writes beneath it fail whatever rights
    // the test runs with.
    std::ofstream(folder / "not-a-folder") << "x";
    DrawingGame game(settings, folder / "not-a-folder");
    game.tapCanvas(10, 10);
    game.call("SaveToFile");
    EXPECT_EQ(game.toasts().back(), "Could not save the drawing.");
    // A failed save leaves the count, the last name and the list as they were. With isnew still
    // true, the next attempt is again treated as a first save.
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
    // Kept so the second file can be compared byte for byte after the update. The settings still
    // name that file as the last one, but the update has to follow what was opened with Edit.
    const std::string secondBefore = test::readText(folder / kSecond);
    game.call("SaveasUpdate");
    EXPECT_EQ(test::readText(folder / kSecond), secondBefore);  // "lastone" untouched
    // Decodes the saved file, since the canvas alone would show the new dot even if nothing had
    // been written.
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
    // Deleting the first drawing moves the second up to entry 0, and the new one is appended. Its
    // name is taken from the list instead of being fixed here.
    EXPECT_EQ(entries[0]["DrawingName"], kSecond);
    EXPECT_TRUE(fs::exists(folder / entries[1]["DrawingName"].get<std::string>()));
}

// The grid fills the panel's width with several thumbnails a row at the
// canvas's shape, one drawing or many; the content grows with the rows so
// the rest scrolls into view, the pictures fill in over frames, and every
// thumbnail still opens its drawing.
TEST_F(DrawingGameTest, GalleryGridFillsThePanelAndScrollsItsRowsAndIsFreedWhenItCloses) {
    DrawingGame game(settings, folder.path());
    game.tapCanvas(10, 10);
    game.call("SaveToFile");
    const std::string view = "DrawingsPanel/Scroll View";
    auto rectOf = [&](const SceneObject& o) { return RectTransform::of(const_cast<SceneObject&>(o)).worldRect(); };
    game.call("OpenDrawingpanel");
    game.step();
    const Rect panel = rectOf(*game.scene.find("Game 29 Finger Painting(Clone)/Canvas/" + view));
    const SceneObject& single = game.canvas->parentobj->object().child(0);
    EXPECT_GE(rectOf(single).width, game.canvas->thumbnailMinWidth);  // a lone drawing is not a speck
    game.call("CloseDrawingpanel");

    for (int i = 0; i < 12; ++i) game.call("SaveAsNew");
    game.call("OpenDrawingpanel");
    game.step();
    const auto& thumbs = game.canvas->parentobj->object().children();
    ASSERT_EQ(thumbs.size(), 13u);
    // The pictures arrive one a frame, in grid order.
    auto shown = [&] {
        return std::count_if(thumbs.begin(), thumbs.end(), [](const auto& t) { return t->template get<Image>()->sprite != nullptr; });
    };
    EXPECT_EQ(shown(), 1);
    EXPECT_TRUE(thumbs[0]->get<Image>()->sprite);
    game.step(12);
    EXPECT_EQ(shown(), 13);
    const Rect first = rectOf(*thumbs[0]);
    EXPECT_NEAR(first.height / first.width, 1180.0f / 960.0f, 0.01f);
    int firstRow = 0;
    for (const auto& t : thumbs) {
        const Rect r = rectOf(*t);
        EXPECT_GE(r.xMin(), panel.xMin());
        EXPECT_LE(r.xMax(), panel.xMax());
        if (std::abs(r.yMax() - first.yMax()) < 1.0f) ++firstRow;
    }
    EXPECT_GE(firstRow, 3);
    EXPECT_GE(rectOf(*thumbs[0]).yMax(), panel.yMax() - 60.0f);  // starts at the top of the view
    EXPECT_LE(rectOf(*thumbs.back()).yMin(), panel.yMin());       // the last rows lie below: they scroll
    EXPECT_GE(rectOf(*thumbs.back()).yMin(), rectOf(game.canvas->parentobj->object()).yMin());  // inside the content

    game.ok({{"cmd", "call"}, {"path", "Game 29 Finger Painting(Clone)/Canvas/" + view + "/parentobj/Drawing(Clone)"},
             {"component", "DrawingButton"}, {"method", "ClickMethod"}});
    EXPECT_TRUE(game.active("DrawingsPanel/EditOptionPopup"));
    game.call("Close");

    // After a deletion the grid shows the pictures it has at once.
    game.call("GetEditnumber", {12});
    game.call("Delete");
    game.step();
    ASSERT_EQ(thumbs.size(), 12u);
    EXPECT_EQ(shown(), 12);

    std::weak_ptr<Texture> thumbnail = thumbs[0]->get<Image>()->sprite->texture;
    EXPECT_LE(thumbnail.lock()->height(), game.canvas->thumbnailSize);  // decoded small
    game.call("CloseDrawingpanel");
    game.step();
    EXPECT_TRUE(thumbnail.expired());
    EXPECT_EQ(game.canvas->parentobj->object().childCount(), 0);
}

// A later visit paints on the page the first one kept, cleaned; two
// canvases alive at once never share one.
TEST_F(DrawingGameTest, ALaterVisitReusesTheKeptPageCleanAndTwoCanvasesNeverShareOne) {
    const Texture* kept = nullptr;
    {
        DrawingGame game(settings, folder.path());
        game.tapCanvas(100, 100);
        kept = game.canvas->textureDrawingAux->texture().get();
    }
    DrawingGame later(settings, folder.path());
    EXPECT_EQ(later.canvas->textureDrawingAux->texture().get(), kept);
    EXPECT_EQ(pixel(later, 100, 100), kWhite);
    DrawingGame beside(settings, folder.path());
    EXPECT_NE(beside.canvas->textureDrawingAux->texture().get(), kept);
    beside.tapCanvas(100, 100);
    EXPECT_EQ(pixel(later, 100, 100), kWhite);
}

// The brush cursor: under the finger from the very first press, hidden when
// the finger lifts, and drawn under every panel.
TEST_F(DrawingGameTest, TheCursorFollowsThePressHidesOnLiftAndStaysUnderThePanels) {
    DrawingGame game(settings, folder.path());
    const std::string cursor = "Game 29 Finger Painting(Clone)/Canvas/chak";
    game.driver->touch(0, "began", {300.0f, 900.0f});
    game.step();
    Json found = game.ok({{"cmd", "find"}, {"path", cursor}})["object"];
    EXPECT_TRUE(found["active"]);
    EXPECT_EQ(found["position"], Json::array({300.0, 900.0, 0.0}));
    game.driver->touch(0, "moved", {420.0f, 960.0f});
    game.step();
    EXPECT_EQ(game.ok({{"cmd", "find"}, {"path", cursor}})["object"]["position"], Json::array({420.0, 960.0, 0.0}));
    game.driver->touch(0, "ended", {480.0f, 200.0f});  // a last stretch off the canvas, then up
    game.step();
    EXPECT_FALSE(game.active("chak"));

    const SceneObject& canvas = *game.scene.find("Game 29 Finger Painting(Clone)/Canvas");
    auto order = [&](const std::string& name) {
        const auto& children = canvas.children();
        return std::find_if(children.begin(), children.end(), [&](const auto& c) { return c->name() == name; }) -
               children.begin();
    };
    for (const char* panel : {"Toolbar", "FramesPanel", "Savepopup", "DrawingsPanel"})
        EXPECT_LT(order("chak"), order(panel)) << panel;
    EXPECT_GT(order("chak"), order("Board"));
}

// A moving finger is heard, and as loud as it is quick; lifted, it falls
// silent. A written drawing chimes, a failed one does not.
TEST_F(DrawingGameTest, APaintingFingerScratchesAsLoudAsItIsQuickAndASaveChimes) {
    DrawingGame game(settings, folder.path());
    AudioSource& scratch = *game.canvas->strokeSound;
    auto volumeWhileMoving = [&](float pixelsAFrame) {
        game.driver->touch(0, "began", {300.0f, 900.0f});
        game.step();
        for (int i = 1; i <= 12; ++i) {
            game.driver->touch(0, "moved", {300.0f + pixelsAFrame * static_cast<float>(i), 900.0f});
            game.step();
        }
        const float heard = scratch.isPlaying() ? scratch.volume() : 0.0f;
        game.driver->touch(0, "ended", {300.0f + pixelsAFrame * 12.0f, 900.0f});
        game.step(30);
        EXPECT_FALSE(scratch.isPlaying()) << pixelsAFrame;
        return heard;
    };
    const float slow = volumeWhileMoving(4.0f);
    const float quick = volumeWhileMoving(30.0f);
    EXPECT_GT(slow, 0.0f);
    EXPECT_GT(quick, slow * 2.0f);

    AudioSource& chime = *game.canvas->savedSound;
    EXPECT_FALSE(chime.isPlaying());
    game.call("SaveToFile");
    EXPECT_TRUE(chime.isPlaying());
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
