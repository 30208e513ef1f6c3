#pragma once
// The flick-to-throw cycle of the throwing toys. A ball is made at (or rolls
// up to) the throwing point; the player presses it, moves the finger and
// lifts it. The time from the first movement to the lift sets the power
// (FlickPower), the point under the finger `targetZ` in front of the camera
// sets the direction (flickDirection), and the ball leaves with backspin.
//
//   Charging           a ball is made and comes to the throwing point
//   Ready              it waits there to be pressed (a press while it still
//                      comes counts too)
//   DirectionAndPower  from the first movement after the press until the lift;
//                      held longer than `timeoutForShot`, the ball is removed
//
// Each game's manager derives from it and gives its numbers (FlickStyle) and
// what differs (how a ball is made, when the next may come, what a throw
// plays) through the hooks below. The press ray reaches 100 units and sees
// every layer; what it hits must carry a FlickBall not yet pressed.
#include <string>

#include "common/throw/flick_power.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"

namespace tb {

enum class ShotState { Charging = 0, Ready = 1, DirectionAndPower = 2 };

// What sets one game's throw apart.
struct FlickStyle {
    float powerSlope = 1.0f;      // see FlickPower::slope
    float aimOriginScale = 1.0f;  // times the shot point is taken from the aim point
    float speedScale = 1.0f;      // ball speed per unit of power
    bool holdStill = true;        // the ball is held still every physics step while not Charging
};

class FlickThrower : public Behaviour {
public:
    static constexpr float kSnapDistance = 0.2f;  // a coming ball this close is put on the throwing point
    static constexpr float kPressReach = 100.0f;

    Handle<Camera> cameraForShooter;
    Template ballTemplate;
    Handle<Transform> shotPoint;  // its right axis sets the spin
    float targetZ = 12.0f;        // depth of the aim point in front of the camera
    float shotPowerMin = 3.0f;
    float shotPowerMax = 12.0f;
    float offsetY = 100.0f;  // upward aim lift, divided by the power
    float shotTimeMin = 0.2f;
    float shotTimeMax = 0.55f;
    float torque = 30.0f;         // backspin
    float timeoutForShot = 5.0f;  // seconds a moved ball may be held
    float shotPower = 0.0f;       // speed of the last throw
    Vec3 direction;               // unit direction of the last throw
    Handle<SceneObject> objBall;  // the ball in play; none after a throw
    Handle<Rigidbody> ballBody;
    float startTime = 0.0f;      // when the flick began
    Vec2 touchPos{-1.0f, 0.0f};  // pointer at the press; x < 0: no press pending
    ShotState state = ShotState::Charging;
    Handle<SceneObject> hint;  // how to throw, shown until the first throw

    // The cycle by state, unless the game holds it (inputHeld). A ball that
    // went while it waited or was aimed ends its throw, so a new one comes.
    void update() override;
    // Holds the ball still while it waits or is aimed, for styles that do.
    void fixedUpdate() override;

    // Makes the next ball when there is none and the game allows one, then
    // puts a ball that has come close onto the throwing point.
    void ChargeBall();
    // A pending press becomes a flick at the pointer's first movement;
    // otherwise a press on a ball not yet pressed is recorded.
    void CheckTrigger();
    // Throws on the lift, removes the ball after the time-out.
    void CheckShot();
    // Throws the ball in play for a flick of `elapseTime` seconds.
    void ShootBall(float elapseTime);

    // The power and aim of a flick of `elapsed` seconds lifted at `pointer`.
    float flickPowerAt(float elapsed) const;
    Vec3 aimPointAt(Vec2 pointer) const;

protected:
    explicit FlickThrower(FlickStyle style) : style_(style) {}

    // The shared fields, in declaration order, for the games' reflect();
    // `bodyName` is what the game calls the ball's rigid body.
    static void reflectShot(TypeReflector& r, const std::string& bodyName);

    // A new ball (its rigid body is taken from it), or nullptr.
    virtual SceneObject* makeBall() = 0;
    // False while the game wants no new ball yet.
    virtual bool mayMakeBall() const { return true; }
    // True while the game ignores input and holds nothing still.
    virtual bool inputHeld() const { return false; }
    // True while throwing is blocked (the ball stays held).
    virtual bool shotBlocked() const { return false; }
    // Every frame of DirectionAndPower, before the lift is looked at.
    virtual void whileAiming() {}
    // Just before the ball leaves.
    virtual void beforeShot() {}
    // After a lift (thrown is false when there was no ball left to throw).
    virtual void afterRelease() {}
    // After a held ball was removed for the time-out.
    virtual void afterTimeout() {}

    // Ends the ball in play: removed, and the cycle back to Charging.
    void dropBall(bool destroy);
    // A copy of ballTemplate under `parent` that starts `behind` units back
    // from the throwing point (the throwing point's transform applied to its
    // local position moved back along z) with the throwing point's rotation,
    // and is rolled forward by an impulse of `impulse`; nullptr without a
    // template or a throwing point.
    SceneObject* spawnRollingBall(SceneObject* parent, float behind, float impulse);

private:
    FlickStyle style_;
    // Gives the held ball its gravity back.
    void releaseHold();

    Handle<Rigidbody> heldBody_;  // the ball being held, and whether it fell before
    bool heldUsedGravity_ = true;
};

}  // namespace tb
