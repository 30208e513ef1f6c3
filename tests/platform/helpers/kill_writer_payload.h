#pragma once

#include <string>

namespace tb::test {

// The string the kill writer stores beside counter value `i`: long enough
// that every write takes real time, and tied to `i` so a mixed or torn file
// shows.
inline std::string killWriterPayload(int i) {
    std::string text = "payload " + std::to_string(i) + ":";
    text.reserve(text.size() + 65536);
    for (int k = 0; text.size() < 65536; ++k) text += static_cast<char>('a' + (i + k) % 26);
    return text;
}

}  // namespace tb::test
