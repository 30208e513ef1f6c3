// Scroll views: glide after a flick, edges, and pages.
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tb {
namespace {

using testing::UiScene;

// A 1000-wide viewport (x 40..1040) over content 3000 wide: x runs 0..-2000.
class ScrollTest : public ::testing::Test {
protected:
    // The content's anchor and pivot both sit on the viewport's left edge, so anchoredPosition.x
    // is 0 with the left end in view and 1000 - 3000 = -2000 with the right end in view. The
    // closing step runs one frame before a test touches anything.
    ScrollTest() {
        RectTransform& view = UiScene::rectUnder(*ui.canvasObject, "Scroll", {0.5f, 0.5f}, {1000, 400});
        view.object().add<Image>();
        scroll = &view.object().add<ScrollRect>();
        scroll->vertical = false;
        content = &UiScene::rectUnder(view.object(), "Content", {0, 0.5f}, {3000, 400});
        scroll->content = content;
        ui.step();
    }
    float x() const { return content->anchoredPosition.x; }

    // Owns the objects that the two pointers below refer to, so they are good only as long as this
    // scene lives.
    UiScene ui;
    ScrollRect* scroll = nullptr;
    RectTransform* content = nullptr;
};

TEST_F(ScrollTest, AFlickGlidesOnSlowsDownAndComesToRestInsideTheBounds) {
    ui.swipe({900, 960}, {600, 960}, 5);  // 60 pixels a frame
    const float released = x();
    ui.step();
    EXPECT_LT(x(), released);  // still moving
    float previous = x();
    // A frame after the first may carry the content at most 3600 / 60 = 60 pixels, the pace of the
    // finger at release. The loop ends once the velocity is exactly zero, with 600 frames (ten
    // seconds) as the limit.
    bool slowing = true;
    for (int i = 0; i < 600 && scroll->velocity != Vec2{}; ++i) {
        const float before = previous;
        ui.step();
        previous = x();
        if (i > 0 && before - previous > 3600.0f / 60.0f) slowing = false;
    }
    EXPECT_TRUE(slowing);
    EXPECT_EQ(scroll->velocity, (Vec2{}));
    // The glide alone must add more than 300 pixels, as much as the finger itself travelled.
    EXPECT_LT(x(), released - 300.0f);
    EXPECT_GE(x(), -2000.0f - 1e-2f);
    EXPECT_LE(x(), 0.0f);
    EXPECT_NEAR(scroll->normalizedPosition().x, -x() / 2000.0f, 1e-4f);
}

TEST_F(ScrollTest, ElasticEdgesGiveWayAndSpringBackWhileClampedEdgesHold) {
    // Pulled 300 pixels past the left end, the content shows less than that.
    ui.finger(TouchPhase::Began, {300, 960});
    for (int i = 1; i <= 10; ++i) ui.finger(TouchPhase::Moved, {300.0f + 31.0f * static_cast<float>(i), 960});
    EXPECT_GT(x(), 50.0f);
    EXPECT_LT(x(), 300.0f);
    ui.finger(TouchPhase::Ended, {610, 960});
    ui.step(120);
    EXPECT_NEAR(x(), 0.0f, 0.5f);

    scroll->movementType = MovementType::Clamped;
    // 0.9 of the 2000-pixel range puts x at -1800, which leaves 200 pixels while the finger pulls
    // 800. The edge is therefore reached in mid-drag, and it is checked after each move and again
    // while the release plays out.
    scroll->setNormalizedPosition({0.9f, 0});
    EXPECT_NEAR(x(), -1800.0f, 1e-2f);
    ui.finger(TouchPhase::Began, {900, 960});
    for (int i = 1; i <= 8; ++i) {
        ui.finger(TouchPhase::Moved, {900.0f - 100.0f * static_cast<float>(i), 960});
        EXPECT_GE(x(), -2000.0f - 1e-3f);
    }
    ui.finger(TouchPhase::Ended, {100, 960});
    for (int i = 0; i < 60; ++i) {
        ui.step();
        EXPECT_GE(x(), -2000.0f - 1e-3f);
    }
    EXPECT_NEAR(x(), -2000.0f, 1e-3f);
}

TEST_F(ScrollTest, PagesTurnPastTheThresholdOrOnAFlickAndNeverPastTheEnds) {
    scroll->snapToPages = true;
    for (int i = 0; i < 3; ++i) UiScene::rectUnder(content->object(), "Page", {0.5f, 0.5f}, {10, 10});
    std::vector<int> changes;
    scroll->onPageChanged.push_back([&](int page) { changes.push_back(page); });
    ui.step();
    EXPECT_EQ(scroll->pageCount(), 3);
    EXPECT_EQ(content->size().x, 3000.0f);
    // The second page starts one viewport width along, at 40 + 1000, although it was created as a
    // 10 by 10 box.
    EXPECT_EQ(RectTransform::of(content->object().child(1)).worldRect().x, 1040.0f);

    struct Swipe {
        float dx;
        int frames;
        int page;
    };
    // The rows depend on their order: each swipe starts from the page where the one before it came
    // to rest. The short flick back covers 30 pixels a frame, against about 8 for the slow
    // 250-pixel drag.
    const Swipe swipes[] = {
        {-190, 30, 0},  // 19 % of the page, slowly: springs back
        {-250, 30, 1},  // 25 %: next page
        {+60, 2, 0},    // short but fast: a flick back
        {+400, 30, 0},  // never before the first page
        {-2600, 60, 2}, // across two pages at once
        {-400, 30, 2},  // nor past the last
    };
    for (const Swipe& s : swipes) {
        SCOPED_TRACE(::testing::Message() << s.dx);
        ui.swipe({540, 960}, {540 + s.dx, 960}, s.frames);
        ui.step(40);
        EXPECT_EQ(scroll->currentPage(), s.page);
        EXPECT_NEAR(x(), -1000.0f * static_cast<float>(s.page), 1e-3f);
    }
    // Swipes that end on the page they began on report nothing, so six swipes give three entries.
    EXPECT_EQ(changes, (std::vector<int>{1, 0, 2}));

    // A different screen keeps the content on its page.
    ui.scene.screen().width = 1620;
    // Both sides grow by 1.5, so x stays at -2000 in canvas units while the world rectangle
    // scales: the viewport's left edge moves from 40 to 60 and a page becomes 1500 pixels wide.
    ui.scene.screen().height = 2880;
    ui.step();
    EXPECT_NEAR(x(), -2000.0f, 1e-3f);
    EXPECT_NEAR(content->worldRect().x, 60.0f - 2 * 1500.0f, 1e-2f);
}

}  // namespace
}  // namespace tb
