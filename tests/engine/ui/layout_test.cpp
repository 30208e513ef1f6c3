// Canvas scaling, anchors, nested rectangles and layout groups.
#include <gtest/gtest.h>

#include "engine/ui/layout_group.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tb {
namespace {

using testing::UiScene;

// Checks where the layout puts rectangles, in screen pixels with y upwards, for canvas scaling,
// anchors, nested transforms and layout groups. The tests build a UiScene, hang rectangles under
// its canvas, set public fields directly and then read worldRect() or worldCorners(). Groups place
// their children during updateLayout(), so the group tests call it after changing a group and
// before reading a child. expectRect compares the left, bottom, width and height one by one, so a
// failure names the value that is off.
void expectRect(const Rect& got, const Rect& want, float eps = 1e-3f) {
    EXPECT_NEAR(got.x, want.x, eps);
    EXPECT_NEAR(got.y, want.y, eps);
    EXPECT_NEAR(got.width, want.width, eps);
    EXPECT_NEAR(got.height, want.height, eps);
}

// One screen and the scale expected for it against the 1080x1920 reference. Expand takes the
// smaller of the two ratios and Shrink the larger: 1536x2048 has 1.422 and 1.067. In
// MatchWidthOrHeight mode a match of 1 follows the height, 2400 / 1920 = 1.25, and 0.5 takes the
// geometric mean.
struct ScreenCase {
    int width, height;
    ScreenMatchMode mode;
    float match;
    float scale;
};

TEST(CanvasLayout, ScalesTheReferenceToTheScreenAndKeepsAnchorsAtTheirCorners) {
    const ScreenCase cases[] = {
        {1080, 1920, ScreenMatchMode::Expand, 0.5f, 1.0f},
        {540, 960, ScreenMatchMode::Expand, 0.5f, 0.5f},
        {1080, 2400, ScreenMatchMode::Expand, 0.5f, 1.0f},        // taller phone: more room below
        {1536, 2048, ScreenMatchMode::Expand, 0.5f, 2048.0f / 1920.0f},  // tablet: height limits
        {1080, 2400, ScreenMatchMode::MatchWidthOrHeight, 1.0f, 1.25f},
        {2160, 960, ScreenMatchMode::MatchWidthOrHeight, 0.5f, 1.0f},    // sqrt(2 * 0.5)
        {1536, 2048, ScreenMatchMode::Shrink, 0.5f, 1536.0f / 1080.0f},
    };
    for (const ScreenCase& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.width << "x" << c.height << " mode " << static_cast<int>(c.mode));
        UiScene ui(c.width, c.height);
        ui.canvas->screenMatchMode = c.mode;
        ui.canvas->matchWidthOrHeight = c.match;
        EXPECT_NEAR(ui.canvas->scaleFactor(), c.scale, 1e-4f);
        // A 200x100 badge 20 units in from the top-right corner.
        RectTransform& badge = UiScene::rectUnder(*ui.canvasObject, "Badge", {1, 1}, {200, 100}, {-20, -20});
        const float s = c.scale;
        expectRect(badge.worldRect(), {c.width - 220 * s, c.height - 120 * s, 200 * s, 100 * s});
        // A bar stretched along the bottom, 10 units in on each side, 80 high.
        RectTransform& bar = RectTransform::of(ui.canvasObject->addChild("Bar"));
        bar.anchorMin = {0, 0};
        bar.anchorMax = {1, 0};
        bar.pivot = {0.5f, 0};
        // The anchors lie apart in x, so sizeDelta is added to the span between them: the width is
        // the parent's less 20. In y they coincide, so 80 is the height itself.
        bar.sizeDelta = {-20, 80};
        expectRect(bar.worldRect(), {10 * s, 0, c.width - 20 * s, 80 * s});
        // The Transform follows: world position is the pivot in screen pixels.
        EXPECT_NEAR(bar.transform().position().x, c.width * 0.5f, 1e-3f);
    }
}

TEST(CanvasLayout, NestedRectanglesStretchWithTheirParentAndFollowItsScaleAndRotation) {
    UiScene ui(1080, 1920);
    RectTransform& panel = UiScene::rectUnder(*ui.canvasObject, "Panel", {0.5f, 0.5f}, {400, 200}, {100, 0});
    RectTransform& inner = RectTransform::of(panel.object().addChild("Inner"));
    inner.stretchToParent();
    // The offsets move the corners inward from the parent's: left 440 + 10, bottom 860 + 20, and
    // 400 - 40 by 200 - 60 remains.
    inner.setOffsetMin({10, 20});
    inner.setOffsetMax({-30, -40});
    expectRect(inner.worldRect(), {540 + 100 - 200 + 10, 960 - 100 + 20, 400 - 40, 200 - 60});
    EXPECT_EQ(inner.size(), (Vec2{360, 140}));

    panel.transform().setLocalScale({2, 2, 1});  // about the panel's pivot (its centre)
    expectRect(inner.worldRect(), {640 - 400 + 20, 960 - 200 + 40, 720, 280});
    panel.transform().setLocalEulerAngles({0, 0, 90});  // a quarter turn, counter-clockwise
    const auto corners = inner.worldCorners();
    // The inner box's bottom-left (local -190, -80 from the panel centre, x2) turns to (160, -380).
    EXPECT_NEAR(corners[0].x, 640 + 160, 1e-2f);
    EXPECT_NEAR(corners[0].y, 960 - 380, 1e-2f);
    // After the turn the inner box covers x 520..800 and y 580..1300. The second point lay inside
    // it before the turn, so a check against the unrotated box would accept it by mistake.
    EXPECT_TRUE(inner.containsScreenPoint({640, 960 - 20}));
    EXPECT_FALSE(inner.containsScreenPoint({640 + 300, 960}));
}

TEST(CanvasLayout, AMoveOfTheTransformIsTakenBackIntoTheAnchoredPosition) {
    UiScene ui(1080, 1920);
    RectTransform& strip = UiScene::rectUnder(*ui.canvasObject, "Strip", {0, 0.5f}, {300, 300});
    EXPECT_EQ(strip.worldRect().x, 0.0f);
    strip.transform().setPosition({500, 960, 0});  // a drag that sets world position
    ui.canvas->updateLayout();
    // The strip hangs from the middle of the left screen edge, (0, 960), by its own left middle,
    // so world x 500 becomes an offset of 500 and y 960 an offset of 0.
    EXPECT_EQ(strip.anchoredPosition, (Vec2{500, 0}));
    ui.scene.screen().width = 2160;  // the layout still answers to anchors afterwards
    ui.scene.screen().height = 3840;
    // Twice the reference size doubles the scale, so the offset 500 lands at 1000; a kept world
    // position would still read 500.
    EXPECT_NEAR(strip.worldRect().x, 1000.0f, 1e-3f);
}

TEST(LayoutGroups, GridFillsRowsFromItsStartCornerAndAlignsAPartialRow) {
    UiScene ui(1080, 1920);
    RectTransform& page = UiScene::rectUnder(*ui.canvasObject, "Page", {0.5f, 0.5f}, {1000, 800});
    auto& grid = page.object().add<GridLayoutGroup>();
    grid.cellSize = {200, 100};
    grid.spacing = {20, 10};
    grid.padding = {30, 30, 40, 40};
    grid.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid.constraintCount = 4;
    for (int i = 0; i < 6; ++i) UiScene::rectUnder(page.object(), "Icon", {0.5f, 0.5f}, {1, 1});
    ui.canvas->updateLayout();
    const float left = 540 - 500, top = 960 + 400;
    auto cell = [&](int i) { return RectTransform::of(page.object().child(i)).worldRect(); };
    expectRect(cell(0), {left + 30, top - 40 - 100, 200, 100});
    expectRect(cell(3), {left + 30 + 3 * 220, top - 40 - 100, 200, 100});
    // Child 4 opens the second row: two rows and one gap take 100 + 10 + 100 = 210 below the top
    // padding.
    expectRect(cell(4), {left + 30, top - 40 - 210, 200, 100});

    grid.startCorner = GridLayoutGroup::Corner::UpperRight;
    grid.childAlignment = TextAnchor::UpperCenter;
    ui.canvas->updateLayout();
    // Four columns (860 wide) centred in the 940 between the paddings.
    expectRect(cell(0), {left + 30 + 40 + 3 * 220, top - 140, 200, 100});
    EXPECT_EQ(grid.preferredSize(), (Vec2{30 + 30 + 860, 40 + 40 + 210}));
}

TEST(LayoutGroups, RowControlsAndExpandsItsChildrenAndAFitterSizesTheColumn) {
    UiScene ui(1080, 1920);
    RectTransform& bar = UiScene::rectUnder(*ui.canvasObject, "Bar", {0.5f, 0.5f}, {1000, 120});
    auto& row = bar.object().add<HorizontalLayoutGroup>();
    row.spacing = 20;
    row.padding = {10, 10, 10, 10};
    row.childControlWidth = row.childControlHeight = true;
    row.childForceExpandWidth = row.childForceExpandHeight = true;
    for (int i = 0; i < 3; ++i) UiScene::rectUnder(bar.object(), "Button", {0.5f, 0.5f}, {100, 50});
    bar.object().child(1).setActive(false);  // inactive children take no room
    ui.canvas->updateLayout();
    // Two children share 980 - 20: 480 each, full height 100.
    expectRect(RectTransform::of(bar.object().child(0)).worldRect(), {40 + 10, 960 - 50, 480, 100});
    // Index 2 is the second visible child: the inactive one keeps its index but adds neither width
    // nor spacing, so the step is 480 + 20.
    expectRect(RectTransform::of(bar.object().child(2)).worldRect(), {40 + 10 + 500, 960 - 50, 480, 100});

    RectTransform& list = UiScene::rectUnder(*ui.canvasObject, "List", {0.5f, 1}, {300, 10});
    auto& column = list.object().add<VerticalLayoutGroup>();
    column.spacing = 5;
    list.object().add<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
    for (int i = 0; i < 4; ++i) UiScene::rectUnder(list.object(), "Row", {0.5f, 0.5f}, {300, 60});
    ui.canvas->updateLayout();
    EXPECT_EQ(list.size(), (Vec2{300, 4 * 60 + 3 * 5}));
    // The list hangs from the top of the screen and grows downwards from its first height of 10,
    // so its last row ends at 1920 - 255.
    expectRect(RectTransform::of(list.object().child(3)).worldRect(), {390, 1920 - 255, 300, 60});
}

}  // namespace
}  // namespace tb
