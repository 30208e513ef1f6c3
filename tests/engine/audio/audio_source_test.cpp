// Playback state kept from the frame clock: timing, looping, one-shots,
// pausing, the global pause and volume, deactivation and the voice limit.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/core/reflection.h"
#include "tests/engine/audio/audio_test_support.h"

namespace tb {
namespace {

using testing::AudioScene;
using testing::silentClip;

// Each test gets a fresh fixture, so no voice or setting carries over between tests. The tests
// advance time only through step(), in frames of 1/60 s, and compare what the source reports with
// what the test output was told to render.
class AudioSourceTest : public ::testing::Test {
protected:
    AudioScene a;
    // At pitch 1 this clip lasts 30 frames, the number most counts below are built on.
    AudioClipPtr halfSecond = silentClip(0.5f, "half");
};

// A clip lasts 0.5 * 60 / pitch frames. Pitch 10 is limited to 3, so it takes 10 frames and not 3.
TEST_F(AudioSourceTest, ClipPlaysForItsLengthOverPitchInFrames) {
    struct Case {
        float pitch;
        int frames;  // frames of 1/60 s after play() until it stops
    };
    for (Case c : {Case{1.0f, 30}, Case{2.0f, 15}, Case{0.5f, 60}, Case{10.0f, 10}}) {
        SCOPED_TRACE(c.pitch);
        AudioSource& s = a.source(halfSecond);
        s.pitch = c.pitch;
        s.play();
        EXPECT_TRUE(s.isPlaying());
        a.step();  // started this frame: it sounds from the end of it
        EXPECT_FLOAT_EQ(s.time(), 0.0f);
        // One frame short of the end. At pitch 1 this leaves the clip at 29/60 s, still playing,
        // and the single step that follows finishes it.
        a.step(c.frames - 1);
        EXPECT_TRUE(s.isPlaying());
        EXPECT_NEAR(s.time(), (c.frames - 1) * std::min(c.pitch, 3.0f) / 60.0f, 1e-4f);
        a.step();
        EXPECT_FALSE(s.isPlaying());
        // A finished source goes back to time zero and does not stay at the clip's end.
        EXPECT_EQ(s.time(), 0.0f);
        a.scene.destroy(s.object());
    }
    // The last source was destroyed after the last step, so one more frame runs before the voices
    // and loaded clips are counted.
    a.step();
    EXPECT_EQ(a.system.voiceCount(), 0);
    EXPECT_EQ(a.output.loadedCount(), 0);
}

TEST_F(AudioSourceTest, LoopWrapsUntilTurnedOffThenEndsItsPass) {
    AudioSource& s = a.source(halfSecond);
    s.loop = true;
    s.play();
    a.step(46);  // 45 frames of sound: 0.75 s
    EXPECT_TRUE(s.isPlaying());
    EXPECT_NEAR(s.time(), 0.25f, 1e-4f);
    EXPECT_TRUE(a.output.rendering(halfSecond)->loop);
    // Turning the loop off does not cut the sound. The pass is at 0.25 s with 15 frames left, so
    // it still plays after 14 and ends on the next.
    s.loop = false;
    a.step(14);
    EXPECT_TRUE(s.isPlaying());
    a.step();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, PlayRestartsStopEndsAndPauseHolds) {
    AudioSource& s = a.source(halfSecond);
    s.play();
    a.step(11);
    EXPECT_NEAR(s.time(), 10.0f / 60.0f, 1e-4f);
    s.play();  // from the start again, reloaded on the device
    a.step();
    EXPECT_EQ(s.time(), 0.0f);
    // A restart counts as a second load of the clip, because the device has to begin again from
    // the start.
    EXPECT_EQ(a.output.rendering(halfSecond)->loads, 2);

    // The source restarted in the step above and stood at zero after it, so these six steps bring
    // it to 6/60 s.
    a.step(6);
    s.pause();
    EXPECT_FALSE(s.isPlaying());
    a.step(20);
    EXPECT_NEAR(s.time(), 6.0f / 60.0f, 1e-4f);
    EXPECT_TRUE(a.output.rendering(halfSecond)->paused);
    s.unPause();
    EXPECT_TRUE(s.isPlaying());
    // 0.4 s is 24 frames, but the first step after unPause() adds no time. The clip therefore
    // survives 24 steps and ends on the 25th.
    a.step(24);  // resumes from the end of this frame: 0.4 s to go
    EXPECT_TRUE(s.isPlaying());
    a.step();
    EXPECT_FALSE(s.isPlaying());

    s.play();
    a.step(3);
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(a.output.loadedCount(), 0) << "stop silences the device at once";
    // unPause() resumes only a paused source. After stop() nothing is held, so it must not start
    // the clip again.
    s.unPause();
    EXPECT_FALSE(s.isPlaying());
}

TEST_F(AudioSourceTest, SetTimeSeeksAndANewClipStopsTheOldOne) {
    AudioSource& s = a.source(halfSecond);
    s.play();
    a.step();
    s.setTime(0.4f);
    a.step();
    // The seek has to reach the device as well as the source's own clock.
    EXPECT_NEAR(a.output.rendering(halfSecond)->offset, 0.4f, 1e-6f);
    // From 0.4 s only 0.1 s is left, which is six frames.
    a.step(6);
    EXPECT_FALSE(s.isPlaying());

    s.play();
    // Changing the clip stops playback and does not carry on with the new one; the caller has to
    // play it.
    s.setClip(silentClip(1.0f));
    EXPECT_FALSE(s.isPlaying());
    s.setClip(nullptr);
    s.play();
    EXPECT_FALSE(s.isPlaying()) << "nothing to play";
}

TEST_F(AudioSourceTest, OneShotsOverlapTheClipAndEachOther) {
    AudioSource& s = a.source(halfSecond);
    const AudioClipPtr shot = silentClip(0.25f, "shot");
    s.volume();
    s.setVolume(0.8f);
    s.pitch = 1.5f;
    s.play();
    s.playOneShot(shot, 0.5f);
    a.step(5);
    s.playOneShot(shot, 7.0f);  // scale clamped to 1
    a.step();
    // The clip and two one-shots.
    EXPECT_EQ(a.system.voiceCount(), 3);
    float gains[2] = {};
    int n = 0;
    for (const auto& v : a.output.voices)
        if (v.clip == shot.get()) {
            EXPECT_FLOAT_EQ(v.pitch, 1.5f) << "one-shots take the source's pitch";
            EXPECT_FALSE(v.loop);
            gains[n++] = v.gain;
        }
    // The gains below are compared in the order the output lists its voices, the earlier shot
    // first. Each is the source's volume times the shot's scale: 0.8 * 0.5 = 0.4, and 0.8 * 1 =
    // 0.8.
    ASSERT_EQ(n, 2);
    EXPECT_FLOAT_EQ(gains[0], 0.4f);
    EXPECT_FLOAT_EQ(gains[1], 0.8f);
    // Six steps have passed since play(), and the first adds no time, so five frames count at
    // pitch 1.5.
    EXPECT_NEAR(s.time(), 5 * 1.5f / 60.0f, 1e-4f) << "time is the clip's, not a one-shot's";

    // stop() ends the one-shots too, and the voices are gone without waiting for a frame.
    s.stop();
    EXPECT_FALSE(s.isPlaying());
    EXPECT_EQ(a.system.voiceCount(), 0);

    // A source with no clip of its own plays one-shots; they end on time.
    AudioSource& bare = a.source(nullptr, "Bare");
    bare.playOneShot(shot);
    // A null clip is ignored and leaves the shot before it alone.
    bare.playOneShot(nullptr);
    // The shot lasts 15 frames and the first step only starts it, so it is still playing after 15
    // steps and over after 16.
    a.step(15);
    EXPECT_TRUE(bare.isPlaying());
    a.step();
    EXPECT_FALSE(bare.isPlaying());
}

TEST_F(AudioSourceTest, VolumeIsClampedOnWriteAndMuteSilencesWithoutStopping) {
    AudioSource& s = a.source(halfSecond);
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        float written, read;
    };
    // NaN has to be handled on its own, since it compares false with both limits and would slip
    // through a plain clamp. It reads back as silence.
    for (Case c : {Case{0.3f, 0.3f}, Case{1.5f, 1.0f}, Case{-2.0f, 0.0f}, Case{nan, 0.0f}}) {
        s.setVolume(c.written);
        EXPECT_EQ(s.volume(), c.read) << c.written;
    }
    s.setVolume(0.6f);
    s.mute = true;
    s.play();
    a.step(2);
    EXPECT_TRUE(s.isPlaying());
    // Muting sends gain 0 to the device while the clock runs on. The volume itself is untouched,
    // so unmuting brings back 0.6.
    EXPECT_EQ(a.output.rendering(halfSecond)->gain, 0.0f);
    EXPECT_GT(s.time(), 0.0f);
    s.mute = false;
    a.step();
    EXPECT_FLOAT_EQ(a.output.rendering(halfSecond)->gain, 0.6f);
}

// The global pause and volume, alone and together, on a clip playing at
// volume 0.5.
TEST_F(AudioSourceTest, GlobalPauseAndVolumeAreIndependent) {
    struct Case {
        bool paused;
        float volume;
        bool advances;
        float gain;
    };
    const Case cases[] = {
        {false, 1.0f, true, 0.5f},
        {true, 1.0f, false, 0.5f},
        {false, 0.0f, true, 0.0f},  // volume 0 does not pause
        {true, 0.4f, false, 0.2f},  // pausing keeps the volume
        {false, 7.0f, true, 0.5f},  // clamped to 1
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "paused " << c.paused << " volume " << c.volume);
        AudioSource& s = a.source(halfSecond);
        s.setVolume(0.5f);
        s.play();
        a.step(4);
        a.scene.environment().audioPaused = c.paused;
        a.scene.environment().volume = c.volume;
        a.step();  // the frame in which it changes still sounded
        // Read only after the frame of the change, so that any later movement is due to the new
        // settings.
        const float before = s.time();
        // Fifteen steps in all leave the clip at 14/60 s at most, well short of its end, so it
        // cannot stop by itself in any case.
        a.step(10);
        EXPECT_EQ(s.time() > before, c.advances);
        EXPECT_TRUE(s.isPlaying());
        const auto* voice = a.output.rendering(halfSecond);
        ASSERT_NE(voice, nullptr);
        EXPECT_EQ(voice->paused, c.paused);
        // The gain is the source's volume times the global one limited to 0 to 1: 0.5 * 0.4 = 0.2,
        // while a global 7 gives 0.5.
        EXPECT_FLOAT_EQ(voice->gain, c.gain);
        EXPECT_EQ(a.scene.environment().volume, c.volume) << "the system never writes the setting";

        a.scene.environment().audioPaused = false;
        a.scene.environment().volume = 1.0f;
        // The scene is shared by all cases, so the settings are put back and the source removed.
        // The step after it clears the old voice, which would otherwise be found when the next
        // case looks up the same clip.
        a.scene.destroy(s.object());
        a.step();
    }
}

TEST_F(AudioSourceTest, SoundsStartedDuringTheGlobalPauseBeginWhenItEnds) {
    a.scene.environment().audioPaused = true;
    AudioSource& s = a.source(halfSecond);
    s.play();
    s.playOneShot(silentClip(0.1f));
    a.step(20);
    EXPECT_TRUE(s.isPlaying()) << "started, held by the pause";
    EXPECT_EQ(s.time(), 0.0f);
    // Both sounds are already loaded on the device, but in the paused state.
    for (const auto& v : a.output.voices) EXPECT_TRUE(v.paused);
    a.scene.environment().audioPaused = false;
    // The pause ends in this frame and the sound runs from the end of it, so the full 30 frames
    // are still to come.
    a.step();
    EXPECT_FALSE(a.output.rendering(halfSecond)->paused);
    a.step(30);
    EXPECT_FALSE(s.isPlaying()) << "the whole clip played after the pause";

    // A source paused by itself stays paused when the global pause ends.
    s.play();
    a.scene.environment().audioPaused = true;
    a.step(3);
    // The source's own pause is set while the global one holds it. The two are separate states, so
    // lifting the global pause must not release this one.
    s.pause();
    a.scene.environment().audioPaused = false;
    a.step(3);
    EXPECT_FALSE(s.isPlaying());
    EXPECT_TRUE(a.output.rendering(halfSecond)->paused);
}

TEST_F(AudioSourceTest, DeactivatingDisablingOrDestroyingStopsTheSource) {
    AudioSource& s = a.source(halfSecond);
    s.play();
    s.playOneShot(halfSecond);
    // A frame has to pass so that both sounds are on the device, otherwise the check for silence
    // below would prove nothing.
    a.step();
    s.object().setActive(false);
    EXPECT_FALSE(s.isPlaying());
    // Deactivation silences the device at once, with no step in between.
    EXPECT_EQ(a.output.loadedCount(), 0);
    s.play();  // inactive: refused
    EXPECT_FALSE(s.isPlaying());
    s.object().setActive(true);
    EXPECT_FALSE(s.isPlaying()) << "no playOnAwake";

    s.playOnAwake = true;
    s.object().setActive(false);
    s.object().setActive(true);
    EXPECT_TRUE(s.isPlaying()) << "playOnAwake plays on every activation";
    // Disabling the component follows the same rules as deactivating its object: it stops the
    // sound, and enabling it again triggers playOnAwake.
    s.setEnabled(false);
    EXPECT_FALSE(s.isPlaying());
    s.setEnabled(true);
    EXPECT_TRUE(s.isPlaying());

    // Under a parent that goes inactive.
    SceneObject& parent = a.scene.createObject("Parent");
    AudioSource& child = parent.addChild("Child").add<AudioSource>(halfSecond);
    child.play();
    // The child's own active flag is never touched; being inactive through its parent is enough to
    // stop it.
    parent.setActive(false);
    EXPECT_FALSE(child.isPlaying());

    a.step();
    a.scene.destroy(s.object());
    a.step();
    EXPECT_EQ(a.system.voiceCount(), 0);
    EXPECT_EQ(a.output.loadedCount(), 0);
}

TEST_F(AudioSourceTest, WhenEveryVoiceIsTakenTheOldestOneShotGivesWay) {
    const int kMax = AudioSystem::kMaxVoices;
    std::vector<AudioSource*> shots;
    for (int i = 0; i < kMax; ++i) {
        shots.push_back(&a.source(nullptr));
        shots.back()->playOneShot(halfSecond);
        // Without this step all the shots would start in the same frame and none would be older
        // than the rest.
        if (i == 0) a.step();  // the first is the oldest
    }
    a.step();
    // Only a few frames have passed, far fewer than the 30 a shot lasts, so every voice is still
    // taken.
    EXPECT_EQ(a.system.placedVoiceCount(), kMax);

    AudioSource& clip = a.source(silentClip(2.0f, "long"));
    clip.play();
    a.step();
    EXPECT_FALSE(shots[0]->isPlaying()) << "the oldest one-shot was stolen";
    EXPECT_TRUE(shots[1]->isPlaying());
    EXPECT_TRUE(clip.isPlaying());
    // The count stays at the limit because the clip took over the voice of the shot it replaced.
    EXPECT_EQ(a.system.placedVoiceCount(), kMax);
    EXPECT_EQ(a.output.loadedCount(), kMax);
}

// When no voice is free, a clip and a one-shot fare differently. The clip goes on unheard with its
// clock running, while the one-shot is dropped.
TEST_F(AudioSourceTest, ClipsBeyondTheVoiceLimitKeepTimeAndSoundWhenAVoiceFrees) {
    const int kMax = AudioSystem::kMaxVoices;
    // Two seconds are 120 frames, so none of these clips ends and frees a voice by itself during
    // the test.
    const AudioClipPtr longClip = silentClip(2.0f, "long");
    std::vector<AudioSource*> clips;
    for (int i = 0; i < kMax; ++i) {
        clips.push_back(&a.source(longClip));
        clips.back()->play();
    }
    a.step();
    AudioSource& waiting = a.source(halfSecond);
    waiting.play();
    AudioSource& shot = a.source(nullptr);
    shot.playOneShot(halfSecond);
    a.step(10);
    EXPECT_FALSE(shot.isPlaying()) << "no one-shot to take the place of";
    EXPECT_TRUE(waiting.isPlaying());
    // The waiting clip counts as playing although the output has no voice for it.
    EXPECT_EQ(a.output.rendering(halfSecond), nullptr);
    EXPECT_NEAR(waiting.time(), 9.0f / 60.0f, 1e-4f);

    // Stopping any one clip frees a voice, which the waiting clip takes in the next frame. By then
    // it has run 10 frames, so the device starts it at 10/60 s and not at zero.
    clips[3]->stop();
    a.step();
    const auto* voice = a.output.rendering(halfSecond);
    ASSERT_NE(voice, nullptr);
    EXPECT_NEAR(voice->offset, 10.0f / 60.0f, 1e-4f) << "joins at its own time";
    EXPECT_FALSE(voice->paused);
}

// Drives the source by name alone, the way code that knows only its type information would. Values
// pass through the same rules as direct calls.
TEST_F(AudioSourceTest, FieldsAndMethodsAreReflectedByName) {
    AudioSource& s = a.source(halfSecond);
    const TypeInfo& type = s.typeInfo();
    EXPECT_EQ(type.name(), "AudioSource");
    const ReflectContext ctx{&a.scene};
    type.method("play")->call(s, Json::array(), ctx);
    // isPlaying is reachable both as a field and as a method, and the two must agree.
    EXPECT_EQ(type.field("isPlaying")->get(s, ctx), true);
    EXPECT_EQ(type.method("isPlaying")->call(s, Json::array(), ctx), true);
    // A clip reads as its name.
    EXPECT_EQ(type.field("clip")->get(s, ctx), "half");
    type.field("volume")->set(s, 4.0, ctx);
    // Writing 4 reads back as 1, so the reflected field clamps as setVolume() does.
    EXPECT_EQ(type.field("volume")->get(s, ctx), 1.0f);
    type.field("pitch")->set(s, 2.0, ctx);
    type.field("loop")->set(s, true, ctx);
    type.field("mute")->set(s, true, ctx);
    EXPECT_EQ(s.pitch, 2.0f);
    EXPECT_TRUE(s.loop && s.mute);
    // A field without a setter refuses the write with an exception instead of ignoring it.
    EXPECT_THROW(type.field("isPlaying")->set(s, false, ctx), ReflectError);
    type.method("pause")->call(s, Json::array(), ctx);
    EXPECT_EQ(type.field("isPlaying")->get(s, ctx), false);
    type.method("unPause")->call(s, Json::array(), ctx);
    type.method("stop")->call(s, Json::array(), ctx);
    EXPECT_EQ(type.field("isPlaying")->get(s, ctx), false);
    // An unknown field would come back as null, so this checks only that both names are
    // registered.
    for (const char* f : {"playOnAwake", "time"}) EXPECT_NE(type.field(f), nullptr) << f;
}

}  // namespace
}  // namespace tb
