#pragma once
// One pop-it toy: turns fingers into pops of its bubbles, counts them towards
// the toy's total, fits the camera to the toy's base, and raises every
// bubble again when the toy is shown or flipped.
//
// A bubble is an object tagged "pop3d" with a collider, the renderer of the
// raised bubble, an audio source with its pop, and a first child whose
// renderer shows the pressed-in bubble.
#include "common/progress/completion_counter.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/render/sprite_renderer.h"

namespace tb {

class popup3d : public Behaviour {
public:
    inline static Handle<popup3d> instance;  // the toy that ran first most recently

    Handle<SpriteRenderer> rink;  // the toy's base; its width fills the screen
    int Totalpop = 0;             // bubbles of this toy
    Handle<SceneObject> pops;     // parent of the bubbles

    // Bubbles popped since the last reset, one count shared by every toy.
    static int popcounter() { return counter_.count; }

    static void reflect(Reflection<popup3d>& r);

    void start() override;
    void onEnable() override;
    void update() override;
    void onDestroy() override;

    // Turns the toy over (its parent's animation) and raises every bubble half-way through.
    void Flipit();
    void ResetPops();
    // Pops one bubble; an already popped one does nothing.
    void popit(SceneObject& bubble);

private:
    inline static CompletionCounter counter_;
};

}  // namespace tb
