#pragma once
// Shared set-up of the engine benchmarks: a small object hierarchy to hang
// behaviours on, and the frame length the headless runs step.
#include <vector>

#include "engine/core/scene.h"

namespace tb::bench {

inline constexpr float kFrame = 1.0f / 60.0f;

// `count` objects in groups of ten: one top-level object with nine children,
// so every behaviour sits one or two levels deep, as in a game's template.
inline std::vector<SceneObject*> buildHierarchy(Scene& scene, int count) {
    std::vector<SceneObject*> objects;
    objects.reserve(static_cast<std::size_t>(count));
    SceneObject* group = nullptr;
    for (int i = 0; i < count; ++i) {
        if (i % 10 == 0) {
            group = &scene.createObject("Group");
            group->transform().setLocalPosition({static_cast<float>(i), 0.0f, 0.0f});
            objects.push_back(group);
        } else {
            SceneObject& child = group->addChild("Item");
            child.transform().setLocalPosition({0.0f, static_cast<float>(i % 10), 0.0f});
            objects.push_back(&child);
        }
    }
    return objects;
}

}  // namespace tb::bench
