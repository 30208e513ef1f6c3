#pragma once
// While one lives, no single allocation of the stb picture decoder on this
// thread may exceed `bytes`; a larger one fails, and so does the decode.
#include <cstddef>

namespace tb {

class StbAllocationLimit {
public:
    explicit StbAllocationLimit(std::size_t bytes);
    ~StbAllocationLimit();
    StbAllocationLimit(const StbAllocationLimit&) = delete;
    StbAllocationLimit& operator=(const StbAllocationLimit&) = delete;

private:
    std::size_t previous_;
};

}  // namespace tb
