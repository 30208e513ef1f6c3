// Wiping strokes on a small canvas: the disc of a first frame, a finger held
// still, a fast swipe's band, clipping at the edges and the count of pixels
// that stop being visible.
#include <gtest/gtest.h>

#include "games/creative/mist/mist_wipe.h"

namespace tb {
namespace {

constexpr Color32 kMist{230, 235, 240, 250};
constexpr Color32 kWiped{0, 0, 0, 0};

int wipedCount(const PixelCanvas& canvas) {
    int n = 0;
    for (const Color32& c : canvas.pixels()) n += c.a == 0 ? 1 : 0;
    return n;
}

TEST(MistWipe, AFirstFrameWipesTheDiscUnderTheFingerAndAHeldFingerNothingMore) {
    PixelCanvas canvas(40, 40, kMist);
    const std::int64_t change = wipeStroke(canvas, {20, 20}, {20, 20}, 3, /*firstFrame=*/true, kWiped);
    // Pixels within distance 3 of the centre: 29 of them.
    EXPECT_EQ(wipedCount(canvas), 29);
    EXPECT_EQ(change, -29);
    EXPECT_EQ(canvas.pixel(23, 20).a, 0);
    EXPECT_EQ(canvas.pixel(22, 22).a, 0);       // 2² + 2² = 8, within 3²
    EXPECT_EQ(canvas.pixel(23, 21).a, kMist.a); // 3² + 1² = 10, beyond
    EXPECT_EQ(wipeStroke(canvas, {20, 20}, {20, 20}, 3, /*firstFrame=*/false, kWiped), 0);
}

TEST(MistWipe, AFastSwipeWipesAContinuousBandWithRoundEnds) {
    PixelCanvas canvas(60, 30, kMist);
    wipeStroke(canvas, {10, 15}, {50, 15}, 4, /*firstFrame=*/false, kWiped);
    for (int x = 10; x <= 50; ++x) {
        int column = 0;
        for (int y = 0; y < 30; ++y) column += canvas.pixel(x, y).a == 0 ? 1 : 0;
        EXPECT_EQ(column, 2 * 4 + 1) << "column " << x;
    }
    // Round ends: beyond the end points the band narrows.
    EXPECT_EQ(canvas.pixel(54, 15).a, 0);
    EXPECT_NE(canvas.pixel(54, 17).a, 0);
    EXPECT_NE(canvas.pixel(55, 15).a, 0);
}

TEST(MistWipe, StrokesClipAtTheEdgesAndCountOnlyPixelsThatChange) {
    PixelCanvas canvas(20, 20, kMist);
    const std::int64_t corner = wipeStroke(canvas, {0, 0}, {0, 0}, 5, true, kWiped);
    EXPECT_EQ(corner, -wipedCount(canvas));
    EXPECT_LT(wipedCount(canvas), 30);  // a quarter disc
    // The same place again wipes nothing new.
    EXPECT_EQ(wipeStroke(canvas, {0, 0}, {0, 0}, 5, true, kWiped), 0);
    // A stroke wholly outside touches nothing.
    EXPECT_EQ(wipeStroke(canvas, {-50, -50}, {-40, -60}, 5, false, kWiped), 0);
    // Pixels transparent from the start do not count as wiped.
    PixelCanvas clearAlready(10, 10, Color32{255, 255, 255, 0});
    clearAlready.setPixel(5, 5, kMist, PaintMode::Overwrite);
    EXPECT_EQ(visiblePixels(clearAlready), 1);
    EXPECT_EQ(wipeStroke(clearAlready, {5, 5}, {5, 5}, 2, true, kWiped), -1);
}

}  // namespace
}  // namespace tb
