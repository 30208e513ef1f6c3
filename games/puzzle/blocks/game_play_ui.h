#pragma once
// The block puzzle's game-over notice, shown by the play behaviour when no
// offered shape fits.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"

namespace tb {

class GamePlayUI : public Behaviour {
public:
    inline static Handle<GamePlayUI> Instance;

    Handle<SceneObject> alertWindow;

    static void reflect(Reflection<GamePlayUI>& r) { r.field("alertWindow", &GamePlayUI::alertWindow); }

    void awake() override { Instance = this; }
};

}  // namespace tb
