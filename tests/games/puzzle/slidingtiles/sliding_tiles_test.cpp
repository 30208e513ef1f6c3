// The sliding tiles in a scene of their own: the numbers at start and on
// the shuffle button, the knock that sounds louder the harder the blocks
// meet, the sliding sound that never overlaps itself, a block dragged by a
// finger, and the sound player's channels.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/scene.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "games/puzzle/slidingtiles/puzzle_manger.h"
#include "games/puzzle/slidingtiles/slide_block.h"
#include "games/puzzle/slidingtiles/sound_manager.h"
#include "games/puzzle/slidingtiles/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

class SlidingTilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.services().analytics = &analytics;
        host = std::make_unique<test::TestHost>(scene, 1);
        copy = &scene.spawn(slidingTilesTemplate("Game 14 Sliding Tiles"));
        test::step(scene);
        manager = copy->getInChildren<puzzleManger>();
        ASSERT_NE(manager, nullptr);
    }
    void run(float seconds) { test::run(scene, seconds); }
    std::vector<std::string> labels() const {
        std::vector<std::string> out;
        for (const auto& label : manager->SliderBlockTexts) out.push_back(label->text);
        return out;
    }
    SceneObject& block(int index) const { return *manager->SliderBlockes.at(static_cast<std::size_t>(index)); }
    Rigidbody2D& body(int index) const { return *block(index).get<Rigidbody2D>(); }
    AudioSource& channel(int k) const { return *SoundManager::Instance->Soundsources.at(static_cast<std::size_t>(k)); }

    Scene scene;
    RecordingAnalytics analytics;
    std::unique_ptr<test::TestHost> host;
    SceneObject* copy = nullptr;
    puzzleManger* manager = nullptr;
};

TEST_F(SlidingTilesTest, StartSpendsACreditAndEveryShuffleChangesEveryBlocksNumber) {
    EXPECT_EQ(host->credit, 0);
    ASSERT_EQ(manager->SliderBlockes.size(), 15u);
    std::vector<std::string> shown = labels();
    // Shuffled once at start from 1..15 in order.
    for (int i = 0; i < 15; ++i) {
        EXPECT_NE(shown[static_cast<std::size_t>(i)], std::to_string(i + 1)) << i;
        EXPECT_EQ(shown[static_cast<std::size_t>(i)], std::to_string(manager->Numbers[static_cast<std::size_t>(i)]));
    }
    const Vec3 where = block(4).transform().position();
    for (int press = 0; press < 20; ++press) {
        manager->RandomNumberAssign();
        const std::vector<std::string> now = labels();
        for (int i = 0; i < 15; ++i) ASSERT_NE(now[static_cast<std::size_t>(i)], shown[static_cast<std::size_t>(i)]);
        shown = now;
    }
    EXPECT_EQ(block(4).transform().position(), where);  // the blocks stay put
    EXPECT_EQ(analytics.events(), std::vector<std::string>(21, "gslidepuzzle_btn_shuffle"));
}

TEST_F(SlidingTilesTest, AKnockSoundsLouderTheHarderAndAGentleTouchIsSilent) {
    // Block 1 is in the top left cell, block 2 beside it.
    struct Case {
        float speed;
        bool heard;
    };
    float lastVolume = 0.0f;
    for (const Case c : {Case{0.6f, false}, Case{2.5f, true}, Case{4.5f, true}}) {
        SCOPED_TRACE(c.speed);
        channel(0).stop();
        block(0).transform().setPosition(block(1).transform().position() - Vec3{1.3f, 0, 0});
        body(0).setVelocity({c.speed, 0});
        body(1).setVelocity({});
        bool heard = false;
        float volume = 0.0f;
        for (int frame = 0; frame < 24; ++frame) {
            test::step(scene);
            if (channel(0).isPlaying()) {
                heard = true;
                volume = channel(0).volume();
            }
        }
        EXPECT_EQ(heard, c.heard);
        if (c.heard) {
            EXPECT_GT(volume, lastVolume);
            EXPECT_NEAR(channel(0).pitch, 1.0f, 0.281f);
            lastVolume = volume;
        }
        block(1).transform().setPosition(block(0).transform().position() + Vec3{1.1f, 0, 0});
        run(0.3f);
    }
}

TEST_F(SlidingTilesTest, SlidingAlongTheTrayPlaysTheSlideWithoutOverlappingItself) {
    // Block 1 pressed against the tray's top wall and pushed along it.
    SlideBlock& slide = *block(0).get<SlideBlock>();
    AudioSource& hiss = channel(1);
    run(1.0f);  // the shuffle's sound is done
    hiss.stop();
    for (int other = 1; other < 4; ++other) body(other).simulated = false;  // the rest of the top row out of the way
    block(0).transform().setPosition({-1.65f, 1.485f, 0.0f});
    int starts = 0;
    bool wasPlaying = false;
    float lastTime = 0.0f;
    for (int frame = 0; frame < 90; ++frame) {
        body(0).setVelocity({2.0f, 0.1f});  // along the wall, leaning on it
        test::step(scene);
        const bool playing = hiss.isPlaying();
        if (playing && (!wasPlaying || hiss.time() < lastTime)) ++starts;
        wasPlaying = playing;
        lastTime = hiss.time();
    }
    EXPECT_GE(starts, 1);
    EXPECT_LE(starts, 2);  // 1.5 s of sliding, a 0.42 s sound that waits for itself
    EXPECT_LE(slide.slideTime, slide.SliderThreshOld + 0.05f);
}

TEST_F(SlidingTilesTest, AFingerPushesABlockIntoTheGapAndItsLabelFollows) {
    SceneObject& last = block(14);  // beside the gap, in the bottom row
    SceneObject& label = manager->SliderBlockTexts[14]->object();
    const Vec3 from = last.transform().position();
    const Vec2 press = test::screenOf(scene, from);
    const Vec2 to = test::screenOf(scene, from + Vec3{1.1f, 0, 0});
    test::touch(scene, TouchPhase::Began, press);
    for (int i = 1; i <= 20; ++i) test::touch(scene, TouchPhase::Moved, press + (to - press) * (i / 20.0f));
    scene.input().setFinger(0, TouchPhase::Ended, to);
    run(1.0f);
    EXPECT_NEAR(last.transform().position().x, from.x + 1.1f, 0.15f);
    EXPECT_NEAR(last.transform().position().y, from.y, 0.15f);
    const Vec3 printed = label.transform().position();
    EXPECT_NEAR(printed.x, last.transform().position().x, 0.02f);
    EXPECT_NEAR(printed.y, last.transform().position().y, 0.02f);
    EXPECT_LT(printed.z, last.transform().position().z);  // in front of the block
}

TEST_F(SlidingTilesTest, TheSoundPlayerWaitsOnlyWhenAskedAndIgnoresAMissingChannel) {
    SoundManager& player = *SoundManager::Instance;
    const AudioClipPtr knock = assets().sound("slidingtiles-knock");
    const AudioClipPtr slide = assets().sound("slidingtiles-slide");
    player.Play(slide, 1.0f, 0.0f, 0.3f, 1, false);
    player.Play(knock, 1.2f, 0.0f, 0.5f, 1, true);  // still playing: left alone
    EXPECT_EQ(channel(1).clip(), slide);
    EXPECT_FLOAT_EQ(channel(1).volume(), 0.3f);
    player.Play(knock, 1.2f, 0.0f, 0.5f, 1, false);
    EXPECT_EQ(channel(1).clip(), knock);
    EXPECT_FLOAT_EQ(channel(1).pitch, 1.2f);
    for (int bad : {-1, 2, 99}) player.Play(knock, 1.0f, 0.0f, 1.0f, bad, false);
    player.Play(nullptr, 1.0f, 0.0f, 1.0f, 0, false);
    EXPECT_EQ(channel(0).clip(), nullptr);
}

}  // namespace
}  // namespace tb
