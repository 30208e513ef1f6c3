// Bursting bubbles under fingers, the burst effect and the game's template.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics2d/colliders2d.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "games/throwing/bubbles/bubble_brust.h"
#include "games/throwing/bubbles/bubble_brust_manager.h"
#include "common/behaviours/destroyit_after_interval.h"
#include "games/throwing/bubbles/template.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {

// Burst effects are recognised by this name alone, so renaming the effect template would make the
// counts below drop to zero.
const std::string kEffectCopy = "Bubble Burst(Clone)";

// Looks at the scene's roots and not at their children, so an effect parented to another object
// would not be found.
std::vector<SceneObject*> topLevelNamed(const Scene& scene, const std::string& name) {
    std::vector<SceneObject*> found;
    for (const auto& top : scene.roots())
        if (top->name() == name) found.push_back(top.get());
    return found;
}

// A square screen under an orthographic camera that sees y from -8 to 8, a
// manager with the real burst effect and pop, and bubbles placed by hand
// (colliders without bodies, so they stay where they are put).
class BubbleBurstTest : public ::testing::Test {
protected:
    // The screen shows 16 world units over 1000 pixels, or 62.5 pixels a unit. The manager's
    // effect and sound are filled in by hand here, where the full game takes them from its
    // template.
    void SetUp() override {
        scene.screen().width = 1000;
        scene.screen().height = 1000;
        SceneObject& cameraObject = scene.createObject("Camera");
        cameraObject.setTag("MainCamera");
        cameraObject.transform().setPosition({0, 0, -10});
        camera = &cameraObject.add<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 8.0f;

        SceneObject& managerObject = scene.createObject("Manager");
        sound = &managerObject.add<AudioSource>(assets().sound("pop"));
        BubbleBrustManager& manager = managerObject.add<BubbleBrustManager>();
        manager.pts = bubbleBurstEffectTemplate();
        manager.BubblebrustSound = sound;
    }

    // The name also labels failures, since expectReturnedBelow prints it. The default radius of
    // 0.5 is what the distances in the tests are measured against.
    SceneObject& bubble(const std::string& name, Vec3 at, float radius = 0.5f) {
        SceneObject& o = scene.createObject(name);
        o.transform().setPosition(at);
        o.add<CircleCollider2D>(radius);
        o.add<BubbleBrust>().AnimationSpeed = 0.0f;  // no pulse: the collider keeps its size
        return o;
    }
    // Bubbles lie in the plane z = 0.
    Vec2 screen(Vec2 world) const { return screenOf(scene, {world.x, world.y, 0.0f}); }
    // Only records the finger's state; nothing reacts until the next scene.frame, which lets a
    // test set several fingers for one frame.
    void finger(int id, TouchPhase phase, Vec2 world) { scene.input().setFinger(id, phase, screen(world)); }
    // Counts the effects that are in the scene now. An effect removes itself after its interval,
    // so this equals the number of bursts only while the first of them is still there.
    std::size_t effects() const { return topLevelNamed(scene, kEffectCopy).size(); }
    // The height and depth of the return place are fixed, but x may be anywhere from -2.5 to 2.5,
    // so it is checked as a range. The collider must be enabled, or the bubble could not be
    // touched again.
    static void expectReturnedBelow(const SceneObject& o) {
        const Vec3 p = o.transform().position();
        EXPECT_FLOAT_EQ(p.y, -6.0f) << o.name();
        EXPECT_FLOAT_EQ(p.z, 0.0f) << o.name();
        EXPECT_GE(p.x, -2.5f) << o.name();
        EXPECT_LE(p.x, 2.5f) << o.name();
        EXPECT_TRUE(o.get<Collider2D>()->enabled()) << o.name();
    }

    Scene scene;
    Camera* camera = nullptr;
    AudioSource* sound = nullptr;
};

TEST_F(BubbleBurstTest, TwoFingersBurstTwoBubblesInOneFrame) {
    SceneObject& left = bubble("Left", {-3, 2, 0});
    SceneObject& right = bubble("Right", {3, -2, 0});
    SceneObject& untouched = bubble("Untouched", {0, 4, 0});
    // Off centre on purpose: about 0.22 from the bubble's middle, inside its radius of 0.5. The
    // effect must appear at the finger and not at the bubble's centre.
    finger(0, TouchPhase::Began, {-3.2f, 2.1f});
    finger(1, TouchPhase::Began, {3, -2});
    scene.frame(kFrame);

    expectReturnedBelow(left);
    expectReturnedBelow(right);
    EXPECT_EQ(untouched.transform().position(), (Vec3{0, 4, 0}));
    EXPECT_TRUE(sound->isPlaying());
    // One effect at each finger, in the bubbles' plane.
    std::vector<Vec3> at;
    for (SceneObject* e : topLevelNamed(scene, kEffectCopy)) at.push_back(e->transform().position());
    ASSERT_EQ(at.size(), 2u);
    // The sums hold whichever effect comes first in the scene: -3.2 + 3 = -0.2 and 2.1 - 2 = 0.1.
    EXPECT_NEAR(at[0].x + at[1].x, -0.2f, 1e-3f);
    EXPECT_NEAR(at[0].y + at[1].y, 0.1f, 1e-3f);
    EXPECT_NEAR(at[0].z, 0.0f, 1e-4f);
    EXPECT_NEAR(at[1].z, 0.0f, 1e-4f);
}

TEST_F(BubbleBurstTest, SwipeBurstsEveryBubbleItCrossesOnce) {
    std::vector<SceneObject*> onPath;
    for (float x : {-4.0f, -1.5f, 1.0f, 3.5f}) onPath.push_back(&bubble("On " + std::to_string(x), {x, 3, 0}));
    // Its lowest point is 4.8 - 0.5 = 4.3, well clear of the finger's path at y = 3.
    SceneObject& beside = bubble("Beside", {0, 4.8f, 0});
    finger(0, TouchPhase::Began, {-6, 3});
    scene.frame(kFrame);
    // Steps of 0.2 are shorter than a bubble's width of 1, so the finger lands inside each one on
    // the path. Adding floats may stop the loop just short of 6, which is why the lift is placed
    // there separately.
    for (float x = -5.8f; x <= 6.0f; x += 0.2f) {
        finger(0, TouchPhase::Moved, {x, 3});
        scene.frame(kFrame);
    }
    finger(0, TouchPhase::Ended, {6, 3});
    scene.frame(kFrame);

    for (SceneObject* b : onPath) expectReturnedBelow(*b);
    EXPECT_EQ(effects(), onPath.size());  // each once: once burst, it is no longer on the path
    EXPECT_EQ(beside.transform().position(), (Vec3{0, 4.8f, 0}));
}

TEST_F(BubbleBurstTest, ABubbleCoveredAtTheTouchPointIsNotBurst) {
    // The covered bubble is behind (farther from the camera); whichever of
    // the two updates first, one touch bursts only the one on top.
    for (bool coveredAddedFirst : {true, false}) {
        SCOPED_TRACE(coveredAddedFirst ? "covered bubble added first" : "covering bubble added first");
        SceneObject* covered = nullptr;
        SceneObject* covering = nullptr;
        // The covered bubble is made either here or after the covering one, never both, so the
        // pointer is set exactly once before the tap.
        if (coveredAddedFirst) covered = &bubble("Covered", {0, 0, 1}, 1.0f);
        covering = &bubble("Covering", {0.8f, 0, 0}, 1.0f);
        if (!coveredAddedFirst) covered = &bubble("Covered", {0, 0, 1}, 1.0f);

        // x = 0.4 is 0.4 from both centres, so with radius 1 the touch lies within both circles
        // and depth alone decides.
        tap(scene, screen({0.4f, 0}));
        expectReturnedBelow(*covering);
        EXPECT_EQ(covered->transform().position(), (Vec3{0, 0, 1}));
        // Where nothing covers it, it bursts.
        covering->transform().setPosition({6, 6, 0});
        // x = -0.5 lies in the covered bubble's circle, and the other one has been moved away.
        tap(scene, screen({-0.5f, 0}));
        expectReturnedBelow(*covered);

        // Clears both bubbles so that the second pass starts with its own pair in the other order.
        scene.destroy(*covered);
        scene.destroy(*covering);
        scene.frame(kFrame);
    }
}

TEST_F(BubbleBurstTest, ABurstBubbleIsBackAtOnceAndCanBeBurstAgain) {
    SceneObject& b = bubble("Bubble", {1, 1, 0});
    tap(scene, screen({1, 1}));
    expectReturnedBelow(b);
    // The return x is not known beforehand, so the place is read back and the second tap aimed
    // there.
    const Vec3 back = b.transform().position();
    tap(scene, screen({back.x, back.y}));
    EXPECT_EQ(effects(), 2u);
    expectReturnedBelow(b);
    // A finger held still, or lifting, over a bubble does not burst it.
    const Vec3 now = b.transform().position();
    // The finger comes down on empty space and the bubble is moved under it afterwards, so the
    // touch never begins on it. Neither the resting frame nor the lifting one may burst it.
    finger(0, TouchPhase::Began, {5, 5});
    scene.frame(kFrame);
    finger(0, TouchPhase::Stationary, {5, 5});
    b.transform().setPosition({5, 5, 0});
    scene.frame(kFrame);
    finger(0, TouchPhase::Ended, {5, 5});
    scene.frame(kFrame);
    EXPECT_EQ(b.transform().position(), (Vec3{5, 5, 0}));
    // The bubble was down at y = -6 before it was moved, so this confirms that it stayed under the
    // finger and was not sent back.
    EXPECT_NE(now, b.transform().position());
    EXPECT_EQ(effects(), 2u);
}

TEST_F(BubbleBurstTest, ABubbleThatLeftOverTheTopComesBackFromBelow) {
    // The view ends at y = 8. This bubble's lowest point is 8.6 - 0.5 = 8.1, just out of sight,
    // while the next one's is 8.3 - 0.5 = 7.8.
    SceneObject& gone = bubble("Gone", {0, 8.6f, 0});       // lowest point above the view
    SceneObject& leaving = bubble("Leaving", {2, 8.3f, 0});  // still peeking in
    scene.frame(kFrame);
    expectReturnedBelow(gone);
    EXPECT_EQ(leaving.transform().position(), (Vec3{2, 8.3f, 0}));
    EXPECT_EQ(effects(), 0u);  // no pop for a bubble nobody touched
}

TEST(BubbleBurstEffect, PopsAndRemovesItselfAfterItsInterval) {
    Scene scene;
    const Template effect = bubbleBurstEffectTemplate();
    Handle<SceneObject> copy = scene.spawn(effect, {1, 2, 0});
    // The interval is taken from the copy, so the test keeps working when the effect's duration is
    // changed.
    const float interval = copy->get<DestroyitAfterInterval>()->Interval;
    ASSERT_GT(interval, 0.0f);
    int particles = 0;
    // Added up over the whole copy, so one system that starts empty does no harm. No frame has run
    // yet: the particles must be there straight after the spawn.
    for (ParticleSystem* ps : copy->getAllInChildren<ParticleSystem>()) particles += ps->particleCount();
    EXPECT_GT(particles, 0);

    // Stops 0.05 s short of the interval, then goes 0.05 s past it, so removal too early and too
    // late both fail.
    run(scene, interval - 0.05f);
    EXPECT_TRUE(copy);
    run(scene, 0.1f);
    EXPECT_FALSE(copy);
}

// ---- The game's template ----------------------------------------------------

struct GameCopy {
    Scene scene;
    SceneObject* copy = nullptr;

    // The screen size is set before the spawn and the first frame, so the game's camera is fitted
    // to the shape under test.
    GameCopy(int width, int height) {
        scene.screen().width = width;
        scene.screen().height = height;
        copy = &scene.spawn(bubbleBurstingTemplate("Game 1 Bubble Bursting"));
        scene.frame(kFrame);
    }
    std::vector<BubbleBrust*> bubbles() const { return copy->getAllInChildren<BubbleBrust>(); }
};

TEST(BubbleBurstingTemplate, TheCameraFitsTheRinkWidthOnEveryScreenShape) {
    // Starting from zero, the first shape merely has to give a positive size; the second is then
    // compared with the first.
    float previousSize = 0.0f;
    for (Vec2 shape : {Vec2{1080, 1920}, Vec2{1080, 2400}}) {
        SCOPED_TRACE(std::to_string(shape.x) + "x" + std::to_string(shape.y));
        // Made anew on each pass and gone at its end, so the second shape gets a scene of its own.
        GameCopy game(static_cast<int>(shape.x), static_cast<int>(shape.y));
        Camera* camera = Camera::main(game.scene);
        ASSERT_NE(camera, nullptr);
        ASSERT_TRUE(camera->object().isDescendantOf(*game.copy));  // the game brings its own
        const Bounds rink = BubbleBrustManager::instance->rink->worldBounds();
        // Viewport x runs from 0 at the left edge to 1 at the right, so both edges must meet the
        // rink's sides. With the width fixed, half the view's height is half the rink's width
        // times height over width: about 0.89 rink widths at 1080 x 1920 and 1.11 at 1080 x 2400.
        EXPECT_NEAR(camera->viewportToWorldPoint({0, 0.5f, 10}).x, rink.min().x, 1e-4f);
        EXPECT_NEAR(camera->viewportToWorldPoint({1, 0.5f, 10}).x, rink.max().x, 1e-4f);
        // The rink also covers the view's height, with bubbles coming back from below it.
        EXPECT_LE(camera->viewportToWorldPoint({0.5f, 1, 10}).y, rink.max().y);
        EXPECT_GE(camera->viewportToWorldPoint({0.5f, 0, 10}).y, rink.min().y);
        EXPECT_GT(camera->orthographicSize, previousSize);  // a taller screen shows more of the rink
        previousSize = camera->orthographicSize;
    }
}

TEST(BubbleBurstingTemplate, BuildsTheGameWhoseBubblesRiseBetweenTheWalls) {
    GameCopy game(1080, 1920);
    EXPECT_EQ(game.copy->name(), "Game 1 Bubble Bursting(Clone)");
    BubbleBrustManager* manager = BubbleBrustManager::instance.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_TRUE(game.copy->get<BubbleBrustManager>() == manager);
    EXPECT_TRUE(manager->pts);
    ASSERT_NE(manager->BubblebrustSound.get(), nullptr);
    EXPECT_NE(manager->BubblebrustSound->clip(), nullptr);

    const std::vector<BubbleBrust*> bubbles = game.bubbles();
    ASSERT_GE(bubbles.size(), 10u);
    ASSERT_LE(bubbles.size(), 14u);
    // Both extremes start from a real bubble, so no made-up limit can slip into the spread.
    // front() needs a bubble to exist, which the assertion on the count has already ensured.
    float slowest = bubbles.front()->AnimationSpeed, fastest = slowest;
    float smallest = bubbles.front()->transform().localScale().x, largest = smallest;
    double heightBefore = 0.0;
    for (BubbleBrust* b : bubbles) {
        slowest = std::min(slowest, b->AnimationSpeed);
        fastest = std::max(fastest, b->AnimationSpeed);
        smallest = std::min(smallest, b->transform().localScale().x);
        largest = std::max(largest, b->transform().localScale().x);
        heightBefore += b->transform().position().y;
    }
    EXPECT_GT(fastest - slowest, 0.3f);
    EXPECT_GT(largest / smallest, 1.15f);

    run(game.scene, 2.0f);
    double heightAfter = 0.0;
    for (BubbleBrust* b : bubbles) heightAfter += b->transform().position().y;
    // The heights are summed because a bubble that leaves over the top and returns below drops
    // sharply, though the group still rises. With 10 bubbles the sum has to grow by more than 3 in
    // the two seconds, or 0.3 a bubble.
    EXPECT_GT(heightAfter, heightBefore + bubbles.size() * 0.3);  // rising, on average

    // Left alone for a long while, every bubble keeps within the rink's sides.
    const Bounds rink = manager->rink->worldBounds();
    // The pointers gathered at the start are used for all 30 seconds, so this relies on bubbles
    // being sent back and reused, not destroyed and replaced.
    for (int second = 0; second < 30; ++second) {
        run(game.scene, 1.0f);
        for (BubbleBrust* b : bubbles) {
            const float x = b->transform().position().x;
            ASSERT_GT(x, rink.min().x) << b->object().name() << " after " << second << " s";
            ASSERT_LT(x, rink.max().x) << b->object().name() << " after " << second << " s";
            // Needed besides the limit below: a height of minus infinity would pass a plain "less
            // than 12".
            ASSERT_TRUE(std::isfinite(b->transform().position().y));
            ASSERT_LT(b->transform().position().y, 12.0f);
        }
    }
}

}  // namespace
}  // namespace tb::test
