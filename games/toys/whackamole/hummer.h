#pragma once
// The hammer: a tap on any surface moves it over the tapped spot and swings
// it down there.
#include "engine/anim/animator.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/camera.h"

namespace tb {

class Hummer : public Behaviour {
public:
    Handle<Camera> camera;    // places the hammer
    Handle<Animator> hummer;  // the swing

    static void reflect(Reflection<Hummer>& r) {
        r.field("camera", &Hummer::camera);
        r.field("hummer", &Hummer::hummer);
    }

    // In the frame a finger begins: over the spot where its ray meets the
    // hammer's own height, when the main camera's ray hits anything there.
    void update() override;
};

}  // namespace tb
