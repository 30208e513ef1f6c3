// A solid box of scenery: bodies rest on it, it shows only when it has a look.
#include <gtest/gtest.h>

#include "common/scenery/solid_box.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/mesh_renderer.h"

namespace tb {
namespace {

TEST(SolidBox, BodiesRestOnItAndOnlyALookedBoxIsDrawn) {
    Scene scene;
    SceneObject& root = scene.createObject("Root");
    // Centred at y -0.5 and one unit tall, the table has its top face at y 0, the height the
    // ball's rest is measured from.
    SceneObject& table = addSolidBox(root, "Table", {0, -0.5f, 0}, {4, 1, 4}, {.material = "default", .surface = {0.9f, 0.9f, 0.0f}});
    SceneObject& wall = addSolidBox(root, "Wall", {5, 0, 0}, {1, 3, 1});
    EXPECT_EQ(table.get<BoxCollider>()->size, (Vec3{4, 1, 4}));
    EXPECT_FLOAT_EQ(table.get<BoxCollider>()->material.dynamicFriction, 0.9f);
    ASSERT_NE(table.find("Table Look"), nullptr);
    EXPECT_EQ(table.find("Table Look")->transform().localScale(), (Vec3{4, 1, 4}));
    EXPECT_NE(table.find("Table Look")->get<MeshRenderer>(), nullptr);
    // The wall was given no look, so no child was made to draw it.
    EXPECT_EQ(wall.childCount(), 0);

    SceneObject& ball = scene.createObject("Ball");
    ball.transform().setPosition({0, 2, 0});
    ball.add<SphereCollider>(0.5f);
    ball.add<Rigidbody>();
    // 150 steps of 0.02 s make 3 s, time enough to drop from y 2 and settle; the ball's centre
    // then stays one radius, 0.5, above the table.
    for (int i = 0; i < 150; ++i) scene.frame(0.02f);
    EXPECT_NEAR(ball.transform().position().y, 0.5f, 0.05f);
}

}  // namespace
}  // namespace tb
