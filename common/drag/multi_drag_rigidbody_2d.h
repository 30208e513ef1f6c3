#pragma once
// MultiDragRigidbody2D: grab 2D physics bodies with up to maxTouch fingers
// and fling them on springs (see multi_drag.h for how a drag runs).
//
// layerMask is the number of the one layer whose bodies can be grabbed; the
// ray from `cam` through the finger takes the first 2D collider it passes
// through, at any distance, and grabs its body when that is dynamic. `cam`
// is the scene's main camera, taken at start.
#include "common/drag/multi_drag.h"
#include "engine/core/handle.h"

namespace tb {

class MultiDragRigidbody2D : public MultiDrag<SpringDrag2D> {
public:
    Handle<Camera> cam;

    static void reflect(Reflection<MultiDragRigidbody2D>& r);

    void start() override;

protected:
    Camera* dragCamera() const override;
};

}  // namespace tb
