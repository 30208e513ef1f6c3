// The mist game through its real scene: fingers wipe the pane, a clear pane
// rewards and moves on to the next picture, the picture and restart buttons
// bring fresh mist, and the start block.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "games/creative/mist/remove_moist.h"
#include "games/creative/mist/template.h"
#include "platform/analytics_log.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

// Plays the mist scene with simulated fingers and reads the state of its RemoveMoist component.
// Setting a finger only records input; the wiping happens in the frame that follows. Wiping brings
// remainingPixels down, and at zero the reward shows and again turns false until, a few seconds
// later, the next picture stands behind fresh mist. SetUp launches a scene with one interstitial
// credit, and a test can launch another with a different credit.
constexpr float kFrame = 1.0f / 60.0f;

class MistGameTest : public ::testing::Test {
protected:
    void SetUp() override { launch(1); }
    void launch(int credit) {
        // The host refers to the scene, so it has to go before the scene it was built on is
        // replaced. The analytics log is not emptied here, so after a second launch it still holds
        // the events of the first.
        host.reset();
        scene = std::make_unique<Scene>();
        scene->screen().width = 1080;
        scene->screen().height = 1920;
        scene->services().analytics = &analytics;
        // Created before the first frame, because the credit already decides the value of finished
        // by the time launch returns.
        host = std::make_unique<test::TestHost>(*scene, credit);
        scene->spawn(mistRemovalTemplate("Game 16 Mist Removal"), {}, {});
        scene->frame(kFrame);
        game = RemoveMoist::instance.get();
        ASSERT_NE(game, nullptr);
    }
    void run(float seconds) {
        // Rounds to whole frames, so 3.6 seconds is 216 frames even if the float product falls
        // just below that.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) scene->frame(kFrame);
    }
    Vec2 screenOf(Vec3 world) const {
        const Vec3 s = Camera::main(*scene)->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Rubs one finger over the whole pane, row by row, slowly enough that the
    // bands overlap and reach every edge.
    void wipeEverything() {
        const Bounds pane = game->object().get<Collider2D>()->bounds();
        const Vec3 lo = pane.min(), hi = pane.max();
        bool began = false;
        // Running 0.2 past the top gives a last row, clamped to just inside the edge, when the
        // height is no multiple of 0.25. With a height of 1.1 the rows start at 0, 0.25, 0.5, 0.75
        // and 1.0, and the one at 1.25 is pulled back to 1.09.
        for (float y = lo.y; y <= hi.y + 0.2f; y += 0.25f) {
            const float row = std::min(y, hi.y - 0.01f);
            for (float x = lo.x + 0.01f; x <= hi.x; x += 0.2f) {
                // Each row is a touch of its own that starts with Began, so no stroke is drawn
                // from the end of one row to the start of the next.
                scene->input().setFinger(0, began ? TouchPhase::Moved : TouchPhase::Began, screenOf({x, row, 0}));
                began = true;
                scene->frame(kFrame);
            }
            // Steps of 0.2 may stop short of the right edge, so one more move carries the finger
            // there before it lifts.
            scene->input().setFinger(0, TouchPhase::Moved, screenOf({hi.x - 0.01f, row, 0}));
            scene->frame(kFrame);
            scene->input().setFinger(0, TouchPhase::Ended, screenOf({hi.x - 0.01f, row, 0}));
            scene->frame(kFrame);
            began = false;
        }
    }
    int events(const std::string& name) const {
        return static_cast<int>(std::count(analytics.events().begin(), analytics.events().end(), name));
    }
    std::string pictureShown() const { return game->frame->sprite->name; }

    RecordingAnalytics analytics;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<test::TestHost> host;
    RemoveMoist* game = nullptr;
};

TEST_F(MistGameTest, AFingerWipesAndTheWipingSoundRunsOnlyWhileItIsDown) {
    const std::int64_t full = game->remainingPixels();
    // Untouched mist is visible in every pixel. The width is widened to 64 bits before the
    // multiplication, so the product cannot overflow an int.
    EXPECT_EQ(full, static_cast<std::int64_t>(game->m_Texture->width()) * game->m_Texture->height());
    const Vec3 centre = game->transform().position();
    game->m_Texture->texture()->markUploaded();  // as the renderer does once it has sent the picture
    scene->input().setFinger(0, TouchPhase::Began, screenOf(centre));
    scene->frame(kFrame);
    EXPECT_TRUE(game->Drawing);
    EXPECT_TRUE(game->sound->object().activeSelf());
    const std::int64_t afterDisc = game->remainingPixels();
    EXPECT_LT(afterDisc, full);
    // Only the wiped rectangle waits for upload, never the whole picture.
    const PixelRect upload = game->m_Texture->texture()->pendingUpload();
    // A disc is at most its centre column plus erSize columns on either side wide.
    EXPECT_LE(upload.width, 2 * game->erSize + 1);
    // A finger held still goes over pixels that are already clear, so the count must not drop a
    // second time.
    scene->input().setFinger(0, TouchPhase::Stationary, screenOf(centre));
    scene->frame(kFrame);
    EXPECT_EQ(game->remainingPixels(), afterDisc);
    scene->input().setFinger(0, TouchPhase::Ended, screenOf(centre));
    scene->frame(kFrame);
    EXPECT_FALSE(game->Drawing);
    EXPECT_FALSE(game->sound->object().activeSelf());
}

TEST_F(MistGameTest, AClearPaneRewardsOnceThenTheNextPictureComesBehindFreshMist) {
    wipeEverything();
    ASSERT_EQ(game->remainingPixels(), 0);
    EXPECT_TRUE(game->img->activeSelf());
    EXPECT_TRUE(game->effects->activeSelf());
    EXPECT_FALSE(game->restrtbtn->activeSelf());
    EXPECT_FALSE(game->again);
    run(3.6f);
    EXPECT_EQ(game->framnum, 1);
    EXPECT_EQ(pictureShown(), "mist-picture-1");
    EXPECT_FALSE(game->img->activeSelf());
    EXPECT_TRUE(game->restrtbtn->activeSelf());
    EXPECT_TRUE(game->selected[1]->activeSelf());
    EXPECT_FALSE(game->selected[0]->activeSelf());
    EXPECT_EQ(game->remainingPixels(), static_cast<std::int64_t>(game->m_Texture->width()) * game->m_Texture->height());
    // Event names count pictures from 1 while framnum counts from 0, so picture 1 is logged as
    // shape2. The automatic move also logs the restart event, though the test calls no restart
    // method.
    EXPECT_EQ(events("gmoistremovl_btn_shape2"), 1);
    EXPECT_EQ(events("clicked_restart_mistremoval"), 1);
    EXPECT_TRUE(game->again);
}

TEST_F(MistGameTest, PictureButtonsAndRestartBringFreshMistAndTheLastPictureLoopsToTheFirst) {
    const Vec3 centre = game->transform().position();
    scene->input().setFinger(0, TouchPhase::Began, screenOf(centre));
    scene->frame(kFrame);
    scene->input().setFinger(0, TouchPhase::Ended, screenOf(centre));
    scene->frame(kFrame);
    const std::int64_t full = static_cast<std::int64_t>(game->m_Texture->width()) * game->m_Texture->height();
    // The pane must really be wiped at this point, or the fresh mist checked below would prove
    // nothing.
    ASSERT_LT(game->remainingPixels(), full);

    game->framesbutton(9);
    EXPECT_EQ(game->remainingPixels(), full);  // fresh mist, not the wiped pane
    EXPECT_EQ(pictureShown(), "mist-picture-9");
    EXPECT_EQ(events("gmoistremovl_btn_shape10"), 1);

    // This restart goes on to the next picture, here from 9, the last, round to 0.
    // RestartFunctionBtn below renews the mist but keeps the picture.
    game->RestartFunctionality();
    EXPECT_EQ(game->framnum, 0);
    EXPECT_EQ(pictureShown(), "mist-picture-0");

    scene->input().setFinger(0, TouchPhase::Began, screenOf(centre));
    scene->frame(kFrame);
    scene->input().setFinger(0, TouchPhase::Ended, screenOf(centre));
    scene->frame(kFrame);
    game->RestartFunctionBtn();
    EXPECT_EQ(game->remainingPixels(), full);
    EXPECT_EQ(game->framnum, 0);
    game->framesbutton(10);  // no such picture
    EXPECT_EQ(game->framnum, 0);
}

TEST_F(MistGameTest, APictureChosenDuringTheRewardIsFollowedByTheOneAfterIt) {
    wipeEverything();
    ASSERT_FALSE(game->again);
    // Choosing a picture does not cancel the pending move, which steps on from whatever index is
    // current when it happens: 4 becomes 5, where an untouched reward would have gone from 0 to 1.
    game->framesbutton(4);
    run(3.6f);
    EXPECT_EQ(game->framnum, 5);
    EXPECT_EQ(pictureShown(), "mist-picture-5");
}

TEST_F(MistGameTest, WithNoInterstitialCreditTouchesWipeNothingForTheFirstSeconds) {
    // Replaces the scene that SetUp made and points game at the new component. Anything taken from
    // the old scene is invalid from here on.
    launch(0);
    EXPECT_TRUE(game->finished);
    const std::int64_t full = game->remainingPixels();
    scene->input().setFinger(0, TouchPhase::Began, screenOf(game->transform().position()));
    scene->frame(kFrame);
    EXPECT_EQ(game->remainingPixels(), full);
    scene->input().setFinger(0, TouchPhase::Ended, screenOf(game->transform().position()));
    // Also delivers the lifted finger, which was set without a frame of its own.
    run(2.2f);
    EXPECT_FALSE(game->finished);
}

}  // namespace
}  // namespace tb
