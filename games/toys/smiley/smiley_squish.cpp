/*
 * Passes the animated bulge to the button's mesh late in the frame, after regular updates.
 */
#include "games/toys/smiley/smiley_squish.h"

#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"

namespace tb {

void SmileySquish::lateUpdate() {
    if (MeshRenderer* button = object().get<MeshRenderer>()) button->setBlendShapeWeight(0, squish);
}

}  // namespace tb
