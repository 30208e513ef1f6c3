#pragma once
// What a consent or ad SDK answers instead of a result when a request fails.
#include <string>

namespace tb {

struct SdkError {
    int code = 0;
    std::string message;
};

}  // namespace tb
