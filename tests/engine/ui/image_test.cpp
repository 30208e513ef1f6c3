// The geometry images hand to the overlay: fills and nine slices.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_mask.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tb {
namespace {

using testing::UiScene;

float area(const OverlayQuad& q) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < 4; ++i) twice += cross(q.corners[i], q.corners[(i + 1) % 4]);
    return 0.5f * twice;  // positive for counter-clockwise corners
}

struct Covered {
    float area = 0.0f;
    Vec2 centroid;
};

// Total area of the quads and where its weight lies.
Covered cover(const OverlayList& quads) {
    Covered c;
    Vec2 weighted;
    for (const OverlayQuad& q : quads) {
        const float a = area(q);
        EXPECT_GE(a, 0.0f);
        c.area += a;
        weighted += (q.corners[0] + q.corners[1] + q.corners[2]) / 3.0f * a;
    }
    if (c.area > 0.0f) c.centroid = weighted / c.area;
    return c;
}

class ImageTest : public ::testing::Test {
protected:
    ImageTest() {
        RectTransform& rt = UiScene::rectUnder(*ui.canvasObject, "Bar", {0.5f, 0.5f}, {400, 200});
        image = &rt.object().add<Image>();
    }
    UiScene ui;
    Image* image = nullptr;
    const Vec2 centre{540, 960};
};

TEST_F(ImageTest, RadialFillCoversItsShareOfTheRectangleFromTheOriginInTheSweepDirection) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Radial360;
    struct Case {
        float amount;
        int origin;
        bool clockwise;
        float share;
        Vec2 side;  // sign of the covered part's centroid from the centre (0: centred)
    };
    const Case cases[] = {
        {0.0f, fill_origin::kRadialBottom, true, 0.0f, {0, 0}},
        {0.25f, fill_origin::kRadialBottom, true, 0.25f, {-1, -1}},   // down, then round to the left
        {0.25f, fill_origin::kRadialBottom, false, 0.25f, {1, -1}},
        {0.25f, fill_origin::kRadialTop, true, 0.25f, {1, 1}},
        {0.5f, fill_origin::kRadialLeft, true, 0.5f, {0, 1}},
        {1.0f, fill_origin::kRadialBottom, true, 1.0f, {0, 0}},
        {1.7f, fill_origin::kRadialRight, false, 1.0f, {0, 0}},       // amounts clamp to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.amount << " origin " << c.origin << " cw " << c.clockwise);
        image->fillAmount = c.amount;
        image->fillOrigin = c.origin;
        image->fillClockwise = c.clockwise;
        const Covered got = cover(ui.draw());
        EXPECT_NEAR(got.area, c.share * 400 * 200, 1.0f);
        if (got.area == 0.0f) continue;
        for (int axis = 0; axis < 2; ++axis) {
            const float offset = axis == 0 ? got.centroid.x - centre.x : got.centroid.y - centre.y;
            const float side = axis == 0 ? c.side.x : c.side.y;
            if (side == 0.0f) EXPECT_NEAR(offset, 0.0f, 0.5f);
            else EXPECT_GT(offset * side, 10.0f);
        }
    }
}

TEST_F(ImageTest, LinearFillsGrowFromTheirOriginAndSampleTheMatchingPartOfTheSprite) {
    image->type = ImageType::Filled;
    image->fillMethod = FillMethod::Horizontal;
    image->fillOrigin = fill_origin::kRight;
    image->fillAmount = 0.6f;
    OverlayList quads = ui.draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].corners[0].x, 740 - 240, 1e-3f);
    EXPECT_NEAR(quads[0].corners[2].x, 740, 1e-3f);
    EXPECT_NEAR(quads[0].uv[0].x, 0.4f, 1e-5f);
    image->fillMethod = FillMethod::Vertical;
    image->fillOrigin = fill_origin::kBottom;
    image->fillAmount = 0.2f;  // a rate-us bar at one star
    quads = ui.draw();
    ASSERT_EQ(quads.size(), 1u);
    EXPECT_NEAR(quads[0].corners[2].y - quads[0].corners[0].y, 40, 1e-3f);
}

TEST_F(ImageTest, NineSliceKeepsItsCornersAndShrinksBordersThatDoNotFit) {
    auto texture = std::make_shared<Texture>(64, 64, Color32{255, 255, 255, 255});
    image->sprite = Sprite::fromTexture(texture);
    image->sprite->borderLeft = image->sprite->borderRight = 16;
    image->sprite->borderBottom = image->sprite->borderTop = 16;
    image->type = ImageType::Sliced;
    OverlayList quads = ui.draw();
    ASSERT_EQ(quads.size(), 9u);
    // Bottom-left corner: 16x16 on screen, the sprite's first 16 pixels.
    EXPECT_NEAR(quads[0].corners[2].x - quads[0].corners[0].x, 16, 1e-3f);
    EXPECT_NEAR(quads[0].uv[2].x, 0.25f, 1e-6f);
    EXPECT_NEAR(cover(quads).area, 400 * 200, 1e-1f);

    image->fillCenter = false;
    EXPECT_EQ(ui.draw().size(), 8u);
    image->fillCenter = true;
    RectTransform::of(image->object()).sizeDelta = {20, 200};  // narrower than both borders
    quads = ui.draw();
    EXPECT_NEAR(quads[0].corners[2].x - quads[0].corners[0].x, 10, 1e-3f);
    EXPECT_EQ(quads.size(), 6u);  // the middle column has no width left
}

// A sprite named by asset is fetched when the image is first drawn, and an
// image clipped wholly out of view is never drawn, so its picture is never made.
TEST_F(ImageTest, ANamedSpriteIsMadeOnlyWhenTheImageIsFirstDrawnInView) {
    int made = 0;
    assets().defineSprite("test-lazy-tile", [&made] {
        ++made;
        return *Sprite::fromTexture(std::make_shared<Texture>(4, 4));
    });
    image->spriteAsset = "test-lazy-tile";
    RectTransform& mask = UiScene::rectUnder(*ui.canvasObject, "Mask", {0.5f, 0.5f}, {200, 200});
    mask.object().add<RectMask2D>();
    RectTransform& hidden = UiScene::rectUnder(mask.object(), "FarPage", {0.5f, 0.5f}, {100, 100}, {900, 0});
    Image& far = hidden.object().add<Image>();
    far.spriteAsset = "test-lazy-tile";

    ui.step(3);
    EXPECT_EQ(made, 0);
    ui.draw();
    EXPECT_EQ(made, 1);
    ASSERT_NE(image->sprite, nullptr);
    EXPECT_EQ(far.sprite, nullptr);
    ui.draw();
    EXPECT_EQ(made, 1);
}

}  // namespace
}  // namespace tb
