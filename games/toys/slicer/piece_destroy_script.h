#pragma once
// A slice out of the slicer: it flies to the plate, bursts apart there and
// fades from 4 s on; it is gone at 10.5 s wherever it is.
#include "engine/core/behaviour.h"

namespace tb {

class PieceDestroyScript : public Behaviour {
public:
    static constexpr float kLifetime = 10.5f;
    static constexpr float kFadeFrom = 4.0f;

    bool iscarrot = false, iscucumber = false, issquash = false, israddish = false;

    static void reflect(Reflection<PieceDestroyScript>& r);

    void start() override;
    void update() override;
    void onTriggerEnter(Collider& other) override;

    void enableFade();
    void burst();

private:
    bool flying() const { return iscarrot || iscucumber || issquash || israddish; }
};

}  // namespace tb
