// The process's output: OpenAL Soft when a device opens, the null output
// otherwise, chosen quietly; and the OpenAL path driven hard without an error.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <AL/alc.h>
#include <dirent.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_output.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/synth.h"
#include "engine/core/scene.h"
#include "platform/log.h"
#include "tests/engine/audio/audio_test_support.h"

namespace tb {
namespace {

using testing::kFrame;

bool envIs(const char* name, std::string_view value) {
    const char* v = std::getenv(name);
    return v && value == v;
}

int threadCount() {
    int n = 0;
    if (DIR* d = opendir("/proc/self/task")) {
        while (const dirent* e = readdir(d)) n += e->d_name[0] != '.' ? 1 : 0;
        closedir(d);
    }
    return n;
}

int threadsBeforeOpening = 0;

// Registered before the device opens, so it runs after the output's own exit
// handler: by then the context is gone and the mixer threads are joined.
void expectDeviceClosed() {
    if (alcGetCurrentContext() != nullptr) _exit(3);
    if (threadCount() != threadsBeforeOpening) _exit(4);
}

// Plays a pop for a few frames on the process's output, then exits (running
// the exit handlers that close the device): 0 when the output was
// `expected`.
[[noreturn]] void playAndExit(std::string_view expected) {
    {
        Scene scene;
        scene.createObject("Speaker").add<AudioSource>(synthPop()).play();
        for (int i = 0; i < 5; ++i) scene.frame(kFrame);
    }
    std::exit(audioOutput().name() == expected ? 0 : 1);
}

// Each case runs in a fresh process, before any device was opened.
class AudioOutputChoiceTest : public ::testing::Test {
protected:
    void SetUp() override { GTEST_FLAG_SET(death_test_style, "threadsafe"); }
    static void environment(const char* drivers, const char* toybox, const char* logLevel) {
        auto set = [](const char* name, const char* value) {
            if (value)
                setenv(name, value, 1);
            else
                unsetenv(name);
        };
        set("ALSOFT_DRIVERS", drivers);
        set("TOYBOX_AUDIO", toybox);
        set("ALSOFT_LOGLEVEL", logLevel);
    }
};

TEST_F(AudioOutputChoiceTest, NoDeviceGivesTheNullOutputQuietly) {
    EXPECT_EXIT(
        {
            environment("no-such-driver", nullptr, nullptr);
            if (!audioDeviceMissing()) std::exit(3);
            playAndExit("null");
        },
        ::testing::ExitedWithCode(0), ::testing::IsEmpty());
}

TEST_F(AudioOutputChoiceTest, ToyboxAudioNullSkipsOpenAl) {
    EXPECT_EXIT(
        {
            environment("null", "null", nullptr);
            audioOutput();
            if (std::getenv("ALSOFT_LOGLEVEL")) std::exit(2);  // OpenAL was not even set up
            if (audioDeviceMissing()) std::exit(3);            // silence was asked for
            playAndExit("null");
        },
        ::testing::ExitedWithCode(0), ::testing::IsEmpty());
}

TEST_F(AudioOutputChoiceTest, NullDriverOpensAnOpenAlDeviceThatClosesCleanlyAtExit) {
    EXPECT_EXIT(
        {
            environment("null", nullptr, nullptr);
            threadsBeforeOpening = threadCount();
            std::atexit(expectDeviceClosed);
            audioOutput();
            if (!envIs("ALSOFT_LOGLEVEL", "0")) std::exit(2);
            if (threadCount() <= threadsBeforeOpening) std::exit(5);  // the mixer runs
            playAndExit("openal");
        },
        ::testing::ExitedWithCode(0), ::testing::IsEmpty());
}

TEST_F(AudioOutputChoiceTest, ProbingTheSystemsSoundLibrariesPrintsNothing) {
    // Without a sound card the ALSA library reports its failure on stderr.
    EXPECT_EXIT(
        {
            environment("alsa", nullptr, nullptr);
            audioOutput();  // opens whatever it finds, and plays nothing on it
            std::exit(0);
        },
        ::testing::ExitedWithCode(0), ::testing::IsEmpty());
}

TEST_F(AudioOutputChoiceTest, AUsersOpenAlLogLevelIsKept) {
    EXPECT_EXIT(
        {
            environment("null", nullptr, "1");
            audioOutput();
            std::exit(envIs("ALSOFT_LOGLEVEL", "1") ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

// The real output of this process (the null OpenAL driver unless the caller
// chose otherwise) through everything the system asks of it.
TEST(AudioOutputTest, TheProcessOutputTakesEveryRequestWithoutAnError) {
    if (envIs("ALSOFT_DRIVERS", "null") && !envIs("TOYBOX_AUDIO", "null")) {
        EXPECT_EQ(audioOutput().name(), "openal");
    }

    std::vector<std::string> logged;
    setLogSink([&](LogLevel, const std::string& line) { logged.push_back(line); });
    {
        Scene scene;
        const AudioClipPtr pop = synthPop();
        std::vector<AudioSource*> sources;
        for (int i = 0; i < 40; ++i) {
            AudioSource& s = scene.createObject("S").add<AudioSource>(i % 2 ? synthTick() : pop);
            s.pitch = 0.5f + 0.05f * static_cast<float>(i);
            s.loop = i % 3 == 0;
            s.play();
            s.playOneShot(synthClick({}, "click" + std::to_string(i)), 0.5f);
            sources.push_back(&s);
        }
        for (int frame = 0; frame < 40; ++frame) {
            if (frame == 5) scene.environment().audioPaused = true;
            if (frame == 9) scene.environment().audioPaused = false;
            if (frame == 12) scene.environment().volume = 0.0f;
            if (frame == 14) scene.environment().volume = 1.0f;
            if (frame == 16) sources[0]->pitch = 0.0f;
            if (frame == 18) sources[3]->setTime(0.05f);
            if (frame == 20) sources[6]->pause();
            if (frame == 22) sources[6]->unPause();
            if (frame == 24) sources[9]->object().setActive(false);
            if (frame == 26) sources[13]->setClip(synthChime());  // its own tick clip goes, and its buffer
            if (frame == 27) sources[13]->play();
            scene.frame(kFrame);
        }
        EXPECT_LE(audio(scene).placedVoiceCount(), AudioSystem::kMaxVoices);
    }
    // A new scene after the old one let go of its voices.
    {
        Scene scene;
        AudioSource& s = scene.createObject("S").add<AudioSource>(synthHum());
        s.play();
        for (int frame = 0; frame < 3; ++frame) scene.frame(kFrame);
        EXPECT_TRUE(s.isPlaying());
    }
    setLogSink({});
    EXPECT_THAT(logged, ::testing::IsEmpty());
}

}  // namespace
}  // namespace tb
