#pragma once
// Moves the player's magnet under the finger, over the tray at a fixed
// height, and plays the pull or push sound while the finger moves. The
// buttons hide while the finger moves and come back when it lifts. Touch
// phases are read every frame, so no release is missed between physics
// steps.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/camera.h"

namespace tb {

class movemagnet : public Behaviour {
public:
    static constexpr float kHalfWidth = 4.25f;
    static constexpr float kHalfLength = 8.5f;
    static constexpr float kHeight = 0.5f;

    Handle<Transform> magnet;
    Handle<Camera> myCamera;
    Handle<AudioSource> nailattraction;
    Handle<AudioSource> nailrepulsion;
    std::vector<Handle<SceneObject>> buttons;  // hidden while the finger moves

    static void reflect(Reflection<movemagnet>& r) {
        r.field("magnet", &movemagnet::magnet);
        r.field("myCamera", &movemagnet::myCamera);
        r.field("nailattraction", &movemagnet::nailattraction);
        r.field("nailrepulsion", &movemagnet::nailrepulsion);
        r.field("buttons", &movemagnet::buttons);
    }

    void update() override;

private:
    void showButtons(bool shown);
    void stopSounds();
};

}  // namespace tb
