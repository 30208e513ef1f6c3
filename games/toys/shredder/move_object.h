#pragma once
// An object that can be shredded: swipes up and to the right push it along
// the belt to the machine, then slowly into it, while its first child (the
// clipping plane) stays at the machine's mouth.
#include "common/cutting/swipe_delta.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/color.h"

namespace tb {

class moveObject : public Behaviour {
public:
    inline static Handle<moveObject> instance;
    static constexpr float kBeltPerPixel = -0.0003f;   // x per pixel of upward slide, on the belt
    static constexpr float kShredPerPixel = -0.00005f; // and inside the machine

    float startXposition = 0.9f;
    float startCutPosition = 0.25f;
    float finalvalue = -0.15f;
    Vec3 finalbeltpos, finalbeltscale{1, 1, 1};
    Color mycolor{1.0f, 0.5f, 0.1f, 1.0f};
    float currentXPosition = 0.0f;
    Handle<SceneObject> particlesofobject;
    Vec2 touchStartPos, touchEndPos;
    float minSwipeDistance = 50.0f;

    static void reflect(Reflection<moveObject>& r);

    void start() override;
    void update() override;

private:
    void showShredding(bool on);
    void setTint(float alpha);
    SwipeDelta swipe_;
};

}  // namespace tb
