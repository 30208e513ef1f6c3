// What an opaque full-screen picture hides is not drawn: neither the
// graphics before it in its canvas nor the canvases below it, and their
// pictures are not even asked for.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/assets/assets.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "tests/engine/ui/ui_fixture.h"

namespace tb {
namespace {

using testing::UiScene;

// Constants at namespace scope, because the captureless lambdas in the case table cannot reach
// fixture members.
constexpr const char* kOpaque = "cover-test-opaque";
constexpr const char* kSeeThrough = "cover-test-see-through";

// A picture asked for by name, counting how often it is made.
struct CountedPicture {
    std::string name;
    // Shared with the factory, which is registered in the global assets and may outlive this
    // struct. Each fixture defines the names again with a fresh counter.
    std::shared_ptr<int> made = std::make_shared<int>(0);
    CountedPicture(std::string n, Color32 fill) : name(std::move(n)) {
        assets().defineTexture(name, [made = made, fill] {
            ++*made;
            return Texture(4, 4, fill);
        });
    }
};

// Stretches over the whole parent: anchors at opposite corners with no extra size. The name is the
// object's; the caller still has to choose the picture.
Image& fullScreen(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.addChild(name);
    RectTransform& rt = RectTransform::of(o);
    rt.anchorMin = {0, 0};
    rt.anchorMax = {1, 1};
    rt.sizeDelta = {0, 0};
    return o.add<Image>();
}

// The icon is the canvas's first child, so a curtain added later is drawn after it and can cover
// it. Its picture name comes from a member, which is ready before the constructor body runs.
class CoverTest : public ::testing::Test {
protected:
    CoverTest() {
        icon = &UiScene::rectUnder(*ui.canvasObject, "Icon", {0.5f, 0.5f}, {200, 200}).object().add<Image>();
        icon->spriteAsset = hidden.name;
    }
    // Drawing is also what fetches pictures, so the made counters mean something only after a call
    // to this.
    std::size_t drawnQuads() { return ui.draw().size(); }
    bool iconDrawn() {
        // Draw first, then look at the sprite: it stays null until the icon's picture has been
        // fetched, and a null sprite counts as not drawn.
        const OverlayList quads = ui.draw();
        return icon->sprite && std::any_of(quads.begin(), quads.end(),
                                           [&](const OverlayQuad& q) { return q.texture == icon->sprite->texture.get(); });
    }

    UiScene ui;
    CountedPicture hidden{"cover-test-hidden", {255, 0, 0, 255}};
    CountedPicture opaque{kOpaque, {10, 20, 30, 255}};
    CountedPicture seeThrough{kSeeThrough, {10, 20, 30, 200}};
    Image* icon = nullptr;
};

TEST_F(CoverTest, OpaquePictureOverTheScreenHidesWhatIsBeforeIt) {
    fullScreen(*ui.canvasObject, "Curtain").spriteAsset = opaque.name;
    // One quad is the curtain alone. The later count is also one, but then it is the icon, which
    // the made counter confirms.
    EXPECT_EQ(drawnQuads(), 1u);
    EXPECT_EQ(*hidden.made, 0);
    // Once the curtain goes, the icon is drawn and its picture made.
    ui.canvasObject->find("Curtain")->setActive(false);
    EXPECT_EQ(drawnQuads(), 1u);
    EXPECT_EQ(*hidden.made, 1);
}

TEST_F(CoverTest, PicturesThatLetSomethingThroughHideNothing) {
    struct Case {
        const char* what;
        void (*make)(Image&);
    };
    // Each entry breaks one condition for covering: pixel alpha, tint alpha, size, rotation, fill
    // or group alpha. A height of 0.9, for instance, leaves the top tenth of the screen open.
    const Case cases[] = {
        {"a translucent picture", [](Image& i) { i.spriteAsset = kSeeThrough; }},
        {"an opaque picture tinted translucent", [](Image& i) {
             i.spriteAsset = kOpaque;
             i.color.a = 0.9f;
         }},
        {"a picture smaller than the screen", [](Image& i) {
             i.spriteAsset = kOpaque;
             i.rectTransform().anchorMax = {1.0f, 0.9f};
         }},
        {"a turned picture", [](Image& i) {
             i.spriteAsset = kOpaque;
             i.transform().setLocalEulerAngles({0, 0, 10});
         }},
        {"a half-filled picture", [](Image& i) {
             i.spriteAsset = kOpaque;
             i.type = ImageType::Filled;
             i.fillAmount = 0.5f;
         }},
        {"a picture under a fading group", [](Image& i) {
             i.spriteAsset = kOpaque;
             i.object().add<CanvasGroup>().alpha = 0.5f;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Image& curtain = fullScreen(*ui.canvasObject, "Curtain");
        c.make(curtain);
        EXPECT_TRUE(iconDrawn());
        // Clears the curtain away before the next case, so that each one is judged with only its
        // own curtain over the icon.
        curtain.object().setActive(false);
        ui.scene.destroy(curtain.object());
        ui.step();
    }
    EXPECT_GE(*hidden.made, 1);
}

TEST_F(CoverTest, ACanvasThatCoversTheScreenHidesTheCanvasesBelow) {
    SceneObject& splashObject = ui.scene.createObject("Splash");
    Canvas& splash = splashObject.add<Canvas>();
    splash.sortingOrder = 10;
    Image& curtain = fullScreen(splashObject, "Curtain");
    curtain.spriteAsset = opaque.name;
    UiScene::rectUnder(splashObject, "Spinner", {0.5f, 0.5f}, {50, 50}).object().add<Image>();
    // The curtain and the spinner after it are drawn, while the icon in the lower canvas is not.
    // With the order reversed all three appear.
    EXPECT_EQ(drawnQuads(), 2u);
    EXPECT_EQ(*hidden.made, 0);
    // Below the other canvas in order, it hides nothing.
    splash.sortingOrder = -10;
    EXPECT_EQ(drawnQuads(), 3u);
    EXPECT_EQ(*hidden.made, 1);
}

TEST(TextureOpaque, FollowsThePixelsAtEachApply) {
    Texture t(3, 2, Color32{1, 2, 3, 255});
    EXPECT_TRUE(t.opaque());
    // One step below full alpha on a single pixel is enough to make the texture count as not
    // opaque.
    t.setPixel(2, 1, Color32{1, 2, 3, 254});
    t.apply();
    EXPECT_FALSE(t.opaque());
    t.setPixel(2, 1, Color32{1, 2, 3, 255});
    // The rectangle holds only the repaired pixel, yet the answer has to turn true again for the
    // whole texture, so the other five pixels matter too.
    t.apply({2, 1, 1, 1});
    EXPECT_TRUE(t.opaque());
    // Once opaque, a hole applied in a rectangle of its own is seen.
    t.setPixel(0, 0, Color32{1, 2, 3, 0});
    t.apply({0, 0, 1, 1});
    EXPECT_FALSE(t.opaque());
}

}  // namespace
}  // namespace tb
