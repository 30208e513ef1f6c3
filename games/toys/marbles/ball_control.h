#pragma once
// BallControl: the shooter marble. While it rests the player aims it: the
// drag from the press point sets the strength (drag length x forceModifier,
// capped at MaxForce) and the aim line points the other way; on release the
// next physics step flicks it. Once it has stopped it glides back to its
// spot for 2 s, then the marbles still inside the ring are counted.
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/math/vec.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/line_renderer.h"

namespace tb {

class BallControl : public Behaviour {
public:
    static constexpr Vec3 kRestingSpot{0.0f, 0.75f, 3.5f};  // where the shooter glides back to
    static constexpr float kGlideRate = 3.0f;              // of the remaining way, per second
    static constexpr float kGlideTime = 2.0f;

    inline static Handle<BallControl> instance;

    Handle<LineRenderer> lineRenderer;
    float MaxForce = 2.0f;
    float forceModifier = 0.5f;
    Handle<SceneObject> areaAffector;
    unsigned rayLayer = 1u;
    float force = 0.0f;
    Handle<Rigidbody> rgBody;
    Vec3 startPos, endPos;
    bool canShoot = false;
    bool ballIsStatic = true;
    bool test = false;
    Vec3 direction;
    bool movetofront = false;

    static void reflect(Reflection<BallControl>& r);

    void awake() override;
    void onDestroy() override;
    void update() override;
    void fixedUpdate() override;

    void MouseDownMethod();
    void MouseNormalMethod();
    void MouseUpMethod();
    // Where the ray from the main camera through the pointer meets the aim
    // surface, or (0, 0, 0) when it meets none.
    Vec3 ClickedPoint();
    void enablecollider();
    void againstartmain();

    // True from a press that met the aim surface until its release: only
    // such a press aims and shoots.
    bool aimed() const { return aimed_; }

private:
    bool pointOnAimSurface(Vec3& point);

    bool aimed_ = false;
};

}  // namespace tb
