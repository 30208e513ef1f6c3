// The menu's presentation behaviours: the page swiper under real swipes,
// the typewriter and the spin.
#include <gtest/gtest.h>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/transform.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "hub/page_swiper.h"
#include "hub/rotate.h"
#include "hub/typewriter_effect.h"
#include "tests/engine/ui/ui_fixture.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {

using testing::UiScene;

// A strip of three screen-wide pages on a 1080-pixel-wide screen, its left
// edge at the screen's, with a marker each.
class PageSwiperTest : public ::testing::Test {
protected:
    // Builds the strip with only the first marker active, matching page 1.
    PageSwiperTest() {
        RectTransform& strip = UiScene::rectUnder(*ui.canvasObject, "Strip", {0.0f, 0.5f}, {3240, 1200});
        strip.object().add<Image>();
        swiper = &strip.object().add<PageSwiper>();
        swiper->totalPages = 3;
        sound = &strip.object().add<AudioSource>();
        swiper->swipesource = *sound;
        swiper->swipeclip = assets().sound("whoosh");
        for (int p = 0; p < 3; ++p) {
            SceneObject& marker = ui.canvasObject->addChild("Marker" + std::to_string(p + 1));
            marker.setActive(p == 0);
            swiper->scrollbartik.emplace_back(marker);
        }
        ui.step();
        // Read after a step; this is page 1's resting place, and page n rests 1080 * (n - 1)
        // pixels to its left.
        rest = swiper->transform().position().x;
    }
    float x() const { return swiper->transform().position().x; }
    // A swipe by `pixels` (negative: the finger moves left).
    void swipe(float pixels) { ui.swipe({540.0f, 960.0f}, {540.0f + pixels, 960.0f}, 6); }
    // Gives the active marker's number counted from 1, 0 when none is active and -1 when several
    // are, so a marker left on by mistake cannot pass for the right page.
    int shownMarker() const {
        int shown = 0;
        for (std::size_t i = 0; i < swiper->scrollbartik.size(); ++i)
            if (swiper->scrollbartik[i]->activeSelf()) shown = shown ? -1 : static_cast<int>(i) + 1;
        return shown;
    }

    UiScene ui;
    PageSwiper* swiper = nullptr;
    AudioSource* sound = nullptr;
    float rest = 0.0f;
};

TEST_F(PageSwiperTest, TheStripFollowsTheFingerAndAShortSwipeSnapsBackSilently) {
    ui.finger(TouchPhase::Began, {700, 960});
    for (float to : {650.0f, 600.0f, 500.0f}) ui.finger(TouchPhase::Moved, {to, 960});
    // The finger went from 700 to 500, and the strip moves by the same 200 pixels.
    EXPECT_FLOAT_EQ(x(), rest - 200.0f);
    ui.finger(TouchPhase::Moved, {700.0f - 205.0f, 960});  // 19 % of the width
    ui.finger(TouchPhase::Ended, {700.0f - 205.0f, 960});
    // The frame that lifts the finger already moves the strip part of the way back, hence a
    // position strictly between the two ends.
    EXPECT_GT(x(), rest - 205.0f);  // sliding back, eased
    EXPECT_LT(x(), rest);
    ui.step(40);
    EXPECT_FLOAT_EQ(x(), rest);
    EXPECT_EQ(swiper->currentPage, 1);
    EXPECT_EQ(shownMarker(), 1);
    // The sound belongs to swipes that reach the threshold; this one fell short at 205 of the 216
    // pixels needed.
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(PageSwiperTest, AFifthOfTheWidthTurnsAPageButNeverPastTheEnds) {
    struct Step {
        float pixels;
        int page;  // after the swipe
    };
    // 216 pixels is exactly 20 % of 1080.
    const Step steps[] = {{-216, 2}, {-600, 3}, {-400, 3}, {300, 2}, {216, 1}, {500, 1}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.pixels);
        swipe(s.pixels);
        EXPECT_TRUE(sound->isPlaying());  // also where the page cannot change
        EXPECT_EQ(swiper->currentPage, s.page);
        EXPECT_EQ(shownMarker(), s.page);
        ui.step(40);
        // The comparison has almost no tolerance, so the easing has to land on the target and not
        // merely come close; any error left over would also carry into the next swipe.
        EXPECT_FLOAT_EQ(x(), rest - 1080.0f * static_cast<float>(s.page - 1));  // exactly at rest
        EXPECT_EQ(swiper->panelLocation.x, x());
        ui.step(60);
    }
}

TEST(TypewriterEffectTest, TypesOneCharacterAtATimeFirstAtOnceAndIgnoresASecondStart) {
    UiScene ui;
    SceneObject& label = ui.canvasObject->addChild("Label");
    Text& text = label.add<Text>("placeholder");
    TypewriterEffect& typing = label.add<TypewriterEffect>();
    typing.uiText = text;
    typing.fullText = "Calm é";  // a character of two bytes comes whole
    typing.delayBetweenLetters = 0.1f;
    ui.step();
    EXPECT_EQ(text.text, "C");
    EXPECT_TRUE(typing.isTyping);
    typing.StartTyping();
    // Three frames are less than the 0.1 s delay, so a second start that typed a letter at once
    // would show here as a changed text.
    ui.step(3);
    EXPECT_EQ(text.text, "C");
    // Eight frames after the first letter, one delay has passed but not two, so exactly one more
    // letter is due.
    ui.step(5);
    EXPECT_EQ(text.text, "Ca");
    ui.step(40);
    // The escapes are the two UTF-8 bytes of the last letter.
    EXPECT_EQ(text.text, "Calm \xC3\xA9");
    EXPECT_FALSE(typing.isTyping);
}

TEST(RotateTest, SpinsAHundredDegreesASecondAboutTheVerticalAxisHoldingTheOthers) {
    Scene scene;
    SceneObject& ornament = scene.createObject("Ornament");
    ornament.transform().setEulerAngles({20.0f, 10.0f, 0.0f});
    Rotate& spin = ornament.add<Rotate>();
    // Thirty frames are half a second, so 100 degrees a second adds 50 to the starting 10.
    step(scene, 30);
    // The test never sets the spin's own angle, so 20 here shows that it was taken from the
    // transform's starting rotation.
    EXPECT_NEAR(spin.angle.x, 20.0f, 1e-3f);
    EXPECT_NEAR(spin.angle.y, 10.0f + 50.0f, 1e-2f);
    EXPECT_NEAR(ornament.transform().eulerAngles().x, 20.0f, 1e-2f);
    EXPECT_NEAR(ornament.transform().eulerAngles().y, 60.0f, 1e-2f);
}

}  // namespace
}  // namespace tb::test
