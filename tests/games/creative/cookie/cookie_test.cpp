// Cookie carving: the shapes' geometry, and the game through its real scene:
// a needle traced along the outline frees the shape, the inside breaks it,
// buttons choose a shape, and a delayed lay-out starts its cuts over.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics2d/collider2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "games/creative/cookie/cookie_assets.h"
#include "games/creative/cookie/cookie_shapes.h"
#include "games/creative/cookie/dalgona_manager.h"
#include "games/creative/cookie/template.h"
#include "platform/analytics_log.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

// Checks the outline geometry on its own first, then plays the game built on it. The game tests
// drag a finger along the outline pieces of the current shape and compare the manager's counters
// with the state of the pieces themselves. Finishing or breaking a cookie starts a wait before the
// next lay-out, and several tests act during that wait. The manager's iscompleted flag is static,
// so it is read through the class. This step is the length of one frame at 60 frames a second.
constexpr float kFrame = 1.0f / 60.0f;

TEST(CookieShapes, EveryShapeHasEqualPiecesRoundItsOutlineAndAnInsideClearOfIt) {
    for (int s = 0; s < kCookieShapeCount; ++s) {
        SCOPED_TRACE(cookieShapeOutline(s));
        const std::vector<Vec2> outline = cookieOutline(s, kCookieShapeSize);
        ASSERT_GE(outline.size(), 3u);
        float perimeter = 0.0f;
        // The modulo joins the last point to the first, so the closing side counts towards the
        // perimeter as well.
        for (std::size_t i = 0; i < outline.size(); ++i) perimeter += length(outline[(i + 1) % outline.size()] - outline[i]);
        const std::vector<OutlinePiece> pieces = outlinePieces(outline, 34);
        ASSERT_EQ(pieces.size(), 34u);
        for (const OutlinePiece& p : pieces) {
            // A piece is a straight line, so one that spans a corner comes out shorter than its
            // share of the perimeter. The share is therefore an upper limit and not an exact
            // length.
            EXPECT_LE(p.length, perimeter / 34.0f + 1e-3f);
            EXPECT_LT(distanceToOutline(outline, p.centre), 1e-3f);
        }
        const std::vector<Vec2> cells = insideCells(outline, 0.18f, 0.28f);
        EXPECT_FALSE(cells.empty());
        // The inside cells keep at least 0.28 from the outline, which leaves room to trace the
        // edge without touching the part that breaks the cookie.
        for (const Vec2& c : cells) EXPECT_GE(distanceToOutline(outline, c), 0.28f);
    }
    EXPECT_EQ(cookieShapeEvent(2), "satrun_cookie");
    EXPECT_EQ(cookieShapeEvent(13), "bat_cookie5");
    // Indices past the last shape or below zero give an empty name, so callers need no range check
    // of their own.
    EXPECT_EQ(cookieShapeEvent(14), "");
    EXPECT_EQ(cookieShapeEvent(-1), "");
    EXPECT_TRUE(outlinePieces({}, 31).empty());
}

class CookieGameTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.screen().width = 1080;
        scene.screen().height = 1920;
        scene.services().analytics = &analytics;
        scene.spawn(cookieCarvingTemplate("Game 43 Cookie Carving"), {}, {});
        scene.frame(kFrame);
        game = DalgonaManager::instance.get();
        ASSERT_NE(game, nullptr);
    }
    void run(float seconds) {
        // Rounding matters because a product such as 2.6 * 60 can land just under 156, and plain
        // truncation would then lose a frame.
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) scene.frame(kFrame);
    }
    Vec2 screenOf(Vec3 world) const {
        const Vec3 s = Camera::main(scene)->worldToScreenPoint(world);
        return {s.x, s.y};
    }
    // Follows currentshapeint, so the helpers built on it speak of another shape as soon as the
    // game moves on.
    SceneObject& shape() const { return *game->DalgonaObjects[static_cast<std::size_t>(game->currentshapeint)]; }
    std::vector<SceneObject*> pieces() const {
        std::vector<SceneObject*> out;
        for (const auto& c : shape().children())
            if (c->compareTag("mask")) out.push_back(c.get());
        return out;
    }
    // A cut piece is recognised by its switched-off collider, which gives the tests a count that
    // does not rely on the game's own cutcounter.
    static bool cut(const SceneObject& piece) { return !piece.get<Collider2D>()->enabled(); }
    int cutPieces() const {
        int n = 0;
        for (SceneObject* p : pieces()) n += cut(*p) ? 1 : 0;
        return n;
    }
    // Drags a finger along the outline through the first `count` pieces.
    void trace(int count) {
        // The list is taken once, so the finger stays on this shape's outline even if the cookie
        // is finished before the last piece.
        const std::vector<SceneObject*> all = pieces();
        scene.input().setFinger(0, TouchPhase::Began, screenOf(all[0]->transform().position()));
        scene.frame(kFrame);
        for (int i = 0; i < count && i < static_cast<int>(all.size()); ++i) {
            scene.input().setFinger(0, TouchPhase::Moved, screenOf(all[static_cast<std::size_t>(i)]->transform().position()));
            scene.frame(kFrame);
            scene.frame(kFrame);
        }
        lift();
    }
    void lift() {
        // The finger is raised where the needle already stands, so the release drags it over no
        // further pieces.
        scene.input().setFinger(0, TouchPhase::Ended, screenOf(game->DalgonaNeedle->transform().position()));
        scene.frame(kFrame);
    }
    int events(const std::string& name) const {
        return static_cast<int>(std::count(analytics.events().begin(), analytics.events().end(), name));
    }

    Scene scene;
    RecordingAnalytics analytics;
    // The host is built from the scene, so it must stay declared after it: members are constructed
    // in this order.
    test::TestHost host{scene};
    DalgonaManager* game = nullptr;
};

TEST_F(CookieGameTest, TheFirstCookieIsWholeAndItsButtonChosen) {
    EXPECT_EQ(game->currentshapeint, 0);
    EXPECT_TRUE(shape().activeSelf());
    EXPECT_EQ(cutPieces(), 0);
    EXPECT_GE(pieces().size(), 31u);
    EXPECT_FALSE(game->img->activeSelf());
    EXPECT_EQ(events("umbrella_cookie"), 1);
    EXPECT_EQ(game->DalgonaButtons[0]->get<Image>()->color.g, 165.0f / 255.0f);
    EXPECT_EQ(game->DalgonaButtons[1]->get<Image>()->color.g, 1.0f);
}

TEST_F(CookieGameTest, TracingTheOutlineCutsEachPieceOnceAndThe31stFreesTheShape) {
    game->CookieButtons(1);  // the triangle: no two stretches of its outline lie close together
    trace(20);
    // The needle also nicks a neighbour where the outline turns a corner.
    const int cuts = cutPieces();
    EXPECT_GE(cuts, 20);
    EXPECT_LT(cuts, 31);
    // The game's count must agree with the colliders, which would not hold if a piece were counted
    // twice.
    EXPECT_EQ(game->cutcounter, cuts);
    EXPECT_FALSE(game->Tutorialobj->activeSelf());
    EXPECT_FALSE(game->NeedleSparks->activeSelf());  // the finger is up
    trace(20);  // over the cut pieces again, and no further
    EXPECT_EQ(game->cutcounter, cuts);
    // The whole outline is traced this time. The pieces still left take the count to 31 before the
    // end, and the rest of the drag falls on a cookie that is already free.
    trace(34);
    EXPECT_TRUE(DalgonaManager::iscompleted);
    EXPECT_TRUE(game->img->activeSelf());
    EXPECT_EQ(game->counter, 1);
    EXPECT_EQ(game->DalgonaCountertext->text, "1");
    EXPECT_FALSE(game->DetectTouchController->activeSelf());
    EXPECT_EQ(game->cutcounter, 0);

    // The needle ignores the finger until the next shape is laid out.
    const Vec3 needle = game->DalgonaNeedle->transform().position();
    scene.input().setFinger(0, TouchPhase::Began, screenOf(game->Dalgona->transform().position()));
    scene.frame(kFrame);
    lift();
    // The finger went down at the middle of the cookie, far enough away that a needle still
    // following it would have moved.
    EXPECT_EQ(game->DalgonaNeedle->transform().position(), needle);

    run(2.6f);
    EXPECT_EQ(game->currentshapeint, 2);
    EXPECT_FALSE(DalgonaManager::iscompleted);
    EXPECT_FALSE(game->img->activeSelf());
    EXPECT_EQ(cutPieces(), 0);
    EXPECT_EQ(events("satrun_cookie"), 1);
    EXPECT_EQ(game->DalgonaNeedle->transform().position(), game->RefNeedlepos->position());
}

TEST_F(CookieGameTest, TouchingTheInsideBreaksTheCookieAndTheSameShapeComesBackWhole) {
    // A few cuts are made first, so that the zero checked after the break shows they were thrown
    // away.
    trace(5);
    const Vec3 middle = shape().transform().position();
    SceneObject* inside = shape().find("Inside");
    ASSERT_NE(inside, nullptr);
    const Vec2 cell = inside->get<Collider2D>()->offset;
    // The collider's offset is relative to the shape, so adding it to the shape's position gives a
    // point that surely lies on the inside.
    scene.input().setFinger(0, TouchPhase::Began, screenOf(middle + Vec3{cell.x, cell.y, 0}));
    scene.frame(kFrame);
    scene.frame(kFrame);
    lift();
    EXPECT_TRUE(DalgonaManager::iscompleted);
    EXPECT_FALSE(game->Dalgona->activeSelf());
    EXPECT_FALSE(inside->activeSelf());
    EXPECT_EQ(game->cutcounter, 0);
    EXPECT_EQ(game->counter, 0);
    // This wait is shorter than the 2.6 s used after a finished cookie, and the index stays at 0
    // because a broken shape is repeated.
    run(1.6f);
    EXPECT_EQ(game->currentshapeint, 0);
    EXPECT_TRUE(game->Dalgona->activeSelf());
    EXPECT_TRUE(inside->activeSelf());
    EXPECT_EQ(cutPieces(), 0);
    EXPECT_FALSE(DalgonaManager::iscompleted);
}

TEST_F(CookieGameTest, AShapeChosenDuringTheWaitIsLaidOutAgainWithItsCutsStartedOver) {
    trace(34);
    ASSERT_TRUE(DalgonaManager::iscompleted);
    // The choice takes effect at once and clears the finished state, but the wait begun by the
    // finished cookie keeps running.
    game->CookieButtons(1);
    EXPECT_EQ(game->currentshapeint, 1);
    EXPECT_FALSE(DalgonaManager::iscompleted);
    EXPECT_EQ(events("triangle_cookie"), 1);
    trace(10);
    EXPECT_GE(game->cutcounter, 10);
    EXPECT_EQ(game->cutcounter, cutPieces());
    run(2.6f);  // the wait of the finished cookie ends: the chosen shape again
    EXPECT_EQ(game->currentshapeint, 1);
    EXPECT_EQ(cutPieces(), 0);
    EXPECT_EQ(game->cutcounter, 0);
    // At least 10 pieces were cut before the new lay-out. Had they been kept in the count, these
    // 25 would bring it to 35 and free the shape.
    trace(25);
    EXPECT_LT(cutPieces(), 31);
    EXPECT_FALSE(DalgonaManager::iscompleted);  // fewer than 31 pieces of this cookie do not free it
    game->CookieButtons(14);  // no such shape: nothing changes
    EXPECT_EQ(game->currentshapeint, 1);
}

TEST_F(CookieGameTest, AfterTheLastShapeComesTheFirst) {
    // Index 13 is the last shape, so the step after it has to wrap round to 0.
    game->CookieButtons(13);
    trace(34);
    run(2.6f);
    EXPECT_EQ(game->currentshapeint, 0);
    // The first event came with the lay-out at the start and the second with the return to the
    // first shape.
    EXPECT_EQ(events("umbrella_cookie"), 2);
}

}  // namespace
}  // namespace tb
