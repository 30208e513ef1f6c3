#pragma once
// The pop-it game's manager: shows one of the toy shapes, highlights its
// button, logs the shape's event, and moves on to the next shape a second
// after a toy has been popped out, with a bell and a burst of confetti for
// the finished toy.
#include <string>
#include <vector>

#include "common/progress/item_cycler.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"

namespace tb {

class AudioSource;

class PopSelector : public Behaviour {
public:
    inline static Handle<PopSelector> instance;

    std::vector<Handle<SceneObject>> pops;  // the toy shapes, in button order
    Handle<SceneObject> Buttons;            // the shape buttons; child 1 of each is its highlight
    int currentshapeint = 0;
    bool finished = false;                  // while true, touches pop nothing
    Handle<AudioSource> rewardSound;        // rung when a toy is popped out
    Handle<SceneObject> rewardBurst;        // confetti thrown (on activation) when a toy is popped out

    static void reflect(Reflection<PopSelector>& r);

    void start() override;
    void onDestroy() override;

    // Bound to the shape buttons.
    void SelectPopfrombutton(int index);
    // A toy is complete: the next shape a second later.
    void Completed();
    void AfterFailnonvid();
    void finishedtruee();

    // The event logged when shape `index` is shown; "" outside the shapes.
    static std::string shapeEvent(int index);

private:
    void showShape(int index);
};

}  // namespace tb
