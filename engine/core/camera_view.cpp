#include "engine/core/camera_view.h"

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"

namespace tb {

CameraView* mainCamera(const Scene& scene) {
    for (SceneObject* object : scene.findAllWithTag("MainCamera")) {
        // A game copy left this frame still holds its camera until the frame
        // ends; the copy that replaces it must find its own.
        if (object->destroyPending()) continue;
        for (const auto& component : object->components()) {
            auto* view = dynamic_cast<CameraView*>(component.get());
            if (!view) continue;
            const auto* behaviour = dynamic_cast<const Behaviour*>(component.get());
            if (!behaviour || behaviour->enabled()) return view;
        }
    }
    return nullptr;
}

}  // namespace tb
