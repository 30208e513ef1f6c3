#pragma once
// Finger springs shared by the 2D and 3D drag behaviours.
//
// At start the behaviour makes one invisible child per served finger id k,
// named "Dragger" + (k + 1), with a kinematic body and an idle spring
// (entry k of springJoints). A finger that touches down on a movable body
// moves its dragger to the touched point and connects the spring to that
// body; a routine then keeps the dragger on the finger's ray, at the
// distance the body had from the camera when it was grabbed, until the
// finger is no longer reported. While held, the body has linearDrag and
// angularDrag; the values it had before come back when the drag ends.
//
// A drag ends when its finger lifts, when a new finger begins under the same
// id (the old finger has lifted even if the routine has not yet seen it
// missing), or when the behaviour is disabled; its body gets back its drag
// values and the spring is disconnected. A body destroyed while held ends
// the drag with nothing restored.
//
// The physics world comes in as `World`, which names its Body and Spring
// types and does what differs between worlds (see SpringDrag2D and
// SpringDrag3D beside the behaviours).
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/reflection.h"
#include "engine/core/routine.h"
#include "engine/math/geometry.h"
#include "engine/math/vec.h"

namespace tb {

class Camera;
class Scene;

template <class World>
class MultiDrag : public Behaviour {
public:
    using Body = typename World::Body;
    using Spring = typename World::Spring;

    int maxTouch = 2;             // finger ids 0 .. maxTouch - 1 are served
    int layerMask = 0;            // which bodies can be grabbed; the world says how it reads
    float distance = 0.2f;        // spring rest length, world units
    float dampingRatio = 1.0f;
    float frequency = 1.8f;
    float linearDrag = 1.0f;      // drag of a held body
    float angularDrag = 5.0f;     // angular drag of a held body
    bool centerOfMass = false;    // pull at the body's centre of mass instead of the touched point
    std::vector<Handle<Spring>> springJoints;  // entry k: the spring of finger id k

    void start() override;
    void fixedUpdate() override;
    void update() override;
    void onDisable() override;

protected:
    // The shared fields, in declaration order, for the behaviours' reflect().
    static void reflectShared(TypeReflector& r);
    // The camera the fingers are projected through; nullptr: nothing is grabbed or moved.
    virtual Camera* dragCamera() const = 0;
    // Called once as each drag begins.
    virtual void dragBegan() {}

private:
    struct Drag {
        bool active = false;
        float grabDistance = 0.0f;
        float heldDrag = 0.0f;          // the body's values when the drag began
        float heldAngularDrag = 0.0f;
        Handle<Body> body;
        RoutineHandle routine;
    };

    bool serves(int finger) const;
    void grab(int finger, const Ray& ray, Camera& camera);
    Routine follow(int finger);
    // Stops the finger's routine, then releases its drag.
    void endDrag(int finger);
    // Restores the body's drag values (when it still exists) and disconnects the spring.
    void release(int finger);

    std::vector<Drag> drags_;
};

// Spring and body types of each world, and the parts of a drag that differ
// between them; defined with the behaviour of that world.
class Rigidbody2D;
class SpringJoint2D;
class Rigidbody;
class SpringJoint;

struct SpringDrag2D {
    using Body = Rigidbody2D;
    using Spring = SpringJoint2D;
    // A kinematic body and an idle spring on a fresh dragger object.
    static Spring& addSpring(SceneObject& dragger);
    // The dynamic body whose collider the ray passes through first, on the
    // one layer numbered `layer`, at any distance; `point` gets the hit (z = 0).
    static Body* pick(Scene& scene, const Ray& ray, int layer, Vec3& point);
    static Vec3 worldCenterOfMass(const Body& body);
    // Connects to `body` at `localAnchor` (the body's local coordinates).
    static void connect(Spring& spring, Body& body, Vec3 localAnchor);
    static void disconnect(Spring& spring);
    static void configure(Spring& spring, float restLength, float dampingRatio, float frequency);
};

struct SpringDrag3D {
    using Body = Rigidbody;
    using Spring = SpringJoint;
    static Spring& addSpring(SceneObject& dragger);
    // The nearest non-kinematic body within 20 units along the ray, on the
    // layers of the mask `layerMask`.
    static Body* pick(Scene& scene, const Ray& ray, int layerMask, Vec3& point);
    static Vec3 worldCenterOfMass(const Body& body);
    static void connect(Spring& spring, Body& body, Vec3 localAnchor);
    static void disconnect(Spring& spring);
    // Holds the anchors `restLength` apart: damper `dampingRatio`, strength `frequency`.
    static void configure(Spring& spring, float restLength, float dampingRatio, float frequency);
};

extern template class MultiDrag<SpringDrag2D>;
extern template class MultiDrag<SpringDrag3D>;

}  // namespace tb
