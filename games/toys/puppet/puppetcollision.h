#pragma once
// The floor under the puppet: a part that lands on it vanishes in a puff.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/particle_system.h"

namespace tb {

class puppetcollision : public Behaviour {
public:
    Handle<ParticleSystem> puff;  // played where a part vanishes

    static void reflect(Reflection<puppetcollision>& r) { r.field("puff", &puppetcollision::puff); }

    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace tb
