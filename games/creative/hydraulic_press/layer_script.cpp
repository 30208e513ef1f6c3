/*
 * Turns the press head's height into a blend weight for one layer, reading the head through the
 * shared hydralicPress::instance; without a press or renderer the update does nothing.
 */
#include "games/creative/hydraulic_press/layer_script.h"

#include "engine/core/random.h"
#include "engine/core/transform.h"
#include "games/creative/hydraulic_press/hydralic_press.h"

namespace tb {

void layerScript::awake() {
    if (!smr) smr = object().get<MeshRenderer>();
    r = random().range(40, 81);
}

void layerScript::update() {
    hydralicPress* press = hydralicPress::instance.get();
    MeshRenderer* renderer = smr.get();
    if (!press || !renderer) return;
    const float y = press->transform().position().y;
    // Integer division makes r / 5 a step of 8 to 16, so by the end of the 4-unit drop the weight
    // nears 32 to 64.
    if (y > hydralicPress::kFinishY && y <= hydralicPress::kLayerY)
        renderer->setBlendShapeWeight(0, (hydralicPress::kLayerY - y) * static_cast<float>(r / 5));
}

}  // namespace tb
