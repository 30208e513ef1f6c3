// What sets the gesture components apart: the interface freeze, the swipe's
// direction, the reduced Swipeable, TouchableCoins' confetti and the
// records as the driver reads them.
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "games/toys/gestures/swipeable.h"
#include "games/toys/gestures/touchable_coins.h"
#include "games/toys/gestures/touchable_glass.h"
#include "tests/games/toys/gestures/gesture_fixture.h"

namespace tb::test {
namespace {

TEST(TouchableGlass, PointerOverTheInterfaceFreezesTheOnObjectStateUnlessItPassesThrough) {
    for (bool passThrough : {false, true}) {
        SCOPED_TRACE(passThrough ? "passThroughUI" : "blocked by the interface");
        GestureWorld world;
        // An interface strip over the right of the screen, x 780..1080, and
        // the glass at x 732..924, half under it.
        SceneObject& canvas = world.scene.createObject("Canvas");
        canvas.add<Canvas>();
        SceneObject& strip = canvas.addChild("Strip");
        RectTransform& rect = RectTransform::of(strip);
        rect.anchorAt({1.0f, 0.5f});
        rect.sizeDelta = {300.0f, 1920.0f};
        strip.add<Image>();

        // At 192 pixels a unit the centre is at 540 + 1.5 * 192 = 828, and half a unit to each
        // side is 96 pixels, which gives 732..924.
        TouchableGlass& glass = world.touchable<TouchableGlass>("Glass", {1.5f, 0.0f, 0.0f});
        glass.mycamera = world.camera;
        glass.passThroughUI = passThrough;
        // The listener outlives this call, so it copies name and keeps a reference to the log,
        // which belongs to the world of this round.
        auto write = [&](const char* name) { return [&log = world.log, name](const TOUCH&) { log.push_back(name); }; };
        glass.onEnter.addListener(write("enter"));
        glass.onExit.addListener(write("exit"));
        glass.onPress.addListener(write("press"));
        glass.onRelease.addListener(write("release"));
        // A frame without a finger lets the components start before the first touch arrives.
        step(world.scene);

        // Both overlap at x 780..924, where 850 lies. 750 is on the glass left of the strip, 1000
        // is on the strip right of the glass, and 600 is left of both.
        const Vec2 glassUnderUi{850, 960}, glassOnly{750, 960}, uiOnly{1000, 960}, nothing{600, 960};
        // A press over the interface on the glass.
        touch(world.scene, TouchPhase::Began, glassUnderUi);
        touch(world.scene, TouchPhase::Ended, glassUnderUi);
        using Events = std::vector<std::string>;
        // When the interface blocks, the finger is never taken to be on the glass, so there is no
        // enter and no press. The release still comes, because the finger itself is followed.
        EXPECT_EQ(world.log, (passThrough ? Events{"enter", "press", "release"} : Events{"release"}));
        // An idle frame between the touches, and an empty log, so that the second part is judged
        // by its own events.
        step(world.scene);
        world.log.clear();

        // A press on the glass that slides over the interface, then off both.
        touch(world.scene, TouchPhase::Began, glassOnly);
        touch(world.scene, TouchPhase::Moved, uiOnly);
        // The finger has left the glass in both cases. The blocked glass holds its last state
        // while the interface is under the finger, so it still reads as touched.
        EXPECT_EQ(glass.touch.isOnObject, !passThrough);
        EXPECT_EQ(world.log, (passThrough ? Events{"enter", "press", "exit"} : Events{"enter", "press"}));
        touch(world.scene, TouchPhase::Moved, nothing);
        EXPECT_FALSE(glass.touch.isOnObject);
        // Both ways end with the same list. The blocked glass raises its exit late, on the first
        // frame clear of the interface, and the other one must not raise a second.
        EXPECT_EQ(world.log, (Events{"enter", "press", "exit"}));
    }
}

TEST(TouchableGlass, SwipeDirectionIsTheMovementOnTheObjectsSurface) {
    GestureWorld world;
    TouchableGlass& glass = world.touchable<TouchableGlass>("Glass");
    glass.mycamera = world.camera;
    std::vector<Vec3> swipes;
    glass.onSwipe.addListener([&](Vec3 direction) { swipes.push_back(direction); });
    step(world.scene);
    // The press is off centre, so that the recorded start point and the swipe differ and cannot be
    // mistaken for one another.
    touch(world.scene, TouchPhase::Began, kCentre + Vec2{-80, -40});
    touch(world.scene, TouchPhase::Moved, kCentre);
    touch(world.scene, TouchPhase::Moved, kCentre + Vec2{80, 40});
    touch(world.scene, TouchPhase::Ended, kCentre + Vec2{80, 40});
    ASSERT_EQ(swipes.size(), 1u);
    // The whole way counts, not the last move: from (-80, -40) to (80, 40) is 160 by 80 pixels, or
    // about 0.83 by 0.42 units. Both ends lie on the same flat face, so z is 0.
    expectNear(swipes[0], Vec3{160.0f, 80.0f, 0.0f} / kPixelsPerUnit);
    // The z of -0.5 is the face of the unit box turned towards the camera, which looks from z =
    // -10.
    expectNear(glass.touch.InitialWorldPosition, Vec3{-80.0f, -40.0f, -0.5f * kPixelsPerUnit} / kPixelsPerUnit);
}

TEST(Swipeable, RaisesOnlyPressAndDragAndKeepsItsOwnFlags) {
    GestureWorld world;
    Swipeable& sharpener = world.touchable<Swipeable>("Sharpener");  // takes the main camera itself
    sharpener.onPress.addListener([&](const Touchee&) { world.log.push_back("press"); });
    sharpener.onDrag.addListener([&](const Touchee&) { world.log.push_back("drag"); });
    step(world.scene);

    touch(world.scene, TouchPhase::Began, kCentre);
    EXPECT_TRUE(sharpener.isFirstEnter);
    EXPECT_TRUE(sharpener.pressed);
    touch(world.scene, TouchPhase::Ended, kCentre);  // a tap: nothing raised, but it may pair with the next
    EXPECT_TRUE(sharpener.doubleTapEligible);
    step(world.scene);
    touch(world.scene, TouchPhase::Began, kCentre);
    touch(world.scene, TouchPhase::Ended, kCentre);  // the pair
    // The second tap uses the pair up, so a third tap would begin a new pair instead of making
    // another double tap.
    EXPECT_FALSE(sharpener.doubleTapEligible);
    step(world.scene);

    touch(world.scene, TouchPhase::Began, kCentre + Vec2{-80, 0});
    // The first move of 60 pixels starts the drag; the second is there so that a drag event can
    // follow.
    for (float x : {-20.0f, 40.0f}) touch(world.scene, TouchPhase::Moved, kCentre + Vec2{x, 0});
    EXPECT_TRUE(sharpener.Dragged);
    touch(world.scene, TouchPhase::Ended, kCentre + Vec2{40, 0});  // a flick: no swipe either
    EXPECT_FALSE(sharpener.pressed);
    EXPECT_FALSE(sharpener.Dragged);
    // One press for each of the three touches. The flick has two moves but gives one drag, since
    // the first move merely begins it.
    EXPECT_EQ(world.log, (std::vector<std::string>{"press", "press", "press", "drag"}));
}

// Stands in for the coin game's manager, which this module cannot include.
class CoinsController : public Behaviour {
public:
    Template confetti;
    // Registers the field under its name, so that code which cannot include this type can still
    // reach the template by reflection.
    static void reflect(Reflection<CoinsController>& r) { r.field("confetti", &CoinsController::confetti); }
};

TEST(TouchableCoins, ATapSpawnsAndPlaysTheCoinGamesConfettiFirstWhenThereIsOne) {
    // With playOnAwake off, a playing effect can only have been started by the coin.
    const Template confetti("Confetti", [](SceneObject& root) { root.add<ParticleSystem>().playOnAwake = false; });
    struct Case {
        const char* name;
        bool controller;
        // A default Template stands for no confetti; the coin must then spawn nothing and still
        // raise its tap.
        Template confetti;
        bool spawns;
    } cases[] = {
        {"with the game's controller", true, confetti, true},
        {"without the game", false, {}, false},
        {"with a controller but no confetti", true, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GestureWorld world;
        if (c.controller) world.scene.createObject("Game").add<CoinsController>().confetti = c.confetti;
        const Vec3 coinAt{1.0f, 0.5f, 0.0f};
        TouchableCoins& coin = world.touchable<TouchableCoins>("Coin", coinAt);
        bool confettiBeforeTap = false;
        int taps = 0;
        coin.onTap.addListener([&](const TouchScript&) {
            ++taps;
            // Looked up inside the listener, which is the one moment that tells whether the
            // confetti came before or after the tap event.
            confettiBeforeTap = world.scene.find("Confetti(Clone)") != nullptr;
        });
        step(world.scene);
        // The coin at (1, 0.5) is at 540 + 192 = 732 and 960 + 96 = 1056 on the screen.
        const Vec2 onCoin = kCentre + Vec2{coinAt.x, coinAt.y} * kPixelsPerUnit;
        touch(world.scene, TouchPhase::Began, onCoin);
        touch(world.scene, TouchPhase::Ended, onCoin);

        EXPECT_EQ(taps, 1);
        EXPECT_EQ(confettiBeforeTap, c.spawns);
        SceneObject* effect = world.scene.find("Confetti(Clone)");
        // Fatal, because the checks on the effect below need the two to agree; where no spawn is
        // expected, effect is null and they are skipped.
        ASSERT_EQ(effect != nullptr, c.spawns);
        if (effect) {
            expectNear(effect->transform().position(), coinAt);
            EXPECT_TRUE(effect->get<ParticleSystem>()->isPlaying());
        }
    }
}

// The driver reads each record under its own member's spellings.
template <class Gesture>
Json recordAfterATap(GestureWorld& world, Gesture& gesture) {
    step(world.scene);
    touch(world.scene, TouchPhase::Began, kCentre);
    touch(world.scene, TouchPhase::Ended, kCentre);
    // The context carries the scene, which the getter is given so that it can describe the touched
    // object by its path.
    ReflectContext ctx{&world.scene};
    // Goes through the reflected field and not the C++ member, since the spellings under test
    // exist in the type's registration.
    return gesture.typeInfo().field("touch")->get(gesture, ctx);
}

TEST(GestureRecords, ReadUnderEachMembersOwnNames) {
    GestureWorld world;
    TouchableGlass& glass = world.touchable<TouchableGlass>("Glass");
    glass.mycamera = world.camera;
    const Json touch = recordAfterATap(world, glass);
    // A world for each component: all three boxes sit at the origin, and in one scene they would
    // cover each other.
    GestureWorld coinWorld;
    const Json touchScript = recordAfterATap(coinWorld, coinWorld.touchable<TouchableCoins>("Coin"));
    GestureWorld pencilWorld;
    const Json touchee = recordAfterATap(pencilWorld, pencilWorld.touchable<Swipeable>("Sharpener"));

    // The tap is in the screen centre, so the ray meets the box at x = y = 0 on its near face,
    // half a unit in front of the origin.
    const Json pressPoint = Json::array({0.0f, 0.0f, -0.5f});
    for (const auto& [record, initialWorld, object, name] :
         {std::tuple{touch, "InitialWorldPosition", "touchGO", "Glass"},
          std::tuple{touchScript, "initialWorldPosition", "touchObject", "Coin"},
          std::tuple{touchee, "startpositionWorld", "objecttouch", "Sharpener"}}) {
        SCOPED_TRACE(object);
        // The three records hold the same number of entries, so a value missing from one of them
        // shows even though the names differ.
        EXPECT_EQ(record.size(), 19u);
        EXPECT_EQ(record.at(initialWorld), pressPoint);
        EXPECT_EQ(record.at(object).at("path"), name);
    }
}

}  // namespace
}  // namespace tb::test
