#pragma once
// The game's interface panel: when it first runs it starts the game, so that
// cleared levels advance from then on.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

class UI_Hitcan : public Behaviour {
public:
    inline static Handle<UI_Hitcan> instance;

    static void reflect(Reflection<UI_Hitcan>& r) { r.method("StartRoutine", &UI_Hitcan::StartRoutine); }

    void start() override;
    void onDestroy() override;
    void StartRoutine();
};

}  // namespace tb
