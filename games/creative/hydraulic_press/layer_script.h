#pragma once
// One squashed layer under the press: while enabled it spreads as the press
// head passes from y = 35 down to y = 31, each layer by its own amount.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/mesh_renderer.h"

namespace tb {

class layerScript : public Behaviour {
public:
    Handle<MeshRenderer> smr;  // the layer's renderer, blend shape 0 spreads it
    int r = 0;                 // drawn from 40..80 when it first runs

    static void reflect(Reflection<layerScript>& r) {
        r.field("smr", &layerScript::smr);
        r.field("r", &layerScript::r);
    }

    void awake() override;
    void update() override;
};

}  // namespace tb
