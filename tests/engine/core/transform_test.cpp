// World and local transforms through the hierarchy.
#include <gtest/gtest.h>

#include "engine/core/scene.h"

namespace tb {
namespace {

bool near(Vec3 a, Vec3 b) { return nearlyEqual(a, b, 1e-4f); }

// Gives each test a parent that is moved, turned and scaled, with a child one unit along the
// parent's +Z, so a mistake in the order of scale, rotation and translation shows up in the
// child's world values.
class TransformTest : public ::testing::Test {
protected:
    Scene scene;
    SceneObject& parent = scene.createObject("Parent");
    SceneObject& child = parent.addChild("Child");
    void SetUp() override {
        parent.transform().setLocalPosition({1, 0, 0});
        parent.transform().setLocalEulerAngles({0, 90, 0});
        parent.transform().setLocalScale({2, 2, 2});
        child.transform().setLocalPosition({0, 0, 1});
    }
};

TEST_F(TransformTest, WorldValuesComposeThroughTheParent) {
    // +90 about Y takes +Z to +X; scale 2 doubles the offset.
    EXPECT_TRUE(near(child.transform().position(), {3, 0, 0}));
    EXPECT_TRUE(near(child.transform().forward(), {1, 0, 0}));
    EXPECT_TRUE(near(child.transform().lossyScale(), {2, 2, 2}));
    // Seen from the parent at (1, 0, 0) the target lies at (0, 0, -4). Undoing the 90 degree turn
    // gives (4, 0, 0), and undoing the scale of 2 gives (2, 0, 0).
    child.transform().setPosition({1, 0, -4});
    EXPECT_TRUE(near(child.transform().localPosition(), {2, 0, 0}));
    const Vec3 p{0.3f, -1.2f, 5.0f};
    EXPECT_TRUE(near(child.transform().inverseTransformPoint(child.transform().transformPoint(p)), p));
    // The matrix and the direct call must agree on the same point, as both describe local to
    // world.
    EXPECT_TRUE(near(transformPoint(child.transform().localToWorldMatrix(), p), child.transform().transformPoint(p)));
}

TEST_F(TransformTest, ReparentingKeepsWorldPoseOrLocalValues) {
    const Vec3 world = child.transform().position();
    const Quat rotation = child.transform().rotation();
    child.setParent(nullptr);
    EXPECT_EQ(child.parent(), nullptr);
    EXPECT_TRUE(near(child.transform().position(), world));
    EXPECT_TRUE(nearlyEqualRotation(child.transform().rotation(), rotation));
    // With no parent left, the scale that came from the parent has to move into the child's own
    // local scale.
    EXPECT_TRUE(near(child.transform().localScale(), {2, 2, 2}));
    EXPECT_EQ(scene.roots().size(), 2u);

    // Passing false keeps the local values instead of the world pose. The local position was equal
    // to the world position while the child was a root, so that same value now counts from the
    // parent.
    child.transform().setParent(&parent.transform(), false);
    EXPECT_TRUE(near(child.transform().localPosition(), world));
    EXPECT_EQ(child.path(), "Parent/Child");
    parent.setParent(&child);  // would make a cycle: refused
    EXPECT_EQ(parent.parent(), nullptr);
}

TEST_F(TransformTest, SiblingOrder) {
    SceneObject& second = parent.addChild("Second");
    SceneObject& third = parent.addChild("Third");
    EXPECT_EQ(third.siblingIndex(), 2);
    // The order becomes Third, Child, Second, so the others shift back by one.
    third.transform().setAsFirstSibling();
    EXPECT_EQ(&parent.child(0), &third);
    EXPECT_EQ(&parent.child(1), &child);
    // An index past the end is clamped to the last place: Child goes to 2 and Second moves up to
    // 1.
    child.setSiblingIndex(99);
    EXPECT_EQ(&parent.child(2), &child);
    EXPECT_EQ(second.siblingIndex(), 1);
}

TEST_F(TransformTest, RotateAroundAndLookAt) {
    SceneObject& o = scene.createObject("O");
    o.transform().setPosition({1, 0, 0});
    // A quarter turn about +Y takes +X to -Z. The object's own rotation turns along with its
    // position, hence the 90 degrees in its angles.
    o.transform().rotateAround({0, 0, 0}, Vec3::up(), 90.0f);
    EXPECT_TRUE(near(o.transform().position(), {0, 0, -1}));
    EXPECT_TRUE(near(o.transform().eulerAngles(), {0, 90, 0}));
    // The target is straight above, so the view direction is parallel to the up axis and up can't
    // settle the roll. Forward must still come out right.
    o.transform().lookAt({0, 5, -1});
    EXPECT_TRUE(near(o.transform().forward(), {0, 1, 0}));
    o.transform().lookAt(o.transform().position());  // no direction: unchanged
    EXPECT_TRUE(near(o.transform().forward(), {0, 1, 0}));
}

}  // namespace
}  // namespace tb
