#pragma once
// The engine's one random generator, seeded by --seed, so a run is
// repeatable on every platform: the plain generator with points and
// rotations on top. Integers come from [a, b), floats from [a, b].
#include <cstdint>

#include "engine/math/quat.h"
#include "engine/math/random_generator.h"
#include "engine/math/vec.h"

namespace tb {

class Random : public RandomGenerator {
public:
    using RandomGenerator::RandomGenerator;

    Vec2 insideUnitCircle();
    Vec3 insideUnitSphere();
    Vec3 onUnitSphere();
    Quat rotation();
};

// The engine's generator.
Random& random();

}  // namespace tb
