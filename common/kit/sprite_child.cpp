/*
 * Adds a child object at a local position with a sprite renderer, looking the sprite up by name in
 * the shared registry; the sorting order is set on the finished renderer.
 */
#include "common/kit/sprite_child.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/render/sprite_renderer.h"

namespace tb {

SpriteRenderer& addSpriteChild(SceneObject& parent, const std::string& name, const std::string& sprite,
                               Vec3 localPosition, int sortingOrder) {
    SceneObject& child = parent.addChild(name);
    child.transform().setLocalPosition(localPosition);
    SpriteRenderer& renderer = child.add<SpriteRenderer>(assets().sprite(sprite));
    renderer.sortingOrder = sortingOrder;
    return renderer;
}

}  // namespace tb
