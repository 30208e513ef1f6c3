#pragma once
// The OpenAL Soft output behind audioOutput() (audio_output.h).
#include <memory>

#include "engine/audio/audio_output.h"

namespace tb {

// An output on the default OpenAL device with one context, or nullptr when
// no device opens. With `quiet`, what the system's sound libraries print on
// stderr while the device is probed is discarded.
std::unique_ptr<AudioOutput> openOpenAlOutput(bool quiet);

}  // namespace tb
