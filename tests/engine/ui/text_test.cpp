// Text: wrapping, best fit, glyph placement; the toast pill.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/ui/text.h"
#include "engine/ui/text_layout.h"
#include "engine/ui/toast_overlay.h"
#include "platform/device_services.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tb {
namespace {

using testing::UiScene;

// Checks text at two levels: layoutText is called directly and its lines are measured, while
// labels and toasts are judged by the quads a canvas hands over for drawing. The two helpers turn
// laid-out lines back into plain words, so a wrapped text can be compared with its source wherever
// the breaks fell. Narrowing each character to a char is right only for ASCII, which the wrapped
// samples are. Toast opacity depends on the scene's clock, so those checks rely on how many frames
// are stepped between showing and drawing.
std::string words(const std::u32string& s) {
    std::string out;
    for (char32_t c : s) out += static_cast<char>(c);
    return out;
}

// Splits on runs of whitespace, so the space added after each joined line never produces an empty
// word.
std::vector<std::string> splitWords(const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

TEST(TextLayoutTest, WrappedLinesFitTheirWidthAndKeepEveryWordInOrder) {
    const std::string sample = "Tap the icons to play fifty relaxing toys and games, swipe for more pages";
    std::size_t previousLines = 0;
    // The widths run from wide to narrow, so the line count may stay or grow from one round to the
    // next but not fall.
    for (float width : {1200.0f, 600.0f, 300.0f, 220.0f}) {  // wider than any one word
        SCOPED_TRACE(width);
        TextLayoutOptions o;
        o.pixelSize = 40;
        o.wrapWidth = width;
        const TextLayout layout = layoutText(sample, o);
        std::string joined;
        for (const TextLine& line : layout.lines) {
            EXPECT_LE(line.width, width);
            EXPECT_GT(line.width, 0.0f);
            joined += words(line.text) + " ";
        }
        EXPECT_EQ(splitWords(joined), splitWords(sample));
        EXPECT_GE(layout.lines.size(), previousLines);
        previousLines = layout.lines.size();
    }
    EXPECT_GT(previousLines, 4u);

    TextLayoutOptions narrow;
    narrow.pixelSize = 40;
    // Too narrow for the long word, which has to be broken inside: the newline accounts for two
    // lines and the break for at least a third.
    narrow.wrapWidth = 100;
    const TextLayout broken = layoutText("Unlocked\nSupercalifragilistic", narrow);
    ASSERT_GE(broken.lines.size(), 3u);
    for (const TextLine& line : broken.lines) EXPECT_LE(line.width, 100.0f);
    EXPECT_EQ(words(broken.lines[0].text).substr(0, 2), "Un");
}

TEST(TextLayoutTest, BestFitShrinksUntilTheTextFitsAndGlyphsStayInTheirBox) {
    UiScene ui;
    // Centred on the 1080 by 1920 screen, the 300 by 100 box spans x 390 to 690 and y 910 to 1010.
    // The quad limits below are these edges with a little slack.
    RectTransform& rt = UiScene::rectUnder(*ui.canvasObject, "Title", {0.5f, 0.5f}, {300, 100});
    Text& label = rt.object().add<Text>("Please connect to the internet.");
    label.resizeTextForBestFit = true;
    label.resizeTextMinSize = 10;
    label.resizeTextMaxSize = 80;
    label.alignment = TextAnchor::MiddleCenter;
    const int shown = label.shownFontSize();
    // Staying below the maximum shows that the size really was reduced for this box.
    EXPECT_LT(shown, 80);
    EXPECT_GE(shown, 10);
    EXPECT_LE(label.layout().height(), 100.0f + 1e-3f);
    const OverlayList quads = ui.draw();
    ASSERT_FALSE(quads.empty());
    for (const OverlayQuad& q : quads) {
        EXPECT_NE(q.texture, nullptr);
        EXPECT_EQ(q.corners[0].x, std::round(q.corners[0].x));  // on whole pixels
        EXPECT_GE(q.corners[0].x, 390.0f - 2.0f);
        EXPECT_LE(q.corners[2].x, 690.0f + 2.0f);
        EXPECT_GE(q.corners[0].y, 910.0f - 12.0f);  // descenders may dip a little below the line box
        EXPECT_LE(q.corners[2].y, 1010.0f + 2.0f);
    }
    EXPECT_FALSE(label.raycastTarget);
}

TEST(ToastOverlayTest, ShowsTheDevicesToastAsAPillNearTheBottomFadingInAndOut) {
    UiScene ui;
    DeviceServices device;
    ui.scene.services().device = &device;
    ui.step();  // the canvas installed the overlay
    EXPECT_TRUE(ui.draw().empty());
    // Stamped with the scene's own unscaled clock; one frame later the toast is 1/60 s old and
    // still under half opacity.
    device.showToast("Drawing Saved!", ui.scene.clock().unscaledTimeAsDouble());
    ui.step();
    const OverlayList fadingIn = ui.draw();
    ASSERT_FALSE(fadingIn.empty());
    EXPECT_LT(fadingIn[0].color.a, 0.5f);
    ui.step(30);
    const OverlayList shown = ui.draw();
    // The message has 13 visible characters, and the quads of the pill come on top of those.
    ASSERT_GT(shown.size(), 12u);
    EXPECT_NEAR(shown[0].color.a, 0.88f, 1e-3f);
    EXPECT_NEAR(shown[0].corners[0].y, 1920 * 0.12f, 1.0f);
    // The pill is the dark quads, centred; the letters are white.
    float left = 1080, right = 0;
    int letters = 0;
    for (const OverlayQuad& q : shown) {
        if (q.color.r == 1.0f) {
            ++letters;
            continue;
        }
        left = std::min(left, q.corners[0].x);
        right = std::max(right, q.corners[2].x);
    }
    // Equal margins make the two edges add up to the screen width: a pill from 300 to 780, for
    // example, gives 1080.
    EXPECT_NEAR(left + right, 1080.0f, 1.0f);
    EXPECT_GE(letters, 12);
    // 200 frames are more than three seconds, after which the toast draws nothing.
    ui.step(200);
    EXPECT_TRUE(ui.draw().empty());

    // Drawn for the first time well after it was shown (a headless
    // screenshot), a toast is already wholly there.
    device.showToast("Drawing Updated!", ui.scene.clock().unscaledTimeAsDouble());
    ui.step(30);
    const OverlayList late = ui.draw();
    ASSERT_FALSE(late.empty());
    EXPECT_NEAR(late[0].color.a, 0.88f, 1e-3f);
}

}  // namespace
}  // namespace tb
