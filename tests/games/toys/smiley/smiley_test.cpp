// The smiley faces through their real scene: presses and slides pop faces
// out once each, any release sends all three back, the short block after a
// release, and faces not yet at rest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/toys/smiley/smily_face_manager.h"
#include "games/toys/smiley/template.h"
#include "tests/support/game_scene.h"
#include "tests/support/scene_driver.h"

namespace tb::test {
namespace {

// Each test sends touches to the faces' screen positions, lets scene time run, then reads animator
// flags, tags and blend shape weights. A face that can be pressed carries its own name as tag, and
// one that is out carries "noname". The flags and tags change in the frame of the touch, while the
// weight needs time to follow, so tests that look at the weight run the scene first. The fixture
// holds the faces in the order first, second, third, and the driver test builds its own scene
// instead.
class SmileyTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        SceneObject& copy = scene.spawn(smileyFacesTemplate("Game 47 Smiley Faces"));
        step(scene);
        manager = copy.get<SmilyFaceManager>();
        ASSERT_NE(manager, nullptr);
        faces = {manager->first.get(), manager->second.get(), manager->third.get()};
    }

    // Reads the animator flag, which flips with the press itself; weight() tells how far the face
    // has really moved.
    static bool out(const SceneObject& face) { return face.get<Animator>()->getBool("comeout"); }
    static float weight(const SceneObject& face) { return face.get<MeshRenderer>()->getBlendShapeWeight(0); }
    const Texture* picture(const SceneObject& face) const {
        // The picture is drawn by the face's first child, while the blend shape sits on the face's
        // own renderer, so a face without children would break this.
        return face.children().front()->get<MeshRenderer>()->drawnMaterial().texture.get();
    }
    // Compares texture addresses, so an equal picture loaded separately would not count as one
    // from the list.
    bool pictureFromTheList(const SceneObject& face) const {
        const Texture* shown = picture(face);
        return std::any_of(manager->smileysTextures.begin(), manager->smileysTextures.end(),
                           [&](const auto& t) { return t.get() == shown; });
    }

    Scene scene;
    SmilyFaceManager* manager = nullptr;
    std::vector<SceneObject*> faces;
};

TEST_F(SmileyTest, APressPopsTheFaceOutWithSoundsAndANewFaceAndItCannotBePressedAgain) {
    for (SceneObject* face : faces) {
        EXPECT_TRUE(pictureFromTheList(*face)) << face->name();
        EXPECT_TRUE(face->compareTag(face->name()));
        EXPECT_FLOAT_EQ(weight(*face), 0.0f);
    }
    SceneObject& top = *faces[0];
    touch(scene, TouchPhase::Began, screenOf(top));
    EXPECT_TRUE(top.compareTag("noname"));
    EXPECT_TRUE(out(top));
    EXPECT_FALSE(top.get<Animator>()->getBool("comeback"));
    // This holds for any picture from the list, so drawing the same one again also passes.
    EXPECT_TRUE(pictureFromTheList(top));
    EXPECT_TRUE(manager->pressingSource->isPlaying());
    EXPECT_TRUE(manager->popingsource->isPlaying());
    run(scene, 0.3f);
    EXPECT_FLOAT_EQ(weight(top), 100.0f);
    EXPECT_FALSE(out(*faces[1]));
}

TEST_F(SmileyTest, SlidingAcrossAllThreePopsEachOnceAndAnyReleaseSendsAllBack) {
    touch(scene, TouchPhase::Began, screenOf(*faces[0]), 0);
    // The middle face comes up twice, so the slide ends on a face that is already out.
    for (SceneObject* face : {faces[1], faces[2], faces[1]}) {
        touch(scene, TouchPhase::Moved, screenOf(*face), 0);
        run(scene, 0.1f);
    }
    for (SceneObject* face : faces) EXPECT_TRUE(face->compareTag("noname")) << face->name();

    // A second finger lifts; the first one is still down on the last face.
    scene.input().setFinger(1, TouchPhase::Began, {60.0f, 60.0f});
    // Each phase gets a frame of its own, so the scene sees the second finger land before it
    // lifts.
    step(scene);
    scene.input().setFinger(1, TouchPhase::Ended, {60.0f, 60.0f});
    step(scene);
    for (SceneObject* face : faces) {
        EXPECT_FALSE(out(*face)) << face->name();
        EXPECT_TRUE(face->get<Animator>()->getBool("comeback"));
        // The tag is back at once, before the face has moved back, so the tag alone does not prove
        // that a face is at rest.
        EXPECT_TRUE(face->compareTag(face->name()));
    }
    EXPECT_TRUE(manager->active);
    run(scene, 0.05f);
    EXPECT_FALSE(manager->active);
    run(scene, 0.3f);
    for (SceneObject* face : faces) EXPECT_FLOAT_EQ(weight(*face), 0.0f);
}

TEST_F(SmileyTest, NoPressRightAfterAReleaseNorOnAFaceStillGoingBack) {
    SceneObject& middle = *faces[1];
    tap(scene, screenOf(middle));  // out, and straight back
    EXPECT_TRUE(manager->active);
    touch(scene, TouchPhase::Began, screenOf(*faces[2]));  // within the block
    EXPECT_FALSE(out(*faces[2]));
    touch(scene, TouchPhase::Ended, screenOf(*faces[2]));
    // Outlasts the block, which is over within 0.05 s of a release.
    run(scene, 0.1f);

    // Pressed out again, released, and pressed while it is on its way back.
    touch(scene, TouchPhase::Began, screenOf(middle));
    run(scene, 0.3f);
    touch(scene, TouchPhase::Ended, screenOf(middle));
    // 0.07 s is past the block but short of the full return, so only the remaining weight can be
    // what refuses the next press.
    run(scene, 0.07f);
    ASSERT_GT(weight(middle), 0.0f);
    ASSERT_TRUE(middle.compareTag(middle.name()));
    touch(scene, TouchPhase::Began, screenOf(middle));
    EXPECT_FALSE(out(middle));
    EXPECT_TRUE(middle.compareTag(middle.name()));
}

TEST(SmileyDriver, PressingThroughTheDriver) {
    Scene scene;
    scene.screen().width = 1080;
    scene.screen().height = 1920;
    scene.spawn(smileyFacesTemplate("Game 47 Smiley Faces"));
    SceneDriver driver(scene);
    driver.step();
    const std::string face = "Game 47 Smiley Faces(Clone)/smily2";
    driver.touch(0, "began", screenOf(*scene.findPath(face)));
    driver.seconds(0.3);
    // The path picks out one face, since several objects in the scene have a MeshRenderer.
    const Json weights = driver.get("MeshRenderer", "blendShapeWeights", face);
    EXPECT_EQ(weights, Json::array({100.0}));
    EXPECT_EQ(driver.get("SmilyFaceManager", "popingClips").size(), 3u);
    driver.touch(0, "ended", screenOf(*scene.findPath(face)));
    // A single frame only: the block is short, and a longer wait would find active false again.
    driver.step();
    EXPECT_EQ(driver.get("SmilyFaceManager", "active"), true);
}

}  // namespace
}  // namespace tb::test
