// AutoDestroy removes its object a second after it first runs.
#include <gtest/gtest.h>

#include "common/behaviours/auto_destroy.h"
#include "engine/core/scene.h"

namespace tb::test {
namespace {

class AutoDestroyTest : public ::testing::Test {
protected:
    Scene scene;

    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(seconds * 60.0f + 0.5f); ++i) scene.frame(1.0f / 60.0f);
    }
};

TEST_F(AutoDestroyTest, TheObjectAndItsChildrenGoOneSecondAfterItFirstRuns) {
    SceneObject& spark = scene.createObject("Spark");
    Handle<SceneObject> child = &spark.addChild("Glow");
    spark.setActive(false);  // not running yet: the second has not begun
    spark.add<AutoDestroy>();
    Handle<SceneObject> handle = &spark;
    run(2.0f);
    ASSERT_TRUE(handle);

    handle->setActive(true);
    run(0.9f);
    EXPECT_TRUE(handle);
    run(0.2f);
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
}

}  // namespace
}  // namespace tb::test
