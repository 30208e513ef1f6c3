#pragma once
// The engine's one random generator (PCG32), seeded by --seed, so a run is
// repeatable on every platform. Integers come from [a, b), floats from [a, b].
#include <cstdint>

#include "engine/math/quat.h"
#include "engine/math/vec.h"

namespace tb {

class Random {
public:
    explicit Random(std::uint64_t seed = 0x853c49e6748fea9bULL) { setSeed(seed); }

    void setSeed(std::uint64_t seed);
    std::uint32_t nextU32();

    // An integer from [a, b); a when the range is empty.
    int range(int a, int b);
    // A float from [a, b], both ends included (a when b < a... or any order).
    float range(float a, float b);
    float value() { return range(0.0f, 1.0f); }
    bool chance(float probability) { return value() < probability; }
    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();

private:
    std::uint64_t state_ = 0;
    std::uint64_t increment_ = 0;
};

// The engine's generator.
Random& random();

}  // namespace tb
