#pragma once
// BowlingGameManager: the one-lane bowling toy. It places a ball on the
// start line and ten pins at the end of the lane, bowls the ball when the
// finger swipes along the screen, counts the pins that fall ("Pins: ") and
// the sets with all ten down ("Success: "), and places a fresh set 2.25 s
// after the ball reaches the end of the lane.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/math/vec.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/text.h"

namespace tb {

class BowlingGameManager : public Behaviour {
public:
    static constexpr float kSwipeThreshold = 100.0f;  // pixels along the screen that bowl
    static constexpr float kSideways = 0.15f;         // weight of the swipe's sideways part
    static constexpr float kBowledSpin = 24.0f;       // rad/s the bowled ball may spin at most
    static constexpr float kNextSetDelay = 2.25f;
    static constexpr int kPins = 10;

    inline static Handle<BowlingGameManager> instance;

    Template ballTemplate;
    Template pinsTemplate;
    Handle<SceneObject> inspins, insball;
    Vec2 firstPoint, secondPoint;
    Handle<Rigidbody> rigidBody;
    float speed = 7.0f;
    Handle<Transform> maingame;
    int countpins = 0;
    int successcounter = 0;
    Handle<Text> pinscounttext, succestext;
    Handle<AudioSource> ballrolling;
    Handle<SceneObject> strikeReward;  // confetti over the pins, played when all ten are down
    Handle<AudioSource> strikeSound;
    Handle<SceneObject> strikeBanner;  // "Strike!", shown for a moment

    static void reflect(Reflection<BowlingGameManager>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void againstart();
    void callagainstart();
    void SwipeControl();

    // One more pin down: the count, and a success with the tenth.
    void pinDown();
    void hideStrike();

private:
    void placeSet();
    void showCounts();
};

}  // namespace tb
