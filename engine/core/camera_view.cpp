#include "engine/core/camera_view.h"

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"

namespace tb {

CameraView* mainCamera(const Scene& scene) {
    for (SceneObject* object : scene.findAllWithTag("MainCamera")) {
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
