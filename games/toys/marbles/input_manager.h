#pragma once
// InputManager: follows the first finger for the shooter. A press within
// 1.5 units of the shooter (measured in the shooter's plane) aims it, the
// held finger updates the aim, and the release shoots with the shot sound,
// as loud as the power was.
#include "engine/core/behaviour.h"

namespace tb {

class InputManager : public Behaviour {
public:
    float distanceBetweenBallAndMouseClickLimit = 1.5f;
    float distanceBetweenBallAndMouseClick = 0.0f;
    bool canRotate = false;

    static void reflect(Reflection<InputManager>& r);

    void update() override;
    float GetDistance();

private:
    bool withinReach() const { return distanceBetweenBallAndMouseClick <= distanceBetweenBallAndMouseClickLimit; }
};

}  // namespace tb
