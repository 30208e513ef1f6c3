#pragma once
// GrabGlint: a little flash of light where a finger takes hold of a coin.
// It watches the finger springs of the drag on its object and, when one of
// them takes hold of a body, plays its glint burst at that spring's end.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/render/particle_system.h"

namespace tb {

class GrabGlint : public Behaviour {
public:
    Handle<ParticleSystem> glint;  // a short burst, moved to each grab

    static void reflect(Reflection<GrabGlint>& r);

    void update() override;

private:
    std::vector<bool> holding_;  // per finger spring, as seen last frame
};

}  // namespace tb
