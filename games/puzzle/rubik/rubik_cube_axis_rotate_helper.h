#pragma once
// Carries one animated layer turn: a temporary pivot under the cube takes
// the layer's pieces, turns over the duration (ease-out-quad, shortest way)
// and, when done, hands the pieces back to the cube and tells its listeners.
#include <vector>

#include "engine/anim/tween.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"
#include "engine/math/quat.h"
#include "engine/ui/ui_event.h"
#include "games/puzzle/rubik/rules/rubik_axes.h"

namespace tb {

class SceneObject;

class RubikCubeAxisRotateHelper {
public:
    UiEvent animationCompleteAction;    // raised once the pieces are back under the cube
    std::vector<Handle<Transform>> children;  // the pieces the turn carries
    Handle<SceneObject> rotateObject;   // the pivot of the running turn
    bool animFinished = true;           // no turn animation runs

    // Makes the pivot under `cube` (local origin, no rotation) unless a turn runs.
    void ReadyToRotate(SceneObject& cube);
    // Moves a piece under the pivot, keeping where it is in the world.
    void AddItem(Transform& item);
    // The pivot's end rotation for a turn by `angle` about a named axis of
    // the cube: that angle about X, Y or Z, negated for the R_ axes.
    static Quat GetHandleRotation(AxisName axis, float angle);
    // Turns the pivot from no rotation to `target` over `duration` seconds.
    void StartRotate(Quat target, float duration);
    // Ends a running turn at once, at its end pose, as if its time had run out.
    void FinishNow();
    // Stops a running turn where it is, without handing anything back or
    // telling anyone (its owner is going away).
    void Drop();

private:
    void PutBack();
    TweenId tween_ = 0;
};

}  // namespace tb
