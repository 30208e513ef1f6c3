// A whole replaced by its pieces: they keep its motion, appear where it
// was, and a whole already cut is never cut again in the same frame.
#include <gtest/gtest.h>

#include "common/cutting/piece_swap.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {
namespace {

// Two halves side by side, each a body of its own.
Template halves() {
    // The template only holds the recipe; the halves are built when a swap makes a copy. Gravity
    // is off on each half, so any speed it shows came from the swap.
    return Template("Halves", [](SceneObject& root) {
        for (float side : {-0.5f, 0.5f}) {
            SceneObject& half = root.addChild(side < 0.0f ? "Left" : "Right");
            half.transform().setLocalPosition({side, 0.0f, 0.0f});
            half.add<BoxCollider>(Vec3{0.5f, 1.0f, 1.0f});
            half.add<Rigidbody>().useGravity = false;
        }
    });
}

class PieceSwapTest : public ::testing::Test {
protected:
    // Without a body the whole has no motion to hand on, which is the case the last test relies
    // on.
    SceneObject& whole(Vec3 at, bool withBody) {
        SceneObject& o = scene.createObject("Whole");
        o.transform().setPosition(at);
        o.add<BoxCollider>(Vec3{1.0f, 1.0f, 1.0f});
        if (withBody) o.add<Rigidbody>().useGravity = false;
        return o;
    }
    static Vec3 velocityOf(SceneObject& pieces, const char* name) { return pieces.find(name)->get<Rigidbody>()->velocity(); }

    Scene scene;
};

TEST_F(PieceSwapTest, PiecesCarryOnAsTheWholeWasMovingAndSpinning) {
    SceneObject& w = whole({2, 0, 0}, true);
    scene.frame(1.0f / 60.0f);
    Rigidbody& body = *w.get<Rigidbody>();
    body.setVelocity({1, 0, 0});
    body.setAngularVelocity({0, 0, 2});  // the right half swings up, the left one down

    // The new root takes the whole's place, x = 2, so each half sits 0.5 to one side of the centre
    // of the spin.
    SceneObject* pieces = swapForPieces(w, halves(), nullptr);
    ASSERT_NE(pieces, nullptr);
    // The whole is switched off at once but still exists, so `w` may be read here; the next frame
    // removes it.
    EXPECT_FALSE(w.activeInHierarchy());
    EXPECT_NEAR(pieces->transform().position().x, 2.0f, 1e-5f);
    const Vec3 left = velocityOf(*pieces, "Left"), right = velocityOf(*pieces, "Right");
    // The spin adds nothing along x, because both halves lie level with the centre. Only the
    // whole's own speed of 1 remains.
    EXPECT_NEAR(left.x, 1.0f, 1e-4f);
    EXPECT_NEAR(left.y, -1.0f, 1e-3f);   // ω × r = (0,0,2) × (-0.5,0,0)
    // On the other side the sign turns: 2 × 0.5 = 1 upwards.
    EXPECT_NEAR(right.y, 1.0f, 1e-3f);
    EXPECT_NEAR(pieces->find("Right")->get<Rigidbody>()->angularVelocity().z, 2.0f, 1e-4f);

    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(scene.findPath("Whole"), nullptr);
}

TEST_F(PieceSwapTest, AWholeIsCutOnceHoweverManyContactsAskInAFrame) {
    SceneObject& w = whole({}, false);
    ASSERT_NE(swapForPieces(w, halves(), nullptr), nullptr);
    // The refusal holds straight away, with no frame run in between. Several contacts reported in
    // one step would otherwise each leave a set of pieces.
    EXPECT_FALSE(isCuttable(w));
    EXPECT_EQ(swapForPieces(w, halves(), nullptr), nullptr);
    int copies = 0;
    // With a null parent the copies land among the scene's roots, so counting there finds each one
    // made.
    for (const auto& top : scene.roots()) copies += top->name() == "Halves(Clone)" ? 1 : 0;
    EXPECT_EQ(copies, 1);
}

TEST_F(PieceSwapTest, AStillWholeGivesStillPiecesUnderTheGivenParent) {
    SceneObject& holder = scene.createObject("Game");
    SceneObject& w = whole({0, 1, 0}, false);
    w.setParent(&holder);
    // This form takes a place and a rotation of its own: the pieces appear at x = 3 although the
    // whole stands at x = 0. Here copyRootOf gives the whole's parent.
    SceneObject* pieces = swapForPieces(w, halves(), {3, 1, 0}, Quat{}, &copyRootOf(w));
    ASSERT_NE(pieces, nullptr);
    EXPECT_EQ(pieces->parent(), &holder);
    EXPECT_NEAR(pieces->transform().position().x, 3.0f, 1e-5f);
    EXPECT_NEAR(length(velocityOf(*pieces, "Left")), 0.0f, 1e-6f);
    // A refused swap must leave its object alone, so the pieces are still active afterwards.
    EXPECT_EQ(swapForPieces(*pieces, Template{}, nullptr), nullptr);  // no template: nothing is cut
    EXPECT_TRUE(pieces->activeInHierarchy());
}

}  // namespace
}  // namespace tb
