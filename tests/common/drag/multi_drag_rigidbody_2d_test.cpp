// Finger springs in the 2D world; what both worlds share (records, restoring,
// finger id reuse, destroyed bodies) is shown here.
#include "common/drag/multi_drag_rigidbody_2d.h"

#include <cmath>
#include <vector>

#include "drag_fixture.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/physics2d/joints2d.h"
#include "engine/physics2d/rigidbody2d.h"

namespace tb::test {
namespace {

// Places bodies under an orthographic camera, sends touch phases one frame at a time and watches
// the springs that tie fingers to bodies. A grab connects the finger's spring, saves the body's
// two damping values and sets them to 1 and 5; the end of the drag disconnects it and writes the
// saved values back. The number of running routines tells how many drags are alive. These own
// values differ from each other and from the held ones, so a missing or swapped restore shows up.
constexpr float kDrag = 0.3f, kAngularDrag = 0.7f;  // a body's own values

class Drag2D : public DragScene {
protected:
    MultiDragRigidbody2D* drag = nullptr;

    // The camera comes first because finger() turns world points into screen points through it.
    void SetUp() override {
        makeCamera(true);
        drag = &scene.createObject("Dragging").add<MultiDragRigidbody2D>();
    }
    // Gravity is off so that a body moves only when a spring pulls it, and a body that nobody
    // holds can be expected to stay where it is.
    Rigidbody2D& body(const char* name, Vec3 at, Vec2 size = {1, 1}, float ownDrag = kDrag,
                      float ownAngularDrag = kAngularDrag) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.add<BoxCollider2D>(size);
        Rigidbody2D& rb = o.add<Rigidbody2D>();
        rb.gravityScale = 0.0f;
        rb.drag = ownDrag;
        rb.angularDrag = ownAngularDrag;
        return rb;
    }
    // The index is the finger's id. at() throws when there is no such record, so the test fails
    // there and does not read past the end.
    SpringJoint2D& spring(int k) { return *drag->springJoints.at(static_cast<std::size_t>(k)); }
    static void expectDrag(const Rigidbody2D& rb, float d, float a) {
        EXPECT_FLOAT_EQ(rb.drag, d) << rb.object().name();
        EXPECT_FLOAT_EQ(rb.angularDrag, a) << rb.object().name();
    }
};

TEST_F(Drag2D, TwoFingersHoldTwoBodiesUntilEachLifts) {
    Rigidbody2D& a = body("A", {-2, 0, 0});
    Rigidbody2D& b = body("B", {2, 0, 0});
    finger(0, TouchPhase::Began, {-2, 0, 0});
    finger(1, TouchPhase::Began, {2, 0, 0});

    ASSERT_EQ(drag->springJoints.size(), 2u);
    EXPECT_EQ(spring(0).object().name(), "Dragger1");
    EXPECT_EQ(spring(1).object().name(), "Dragger2");
    EXPECT_EQ(spring(0).object().parent(), &drag->object());
    // The dragger is kinematic, so it goes where the finger puts it and the body's weight cannot
    // pull it back through the spring.
    EXPECT_EQ(spring(0).attachedRigidbody()->bodyType, RigidbodyType2D::Kinematic);
    EXPECT_EQ(spring(0).connectedBody.get(), &a);
    EXPECT_EQ(spring(1).connectedBody.get(), &b);
    EXPECT_FLOAT_EQ(spring(0).distance, 0.2f);
    EXPECT_FLOAT_EQ(spring(0).dampingRatio, 1.0f);
    EXPECT_FLOAT_EQ(spring(0).frequency, 1.8f);
    expectDrag(a, 1.0f, 5.0f);
    expectDrag(b, 1.0f, 5.0f);

    finger(0, TouchPhase::Moved, {-2, 3, 0});
    // Sixty frames are 1.2 seconds, which gives the soft spring time to bring the body more than
    // two of the three units up.
    frames(60);  // held still there
    EXPECT_GT(a.position().y, 2.0f);
    EXPECT_NEAR(b.position().y, 0.0f, 1e-3f);

    lift(0);
    EXPECT_EQ(spring(0).connectedBody.get(), nullptr);
    expectDrag(a, kDrag, kAngularDrag);
    // The second drag is still running, so its body must keep the held values when the first
    // finger lifts.
    expectDrag(b, 1.0f, 5.0f);
    lift(1);
    EXPECT_EQ(spring(1).connectedBody.get(), nullptr);
    expectDrag(b, kDrag, kAngularDrag);
    // A drag whose routine kept running after its finger had gone would be counted here.
    EXPECT_EQ(scene.routines().count(), 0u);
}

// Each drag gives back the values it found, so the second finger on a body
// remembers the held values of the first.
struct TwoPointCase {
    const char* name;
    std::vector<std::vector<int>> liftGroups;  // fingers lifted together, group after group
    float drag, angularDrag;                   // the body's values at the end
};

class Drag2DOneBodyTwoPoints : public Drag2D, public ::testing::WithParamInterface<TwoPointCase> {};

// Finger 0 saves 0.3 and 0.7, then sets 1 and 5; finger 1 arrives later and saves that 1 and 5. If
// finger 0 lifts first, the body gets 0.3 and 0.7 back, and then finger 1 overwrites them with 1
// and 5. In the opposite order the body's own values are written last. Lifting both at once ends
// like first then second.
TEST_P(Drag2DOneBodyTwoPoints, LastRestoredValuesWin) {
    // The body is three wide, so touches at x = -1 and x = 1 both land on it.
    Rigidbody2D& a = body("A", {0, 0, 0}, {3, 1});
    finger(0, TouchPhase::Began, {-1, 0, 0});
    finger(1, TouchPhase::Began, {1, 0, 0});
    EXPECT_EQ(spring(0).connectedBody.get(), &a);
    EXPECT_EQ(spring(1).connectedBody.get(), &a);
    for (const auto& group : GetParam().liftGroups) {
        // The whole group is queued before any frame runs. lift() would run frames after each
        // finger, and the two could not end together.
        for (int id : group) scene.input().setFinger(id, TouchPhase::Ended, lastScreen[id]);
        frames(2);
    }
    expectDrag(a, GetParam().drag, GetParam().angularDrag);
}

INSTANTIATE_TEST_SUITE_P(Orders, Drag2DOneBodyTwoPoints,
                         ::testing::Values(TwoPointCase{"together", {{0, 1}}, 1.0f, 5.0f},
                                           TwoPointCase{"firstThenSecond", {{0}, {1}}, 1.0f, 5.0f},
                                           TwoPointCase{"secondThenFirst", {{1}, {0}}, kDrag, kAngularDrag}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drag2D, BodyDestroyedWhileHeldEndsItsDragOnly) {
    Rigidbody2D& a = body("A", {-2, 0, 0});
    Rigidbody2D& b = body("B", {2, 0, 0});
    finger(0, TouchPhase::Began, {-2, 0, 0});
    finger(1, TouchPhase::Began, {2, 0, 0});
    scene.destroy(a.object());
    frames(3);
    // The one routine left is that of finger 1, which must not notice that the other body is gone.
    EXPECT_EQ(scene.routines().count(), 1u);  // finger 0 still down, its drag over
    EXPECT_EQ(spring(0).connectedBody.get(), nullptr);
    EXPECT_EQ(spring(1).connectedBody.get(), &b);
    expectDrag(b, 1.0f, 5.0f);

    // The finger's record is free again for a later grab.
    lift(0);
    // The new body stands where the destroyed one was, so the same finger and the same record are
    // used again.
    Rigidbody2D& c = body("C", {-2, 0, 0});
    finger(0, TouchPhase::Began, {-2, 0, 0});
    EXPECT_EQ(spring(0).connectedBody.get(), &c);
    finger(0, TouchPhase::Moved, {-2, 2, 0});
    frames(30);
    // A record that outlived its body must not carry a position that is not a number into the next
    // drag.
    EXPECT_TRUE(isFinite(spring(0).transform().position()));
    EXPECT_GT(c.position().y, 1.0f);
    lift(0);
    expectDrag(c, kDrag, kAngularDrag);
}

// A finger that lifts frees its id the frame after its Ended; a new finger
// can take the id before the old drag has seen its finger missing.
struct ReuseCase {
    const char* name;
    // Either way the old drag has to end and restore its body; only the case on a body may start a
    // new one.
    bool onBody;  // the new finger lands on the second body, or on empty space
};

class Drag2DFingerIdReuse : public Drag2D, public ::testing::WithParamInterface<ReuseCase> {};

TEST_P(Drag2DFingerIdReuse, OldDragEndsBeforeTheIdGrabsAgain) {
    Rigidbody2D& a = body("A", {-2, 0, 0});
    // The second body has values of its own, so giving it the first body's saved numbers, or the
    // other way round, would be seen.
    Rigidbody2D& b = body("B", {2, 0, 0}, {1, 1}, 0.1f, 0.2f);
    finger(0, TouchPhase::Began, {-2, 0, 0});
    frames(3);
    scene.input().setFinger(0, TouchPhase::Ended, lastScreen[0]);
    // Just one frame runs between Ended and the next Began. lift() runs two, and in the second the
    // old drag would see its finger missing, which is the very case to be avoided here.
    frames();
    finger(0, TouchPhase::Began, GetParam().onBody ? Vec3{2, 0, 0} : Vec3{0, 4, 0});

    expectDrag(a, kDrag, kAngularDrag);
    // Two routines on the body would mean that the old drag had taken the new finger for its own.
    // One on empty space would mean that it had carried on.
    EXPECT_EQ(scene.routines().count(), GetParam().onBody ? 1u : 0u);
    EXPECT_EQ(spring(0).connectedBody.get(), GetParam().onBody ? &b : nullptr);
    frames(5);
    lift(0);
    expectDrag(a, kDrag, kAngularDrag);
    // The second lift must restore what the second grab saved, not what was left in the record by
    // the first.
    expectDrag(b, 0.1f, 0.2f);
    EXPECT_EQ(spring(0).connectedBody.get(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Targets, Drag2DFingerIdReuse,
                         ::testing::Values(ReuseCase{"onAnotherBody", true}, ReuseCase{"onEmptySpace", false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PullCase {
    const char* name;
    bool centerOfMass;
    // The body sits unturned at the origin, so local and world coordinates agree: a touch at x =
    // 1.3 gives an anchor of 1.3, or 0 when the centre of mass is used.
    Vec2 anchor;  // on the body, local
    bool turns;
};

class Drag2DPullPoint : public Drag2D, public ::testing::WithParamInterface<PullCase> {};

TEST_P(Drag2DPullPoint, TouchedPointSwingsCentreDoesNot) {
    // Set before the touch, because the anchor is already checked right after Began.
    drag->centerOfMass = GetParam().centerOfMass;
    Rigidbody2D& a = body("A", {0, 0, 0}, {3, 0.5f});
    finger(0, TouchPhase::Began, {1.3f, 0, 0});
    EXPECT_NEAR(spring(0).connectedAnchor.x, GetParam().anchor.x, 1e-4f);
    EXPECT_NEAR(spring(0).connectedAnchor.y, GetParam().anchor.y, 1e-4f);
    finger(0, TouchPhase::Moved, {1.3f, 2, 0});
    float fastestTurn = 0.0f;
    for (int i = 0; i < 30; ++i) {
        frames();
        // The bar may swing back and be slow at the last frame, so the fastest turn in either
        // direction is kept.
        fastestTurn = std::max(fastestTurn, std::fabs(a.angularVelocity()));
    }
    EXPECT_GT(a.position().y, 0.2f);
    // A pull away from the centre has a lever arm and turns the bar; a pull through the centre
    // lifts it without turning.
    if (GetParam().turns)
        EXPECT_GT(fastestTurn, 10.0f);
    else
        EXPECT_LT(fastestTurn, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, Drag2DPullPoint,
                         ::testing::Values(PullCase{"touchedPoint", false, {1.3f, 0}, true},
                                           PullCase{"centreOfMass", true, {0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drag2D, ReachesBodiesAtAnyDistance) {
    Rigidbody2D& far = body("Far", {0, 0, 500});
    // Under an orthographic camera depth does not shift the screen point. The 3D drag, in
    // contrast, refuses a body 25 units away.
    finger(0, TouchPhase::Began, {0, 0, 500});
    EXPECT_EQ(spring(0).connectedBody.get(), &far);
}

// Touches that must grab nothing, and leave the body's values alone.
struct MissCase {
    const char* name;
    // There are two records, for ids 0 and 1, so id 2 is the first finger with no spring to use.
    int fingerId;
    bool kinematic;
    int bodyLayer;
    bool beginsBeside;  // begins on empty space, then slides onto the body
};

class Drag2DMisses : public Drag2D, public ::testing::WithParamInterface<MissCase> {};

TEST_P(Drag2DMisses, GrabNothing) {
    const MissCase& c = GetParam();
    Rigidbody2D& a = body("A", {0, 0, 0});
    a.object().setLayer(c.bodyLayer);
    if (c.kinematic) a.bodyType = RigidbodyType2D::Kinematic;
    finger(c.fingerId, TouchPhase::Began, c.beginsBeside ? Vec3{3, 3, 0} : Vec3{0, 0, 0});
    // In the last case this move brings the finger onto the body. It must still grab nothing,
    // because only a touch that begins on a body starts a drag.
    finger(c.fingerId, TouchPhase::Moved, {0, 0, 0});
    frames(3);
    // Both records exist even when nothing was grabbed, so they can be read here.
    for (int k = 0; k < 2; ++k) EXPECT_EQ(spring(k).connectedBody.get(), nullptr);
    expectDrag(a, kDrag, kAngularDrag);
    EXPECT_EQ(scene.routines().count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Touches, Drag2DMisses,
                         ::testing::Values(MissCase{"fingerBeyondMaxTouch", 2, false, 0, false},
                                           MissCase{"kinematicBody", 0, true, 0, false},
                                           MissCase{"otherLayer", 0, false, 3, false},
                                           MissCase{"slidesOntoBody", 0, false, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Drag2D, LayerMaskNamesOneLayer) {
    // The number is a layer index. Read as a bit mask, 3 would mean layers 0 and 1 and this body
    // on layer 3 would be missed; the 3D drag does take a mask.
    drag->layerMask = 3;
    Rigidbody2D& a = body("A", {0, 0, 0});
    a.object().setLayer(3);
    finger(0, TouchPhase::Began, {0, 0, 0});
    EXPECT_EQ(spring(0).connectedBody.get(), &a);
}

TEST_F(Drag2D, DeactivatingEndsDragsWithValuesRestored) {
    Rigidbody2D& a = body("A", {0, 0, 0});
    finger(0, TouchPhase::Began, {0, 0, 0});
    expectDrag(a, 1.0f, 5.0f);
    // No frame runs after this line, so the values must be restored and the routine ended during
    // the call itself.
    drag->object().setActive(false);
    expectDrag(a, kDrag, kAngularDrag);
    EXPECT_EQ(spring(0).connectedBody.get(), nullptr);
    EXPECT_EQ(scene.routines().count(), 0u);
}

}  // namespace
}  // namespace tb::test
