// Pointer hooks on colliders through the main camera.
#include "physics3d_fixture.h"

#include "engine/core/camera_view.h"

namespace tb::test {
namespace {

// Looks along +Z from z = -10; one screen pixel is a hundredth of a unit.
class FakeCamera : public Behaviour, public CameraView {
public:
    // One bit for each layer; by default all are set.
    unsigned mask = ~0u;
    // Pixel (100, 100) gives a ray from (1, 1, -10), which meets a unit box centred at (1, 1, 0)
    // on its front face at z = -0.5.
    Ray screenPointToRay(Vec2 s) const override { return Ray({s.x / 100.0f, s.y / 100.0f, -10.0f}, {0, 0, 1}); }
    Vec3 screenToWorldPoint(Vec3 s) const override { return {s.x / 100.0f, s.y / 100.0f, s.z - 10.0f}; }
    // The inverse of screenToWorldPoint: world (1, 1, 0) becomes (100, 100, 10), and 10 - 10 leads
    // back to z = 0.
    Vec3 worldToScreenPoint(Vec3 w) const override { return {w.x * 100.0f, w.y * 100.0f, w.z + 10.0f}; }
    bool isOrthographic() const override { return true; }
    unsigned cullingMask() const override { return mask; }
};

class PointerLog : public Behaviour {
public:
    std::vector<std::string>* log = nullptr;
    void onPointerDown() override { write("down"); }
    void onPointerDrag() override { write("drag"); }
    void onPointerUp() override { write("up"); }
    void onPointerEnter() override { write("enter"); }
    void onPointerExit() override { write("exit"); }

private:
    // There is no null check, so log must be set before the first hook; target() does that as it
    // adds the component.
    void write(const char* what) { log->push_back(object().name() + " " + what); }
};

class Pointer : public PhysicsTest {
protected:
    FakeCamera* camera = nullptr;

    void SetUp() override {
        SceneObject& cam = scene.createObject("Camera");
        // The hooks go through the main camera, and this tag is what marks it.
        cam.setTag("MainCamera");
        camera = &cam.add<FakeCamera>();
    }
    SceneObject& target(const std::string& name, Vec3 at, int layer = 0) {
        SceneObject& o = staticBox(name, at, {1, 1, 1});
        o.setLayer(layer);
        o.add<PointerLog>().log = &log;
        return o;
    }
    void finger(TouchPhase phase, Vec2 at) {
        // The input is set first so that the frame after it sees the new state. A frame of 1/60 s
        // is shorter than the 0.02 s fixed step, so the hooks can't rely on a fixed step running
        // in each frame.
        scene.input().setFinger(0, phase, at);
        scene.frame(1.0f / 60.0f);
    }
};

TEST_F(Pointer, DownDragUpGoToThePressedColliderWhereverTheFingerIs) {
    // The button covers pixels 50 to 150 in x and the other box 350 to 450, so 110 is still on the
    // button and 400 is on the other.
    target("Button", {1, 1, 0});
    target("Other", {4, 1, 0});
    finger(TouchPhase::Began, {100, 100});
    finger(TouchPhase::Moved, {110, 100});
    finger(TouchPhase::Moved, {400, 100});  // now over the other collider
    // A finger that rests still sends a drag, which makes three in all.
    finger(TouchPhase::Stationary, {400, 100});
    finger(TouchPhase::Ended, {400, 100});
    scene.frame(1.0f / 60.0f);  // nothing held any more
    // Arriving comes before the press, leaving after the release.
    EXPECT_EQ(log, (std::vector<std::string>{"Button enter", "Button down", "Button drag", "Button exit", "Other enter",
                                             "Button drag", "Button drag", "Button up", "Other exit"}));
}

TEST_F(Pointer, PressOnNothingSendsNothing) {
    target("Button", {1, 1, 0});
    // This is world (9, 9), far from the button. The press belongs to nothing, so the later frames
    // bring only enter and exit, without down, drag or up.
    finger(TouchPhase::Began, {900, 900});
    finger(TouchPhase::Moved, {100, 100});  // sliding onto it does not press it
    finger(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(log, (std::vector<std::string>{"Button enter", "Button exit"}));
}

struct LayerCase {
    const char* name;
    int layer;
    unsigned cullingMask;
    bool hit;
};

class PointerLayers : public Pointer, public ::testing::WithParamInterface<LayerCase> {};

TEST_P(PointerLayers, FollowTheCameraMaskAndSkipIgnoreRaycast) {
    const LayerCase& c = GetParam();
    // Set before the first frame, so the press is already tested against this mask.
    camera->mask = c.cullingMask;
    target("Button", {1, 1, 0}, c.layer);
    finger(TouchPhase::Began, {100, 100});
    finger(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(count("Button down"), c.hit ? 1 : 0);
    EXPECT_EQ(count("Button up"), c.hit ? 1 : 0);
}

// The mask 1u << 9 admits layer 9 alone, and ~(1u << 9) everything but it. Layer 2 is refused even
// with all bits set.
INSTANTIATE_TEST_SUITE_P(Physics3D, PointerLayers,
                         ::testing::Values(LayerCase{"Default", 0, ~0u, true}, LayerCase{"IgnoreRaycast", 2, ~0u, false},
                                           LayerCase{"OutsideCullingMask", 9, ~(1u << 9), false},
                                           LayerCase{"InsideCullingMask", 9, 1u << 9, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Pointer, NoCameraNoHooksAndADestroyedPressedColliderIsForgotten) {
    SceneObject& button = target("Button", {1, 1, 0});
    // With the camera disabled not even an enter may arrive, so the log stays empty.
    camera->setEnabled(false);
    finger(TouchPhase::Began, {100, 100});
    finger(TouchPhase::Ended, {100, 100});
    EXPECT_TRUE(log.empty());

    camera->setEnabled(true);
    finger(TouchPhase::Began, {100, 100});
    scene.destroy(button);                  // gone at the end of the next frame
    // The button still exists during this frame and gets its drag, then is removed at the end. The
    // release in the next frame finds no pressed collider to notify.
    finger(TouchPhase::Moved, {120, 100});
    finger(TouchPhase::Ended, {120, 100});  // no up, no exit, no crash
    EXPECT_EQ(log, (std::vector<std::string>{"Button enter", "Button down", "Button drag"}));
}

}  // namespace
}  // namespace tb::test
