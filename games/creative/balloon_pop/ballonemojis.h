#pragma once
// A balloon's face: each time the balloon shows, one of its emoji children,
// drawn at random, shows and the others hide.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"

namespace tb {

class ballonemojis : public Behaviour {
public:
    std::vector<Handle<SceneObject>> emojies;

    static void reflect(Reflection<ballonemojis>& r) { r.field("emojies", &ballonemojis::emojies); }

    void onEnable() override;
};

}  // namespace tb
