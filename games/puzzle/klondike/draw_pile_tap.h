#pragma once
// The tap area of the stock: a press on it draws from the stock it belongs
// to (the stock's OnClick). It sits just in front of the stock's cards so
// the press reaches it rather than them.
#include "engine/core/behaviour.h"

namespace tb {

class DrawPileTap : public Behaviour {
public:
    void onPointerDown() override;
};

}  // namespace tb
