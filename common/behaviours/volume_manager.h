#pragma once
// An in-game mute button for the global audio volume. Its object's first
// child is the "muted" mark, shown while the volume it enforces is 0. It
// writes that volume into the scene every frame; the volume stays where it
// was left after the object is gone.
#include "engine/core/behaviour.h"

namespace tb {

class VolumeManager : public Behaviour {
public:
    float v = 1.0f;  // the global volume enforced every frame: 0 or 1

    static void reflect(Reflection<VolumeManager>& r);

    // Takes over the current global volume and shows the mark if it is 0.
    void start() override;
    void update() override;

    // Bound to the button: mutes, or un-mutes to full volume.
    void btnSound();

private:
    void showMutedMark(bool muted);
};

}  // namespace tb
