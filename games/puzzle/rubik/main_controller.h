#pragma once
// The cube game's manager: the shuffle, undo and reset buttons. Each launch
// starts with a fresh shuffle.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "games/puzzle/rubik/rubik_cube.h"

namespace tb {

class MainController : public Behaviour {
public:
    // The manager of the running cube game; none outside it.
    inline static Handle<MainController> instance;

    Handle<RubikCube> rubikCube;

    static void reflect(Reflection<MainController>& r) {
        r.field("rubikCube", &MainController::rubikCube);
        r.method("OnUpsetButtonClick", &MainController::OnUpsetButtonClick);
        r.method("OnUndoButtonClick", &MainController::OnUndoButtonClick);
        r.method("OnResetButtonClick", &MainController::OnResetButtonClick);
    }

    void awake() override;
    // Lowers the hub's pacing counter by one, then shuffles.
    void start() override;

    // Shuffles with 20 turns and empties the history.
    void OnUpsetButtonClick();
    void OnUndoButtonClick();
    void OnResetButtonClick();

private:
    void log(const char* event);
};

}  // namespace tb
