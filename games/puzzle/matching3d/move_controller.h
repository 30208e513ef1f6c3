#pragma once
// One toy of the heap. A tap sends it flying to the first slot (or, when
// that holds a toy, to the second); a long press drags it over the table
// and drops it. A toy of another kind than the first slot's is thrown back
// onto the heap; tapping the toy in the first slot throws it back too. A toy
// that falls off the table comes back from above.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"

namespace tb {

class Collider;
class Rigidbody;

class MoveController : public Behaviour {
public:
    float moveSpeed = 5.0f;                        // units per second of a flight
    bool isMoving = false;                         // flying to a slot
    bool back = false;                             // flying back onto the heap
    int p = 0;                                     // the chosen back position
    std::vector<Handle<SceneObject>> backpositions;
    float longPressDuration = 0.35f;               // a press at least this long is a drag
    float buttonPressTime = 0.0f;
    bool isButtonPressed = false;
    bool drag = false;                             // the last release ended a drag
    bool stay = false;                             // resting in the first slot
    bool on1stplacement = false;                   // resting there when pressed
    Vec3 dist;                                     // screen position at the press
    float posX = 0.0f, posY = 0.0f, posZ = 0.0f;   // the pointer's offset from it
    Vec3 startPos;                                 // where it was pressed (the height a held toy hangs over)
    Template touchEffect;                          // a glint where the toy is pressed (optional)

    static void reflect(Reflection<MoveController>& r);

    void start() override;
    void update() override;
    void onPointerDown() override;
    void onPointerUp() override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerStay(Collider& other) override;
    void onTriggerExit(Collider& other) override;
    void onCollisionEnter(const Collision& collision) override;

    // Delayed calls.
    void ismovingftn();
    void iskinmtc();
    void dragback();

    // Throws the toy back onto the heap (its colliders solid again).
    void throwBack();
    // Sets every collider of the toy to a trigger (or back to solid).
    void setTriggers(bool triggers);

private:
    bool inputAllowed() const;
    void followPointer();
    void settleIn(SceneObject& slot, float kinematicAfter);
    void stopMoving();
    void reactTo(SceneObject& other, bool entering);
    Rigidbody* body() const;
    void playSound(const char* name) const;

    bool pressedHere_ = false;
};

}  // namespace tb
