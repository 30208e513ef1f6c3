#include "engine/audio/audio_output.h"

#include <cstdlib>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/audio/internal/openal_output.h"

namespace tb {
namespace {

// Renders nothing, but hands out voices like a device does, so that a scene
// behaves the same with and without one.
class NullOutput final : public AudioOutput {
public:
    std::string_view name() const override { return "null"; }
    int createVoice() override {
        for (std::size_t i = 0; i < used_.size(); ++i)
            if (!used_[i]) {
                used_[i] = true;
                return static_cast<int>(i);
            }
        if (used_.size() >= static_cast<std::size_t>(kMaxVoices)) return kNoVoice;
        used_.push_back(true);
        return static_cast<int>(used_.size() - 1);
    }
    void destroyVoice(int voice) override {
        if (voice >= 0 && static_cast<std::size_t>(voice) < used_.size()) used_[static_cast<std::size_t>(voice)] = false;
    }
    void load(int, const AudioClipPtr&, float) override {}
    void set(int, float, float, bool) override {}
    void setPaused(int, bool) override {}
    void stop(int) override {}

private:
    std::vector<bool> used_;
};

AudioOutput* process = nullptr;
bool deviceMissing = false;

void closeAtExit() { process->close(); }

AudioOutput* openProcessOutput() {
    const char* choice = std::getenv("TOYBOX_AUDIO");
    if (!(choice && std::string_view(choice) == "null")) {
        // OpenAL Soft reads its log level when it first starts; a user who set
        // one wants to see what it says, and what the sound libraries say too.
        const bool quiet = std::getenv("ALSOFT_LOGLEVEL") == nullptr;
        if (quiet) setenv("ALSOFT_LOGLEVEL", "0", 0);
        if (std::unique_ptr<AudioOutput> openal = openOpenAlOutput(quiet)) {
            std::atexit(closeAtExit);
            return openal.release();
        }
        deviceMissing = true;
    }
    return new NullOutput();
}

}  // namespace

// The output lives as long as the process: scenes (and their systems) may be
// torn down after exit handlers ran, and then find it closed but still there.
AudioOutput& audioOutput() {
    static AudioOutput* const output = process = openProcessOutput();
    return *output;
}

bool audioDeviceMissing() {
    audioOutput();
    return deviceMissing;
}

}  // namespace tb
