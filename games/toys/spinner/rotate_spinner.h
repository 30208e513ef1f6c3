#pragma once
// The fidget spinner on its 2D body about the world origin. Dragging a
// finger round the centre turns it along; a quick flick (released within
// maxTimeInterval) sets it spinning with the flick's speed, and a flick
// against the spin brakes it more gently. The whirr gets louder and higher
// with the spin. Multi-touch is off while it runs (the host switches it
// back on when the game is left).
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/routine.h"
#include "engine/math/vec.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"

namespace tb {

class RotateSpinner : public Behaviour {
public:
    bool currentlyRotating = false;     // a drag step waits for the next physics step
    Vec3 startPosition, endPosition;    // previous and current pointer points of a drag
    Vec3 initialPositionForRelease;     // the pointer point at the press
    Vec3 startPosition2, endPosition2;  // the 0.1 s sampling window
    Vec3 difference;                    // the movement the power comes from
    float startTime = 0.0f;             // clock time of the press
    int previousRotationDirection = 0;  // the last flick's sense; 0 once nearly stopped
    int rotationDirection = 0;          // -1 clockwise, 1 counter-clockwise, 0 none
    float rotationPower = 0.0f;
    float powerFactor = 20.0f;
    float maxTimeInterval = 0.35f;  // longest press that counts as a flick, seconds
    float velocityLimit = 4000.0f;  // cap of the torque and of the spin, degrees per second
    Vec3 crossProduct, normalizedCrossProduct;
    bool swing = false;       // a flick waits for the next physics step
    float totalPower = 0.0f;  // the last torque applied
    Handle<Rigidbody2D> spinnerBody;
    Handle<SceneObject> audio;  // the whirr
    Handle<Camera> farisCam;
    // The whirr's pitch from a standstill to the fastest spin.
    float minPitch = 0.6f;
    float maxPitch = 1.9f;
    Handle<ParticleSystem> flickEffect;  // sparks off the rim at each flick

    static void reflect(Reflection<RotateSpinner>& r);

    // Switches multi-touch off and takes the body.
    void start() override;
    void update() override;
    void fixedUpdate() override;

    bool IsPointerOverUIObject();
    // Every 0.1 s: the sampling window moves on (runs from press to release).
    Routine CheckDifference();

private:
    Vec3 pointerWorldPoint() const;
    static int turnSense(Vec3 from, Vec3 to, Vec3& cross, Vec3& normalized, int unchanged);

    RoutineHandle sampling_;
    bool sampling = false;
};

}  // namespace tb
