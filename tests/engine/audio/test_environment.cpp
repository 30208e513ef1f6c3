// The audio tests never make a sound: unless the caller chose a driver, the
// process's OpenAL device is the null driver, which mixes but renders nothing.
#include <cstdlib>

namespace {
const bool kSilentDevice = [] { return setenv("ALSOFT_DRIVERS", "null", 0) == 0; }();
}  // namespace
