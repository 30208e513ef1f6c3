#pragma once
// On every tic-tac ball: it counts itself into the cell zones it lies in,
// leaves on the ground or at its second "die" zone, and once its rest
// check is on, goes away when it comes to rest high up (off the board).
#include <vector>

#include "common/throw/flick_ball.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"

namespace tb {

class tictacBallscript : public FlickBall {
public:
    inline static Handle<tictacBallscript> instance;  // the newest ball

    static constexpr float kHighUp = 1.65f;  // world y above which a resting ball is removed
    static constexpr float kClearDelay = 3.0f;

    bool isdie = false;                        // passed one "die" zone
    std::vector<Handle<SceneObject>> objzero;  // kept empty
    bool ballmovemnt = false;                  // rest detection is on

    static void reflect(Reflection<tictacBallscript>& r);

    void start() override;
    void update() override;
    void onCollisionEnter(const Collision& collision) override;
    void onTriggerEnter(Collider& other) override;
    void onTriggerExit(Collider& other) override;

    void balldestroy();
    void objclearftn();
    void Destroyball();

    // The cell zones this ball lies in now.
    int cellsInside() const { return cellsInside_; }
    // Set once the ball has counted towards a filled board.
    bool counted() const { return counted_; }
    void markCounted() { counted_ = true; }

    // "g1" .. "g9".
    static bool isCellTag(const std::string& tag);

private:
    int cellsInside_ = 0;
    bool counted_ = false;
    bool removalScheduled_ = false;
};

}  // namespace tb
