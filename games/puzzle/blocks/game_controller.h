#pragma once
// The block puzzle's controller: puts the play panel on the canvas,
// replaces it on every restart, and keeps the score and the best score.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"

namespace tb {

class GameController : public Behaviour {
public:
    inline static Handle<GameController> Instance;

    Handle<SceneObject> mainCanvas;        // where the panel goes
    Template gameplay;                     // the play panel
    Handle<SceneObject> gameplaypanel;     // the live panel
    Handle<SceneObject> classichelppanel;  // the help overlay

    static void reflect(Reflection<GameController>& r);

    // Sets Instance and the time scale, and puts up a fresh panel.
    void awake() override;

    // Replaces the live panel with a new one (child 1 of the canvas).
    void restartbtn();
    // Adds to the running score and raises the best score when it is reached.
    void SetLevelScore(int score);
    void LoadGamePlayFromModeSelection() {}
    void OnClassicButtonPressed() {}
};

}  // namespace tb
