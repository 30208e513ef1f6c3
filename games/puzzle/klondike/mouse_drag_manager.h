#pragma once
// The pointer handler of the patience table: a press picks up the topmost
// draggable card under the finger (with the cards lying on it), moving the
// finger carries it, and the release drops it on the nearest pile that
// takes it, or sends it back to where the drag began. A press and release
// that hardly moved is a tap: the card goes to the pile it fits best, or
// shakes when it fits nowhere. Presses on the interface are left to it.
#include <cstdint>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "games/puzzle/klondike/card.h"

namespace tb {

class MouseDragManager : public Behaviour {
public:
    // The handler of the running table; none outside the game.
    inline static Handle<MouseDragManager> instance;

    // Draw-order lift of a card (and its run) while it is dragged.
    static constexpr int kDragOrderLift = 100;
    // How far (world units) a finger may wander and still make a tap.
    static constexpr float kTapSlop = 0.15f;

    Handle<Camera> mainCamera;          // taken when the handler first runs
    Handle<Card> currentlyDraggedCard;
    Vec2 positionLastFrame;             // the pointer's world x, y in the previous frame
    std::uint32_t cardLayerMask = 1u << 8;  // the layers of the cards' colliders
    bool debugMode = false;             // logs the drag
    bool draggingEnabled = true;

    static void reflect(Reflection<MouseDragManager>& r);

    void awake() override;
    void start() override;
    // Presses, drags and releases of the primary pointer while dragging is enabled.
    void update() override;
    // Lets go of the card being dragged without dropping it (the table is
    // about to be laid out anew).
    void cancelDrag();

private:
    Vec2 pointerWorldPosition() const;
    void press(Vec2 point);
    void pickUpCardAt(Vec2 point);
    void release(Card* dragged);
    void drop(Card& card);
    void tapCard(Card& card);
    static void refuse(Card& card);
    static void liftDrawOrder(Card& card, int by);

    Vec2 pressPoint_;
    bool pressed_ = false;      // a press on the table is held
    bool travelled_ = false;    // it moved beyond a tap
    Handle<Card> pressedCard_;  // the topmost card under a press that picked nothing up
};

}  // namespace tb
