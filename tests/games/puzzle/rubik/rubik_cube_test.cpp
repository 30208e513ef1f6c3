// The cube game in a scene of its own template: the launch shuffle, swipes
// that turn the layer under the finger, animated turns that land on the
// grid, undo, reset and shuffle at any moment, and the whole-cube spin.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "games/puzzle/rubik/main_controller.h"
#include "games/puzzle/rubik/rotate_by_finger.h"
#include "games/puzzle/rubik/rubik_cube.h"
#include "games/puzzle/rubik/rubixcube_utils.h"
#include "games/puzzle/rubik/template.h"
#include "platform/analytics_log.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {


// Builds the whole game from its template for each test and runs one frame, so every test begins
// with a shuffled cube and one shuffle event already logged. Tests that need a solved cube call
// ResetPosition first. The pointers are borrowed from objects that the scene holds.
class RubikCubeTest : public ::testing::Test {
protected:
    void SetUp() override {
        scene.services().analytics = &analytics;
        game = &scene.spawn(rubiksCubeTemplate("Game 2 Rubik's Cube"));
        cube = game->getInChildren<RubikCube>();
        spin = game->getInChildren<RotateByFinger>();
        camera = Camera::main(scene);
        ASSERT_TRUE(cube && spin && camera);
        scene.frame(kFrame);  // the controller's start shuffles
    }

    // Plays one finger stroke between two world points, projected through the game's camera. Any
    // turn it starts is still animating on return, so callers run the scene before they look at
    // the pieces.
    void swipe(Vec3 from, Vec3 to) {
        touch(scene, TouchPhase::Began, screenOf(scene, from));
        touch(scene, TouchPhase::Moved, screenOf(scene, to));
        touch(scene, TouchPhase::Ended, screenOf(scene, to));
    }
    RubikCubeInfo snapshot() const {
        RubikCubeInfo info;
        SaveInfo(info, *cube);
        return info;
    }
    // Every piece straight under the cube, at integer places and whole quarter turns.
    void expectOnGrid() const {
        for (RubikCubeItem* item : cube->pieces()) {
            ASSERT_NE(item, nullptr);
            const Transform& t = item->transform();
            EXPECT_EQ(t.parent(), &cube->transform()) << item->object().name();
            const Vec3 p = t.localPosition(), e = t.localEulerAngles();
            // Compared exactly, with no tolerance, so that even a tiny drift left behind by an
            // animation fails here instead of building up over many turns.
            for (float v : {p.x, p.y, p.z}) EXPECT_EQ(v, std::round(v)) << item->object().name();
            for (float v : {e.x, e.y, e.z}) EXPECT_EQ(std::fmod(v, 90.0f), 0.0f) << item->object().name();
        }
    }
    // Stickers whose face looks at the camera and that the finger's ray reaches.
    std::vector<Collider*> visibleStickers() {
        std::vector<Collider*> out;
        const Vec3 eye = camera->transform().position();
        for (Collider* c : cube->object().getAllInChildren<Collider>()) {
            const Vec3 at = c->transform().position();
            // Skips faces seen at a slant of more than about 72 degrees, where neighbouring
            // stickers lie too close together on screen to swipe reliably.
            if (dot(c->transform().forward(), normalized(eye - at)) < 0.3f) continue;
            RaycastHit hit;
            // The ray through the sticker's own screen point must come back with that same
            // sticker; otherwise another piece is in front of it.
            if (Physics::raycast(scene, camera->screenPointToRay(screenOf(scene, at)), hit) && hit.collider == c)
                out.push_back(c);
        }
        return out;
    }

    Scene scene;
    RecordingAnalytics analytics;
    SceneObject* game = nullptr;
    RubikCube* cube = nullptr;
    RotateByFinger* spin = nullptr;
    Camera* camera = nullptr;
};

TEST_F(RubikCubeTest, LaunchStartsShuffledWithAnEmptyHistoryAndOneShuffleEvent) {
    EXPECT_FALSE(cube->IsAtOrigin());
    EXPECT_TRUE(cube->rotateActionHistory().empty());
    EXPECT_EQ(analytics.events(), (std::vector<std::string>{"grubikcube_btn_shuffle"}));
    expectOnGrid();
    // The origin is the solved cube the scene placed, whatever ran first.
    EXPECT_TRUE(cube->originPositionInfo.IsSameInfo(CubeModel().info()));
}

TEST_F(RubikCubeTest, SwipesTurnTheLayerUnderTheFingerTheWayItMovesAndUndoTakesThemBack) {
    const Quat spins[] = {cube->transform().rotation(), fromEuler(30.0f, 95.0f, 10.0f),
                          fromEuler(-25.0f, 200.0f, 40.0f)};
    int swipes = 0;
    for (const Quat& q : spins) {
        // Each rotation starts from a solved cube with an empty history. The checks below for
        // exactly one recorded move depend on that, and on every swipe being undone before the
        // next.
        cube->ResetPosition();
        cube->transform().setRotation(q);
        const std::vector<Collider*> stickers = visibleStickers();
        ASSERT_GE(stickers.size(), 9u);
        for (std::size_t i = 0; i < stickers.size(); ++i)
            for (std::size_t j = i + 1; j < stickers.size(); ++j) {
                // The parity of i + j picks the direction, so that swipes run both ways through
                // the list: for 0 and 1 the finger goes from 0 to 1, but for 0 and 2 it goes from
                // 2 to 0.
                Collider* a = stickers[(i + j) % 2 ? i : j];
                Collider* b = stickers[(i + j) % 2 ? j : i];
                const Vec3 from = a->transform().position(), to = b->transform().position();
                const bool sameFace = dot(a->transform().forward(), b->transform().forward()) > 0.99f;
                // Sticker centres on one face are one unit apart along a row or column. Diagonal
                // neighbours, at about 1.414, are left out because they do not name a single
                // layer.
                if (!sameFace || std::fabs(distance(from, to) - 1.0f) > 1e-3f) continue;
                const RubikCubeInfo before = snapshot();
                swipe(from, to);
                run(scene, 0.4f);
                ++swipes;
                ASSERT_EQ(cube->rotateActionHistory().size(), 1u);
                expectOnGrid();
                const RubikCubeInfo after = snapshot();
                // Counts the records that differ. An outer layer changes nine, its centre piece
                // included, since that one keeps its place but not its rotation. A middle layer
                // changes eight, as the cube has no core piece.
                int moved = 0;
                for (const auto& [x, y] : {std::pair{&before.centerCubeInfo, &after.centerCubeInfo},
                                           std::pair{&before.edgeCubeInfo, &after.edgeCubeInfo},
                                           std::pair{&before.cornerCubeInfo, &after.cornerCubeInfo}})
                    for (std::size_t k = 0; k < x->size(); ++k) moved += (*x)[k] == (*y)[k] ? 0 : 1;
                EXPECT_TRUE(moved == 9 || moved == 8) << moved;
                // On screen the touched sticker went the way the finger did.
                const Vec2 fingerMove = screenOf(scene, to) - screenOf(scene, from);
                const Vec2 stickerMove = screenOf(scene, a->transform().position()) - screenOf(scene, from);
                // A positive dot product asks only for the same general direction, because a
                // turning sticker follows an arc and perspective bends its path on screen.
                EXPECT_GT(dot(fingerMove, stickerMove), 0.0f) << "swipe " << swipes;

                EXPECT_TRUE(cube->Undo());
                run(scene, 0.4f);
                EXPECT_TRUE(snapshot().IsSameInfo(before));
                // The swipe recorded one move and the first undo used it up, so nothing may be
                // left to take back. This also shows that an undo does not record itself as a new
                // move.
                EXPECT_FALSE(cube->Undo());
            }
    }
    // Guards the test itself: if the filters above let almost no pair through, the loops would
    // pass without having tried anything.
    EXPECT_GE(swipes, 30);
}

// Opposite corners of a face lie two units apart both ways, a distance of sqrt(8), about 2.83, and
// so have no row or column of that face in common. The search keeps the first such pair it meets.
TEST_F(RubikCubeTest, ASwipeAcrossStickersThatShareNoLayerPlaysTheSoundButTurnsNothing) {
    cube->ResetPosition();
    const std::vector<Collider*> stickers = visibleStickers();
    Collider* a = nullptr;
    Collider* b = nullptr;
    for (Collider* x : stickers)
        for (Collider* y : stickers)
            if (!a && dot(x->transform().forward(), y->transform().forward()) > 0.99f &&
                std::fabs(distance(x->transform().position(), y->transform().position()) - std::sqrt(8.0f)) < 1e-3f) {
                a = x;  // opposite corners of one face
                b = y;
            }
    ASSERT_TRUE(a && b);
    touch(scene, TouchPhase::Began, screenOf(scene, a->transform().position()));
    touch(scene, TouchPhase::Moved, screenOf(scene, b->transform().position()));
    // Checked before the finger lifts: the sound starts on the move itself, whether or not a layer
    // can be found to turn.
    EXPECT_TRUE(cube->RotateCube->isPlaying());
    touch(scene, TouchPhase::Ended, screenOf(scene, b->transform().position()));
    run(scene, 0.4f);
    EXPECT_TRUE(cube->rotateActionHistory().empty());
    EXPECT_TRUE(cube->IsAtOrigin());
}

TEST_F(RubikCubeTest, AnAnimatedTurnCarriesItsLayerAndCommitsExactlyOnTheGrid) {
    cube->ResetPosition();
    int committed = 0;
    cube->onCubeRotateCallback.addListener([&] { ++committed; });
    ASSERT_TRUE(cube->Rotate(AxisName::Y, {0}, 90.0f, 0.3f, false));
    EXPECT_FALSE(cube->Rotate(AxisName::X, {0}, 90.0f, 0.3f, false));  // refused while it runs
    // The move enters the history when the turn starts, not when it lands, and the refused turn
    // leaves no entry.
    EXPECT_EQ(cube->rotateActionHistory().size(), 1u);
    run(scene, 0.15f);
    // Halfway through the 0.3 seconds the nine pieces of the layer hang under a temporary pivot.
    // Once the turn lands they must be back under the cube and the pivot gone, or later layer
    // lookups would meet pieces with the wrong parent.
    SceneObject* pivot = cube->rotateHelper.rotateObject.get();
    ASSERT_NE(pivot, nullptr);
    EXPECT_EQ(pivot->childCount(), 9);
    EXPECT_FALSE(cube->rotateHelper.animFinished);
    run(scene, 0.25f);
    EXPECT_TRUE(cube->rotateHelper.animFinished);
    EXPECT_EQ(committed, 1);
    EXPECT_EQ(cube->object().find("rotateObject"), nullptr);
    expectOnGrid();
    EXPECT_TRUE(cube->currentPositionInfo.IsSameInfo(snapshot()));
    // The same turn made on the plain number model gives the expected result, which ties the
    // animated cube to the rules it shares with that model.
    CubeModel expected;
    expected.rotate({AxisName::Y, {0}, 90.0f}, false);
    EXPECT_TRUE(snapshot().IsSameInfo(expected.info()));
}

// Each button is pressed 0.1 seconds into a 0.3 second turn, while the layer still hangs on the
// pivot. The history must be empty straight after the press: reset clears it, undo takes back the
// very turn that was running, and shuffle leaves none of its own turns to undo.
TEST_F(RubikCubeTest, ResetShuffleAndUndoDuringATurnFinishItFirst) {
    struct Case {
        const char* name;
        void (*press)(MainController&);
        bool atOrigin;
    };
    const Case cases[] = {
        {"reset", [](MainController& c) { c.OnResetButtonClick(); }, true},
        {"undo", [](MainController& c) { c.OnUndoButtonClick(); }, true},
        {"shuffle", [](MainController& c) { c.OnUpsetButtonClick(); }, false},
    };
    MainController* controller = MainController::instance.get();
    ASSERT_NE(controller, nullptr);
    for (const Case& c : cases) {
        cube->ResetPosition();
        ASSERT_TRUE(cube->Rotate(AxisName::X, {1}, -90.0f, 0.3f, false));
        run(scene, 0.1f);
        c.press(*controller);
        EXPECT_TRUE(cube->rotateActionHistory().empty()) << c.name;
        run(scene, 0.5f);
        expectOnGrid();
        EXPECT_EQ(cube->IsAtOrigin(), c.atOrigin) << c.name;
        EXPECT_EQ(cube->object().find("rotateObject"), nullptr) << c.name;
        EXPECT_FALSE(cube->Undo()) << c.name;
    }
}

TEST_F(RubikCubeTest, TheOriginIsTheSolvedCubeEvenWhenTheControllerRunsFirst) {
    // A copy under an inactive parent: nothing of it has run yet when the
    // controller's shuffle is pressed.
    Scene other;
    SceneObject& holder = other.createObject("Holder");
    holder.setActive(false);
    SceneObject& copy = other.spawn(rubiksCubeTemplate("Game 2 Rubik's Cube"), {}, {}, &holder);
    // Passing true lets the search reach inactive objects, which is needed because the holder
    // keeps the whole copy inactive.
    copy.getInChildren<MainController>(true)->OnUpsetButtonClick();
    RubikCube& early = *copy.getInChildren<RubikCube>(true);
    EXPECT_FALSE(early.IsAtOrigin());
    holder.setActive(true);
    other.frame(kFrame);
    early.ResetPosition();
    EXPECT_TRUE(early.IsAtOrigin());
    // IsAtOrigin alone would not be enough: had the origin been captured after the shuffle, a
    // reset would return to that shuffled state and still match it. Comparing with a fresh model
    // proves that the origin is the solved cube.
    EXPECT_TRUE(early.originPositionInfo.IsSameInfo(CubeModel().info()));
}

TEST_F(RubikCubeTest, MoveTextTurnsInstantlyAndRecordsEachMove) {
    cube->ResetPosition();
    cube->Rotate("R U R' U'", AxisName::X, AxisName::Y, AxisName::R_Z);
    EXPECT_EQ(cube->rotateActionHistory().size(), 4u);
    EXPECT_TRUE(cube->rotateHelper.animFinished);
    expectOnGrid();
    // R by itself is valid, but the unknown Q rejects the whole text before anything turns, so the
    // history stays at four moves.
    cube->Rotate("R Q", AxisName::X, AxisName::Y, AxisName::R_Z);  // refused whole
    EXPECT_EQ(cube->rotateActionHistory().size(), 4u);
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(cube->Undo());
        // Unlike moves given as text, an undo is animated, so each one gets time to land before
        // the next.
        run(scene, 0.35f);
    }
    EXPECT_TRUE(cube->IsAtOrigin());
}

// ---- the whole-cube spin ----

TEST_F(RubikCubeTest, AFlickBesideTheCubeSpinsItWithTheFingerAndItSpinsOut) {
    const Vec3 towardCamera = normalized(camera->transform().position() - cube->transform().position());
    // The direction facing the camera is stored in the cube's own space, so that turning it back
    // to world space later shows where that same side has gone.
    const Vec3 frontLocal = cube->transform().inverseTransformDirection(towardCamera);
    const Vec2 start{120.0f, 900.0f};
    // The flick must start off the cube, because with the starting touch area a press on the cube
    // does not begin a spin.
    ASSERT_EQ(rubixcubeutils::Utils::CastOnCube(scene, cube->transform(), start), nullptr);

    touch(scene, TouchPhase::Began, start);
    EXPECT_TRUE(spin->isDragging);
    for (int i = 1; i <= 6; ++i) touch(scene, TouchPhase::Moved, start + Vec2{70.0f * i, 0.0f});
    touch(scene, TouchPhase::Ended, start + Vec2{420.0f, 0.0f});
    EXPECT_FALSE(spin->isDragging);
    EXPECT_TRUE(spin->isMoving);
    // The front of the cube went right with the finger.
    const Vec3 front = cube->transform().transformDirection(frontLocal);
    EXPECT_GT(screenOf(scene, cube->transform().position() + front).x, screenOf(scene, cube->transform().position() + towardCamera).x);

    const Quat released = cube->transform().rotation();
    run(scene, 0.2f);
    EXPECT_GT(angle(released, cube->transform().rotation()), 5.0f);
    run(scene, 3.0f);
    EXPECT_FALSE(spin->isMoving);
    expectOnGrid();  // pieces keep their places within the cube
}

// Two halves: a drag of 10 pixels in all must stay under 20 degrees even after its spin-out, and
// then a spin set by hand shows the decay. Each fixed step multiplies the speed by the drag and
// keeps its sign: -2 times 0.9 is -1.8, and again 0.9 gives -1.62.
TEST_F(RubikCubeTest, ASlowDragBarelyTurnsAndTheSpinOutDecaysByItsDragEveryStep) {
    const Quat before = cube->transform().rotation();
    const Vec2 start{120.0f, 900.0f};
    touch(scene, TouchPhase::Began, start);
    for (int i = 1; i <= 10; ++i) touch(scene, TouchPhase::Moved, start + Vec2{1.0f * i, 0.0f});
    touch(scene, TouchPhase::Ended, start + Vec2{10.0f, 0.0f});
    run(scene, 3.0f);
    EXPECT_LT(angle(before, cube->transform().rotation()), 20.0f);

    spin->SetStartSpeed({0, 1, 0}, -2.0f, 0.9f);
    spin->fixedUpdate();
    EXPECT_FLOAT_EQ(spin->lastSpeed, -1.8f);
    spin->fixedUpdate();
    EXPECT_FLOAT_EQ(spin->lastSpeed, -1.62f);
}

TEST_F(RubikCubeTest, PressesOnTheCubeOrOnAButtonStartNoSpin) {
    const Quat before = cube->transform().rotation();
    // On the cube (beside-only spins), then on the undo button.
    const Vec2 onCube = screenOf(scene, cube->transform().position());
    ASSERT_NE(rubixcubeutils::Utils::CastOnCube(scene, cube->transform(), onCube), nullptr);
    SceneObject* undo = game->find("Canvas/Buttons/UndoButton");
    ASSERT_NE(undo, nullptr);
    const Rect r = RectTransform::of(*undo).worldRect();
    for (Vec2 at : {onCube, Vec2{r.x + r.width * 0.5f, r.y + r.height * 0.5f}}) {
        touch(scene, TouchPhase::Began, at);
        EXPECT_FALSE(spin->isDragging);
        touch(scene, TouchPhase::Moved, at + Vec2{0.0f, 20.0f});
        touch(scene, TouchPhase::Ended, at);
        run(scene, 0.4f);
    }
    EXPECT_TRUE(nearlyEqualRotation(before, cube->transform().rotation()));
    // The undo event shows that the second press really reached the button, so the missing spin is
    // not due to a press that hit nothing.
    EXPECT_EQ(analytics.events().back(), "grubikcube_btn_undo");

    // With the touch area switched to the object, the same point on the cube that was refused
    // above now starts a drag.
    spin->touchArea = TouchArea::InObject;
    touch(scene, TouchPhase::Began, onCube);
    EXPECT_TRUE(spin->isDragging);
}

TEST(RubikPositionQueue, KeepsTheNewestPointsAndAveragesThem) {
    // Room for three points: pushing 1, 2, 3 and 10 drops the 1, and the average is (2 + 3 + 10) /
    // 3 = 5. An empty queue averages to zero and does not divide by its count.
    PositionQueue q{3, {}};
    EXPECT_EQ(q.Average(), Vec3{});
    for (float x : {1.0f, 2.0f, 3.0f, 10.0f}) q.Push({x, 0, 0});
    EXPECT_EQ(q.points.size(), 3u);
    EXPECT_EQ(q.Average(), (Vec3{5.0f, 0, 0}));
    q.Clear();
    EXPECT_TRUE(q.points.empty());
}

}  // namespace
}  // namespace tb::test
