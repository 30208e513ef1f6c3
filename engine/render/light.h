#pragma once
// A directional light: it shines along its transform's forward axis. The
// first enabled light of the scene lights every lit material, together with
// the scene's ambient colour.
#include "engine/core/behaviour.h"
#include "engine/math/color.h"

namespace tb {

class Light : public Behaviour {
public:
    Color color{1.0f, 0.96f, 0.9f, 1.0f};  // a warm white
    float intensity = 1.0f;
    bool shadows = true;                    // casts the shadow map when quality allows

    static void reflect(Reflection<Light>& r);

    Vec3 direction() const;  // where the light travels (world)

    void onEnable() override;
    void onDisable() override;
};

}  // namespace tb
