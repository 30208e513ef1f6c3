#pragma once
// The balloon board: every finger that touches or slides over a balloon
// pops it with a pop sound and a burst in its colour; the counter shows all
// balloons popped in this visit. When a board's twelve are gone the next of
// the seven boards follows a second later; buttons choose a board.
#include <memory>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/ui/text.h"

namespace tb {

class objectdetect : public Behaviour {
public:
    inline static Handle<objectdetect> instance;

    int count = 0;                             // popped on this board
    int totalcount = 0;                        // popped in this visit
    Handle<Text> counttext;
    std::vector<std::shared_ptr<Material>> colors;  // entries 0..4 recolour boards 0..3
    std::vector<Handle<SceneObject>> b;             // the seven boards
    std::vector<Handle<SceneObject>> ballons, ballons2, ballons3, ballons4, ballons5, ballons6, ballons7;
    bool finished = false;                     // while true, touches pop nothing
    std::vector<Handle<AudioSource>> sounds;   // three pops
    std::vector<Template> effects;             // one burst per colour, in the order of `colors`
    Handle<SceneObject> mainGame;              // parent of the bursts
    std::vector<Handle<SceneObject>> selected; // one highlight per board button
    int framnum = 0;                           // the board in play
    Handle<SceneObject> selectedballon;        // the board in play
    Handle<SceneObject> clearedEffect;         // confetti for a cleared board, played each time it shows

    static void reflect(Reflection<objectdetect>& r);

    void awake() override;
    void start() override;
    void update() override;

    void emojiesbutton(int index);
    void respawn();
    // Pointer handling: fingers (the mouse arrives as a finger while its
    // button is held, so a hovering mouse pops nothing).
    void MobileControl();
    // The held mouse when no finger is reported; nothing else.
    void PcControl();

    // The twelve balloons of board f (empty outside 0..6).
    std::vector<Handle<SceneObject>>* balloonsOf(int f);

private:
    void layOut(int f, bool showSelected);
    // True when a balloon was popped at that screen point.
    bool popAt(Vec2 screenPoint);
};

}  // namespace tb
