// Pointer hooks on 2D colliders through the main camera.
#include "tests/engine/physics2d/physics2d_test_support.h"

namespace tb::test {
namespace {

class PointerTest : public Physics2DTest {
protected:
    void SetUp() override {
        SceneObject& cam = scene.createObject("Camera");
        cam.setTag("MainCamera");
        camera = &cam.add<FakeCamera>();
    }
    // A 2 x 2 box at world (x, y, z) with a hook log.
    HookLog& target(const std::string& name, Vec3 at, int layer = 0) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.setLayer(layer);
        o.add<BoxCollider2D>(Vec2{2, 2});
        return o.add<HookLog>();
    }
    // Screen pixel of a world point on the orthographic camera.
    static Vec2 screen(Vec2 world) { return world * 100.0f + Vec2{500, 500}; }
    void press(Vec2 world) {
        scene.input().mouseButton(true, screen(world));
        scene.frame(kStep);
    }
    void move(Vec2 world) {
        scene.input().mouseMove(screen(world));
        scene.frame(kStep);
    }
    void release(Vec2 world) {
        scene.input().mouseButton(false, screen(world));
        scene.frame(kStep);
    }

    FakeCamera* camera = nullptr;
};

TEST_F(PointerTest, DownDragUpGoToThePressedColliderAndHoverEntersAndExits) {
    HookLog& a = target("A", {0, 0, 0});
    HookLog& b = target("B", {3, 0, 0});
    press({0, 0});
    move({0.5f, 0});
    move({3, 0});  // dragging off A onto B
    release({3, 0});
    EXPECT_EQ(a.entries, (std::vector<std::string>{"enter", "down", "drag", "exit", "drag", "up"}));
    EXPECT_EQ(b.entries, (std::vector<std::string>{"enter", "exit"}));  // the pointer lifted off it
    move({3, 0});
    EXPECT_EQ(b.entries.size(), 2u);  // no hover without a press: a finger is not there when lifted
    press({10, 10});
    release({3, 0});
    EXPECT_EQ(a.count("up"), 1);  // a press on nothing sends nothing
    EXPECT_EQ(b.count("up"), 0);
}

TEST_F(PointerTest, TopmostColliderWinsSkippingIgnoredAndUnseenLayers) {
    HookLog& back = target("Back", {0, 0, 4});
    HookLog& front = target("Front", {0, 0, 1});
    HookLog& later = target("Later", {0, 0, 1});
    HookLog& ignored = target("Ignored", {0, 0, -1}, layers::kIgnoreRaycast);
    HookLog& unseen = target("Unseen", {0, 0, -2}, 9);
    camera->mask = ~(1u << 9);
    press({0, 0});
    EXPECT_EQ(later.count("down"), 1);
    EXPECT_EQ(front.count("down") + back.count("down") + ignored.count("down") + unseen.count("down"), 0);
    release({0, 0});

    later.object().get<Collider2D>()->setEnabled(false);
    press({0, 0});
    EXPECT_EQ(front.count("down"), 1);
}

TEST_F(PointerTest, CameraWithAFieldOfViewUsesTheViewRayAgainstEachPlane) {
    camera->orthographic = false;
    // The ray through pixel (750, 500) has direction (0.5, 0, 1) from (0, 0, -10):
    // it meets z = 0 at x = 5 and z = 10 at x = 10.
    HookLog& nearBox = target("Near", {5, 0, 0});
    HookLog& farBox = target("Far", {10, 0, 10});
    scene.input().mouseButton(true, {750, 500});
    scene.frame(kStep);
    EXPECT_EQ(nearBox.count("down"), 1);
    EXPECT_EQ(farBox.count("down"), 0);
    nearBox.object().setActive(false);
    scene.input().mouseButton(false, {750, 500});
    scene.frame(kStep);
    scene.input().mouseButton(true, {750, 500});
    scene.frame(kStep);
    EXPECT_EQ(farBox.count("down"), 1);
}

TEST_F(PointerTest, HooksThatDestroyThePressedObjectEndItsGesture) {
    class Popper : public Behaviour {
    public:
        void onPointerDown() override { scene().destroy(object()); }
    };
    HookLog& log = target("Bubble", {0, 0, 0});
    log.object().add<Popper>();
    press({0, 0});
    move({0.2f, 0});
    release({0.2f, 0});
    press({0, 0});
    SUCCEED();
}

}  // namespace
}  // namespace tb::test
