#pragma once
// MultiDragRigidbody3D: grab 3D physics bodies with up to maxTouch fingers
// and push them around on springs (see multi_drag.h for how a drag runs);
// the coin-search game moves its coins with it.
//
// layerMask is a layer mask (bit n for layer n; default: layer 0 only). The
// ray from `teleCamera` through the finger grabs the nearest non-kinematic
// body within 20 units. Every drag that begins plays the coin game's drag
// sound, reached by name because that game is built on this module:
//   CoinsController.dragCoinSound   reflected as Handle<AudioSource>
// Without a live CoinsController (or that field) no sound plays.
#include "common/drag/multi_drag.h"
#include "engine/core/handle.h"

namespace tb {

class MultiDragRigidbody3D : public MultiDrag<SpringDrag3D> {
public:
    Handle<Camera> teleCamera;  // set by the scene

    MultiDragRigidbody3D() { layerMask = 1; }

    static void reflect(Reflection<MultiDragRigidbody3D>& r);

protected:
    Camera* dragCamera() const override;
    void dragBegan() override;
};

}  // namespace tb
