/*
 * Checks a canvas that is painted in memory and then sent to a texture. Shapes are compared as
 * whole sets of pixel coordinates, so a pixel too many fails a test just as a missing one does.
 * The disc mask is checked first, by its own numbers, and then serves as the reference for discs
 * and stroke ends. The remaining tests cover the blending arithmetic, the rectangle handed to the
 * texture on upload, and the way through a PNG file and back, including refused files and
 * shrinking.
 */
#include "common/pixel_canvas/pixel_canvas.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <utility>

#include "engine/render/png.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

constexpr Color32 kWhite{255, 255, 255, 255};
constexpr Color32 kRed{255, 0, 0, 255};

using Cells = std::set<std::pair<int, int>>;

// Every pixel that is no longer white.
Cells painted(const PixelCanvas& canvas) {
    // Works for canvases that start out white, which is what the constructor gives without a
    // colour, and for paint that is not white itself.
    Cells cells;
    for (int y = 0; y < canvas.height(); ++y)
        for (int x = 0; x < canvas.width(); ++x)
            if (canvas.pixel(x, y) != kWhite) cells.insert({x, y});
    return cells;
}

// Takes the shape from DiscMask, so a comparison with it tests placement and clipping, not
// roundness. The bounds check drops each outside cell instead of moving it to another row.
Cells discCells(int cx, int cy, int r, int width, int height) {
    const DiscMask mask(r);
    Cells cells;
    for (int i = -r; i <= r; ++i)
        for (int j = -r; j <= r; ++j)
            if (mask.covers(i, j) && cx + i >= 0 && cx + i < width && cy + j >= 0 && cy + j < height)
                cells.insert({cx + i, cy + j});
    return cells;
}

TEST(DiscMask, ColumnsReachTheRoundedUpCircleAndRowsAgree) {
    const DiscMask four(4);
    // Adding up the columns: five of 9 pixels for i = -2..2, two of 7 for i = ±3 and two of 1 for
    // i = ±4 give 45 + 14 + 2 = 61.
    EXPECT_EQ(four.count(), 61);
    // The reach is the square root of 16 - i², rounded up: 3.87 gives 4 for i = 1, 3.46 gives 4
    // for i = 2, and 2.65 gives 3 for i = 3.
    const int expected[] = {4, 4, 4, 3, 0};
    for (int i = 0; i <= 4; ++i) {
        EXPECT_EQ(four.reach(i), expected[i]) << i;
        EXPECT_EQ(four.reach(-i), expected[i]) << i;
    }
    // The loops go one step past the radius. There covers is false even for i = 0, so halfWidth
    // has to be negative for rows outside the disc, not 0.
    for (int i = -5; i <= 5; ++i)
        for (int j = -5; j <= 5; ++j)
            EXPECT_EQ(four.covers(i, j), std::abs(i) <= four.halfWidth(j)) << i << "," << j;
    // Radius 0 still paints its centre pixel, while a negative radius paints nothing.
    EXPECT_EQ(DiscMask(0).count(), 1);
    EXPECT_EQ(DiscMask(-3).count(), 0);
}

TEST(PixelCanvas, DiscsPaintTheMaskAndClipAtEveryEdgeWithoutWrapping) {
    struct Case {
        int x, y;
    };
    // The centres are inside, on a corner, at the right and top edges, just outside and far
    // outside. With x = -3 the disc still reaches column 1, because -3 + 4 = 1; at x = 39 an
    // unclipped write would show up at the start of the next row.
    for (Case c : {Case{20, 20}, Case{0, 0}, Case{39, 5}, Case{2, 29}, Case{-3, 10}, Case{60, 60}}) {
        PixelCanvas canvas(40, 30);
        canvas.disc(c.x, c.y, DiscMask(4), kRed, PaintMode::Overwrite);
        EXPECT_EQ(painted(canvas), discCells(c.x, c.y, 4, 40, 30)) << c.x << "," << c.y;
    }
}

TEST(PixelCanvas, StrokesPaintEndDiscsAndABandWithoutItsRightOrTopEdge) {
    // Vertical, downwards: the band is x = 6..13 between the discs.
    PixelCanvas vertical(40, 70);
    vertical.stroke({10.0f, 50.0f}, {10.0f, 20.0f}, 4, kRed, PaintMode::Blend);
    // The discs supply what the band leaves out: column 14 is painted just at y = 50 and y = 20,
    // where the discs reach their full radius.
    Cells expected = discCells(10, 50, 4, 40, 70);
    expected.merge(discCells(10, 20, 4, 40, 70));
    for (int y = 20; y < 50; ++y)
        for (int x = 6; x <= 13; ++x) expected.insert({x, y});
    EXPECT_EQ(painted(vertical), expected);

    // Horizontal along y = 10, either direction: the band is y = 6..13.
    for (auto [from, to] : {std::pair{Vec2{5, 10}, Vec2{30, 10}}, std::pair{Vec2{30, 10}, Vec2{5, 10}}}) {
        PixelCanvas horizontal(40, 30);
        horizontal.stroke(from, to, 4, kRed, PaintMode::Blend);
        const Cells cells = painted(horizontal);
        // Columns 9 to 26 run from the right end of one disc to the left end of the other. At both
        // ends a disc adds row 10 alone, which the band covers anyway, so the rows seen here are
        // the band's.
        for (int x = 9; x <= 26; ++x)
            for (int y = 0; y < 30; ++y) EXPECT_EQ(cells.count({x, y}) == 1, y >= 6 && y <= 13) << x << "," << y;
    }
}

TEST(PixelCanvas, PolygonFillIsEvenOddAndIgnoresDegenerateInput) {
    PixelCanvas canvas(20, 20);
    // Corners at 2 and 6 fill pixels 2 to 5 in both directions, 16 in all: the right and top edges
    // are not part of the area.
    const Vec2 square[] = {{2, 2}, {6, 2}, {6, 6}, {2, 6}};
    canvas.polygon(square, kRed, PaintMode::Overwrite);
    Cells expected;
    for (int y = 2; y < 6; ++y)
        for (int x = 2; x < 6; ++x) expected.insert({x, y});
    EXPECT_EQ(painted(canvas), expected);

    PixelCanvas untouched(20, 20);
    // Two points enclose no area, and a single NaN coordinate makes the whole polygon void, even
    // though its other points are usable.
    const Vec2 line[] = {{1, 1}, {9, 9}};
    const Vec2 broken[] = {{1, 1}, {9, 1}, {std::nanf(""), 9}};
    // These coordinates do not fit into an int, and converting such a float is undefined in C++,
    // so clipping has to come before the conversion. All 20 x 20 = 400 pixels end up painted.
    const Vec2 huge[] = {{-1e30f, -1e30f}, {1e30f, -1e30f}, {1e30f, 1e30f}, {-1e30f, 1e30f}};
    untouched.polygon(line, kRed, PaintMode::Overwrite);
    untouched.polygon(broken, kRed, PaintMode::Overwrite);
    EXPECT_TRUE(painted(untouched).empty());
    untouched.polygon(huge, kRed, PaintMode::Overwrite);  // covers the picture, clipped
    EXPECT_EQ(painted(untouched).size(), 400u);
}

TEST(PixelCanvas, BlendMovesTowardsTheColourAndKeepsTheHigherAlphaWhileOverwriteReplaces) {
    PixelCanvas canvas(4, 1, Color32{200, 100, 0, 255});
    // With t = 128/255, about 0.502, red falls from 200 to 99.6 and is cut to 99, and green falls
    // from 100 to 49. Alpha stays 255 because that is higher than 128.
    canvas.setPixel(0, 0, {0, 0, 255, 128}, PaintMode::Blend);
    canvas.setPixel(1, 0, {0, 0, 255, 128}, PaintMode::Overwrite);
    canvas.setPixel(2, 0, {9, 9, 9, 0}, PaintMode::Blend);
    canvas.setPixel(4, 0, kRed, PaintMode::Overwrite);  // outside: skipped
    const float t = 128.0f / 255.0f;
    EXPECT_EQ(canvas.pixel(0, 0), (Color32{static_cast<std::uint8_t>(200 - t * 200), static_cast<std::uint8_t>(100 - t * 100),
                                           static_cast<std::uint8_t>(t * 255), 255}));
    EXPECT_EQ(canvas.pixel(1, 0), (Color32{0, 0, 255, 128}));
    EXPECT_EQ(canvas.pixel(2, 0), (Color32{200, 100, 0, 255}));

    PixelCanvas clear(1, 1, Color32{0, 0, 0, 10});
    // Here the paint has the higher alpha: t = 51/255 = 0.2 lifts the colours from 0 to 51, and
    // alpha becomes 51 instead of 10.
    clear.setPixel(0, 0, {255, 255, 255, 51}, PaintMode::Blend);
    EXPECT_EQ(clear.pixel(0, 0), (Color32{51, 51, 51, 51}));
}

TEST(PixelCanvas, PasteBlendsAllFourBytesAndClips) {
    Texture picture(3, 2, kRed);
    picture.setPixel(1, 0, {0, 0, 255, 0});     // clear: keeps the canvas
    picture.setPixel(2, 0, {0, 0, 0, 102});     // 40 %: alpha blends too
    PixelCanvas canvas(4, 4, Color32{255, 255, 255, 0});
    // Source row 0 lands on y = -1 and source column 2 on x = 4, both outside, so two red pixels
    // of row 1 are all that arrives.
    canvas.paste(2, -1, picture);
    EXPECT_EQ(canvas.pixel(2, 0), kRed);        // source row 1
    EXPECT_EQ(canvas.pixel(3, 0), kRed);
    EXPECT_EQ(canvas.pixel(2, 1), (Color32{255, 255, 255, 0}));
    EXPECT_EQ(canvas.pixel(0, 0), (Color32{255, 255, 255, 0}));
    PixelCanvas under(1, 1, Color32{255, 255, 255, 0});
    // The offset of -2 puts the 40 % pixel at (0, 0). The colours go from 255 to 153 and alpha
    // from 0 to 0.4 * 102 = 40.8, cut to 40; blending through setPixel would have kept 102.
    under.paste(-2, 0, picture);
    const float t = 102.0f / 255.0f;
    const auto moved = static_cast<std::uint8_t>(255.0f - t * 255.0f);
    EXPECT_EQ(under.pixel(0, 0), (Color32{moved, moved, moved, static_cast<std::uint8_t>(t * 102.0f)}));
}

TEST(PixelCanvas, UploadSendsOnlyTheRectanglePaintedSinceTheLastOne) {
    PixelCanvas canvas(100, 80);
    // Clears what the new texture still has waiting, so that the rectangle read further down comes
    // from the two discs alone.
    canvas.texture()->markUploaded();
    const auto revision = canvas.texture()->revision();
    canvas.upload();
    EXPECT_EQ(canvas.texture()->revision(), revision);  // nothing painted, nothing sent

    canvas.disc(10, 10, DiscMask(3), kRed, PaintMode::Blend);
    canvas.disc(30, 12, DiscMask(3), kRed, PaintMode::Blend);
    // The discs span x = 7..13 and 27..33, y = 7..13 and 9..15. The one rectangle around both
    // starts at (7, 7) and is 27 wide and 9 high.
    EXPECT_EQ(canvas.dirty(), (PixelRect{7, 7, 27, 9}));
    canvas.upload();
    EXPECT_EQ(canvas.texture()->pendingUpload(), (PixelRect{7, 7, 27, 9}));
    EXPECT_TRUE(canvas.dirty().empty());
    // Two discs but one upload, so the revision rises by one.
    EXPECT_EQ(canvas.texture()->revision(), revision + 1);
}

TEST(PixelCanvas, PngKeepsTheBottomRowAtTheBottomAndOversizedFilesAreRefused) {
    test::TempFolder folder;
    PixelCanvas canvas(6, 4);
    canvas.setPixel(0, 0, kRed, PaintMode::Overwrite);  // bottom left
    ASSERT_TRUE(canvas.savePng(folder / "p.png"));

    std::string error;
    auto back = loadPicture(folder / "p.png", 64, 1 << 20, &error);
    ASSERT_TRUE(back) << error;
    EXPECT_EQ(back->getPixel(0, 0), kRed);
    EXPECT_EQ(back->getPixel(0, 3), kWhite);
    // In the file the top row comes first: the decoder flips it back.
    std::ifstream in(folder / "p.png", std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // Decoding the bytes directly, without loadPicture, shows that the flip happens in the decoder
    // and not in the loading around it.
    auto decoded = decodePng({reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()});
    EXPECT_EQ(decoded->getPixel(0, 0), kRed);

    // The picture is 6 pixels wide, one over the limit of 5. The next call keeps the side limit at
    // 64 and lowers the byte limit to 10, which a PNG exceeds with its signature and header alone.
    EXPECT_FALSE(loadPicture(folder / "p.png", 5, 1 << 20, &error));
    EXPECT_EQ(error, "picture too large");
    EXPECT_FALSE(loadPicture(folder / "p.png", 64, 10, &error));
    EXPECT_EQ(error, "file too large");
    // The temporary stream is closed at the end of this statement, so the text is on disk before
    // it is loaded.
    std::ofstream(folder / "text.png") << "not a picture at all, but long enough";
    EXPECT_FALSE(loadPicture(folder / "text.png", 64, 1 << 20, &error));
    EXPECT_FALSE(loadPicture(folder / "missing.png", 64, 1 << 20, &error));
}

TEST(PixelCanvas, ShrunkToFitAveragesAndKeepsTheAspect) {
    Texture stripes(100, 50, kWhite);
    for (int y = 0; y < 50; ++y)
        for (int x = 0; x < 100; x += 2) stripes.setPixel(x, y, {0, 0, 0, 255});
    auto small = shrunkToFit(stripes, 10);
    ASSERT_EQ(small->width(), 10);
    ASSERT_EQ(small->height(), 5);
    // Each target pixel averages a block of 10 x 10 with five black and five white columns: 127.5,
    // rounded up to 128.
    EXPECT_EQ(small->getPixel(3, 2), (Color32{128, 128, 128, 255}));
    // A limit above the size does not enlarge the picture: width and stripes stay as they were.
    auto same = shrunkToFit(stripes, 200);
    EXPECT_EQ(same->width(), 100);
    EXPECT_EQ(same->getPixel(0, 0), (Color32{0, 0, 0, 255}));
}

}  // namespace
}  // namespace tb
