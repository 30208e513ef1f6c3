#pragma once
// A small, fast, repeatable random generator (PCG32) as a plain value type:
// copy it to fork a sequence, seed it to replay one. Integers come from
// [a, b), floats from [a, b]. Header-only and free of engine types, so the
// pure rules of games take it by reference without linking the engine.
#include <cstdint>

namespace tb {

class RandomGenerator {
public:
    explicit RandomGenerator(std::uint64_t seed = 0x853c49e6748fea9bULL) { setSeed(seed); }

    void setSeed(std::uint64_t seed) {
        state_ = 0;
        increment_ = (seed << 1u) | 1u;
        nextU32();
        state_ += seed;
        nextU32();
    }

    std::uint32_t nextU32() {
        const std::uint64_t old = state_;
        state_ = old * 6364136223846793005ULL + increment_;
        const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
        const auto rot = static_cast<std::uint32_t>(old >> 59u);
        return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
    }

    // An integer from [a, b); a when the range is empty. Rejection sampling
    // keeps every integer equally likely.
    int range(int a, int b) {
        if (b <= a) return a;
        const std::uint64_t span = static_cast<std::uint64_t>(static_cast<std::int64_t>(b) - a);
        const std::uint64_t limit = (std::uint64_t{1} << 32) - ((std::uint64_t{1} << 32) % span);
        std::uint64_t r;
        do {
            r = nextU32();
        } while (r >= limit);
        return static_cast<int>(a + static_cast<std::int64_t>(r % span));
    }

    // A float from [a, b], both ends included.
    float range(float a, float b) {
        const double unit = static_cast<double>(nextU32()) / 4294967295.0;  // [0, 1]
        return static_cast<float>(a + (static_cast<double>(b) - a) * unit);
    }
    float value() { return range(0.0f, 1.0f); }
    bool chance(float probability) { return value() < probability; }

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

}  // namespace tb
