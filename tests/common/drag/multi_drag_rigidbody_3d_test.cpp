// Finger springs in the 3D world: the reach of the ray, the layer mask, the
// spring settings, the pull point and the coin game's drag sound.
#include "common/drag/multi_drag_rigidbody_3d.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "drag_fixture.h"
#include "engine/audio/audio_source.h"
#include "engine/core/handle_codec.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/joints.h"
#include "engine/physics3d/rigidbody.h"

namespace tb::test {
namespace {

// Stands in for the coin-search game's manager: only the field the drag reads.
class CoinsController : public Behaviour {
public:
    // This class is local to the test, so the drag cannot know its type and has to reach the field
    // by name. Renaming the class or the reflected field would leave the sound silent.
    Handle<AudioSource> dragCoinSound;
    static void reflect(Reflection<CoinsController>& r) { r.field("dragCoinSound", &CoinsController::dragCoinSound); }
};

constexpr float kDrag = 0.3f, kAngularDrag = 0.7f;

class Drag3D : public DragScene {
protected:
    MultiDragRigidbody3D* drag = nullptr;

    // The camera is in perspective here, so the depth of a touched world point matters as well as
    // its x and y. It is also handed over directly as teleCamera.
    void SetUp() override {
        makeCamera(false);
        drag = &scene.createObject("Dragging").add<MultiDragRigidbody3D>();
        drag->teleCamera = camera;
    }
    // Without gravity, any motion of the body comes from the spring.
    Rigidbody& body(const char* name, Vec3 at, Vec3 size = {1, 1, 1}) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.add<BoxCollider>(size);
        Rigidbody& rb = o.add<Rigidbody>();
        rb.useGravity = false;
        rb.drag = kDrag;
        rb.angularDrag = kAngularDrag;
        return rb;
    }
    SpringJoint& spring(int k) { return *drag->springJoints.at(static_cast<std::size_t>(k)); }
};

TEST_F(Drag3D, GrabConfiguresTheSpringPlaysTheDragSoundAndLiftRestores) {
    // The samples are all zero because only the playing state is checked.
    AudioSource& sound = scene.createObject("Coins sound").add<AudioSource>(
        std::make_shared<const AudioClip>("drag", std::vector<float>(22050, 0.0f)));
    scene.createObject("Coins").add<CoinsController>().dragCoinSound = &sound;
    Rigidbody& coin = body("Coin", {1, 0, 0});
    finger(0, TouchPhase::Began, {1, 0, 0});

    EXPECT_EQ(spring(0).object().name(), "Dragger1");
    EXPECT_TRUE(spring(0).object().get<Rigidbody>()->isKinematic);
    EXPECT_EQ(spring(0).connectedBody.get(), &coin);
    // Equal minimum and maximum distances leave no slack: the spring pulls when it is longer than
    // 0.2 and pushes when it is shorter.
    EXPECT_FLOAT_EQ(spring(0).minDistance, 0.2f);
    EXPECT_FLOAT_EQ(spring(0).maxDistance, 0.2f);
    // The damper and the spring strength get the same numbers, 1 and 1.8, that the 2D drag gives
    // to its damping ratio and frequency.
    EXPECT_FLOAT_EQ(spring(0).damper, 1.0f);
    EXPECT_FLOAT_EQ(spring(0).spring, 1.8f);
    // The touched point on the front face, in the coin's own coordinates.
    EXPECT_NEAR(spring(0).connectedAnchor.z, -0.5f, 1e-3f);
    EXPECT_FLOAT_EQ(coin.drag, 1.0f);
    EXPECT_FLOAT_EQ(coin.angularDrag, 5.0f);
    EXPECT_TRUE(sound.isPlaying());

    // The dragger goes along the finger's ray as far as the coin was from the camera.
    finger(0, TouchPhase::Moved, {3, 2, 0});
    // From the camera at (0, 0, -10) to the coin's centre at (1, 0, 0) is (1, 0, 10), about 10.05
    // long. The touched front face is only about 9.55 away, so measuring to the hit point would
    // miss the tolerance.
    const Vec3 expected = camera->screenPointToRay(screenOf({3, 2, 0})).pointAt(length(Vec3{1, 0, 10}));
    EXPECT_NEAR(length(spring(0).transform().position() - expected), 0.0f, 1e-3f);
    lift(0);
    EXPECT_EQ(spring(0).connectedBody.get(), nullptr);
    EXPECT_FLOAT_EQ(coin.drag, kDrag);
    EXPECT_FLOAT_EQ(coin.angularDrag, kAngularDrag);
}

struct ReachCase {
    const char* name;
    float z;  // of the body's centre; the camera is at z = -10
    int layer;
    // A bit mask: the value 1 lets through layer 0 only, and a body on layer 3 needs bit 3.
    int layerMask;
    bool kinematic;
    bool grabbed;
};

class Drag3DReach : public Drag3D, public ::testing::WithParamInterface<ReachCase> {};

// The ray meets the body's front face half a unit before its centre. A body at z = 0 is hit after
// 9.5 units, well within reach, while one at z = 15 would be hit after 24.5, beyond the limit of
// 20.
TEST_P(Drag3DReach, GrabsMovableBodiesWithinTwentyUnitsOnTheMaskedLayers) {
    const ReachCase& c = GetParam();
    drag->layerMask = c.layerMask;
    Rigidbody& rb = body("Body", {0, 0, c.z});
    rb.object().setLayer(c.layer);
    // Set before the touch, since whether a body may be grabbed is decided when the finger begins.
    rb.isKinematic = c.kinematic;
    finger(0, TouchPhase::Began, {0, 0, c.z});
    EXPECT_EQ(spring(0).connectedBody.get(), c.grabbed ? &rb : nullptr);
    // A refused body must also keep its own drag value, so a grab that changed it and then gave up
    // would fail here.
    EXPECT_FLOAT_EQ(rb.drag, c.grabbed ? 1.0f : kDrag);
}

INSTANTIATE_TEST_SUITE_P(Cases, Drag3DReach,
                         ::testing::Values(ReachCase{"tenUnits", 0, 0, 1, false, true},
                                           ReachCase{"twentyFiveUnits", 15, 0, 1, false, false},
                                           ReachCase{"layerOutsideMask", 0, 3, 1, false, false},
                                           ReachCase{"layerInMask", 0, 3, (1 << 3) | 1, false, true},
                                           ReachCase{"kinematic", 0, 0, 1, true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

struct PullCase3D {
    const char* name;
    bool centerOfMass;
    // Whether the pull is expected to rotate the bar, which happens only when the spring is tied
    // away from its centre.
    bool turns;
};

class Drag3DPullPoint : public Drag3D, public ::testing::WithParamInterface<PullCase3D> {};

TEST_P(Drag3DPullPoint, TouchedPointSwingsCentreDoesNot) {
    drag->centerOfMass = GetParam().centerOfMass;
    drag->frequency = 50.0f;  // a spring strong enough to swing the bar quickly
    Rigidbody& bar = body("Bar", {0, 0, 0}, {3, 0.5f, 0.5f});
    // The finger aims at z = 0 but meets the front face at z = -0.25, where x is about 1.27. That
    // is still inside the bar, whose half width is 1.5.
    finger(0, TouchPhase::Began, {1.3f, 0, 0});
    finger(0, TouchPhase::Moved, {1.3f, 1.5f, 0});
    float fastestTurn = 0.0f;
    for (int i = 0; i < 30; ++i) {
        frames();
        // The length of the vector counts a turn about any axis, and the largest value is kept
        // because the bar can slow down and swing back before the last frame.
        fastestTurn = std::max(fastestTurn, length(bar.angularVelocity()));
    }
    EXPECT_GT(bar.transform().position().y, 0.2f);
    // The bar has to rise in both cases, so a low turning speed means a pull through the centre
    // and not a spring that failed to act.
    if (GetParam().turns)
        EXPECT_GT(fastestTurn, 0.2f);
    else
        EXPECT_LT(fastestTurn, 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Anchors, Drag3DPullPoint,
                         ::testing::Values(PullCase3D{"touchedPoint", false, true},
                                           PullCase3D{"centreOfMass", true, false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tb::test
