#pragma once
// Lights the room from whichever lamps are on: the one room light and the
// scene's ambient colour ease towards the ceiling lamp's warm white while it
// is active, towards the desk lamp's amber while only that one is, and
// towards dim moonlight while both are off. The ambient colour the scene had
// comes back when the room goes.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/color.h"
#include "engine/render/light.h"

namespace tb {

class RoomLighting : public Behaviour {
public:
    Handle<SceneObject> ceilingLamp;
    Handle<SceneObject> deskLamp;
    Handle<Light> roomLight;
    float fadeSeconds = 0.12f;  // how quickly the room follows a switch

    static void reflect(Reflection<RoomLighting>& r);

    void start() override;
    void update() override;
    void onDestroy() override;

    // The light's intensity and the ambient colour the lamps now ask for.
    float targetIntensity() const;
    Color targetAmbient() const;

private:
    bool ambientTaken_ = false;
    Color ambientBefore_{};
};

}  // namespace tb
