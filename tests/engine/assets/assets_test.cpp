/*
 * Checks how named assets are looked up: a name leads to a generator, a picture file in the
 * override folder or a placeholder, and the result is kept, so later lookups share one instance.
 * Sprites are tied to the texture of the same name and must follow it when it is redefined or
 * replaced by a file. Defining a name again or changing the folder drops what was kept, while
 * pointers already handed out live on. Failures are counted through captured log lines, so those
 * tests start the capture before the first lookup that can fail.
 */
#include "engine/assets/assets.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/png.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"
#include "platform/log.h"

namespace tb {
namespace {

using test::LogCapture;

// The override folder sits one level below the temporary root, which leaves room for a picture
// outside it that a name with ".." would point to.
class AssetsFolder : public ::testing::Test {
protected:
    void SetUp() override {
        root = temp.path();
        folder = root / "art";
        std::filesystem::create_directories(folder);
    }
    void writePicture(const std::filesystem::path& file, int w, int h, Color32 c) {
        // A failed ASSERT leaves only this helper, not the test that called it, so the test goes
        // on without the file.
        ASSERT_TRUE(savePng(Texture(w, h, c), file));
    }
    test::TempFolder temp;
    std::filesystem::path root, folder;
};

TEST(Assets, BuiltInsAreMadeOnceAndShared) {
    Assets a;
    // These comparisons are between pointers, so they prove one shared instance and not merely
    // equal content.
    EXPECT_EQ(a.mesh("sphere"), a.mesh("sphere"));
    EXPECT_EQ(a.mesh("sphere")->name, "sphere");
    EXPECT_TRUE(a.mesh("rounded-cube")->valid());
    EXPECT_TRUE(a.mesh("heart")->valid());
    EXPECT_EQ(a.texture("heart"), a.texture("heart"));
    EXPECT_EQ(a.texture("heart")->width(), 256);
    EXPECT_EQ(a.sprite("heart"), a.sprite("heart"));
    EXPECT_EQ(a.sprite("heart")->texture, a.texture("heart"));   // the sprite shows the named texture
    EXPECT_EQ(a.material("unlit"), a.material("unlit"));
    EXPECT_EQ(a.material("unlit")->shading, Shading::Unlit);
    for (const char* name : {"pop", "click", "squelch", "hum", "scrape", "whoosh", "crunch", "tick", "chime"}) {
        ASSERT_NE(a.sound(name), nullptr) << name;
        EXPECT_GT(a.sound(name)->sampleCount(), 100u) << name;
        EXPECT_EQ(a.sound(name), a.sound(name)) << name;
    }
}

TEST(Assets, UnknownNamesGivePlaceholdersAndOneLogLine) {
    Assets a;
    LogCapture log;
    const auto t = a.texture("no-such-picture");
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(a.texture("no-such-picture"), t);
    const Color32 p = t->getPixel(0, 0);
    EXPECT_EQ(p, (Color32{255, 0, 255, 255}));    // magenta checker
    // The second lookup of the same name added no line, because the placeholder is kept like any
    // other asset.
    EXPECT_EQ(log.lines.size(), 1u);
    ASSERT_NE(a.mesh("no-such-mesh"), nullptr);
    EXPECT_TRUE(a.mesh("no-such-mesh")->valid());
    EXPECT_FALSE(a.mesh("no-such-mesh")->indices.empty());
    ASSERT_NE(a.sprite("no-such-sprite"), nullptr);
    // Placeholder pictures are shared across names: this sprite shows the very texture another
    // unknown name was given.
    EXPECT_EQ(a.sprite("no-such-sprite")->texture, t);
    ASSERT_NE(a.material("no-such-material"), nullptr);
    ASSERT_NE(a.sound("no-such-sound"), nullptr);
    // Five unknown names, one of each kind, give five lines, although several were asked for
    // repeatedly and the sprite needed a texture too.
    EXPECT_EQ(log.lines.size(), 5u);
    EXPECT_NE(log.lines[0].second.find("no-such-picture"), std::string::npos);
}

TEST(Assets, DefinitionsReplaceAndBadGeneratorsFallBack) {
    Assets a;
    LogCapture log;
    a.defineTexture("dot", [] { return Texture(2, 2, Color32{1, 2, 3, 255}); });
    const auto first = a.texture("dot");
    EXPECT_EQ(first->getPixel(0, 0), (Color32{1, 2, 3, 255}));
    EXPECT_EQ(first->name, "dot");
    // No sprite was defined under this name; it is made from the texture.
    const auto sprite = a.sprite("dot");
    a.defineTexture("dot", [] { return Texture(3, 3, Color32{9, 9, 9, 255}); });
    const auto second = a.texture("dot");
    EXPECT_NE(second, first);
    EXPECT_EQ(second->width(), 3);
    // Only the texture was redefined, yet the kept sprite had to go too, or it would still show
    // the old picture.
    EXPECT_EQ(a.sprite("dot")->texture, second);
    EXPECT_EQ(first->width(), 2);   // what was handed out stays valid
    EXPECT_EQ(sprite->texture, first);

    // A texture and its whole-picture sprite at a scale, under one name.
    a.defineTextureSprite("board", [] { return Texture(40, 20); }, 20.0f);
    EXPECT_EQ(a.sprite("board")->texture, a.texture("board"));
    EXPECT_EQ(a.sprite("board")->name, "board");
    // 40 by 20 pixels at 20 pixels per unit make 2 by 1 units.
    EXPECT_FLOAT_EQ(a.sprite("board")->worldSize().x, 2.0f);
    EXPECT_FLOAT_EQ(a.sprite("board")->worldSize().y, 1.0f);

    a.defineMesh("boom", []() -> Mesh { throw std::runtime_error("no"); });
    EXPECT_TRUE(a.mesh("boom")->valid());
    // A generator that asks for its own name gets a placeholder instead of recursing forever.
    a.defineTexture("self", [&a] { return Texture(static_cast<int>(a.texture("self")->width()) + 1, 1); });
    // The inner lookup returns the 64 pixel wide placeholder, and the generator adds 1.
    EXPECT_EQ(a.texture("self")->width(), 65);
    // One line for the generator that threw and one for the one that asked for itself.
    EXPECT_EQ(log.lines.size(), 2u);
}

TEST_F(AssetsFolder, PngInTheFolderReplacesTextureAndSprite) {
    Assets a;
    a.defineTexture("tiles", [] {
        Texture t(16, 16, Color32{0, 0, 0, 255});
        t.wrap = TextureWrapMode::Repeat;
        return t;
    });
    a.defineSprite("badge", [&a] {
        Sprite s;
        s.texture = a.texture("white");
        s.rect = {0, 0, 64, 32};
        s.pivot = {0.5f, 0.0f};
        s.pixelsPerUnit = 100;
        s.borderLeft = 8;
        return s;
    });
    // Made and kept before the folder is set, so the lookup below also shows that setting the
    // folder drops kept assets.
    const auto generated = a.texture("tiles");
    writePicture(folder / "tiles.png", 8, 4, {255, 0, 0, 255});
    writePicture(folder / "badge.png", 128, 64, {0, 255, 0, 255});
    writePicture(folder / "heart.png", 10, 10, {0, 0, 255, 255});
    a.setOverrideFolder(folder);

    const auto t = a.texture("tiles");
    EXPECT_NE(t, generated);
    EXPECT_EQ(t->width(), 8);
    EXPECT_EQ(t->getPixel(1, 1), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(t->wrap, TextureWrapMode::Repeat);   // keeps the generated sampling
    EXPECT_EQ(a.texture("tiles"), t);

    const auto s = a.sprite("badge");
    EXPECT_EQ(s->texture->getPixel(0, 0), (Color32{0, 255, 0, 255}));
    EXPECT_EQ(s->rect, (Rect{0, 0, 128, 64}));
    EXPECT_EQ(s->pivot, (Vec2{0.5f, 0.0f}));
    // The sprite was 64 pixels wide at 100 per unit, or 0.64 units. The file has 128, so
    // rectangle, border and pixels per unit all double, while the pivot is a fraction and stays.
    EXPECT_FLOAT_EQ(s->worldSize().x, 0.64f);   // same size in the world at twice the pixels
    EXPECT_FLOAT_EQ(s->borderLeft, 16.0f);

    // A built-in texture and the sprite made from it both take the file.
    EXPECT_EQ(a.sprite("heart")->texture->getPixel(5, 5), (Color32{0, 0, 255, 255}));
    // A name no generator knows still comes from the file.
    writePicture(folder / "extra.png", 3, 3, {7, 7, 7, 255});
    // This file was written after the folder was set, so files are not limited to those present at
    // that moment.
    EXPECT_EQ(a.texture("extra")->getPixel(0, 0), (Color32{7, 7, 7, 255}));
    EXPECT_EQ(a.sprite("extra")->texture, a.texture("extra"));

    // Clearing the folder brings the generated pictures back.
    a.setOverrideFolder({});
    EXPECT_EQ(a.texture("tiles")->width(), 16);
}

TEST_F(AssetsFolder, OnlyBareFileNamesAreLookedUp) {
    struct Case {
        const char* name;
        bool bare;
    };
    const Case cases[] = {
        {"heart", true},      {"icon_12", true},   {"pop-it 3", true},  {"", false},        {"../secret", false},
        {"..", false},        {"a/b", false},      {"a\\b", false},     {"/etc/passwd", false}, {".hidden", false},
        {"c:evil", false},    {"line\nbreak", false}, {"x..y", false},
    };
    // Spaces, hyphens and underscores inside a name are fine; empty names, separators, colons,
    // control characters, a leading dot and double dots are refused.
    for (const Case& c : cases) EXPECT_EQ(Assets::isOverrideName(c.name), c.bare) << c.name;

    // A picture outside the folder is never reached through a crafted name.
    writePicture(root / "secret.png", 2, 2, {255, 0, 0, 255});
    // The files are red and the generated pictures black, so a pixel tells which one was used.
    // This one would be found if "a/b" were cut down to its last part.
    writePicture(folder / "b.png", 2, 2, {255, 0, 0, 255});
    std::filesystem::create_directories(folder / "a");
    writePicture(folder / "a" / "b.png", 2, 2, {255, 0, 0, 255});
    Assets a;
    LogCapture log;
    a.setOverrideFolder(folder);
    a.defineTexture("../secret", [] { return Texture(1, 1, Color32{0, 0, 0, 255}); });
    a.defineTexture("a/b", [] { return Texture(1, 1, Color32{0, 0, 0, 255}); });
    EXPECT_EQ(a.texture("../secret")->getPixel(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(a.texture("a/b")->getPixel(0, 0), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(a.sprite("../secret")->texture->width(), 1);
    // The sprite lookup asked for a refused name again without adding a line.
    EXPECT_EQ(log.lines.size(), 2u);   // one line per refused name

    // An unreadable file keeps the generated picture.
    std::filesystem::create_directories(folder);
    { std::FILE* f = std::fopen((folder / "broken.png").c_str(), "wb"); std::fputs("not a png", f); std::fclose(f); }
    a.defineTexture("broken", [] { return Texture(5, 5); });
    // The file exists but does not decode, so the width of 5 can only come from the generator.
    EXPECT_EQ(a.texture("broken")->width(), 5);
}

}  // namespace
}  // namespace tb
