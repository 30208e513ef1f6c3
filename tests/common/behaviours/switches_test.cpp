// The light switches: touches through the main camera and the two toggles.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/behaviours/switch_manager.h"
#include "common/behaviours/touch_switch.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"

namespace tb::test {
namespace {

// Whether each switch look, lamp and the panel is active.
struct Looks {
    // The constants below and looks() fill these by position. They are all bool, so a changed
    // order still compiles and silently compares the wrong objects.
    bool whiteOn, whiteOff, light, offPanel, blackOn, blackOff, light2;
    bool operator==(const Looks&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Looks.
// Without it a failed comparison would print raw bytes instead of names.
void PrintTo(const Looks& l, std::ostream* os) {
    *os << "whiteOn=" << l.whiteOn << " whiteOff=" << l.whiteOff << " light=" << l.light << " offPanel=" << l.offPanel
        << " blackOn=" << l.blackOn << " blackOff=" << l.blackOff << " light2=" << l.light2;
}

constexpr Looks kStart{true, false, true, false, true, false, true};
// A white press swaps the two white looks, puts the first lamp out and shows the panel; the black
// half stays as it was.
constexpr Looks kWhiteOff{false, true, false, true, true, false, true};
// A black press swaps the black looks and puts out the second lamp. The panel belongs to the white
// switch alone and stays hidden.
constexpr Looks kBlackOff{true, false, true, false, false, true, false};

// A camera at z = -10 looking along +Z through the screen centre at a white
// and a black switch collider, both on that line; the switch looks, lamps
// and panel start as a lit room.
class Switches : public ::testing::Test {
protected:
    // This is the centre only of a screen of 1080 by 1920. With another size the ray through it
    // would leave the line on which the colliders stand.
    static constexpr Vec2 kCentre{540.0f, 960.0f};

    Scene scene;
    SwitchManager* switches = nullptr;
    AudioSource* click = nullptr;

    // No frame runs in here, so a test that needs SwitchManager::instance to be set has to run one
    // first.
    void SetUp() override {
        SceneObject& cam = scene.createObject("Main Camera");
        // Nothing hands this camera to TouchSwitch, so the tag is what makes it the one that
        // touches go through.
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 0, -10});
        cam.add<Camera>();

        SceneObject& room = scene.createObject("Room");
        room.add<TouchSwitch>();
        click = &room.add<AudioSource>(
            std::make_shared<AudioClip>("click", std::vector<float>(4410, 0.5f)));
        switches = &room.add<SwitchManager>();
        switches->switchsound = click;
        switches->Lightobject = look(room, "Light", true);
        switches->Lightobject2 = look(room, "Light2", true);
        switches->whiteonbutton = look(room, "WhiteOn", true);
        switches->whiteoffbutoff = look(room, "WhiteOff", false);
        switches->offpanel = look(room, "OffPanel", false);
        switches->buttonblckon = look(room, "BlackOn", true);
        switches->buttonblckoff = look(room, "BlackOff", false);
    }

    // The looks are children of the room, so destroying the room takes them along. The pointer is
    // only borrowed from the scene.
    SceneObject* look(SceneObject& parent, const std::string& name, bool active) {
        SceneObject& o = parent.addChild(name);
        o.setActive(active);
        return &o;
    }
    // Both switches stand on the camera's centre line, so z alone decides which is hit first. At z
    // = 0 the front face is 9.9 units from the camera, at z = 3 it is 12.9.
    SceneObject& switchCollider(const std::string& tag, float z) {
        SceneObject& o = scene.createObject(tag);
        o.setTag(tag);
        o.setLayer(layers::kIgnoreRaycast);  // the switches see every layer
        o.transform().setPosition({0, 0, z});
        o.add<BoxCollider>(Vec3{1, 1, 0.2f});
        return o;
    }
    // One call is one frame, so each phase is seen by a frame of its own and none is overwritten
    // before it is read.
    void finger(TouchPhase phase, Vec2 at = kCentre) {
        scene.input().setFinger(0, phase, at);
        scene.frame(1.0f / 60.0f);
    }
    // Reads each object's own flag and not whether its parents are active too, which lets the
    // hidden-parent test see what the switch wrote. The order must follow the fields of Looks.
    Looks looks() const {
        auto on = [](const Handle<SceneObject>& h) { return h->activeSelf(); };
        return {on(switches->whiteonbutton), on(switches->whiteoffbutoff), on(switches->Lightobject),
                on(switches->offpanel),      on(switches->buttonblckon),   on(switches->buttonblckoff),
                on(switches->Lightobject2)};
    }
};

struct NearestCase {
    const char* name;
    float whiteZ, blackZ;
    Looks after;
};

class SwitchTouch : public Switches, public ::testing::WithParamInterface<NearestCase> {};

TEST_P(SwitchTouch, ABeganTouchTogglesOnlyTheNearestSwitchOnce) {
    switchCollider("whitebutton", GetParam().whiteZ);
    switchCollider("blackbutton", GetParam().blackZ);
    finger(TouchPhase::Began);
    // Pressing a switch twice brings back the start, so this also catches a touch that is counted
    // twice in one frame.
    EXPECT_EQ(looks(), GetParam().after);
    EXPECT_TRUE(click->isPlaying());
    // Holding, moving and lifting the finger press nothing more.
    finger(TouchPhase::Stationary);
    finger(TouchPhase::Moved, kCentre + Vec2{5, 0});
    finger(TouchPhase::Ended, kCentre + Vec2{5, 0});
    EXPECT_EQ(looks(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(, SwitchTouch,
                         ::testing::Values(NearestCase{"WhiteInFront", 0.0f, 3.0f, kWhiteOff},
                                           NearestCase{"BlackInFront", 3.0f, 0.0f, kBlackOff}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Switches, TouchesOffEverySwitchOrWithoutTheManagerPressNothing) {
    SceneObject& other = switchCollider("Untagged", 0.0f);
    switchCollider("whitebutton", 3.0f);
    finger(TouchPhase::Began);  // an untagged collider in front hides the white switch
    // The finger has to lift here so that the next Began is a new touch.
    finger(TouchPhase::Ended);
    finger(TouchPhase::Began, {100, 100});  // nothing under this finger
    finger(TouchPhase::Ended, {100, 100});
    EXPECT_EQ(looks(), kStart);

    scene.destroy(other);
    // The room holds the manager and also the only TouchSwitch, hence the new presser below. From
    // here on the plain pointer switches and looks() must not be used.
    scene.destroy(switches->object());
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(SwitchManager::instance.get(), nullptr);
    SceneObject& presser = scene.createObject("Presser");
    presser.add<TouchSwitch>();
    finger(TouchPhase::Began);  // hits the white switch, no manager to tell
    EXPECT_EQ(SwitchManager::instance.get(), nullptr);
}

TEST_F(Switches, EachSwitchTogglesItsOwnLooksAndTwiceRestoresThem) {
    scene.frame(1.0f / 60.0f);
    EXPECT_EQ(SwitchManager::instance.get(), switches);

    switches->Buttonwhiteclicked();
    EXPECT_EQ(looks(), kWhiteOff);
    switches->buttonblack();
    // The two switches are independent: the black press leaves the panel, which the white one
    // opened, in place.
    EXPECT_EQ(looks(), (Looks{false, true, false, true, false, true, false}));
    switches->Buttonwhiteclicked();
    EXPECT_EQ(looks(), kBlackOff);
    switches->buttonblack();
    EXPECT_EQ(looks(), kStart);
}

TEST_F(Switches, TheWhiteSwitchReadsItsLookAsShownInTheScene) {
    // The "on" look is set active but sits under a hidden parent: the white
    // switch counts as off and turns on.
    SceneObject& hidden = scene.createObject("Hidden");
    hidden.setActive(false);
    switches->whiteonbutton->setParent(&hidden);
    switches->Buttonwhiteclicked();
    // The own flags end up equal to the start because the press turned the white side on. Had the
    // switch read the look's own flag, which is true, it would have turned off and given
    // kWhiteOff.
    EXPECT_EQ(looks(), kStart);
}

TEST_F(Switches, MissingSceneValuesAreLeftOut) {
    switches->offpanel = nullptr;
    switches->Lightobject2 = nullptr;
    switches->switchsound = nullptr;
    switches->Buttonwhiteclicked();
    switches->buttonblack();
    // Each press must still do the rest of its work after it meets a missing object.
    EXPECT_FALSE(switches->whiteonbutton->activeSelf());
    EXPECT_FALSE(switches->buttonblckon->activeSelf());
    // The audio source is still in the room; it stays silent because the manager's reference to it
    // was cleared.
    EXPECT_FALSE(click->isPlaying());
}

}  // namespace
}  // namespace tb::test
