#pragma once
// The spinner game's manager: it only registers itself as the running
// game's `instance`.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"

namespace tb {

class SpineerManager : public Behaviour {
public:
    inline static Handle<SpineerManager> instance;

    static void reflect(Reflection<SpineerManager>&) {}

    void awake() override { instance = this; }
    void onDestroy() override {
        if (instance.get() == this) instance.reset();
    }
};

}  // namespace tb
