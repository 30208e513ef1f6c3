#pragma once
// Removes its own object one second after it first runs.
#include "engine/core/behaviour.h"

namespace tb {

class AutoDestroy : public Behaviour {
public:
    static constexpr float kLifetime = 1.0f;  // seconds of scaled time

    void start() override;
};

}  // namespace tb
