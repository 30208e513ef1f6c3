// The automation driver against a small scene: a scripted session, the
// gestures as the scene sees them, waiting, and malformed requests.
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/driver/driver.h"
#include "platform/analytics_log.h"
#include "platform/device_services.h"
#include "platform/settings_store.h"

namespace tb {
namespace {

// One touch as the scene saw it in one frame. A finger held down for five frames leaves five of
// these.
struct SeenTouch {
    std::int64_t frame;
    int finger;
    TouchPhase phase;
    Vec2 position;
};

// Reflects one field of each kind the driver reads and writes, records the
// touches of every frame and can be told to throw.
class Gadget : public Behaviour {
public:
    int count = 0;
    // As a float this is not exactly the double 0.1 that JSON parses to, which the wait test
    // relies on.
    float speed = 0.1f;
    std::string label = "idle";
    Vec3 offset{1, 2, 3};
    Handle<SceneObject> target;
    bool explode = false;
    // Grows until a test clears it, in the order of frames and, within a frame, in the order the
    // input lists its touches.
    std::vector<SeenTouch> seen;

    // Names offered to the driver's get, set and call. enabled is not listed here, though the
    // driver reaches it too.
    static void reflect(Reflection<Gadget>& r) {
        r.field("count", &Gadget::count);
        r.field("speed", &Gadget::speed);
        r.field("label", &Gadget::label);
        r.field("offset", &Gadget::offset);
        r.field("target", &Gadget::target);
        r.field("explode", &Gadget::explode);
        r.method("bump", &Gadget::bump);
        r.method("add", &Gadget::add);
        r.method("fail", &Gadget::fail);
        r.method("spawnLate", &Gadget::spawnLate);
        r.method("makeLate", &Gadget::makeLate);
    }

    // The throw comes first, so a frame that explodes records no touches.
    void update() override {
        if (explode) throw std::runtime_error("gadget exploded");
        for (const Touch& t : input().touches())
            seen.push_back({scene().clock().frameCount(), t.fingerId, t.phase, t.position});
    }

    // Touches the three services once each, so the settings, events and platform commands have
    // something to report afterwards. The stored number is count after the increment: from 5 it
    // writes 6.
    void bump() {
        ++count;
        services().settings->setInt("bumps", count);
        services().analytics->logEvent("gadget_bump");
        services().device->showToast("bumped", 0.0);
    }
    int add(int n) { return count += n; }
    // Throws out of a call command, which has to come back as an error reply and not end the
    // driver.
    void fail() { throw std::runtime_error("no luck"); }
    // At 60 frames a second the delay is 30 frames. makeLate is reflected as well, since invoke is
    // given its name.
    void spawnLate() { invoke("makeLate", 0.5f); }
    void makeLate() { scene().createObject("Late"); }
};

// Has a click method, which the driver's click command looks for on the object at the given path.
class Button : public Behaviour {
public:
    int presses = 0;
    static void reflect(Reflection<Button>& r) {
        r.field("presses", &Button::presses);
        r.method("click", &Button::click);
    }
    void click() { ++presses; }
};

class DriverTest : public ::testing::Test {
protected:
    DriverTest() {
        // The services are set before any component is added, and point at members of this
        // fixture.
        scene.services() = AppServices{&settings, &device, &analytics};
        SceneObject& root = scene.createObject("Root");
        // The offset and the scale make world and local values differ: Arm at local (1, 0, 0) ends
        // up at world (2, 1, 0).
        root.transform().setLocalPosition({0, 1, 0});
        root.transform().setLocalScale({2, 2, 2});
        gadget = &root.add<Gadget>();
        SceneObject& arm = root.addChild("Arm");
        arm.transform().setLocalPosition({1, 0, 0});
        button = &root.addChild("Button").add<Button>();
        scene.createObject("Hidden").add<Button>();
        // Hidden keeps its Button while inactive, so the tests can tell an object that is switched
        // off from one without the component.
        scene.findPath("Hidden")->setActive(false);

        DriverHost host;
        host.scene = &scene;
        // The driver advances the scene through this hook, and counting its calls shows that no
        // frame went round it.
        host.stepFrame = [this] {
            ++hostFrames;
            scene.frame(1.0f / 60.0f);
        };
        host.settings = &settings;
        host.analytics = &analytics;
        host.device = &device;
        // A stand-alone projection for the tests: it drops z and multiplies by 100, so (2, 1, 0)
        // lands at (200, 100).
        host.worldToScreen = [](Vec3 p) { return std::optional<Vec2>(Vec2{p.x * 100, p.y * 100}); };
        driver = std::make_unique<Driver>(std::move(host));
    }

    // Parsing throws on text that isn't JSON, so every request sent this way also checks that its
    // reply is well formed.
    Json send(const std::string& line) { return Json::parse(driver->handleLine(line)); }
    // The reply of a request that must succeed.
    Json ok(const std::string& line) {
        // A failed expectation doesn't stop the test, and the reply is returned either way, so the
        // caller's own checks still run.
        Json reply = send(line);
        EXPECT_EQ(reply["ok"], true) << line << " -> " << reply.dump();
        return reply;
    }
    // Checks that the request failed and carries a readable message, then returns the error's
    // type, or an empty string if there is none.
    std::string errorType(const std::string& line) {
        Json reply = send(line);
        EXPECT_EQ(reply["ok"], false) << line;
        EXPECT_TRUE(reply["error"]["message"].is_string()) << line;
        return reply["error"].value("type", "");
    }

    // The declaration order is needed here. Members are destroyed in reverse, so the driver goes
    // before the scene, and the scene before the services it points to.
    MemorySettingsStore settings;
    RecordingAnalytics analytics;
    DeviceServices device;
    Scene scene;
    Gadget* gadget = nullptr;
    Button* button = nullptr;
    int hostFrames = 0;
    std::unique_ptr<Driver> driver;
};

TEST_F(DriverTest, ScriptedSession) {
    // Steps two frames, so the clock reads 2/60 s. The reply repeats the id with its JSON type: a
    // number here, a string in the next request.
    Json r = ok(R"({"id":1,"cmd":"step","frames":2})");
    EXPECT_EQ(r["id"], 1);
    EXPECT_EQ(r["frame"], 2);
    EXPECT_NEAR(r["time"].get<double>(), 2.0 / 60.0, 1e-6);
    // 0.5 s is 30 frames, on top of the 2 already done.
    EXPECT_EQ(ok(R"({"id":"s","cmd":"step","seconds":0.5})")["frame"], 32);
    EXPECT_EQ(hostFrames, 32);
    // A request without an id is answered with a null one.
    EXPECT_EQ(ok(R"({"cmd":"step"})")["id"], nullptr);

    const Json arm = ok(R"({"cmd":"find","path":"Root/Arm"})")["object"];
    EXPECT_EQ(arm["path"], "Root/Arm");
    EXPECT_EQ(arm["activeInHierarchy"], true);
    // The reported position and scale are world values: Arm's local (1, 0, 0) is doubled by Root's
    // scale and lifted by 1.
    EXPECT_EQ(arm["position"], Json::parse("[2.0,1.0,0.0]"));
    EXPECT_EQ(arm["scale"], Json::parse("[2.0,2.0,2.0]"));
    EXPECT_EQ(arm["screen"], Json::parse("[200.0,100.0]"));
    // Transform is listed although no test adds it, ahead of the component that was added.
    EXPECT_EQ(ok(R"({"cmd":"find","path":"Root"})")["object"]["components"], Json::parse(R"(["Transform","Gadget"])"));

    const Json tree = ok(R"({"cmd":"tree"})")["tree"];
    // Without a path the tree starts at a nameless node that holds the scene's two top-level
    // objects, and the inactive one is included.
    EXPECT_EQ(tree["name"], "");
    ASSERT_EQ(tree["children"].size(), 2u);
    EXPECT_EQ(tree["children"][1]["name"], "Hidden");
    EXPECT_EQ(tree["children"][1]["active"], false);
    EXPECT_EQ(ok(R"({"cmd":"tree","path":"Root"})")["tree"]["children"][0]["name"], "Arm");

    // get and set through each way of addressing a component.
    EXPECT_EQ(ok(R"({"cmd":"get","component":"Gadget","field":"label"})")["value"], "idle");
    EXPECT_EQ(ok(R"({"cmd":"set","path":"Root","component":"Gadget","field":"label","value":"busy"})")["value"], "busy");
    EXPECT_EQ(gadget->label, "busy");
    // With a path but no component, the field is looked up among the object's components. Here
    // that finds Gadget's offset, and in the next request the Transform's localPosition.
    EXPECT_EQ(ok(R"({"cmd":"set","path":"Root","field":"offset","value":[4,5,6]})")["value"], Json::parse("[4.0,5.0,6.0]"));
    EXPECT_EQ(ok(R"({"cmd":"get","path":"Root/Arm","field":"localPosition"})")["value"], Json::parse("[1.0,0.0,0.0]"));
    // A handle is written as a path but read back as an object with the path and both active
    // flags, and the reply to set uses the form that get would give.
    const Json target = ok(R"({"cmd":"set","component":"Gadget","field":"target","value":"Root/Arm"})")["value"];
    EXPECT_EQ(target, Json::parse(R"({"path":"Root/Arm","active":true,"activeInHierarchy":true})"));
    EXPECT_EQ(ok(R"({"cmd":"set","component":"Gadget","field":"enabled","value":false})")["value"], false);
    EXPECT_FALSE(gadget->enabled());
    EXPECT_EQ(ok(R"({"cmd":"get","component":"Gadget","field":"enabled"})")["value"], false);
    // active belongs to the object and not to a component, so the path alone addresses it.
    EXPECT_EQ(ok(R"({"cmd":"set","path":"Root/Arm","field":"active","value":false})")["value"], false);
    EXPECT_EQ(ok(R"({"cmd":"find","path":"Root/Arm"})")["object"]["active"], false);

    // count goes from 0 to 5 here and to 6 with the bump below, which is the number the later wait
    // and settings checks expect.
    EXPECT_EQ(ok(R"({"cmd":"call","component":"Gadget","method":"add","args":[5]})")["value"], 5);
    // A method that returns nothing is reported as null, not left out.
    EXPECT_EQ(ok(R"({"cmd":"call","path":"Root","method":"bump"})")["value"], nullptr);
    EXPECT_EQ(ok(R"({"cmd":"click","path":"Root/Button"})")["component"], "Button");
    EXPECT_EQ(button->presses, 1);

    // The condition holds already, so the wait answers without stepping a frame.
    r = ok(R"({"cmd":"wait","component":"Gadget","field":"count","equals":6})");
    EXPECT_EQ(r["frames"], 0);
    EXPECT_EQ(r["value"], 6);

    EXPECT_EQ(ok(R"({"cmd":"settings"})")["settings"], Json::parse(R"({"bumps":6})"));
    EXPECT_EQ(ok(R"({"cmd":"events"})")["events"], Json::parse(R"(["gadget_bump"])"));
    EXPECT_EQ(ok(R"({"cmd":"network","reachable":false})")["reachable"], false);
    EXPECT_FALSE(device.reachable());
    // Without the reachable argument the command only reports the state, which still stands from
    // the request before.
    EXPECT_EQ(ok(R"({"cmd":"network"})")["reachable"], false);

    // Changed from the test so that the reply has to come from the scene's live environment.
    scene.environment().gravity2d = {0, -1};
    const Json world = ok(R"({"cmd":"world"})")["world"];
    EXPECT_EQ(world["gravity2d"], Json::parse("[0.0,-1.0]"));
    EXPECT_NEAR(world["gravity"][1].get<double>(), -9.81, 1e-5);
    // For these only the presence of the key is checked, not its value.
    for (const char* key : {"multiTouch", "timeScale", "audioPaused", "volume", "sky", "ambient", "drawCalls"})
        EXPECT_TRUE(world.contains(key)) << key;
    EXPECT_EQ(ok(R"({"cmd":"platform"})")["platform"]["toasts"], Json::parse(R"(["bumped"])"));

    EXPECT_FALSE(driver->quitRequested());
    EXPECT_EQ(ok(R"({"id":9,"cmd":"quit"})")["id"], 9);
    // quit is answered like other requests and just raises this flag. Ending the loop is up to
    // run.
    EXPECT_TRUE(driver->quitRequested());
}

TEST_F(DriverTest, HandleFieldReadsNullOnceItsObjectIsDestroyed) {
    // A handle also accepts an object with a path, besides the plain string.
    ok(R"({"cmd":"set","component":"Gadget","field":"target","value":{"path":"Root/Arm"}})");
    scene.destroy(*scene.findPath("Root/Arm"));
    ok(R"({"cmd":"step"})");
    EXPECT_EQ(ok(R"({"cmd":"get","component":"Gadget","field":"target"})")["value"], nullptr);
    // Looking up the destroyed object by path is an error, while the handle that pointed to it
    // just reads null.
    EXPECT_EQ(errorType(R"({"cmd":"find","path":"Root/Arm"})"), "objectNotFound");
}

TEST_F(DriverTest, TapAndSwipeReachTheSceneOverRealFrames) {
    Json r = ok(R"({"cmd":"tap","x":10,"y":20})");
    // A tap takes two frames, one that shows Began and one that shows Ended, and the command steps
    // them itself.
    EXPECT_EQ(r["frame"], 2);
    EXPECT_EQ(r["finger"], 0);
    ASSERT_EQ(gadget->seen.size(), 2u);
    EXPECT_EQ(gadget->seen[0].phase, TouchPhase::Began);
    EXPECT_EQ(gadget->seen[1].phase, TouchPhase::Ended);
    EXPECT_EQ(gadget->seen[1].position, (Vec2{10, 20}));

    // A finger held by a touch command is left alone by the gesture.
    ok(R"({"cmd":"touch","finger":0,"phase":"began","x":1,"y":1})");
    // Drops the tap's two records. The touch command has queued its press but stepped no frame, so
    // that press will show in the swipe's first frame.
    gadget->seen.clear();
    // 0.05 s is three frames of movement. The gesture picks finger 1 because 0 is held.
    r = ok(R"({"cmd":"swipe","from":[0,0],"to":[100,50],"seconds":0.05})");
    EXPECT_EQ(r["finger"], 1);
    EXPECT_EQ(r["frame"], 2 + 3 + 2);  // began, three moves, ended
    std::vector<SeenTouch> swipe, held;
    // Sorts the records by finger, since both fingers are seen in the same five frames.
    for (const SeenTouch& t : gadget->seen) (t.finger == 1 ? swipe : held).push_back(t);
    ASSERT_EQ(swipe.size(), 5u);
    EXPECT_EQ(swipe[0].phase, TouchPhase::Began);
    EXPECT_EQ(swipe[0].position, (Vec2{0, 0}));
    EXPECT_EQ(swipe[1].phase, TouchPhase::Moved);
    // The path is cut into three equal moves, so the first ends a third of the way, at x = 33.33,
    // and the third exactly on the target.
    EXPECT_NEAR(swipe[1].position.x, 100.0f / 3.0f, 1e-3f);
    EXPECT_EQ(swipe[3].position, (Vec2{100, 50}));
    EXPECT_EQ(swipe[4].phase, TouchPhase::Ended);
    ASSERT_EQ(held.size(), 5u);  // finger 0 stays down through the swipe
    // The held finger shows Began in the first of the five frames and then stays in place.
    EXPECT_EQ(held.back().phase, TouchPhase::Stationary);
}

TEST_F(DriverTest, WaitStepsUntilTheConditionHoldsOrTimesOut) {
    ok(R"({"cmd":"call","component":"Gadget","method":"spawnLate"})");
    Json r = ok(R"({"cmd":"wait","path":"Late","exists":true,"seconds":2})");
    EXPECT_EQ(r["value"], true);
    // The 0.5 s delay is 30 frames, well inside the 2 s limit, and the wait stops on the frame in
    // which the object appears.
    EXPECT_EQ(r["frames"], 30);
    // Hidden is inactive from the start, so no frame is stepped.
    EXPECT_EQ(ok(R"({"cmd":"wait","path":"Hidden","active":false})")["frames"], 0);
    // Floats compare as the field stores them.
    EXPECT_EQ(ok(R"({"cmd":"wait","component":"Gadget","field":"speed","equals":0.1})")["frames"], 0);

    // The limit of 0.1 s is 6 frames. A timeout is a failed reply that still tells how many frames
    // passed and the last value seen, here a count of 0.
    r = send(R"({"id":4,"cmd":"wait","component":"Gadget","field":"count","equals":1,"seconds":0.1})");
    EXPECT_EQ(r["ok"], false);
    EXPECT_EQ(r["id"], 4);
    EXPECT_EQ(r["error"]["type"], "timeout");
    EXPECT_EQ(r["frames"], 6);
    EXPECT_EQ(r["value"], 0);
    // A component that is not there yet is waited for; a wrong field is not.
    EXPECT_EQ(errorType(R"({"cmd":"wait","component":"Nope","field":"x","equals":1,"seconds":0.05})"), "timeout");
    EXPECT_EQ(errorType(R"({"cmd":"wait","component":"Gadget","field":"nope","equals":1})"), "fieldNotFound");
    // 30 frames for Late, 6 for the first timeout and 3 for the 0.05 s one. The unknown field is
    // refused at once and adds none.
    EXPECT_EQ(scene.clock().frameCount(), 30 + 6 + 3);
}

TEST_F(DriverTest, MalformedRequestsGetTheirErrorAndTheDriverGoesOn) {
    // One request and the error type it must get. The line is a std::string because some are built
    // from 100000 brackets.
    struct Case {
        std::string line;
        const char* type;
    };
    // The types separate requests that can't be right from names that lead nowhere. A missing or
    // ill-typed argument is badRequest, an unknown path, component, field or method has its own
    // type, and game code that throws is internalError. Clicking Hidden is badRequest because it
    // has a Button but is inactive, while Root/Arm has nothing to click and gives
    // componentNotFound. The long bracket runs must be refused without exhausting the stack.
    const std::vector<Case> cases = {
        {"not json", "badRequest"},
        {"{\"cmd\":\"step\",\"x\":\"\xff\"}", "badRequest"},
        {"[1,2]", "badRequest"},
        {R"({"id":1})", "badRequest"},
        {R"({"cmd":5})", "badRequest"},
        {R"({"cmd":"dance"})", "badRequest"},
        {R"({"id":[1],"cmd":"step"})", "badRequest"},
        {std::string(100000, '['), "badRequest"},
        {R"({"id":)" + std::string(100000, '[') + std::string(100000, ']') + R"(,"cmd":"step"})", "badRequest"},
        {R"({"cmd":"step","frames":-1})", "badRequest"},
        {R"({"cmd":"step","frames":2.5})", "badRequest"},
        {R"({"cmd":"step","frames":"3"})", "badRequest"},
        {R"({"cmd":"step","frames":1e12})", "badRequest"},
        {R"({"cmd":"step","seconds":1e300})", "badRequest"},
        {R"({"cmd":"step","frames":1,"seconds":1})", "badRequest"},
        {R"({"cmd":"find"})", "badRequest"},
        {R"({"cmd":"find","path":7})", "badRequest"},
        {R"({"cmd":"find","path":"Nowhere"})", "objectNotFound"},
        {R"({"cmd":"tree","path":"Root/Nowhere"})", "objectNotFound"},
        {R"({"cmd":"get","field":"count"})", "badRequest"},
        {R"({"cmd":"get","component":"Nope","field":"count"})", "componentNotFound"},
        {R"({"cmd":"get","path":"Root","component":"Button","field":"count"})", "componentNotFound"},
        {R"({"cmd":"get","component":"Gadget","field":"nope"})", "fieldNotFound"},
        {R"({"cmd":"get","path":"Root","field":"nope"})", "fieldNotFound"},
        {R"({"cmd":"set","component":"Gadget","field":"count"})", "badRequest"},
        {R"({"cmd":"set","component":"Gadget","field":"count","value":"many"})", "badRequest"},
        {R"({"cmd":"set","component":"Gadget","field":"count","value":1.5})", "badRequest"},
        {R"({"cmd":"set","component":"Gadget","field":"offset","value":[1,2]})", "badRequest"},
        {R"({"cmd":"set","component":"Gadget","field":"target","value":"Nowhere"})", "badRequest"},
        {R"({"cmd":"set","component":"Gadget","field":"enabled","value":1})", "badRequest"},
        {R"({"cmd":"set","path":"Root","field":"active","value":"yes"})", "badRequest"},
        {R"({"cmd":"set","path":"Root","component":"Transform","field":"lossyScale","value":[1,1,1]})", "badRequest"},
        {R"({"cmd":"call","component":"Gadget","method":"nope"})", "methodNotFound"},
        {R"({"cmd":"call","component":"Gadget","method":"add","args":["x"]})", "badRequest"},
        {R"({"cmd":"call","component":"Gadget","method":"add"})", "badRequest"},
        {R"({"cmd":"call","component":"Gadget","method":"bump","args":[1]})", "badRequest"},
        {R"({"cmd":"call","component":"Gadget","method":"bump","args":{}})", "badRequest"},
        {R"({"cmd":"call","component":"Gadget","method":"fail"})", "internalError"},
        {R"({"cmd":"touch","phase":"hover","x":1,"y":1})", "badRequest"},
        {R"({"cmd":"touch","finger":99,"phase":"began","x":1,"y":1})", "badRequest"},
        {R"({"cmd":"touch","phase":"began","x":1})", "badRequest"},
        {R"({"cmd":"touch","phase":"began","x":1e300,"y":1})", "badRequest"},
        {R"({"cmd":"swipe","from":[0,0],"to":[1],"seconds":0.1})", "badRequest"},
        {R"({"cmd":"swipe","from":[0,0],"to":[1,1],"seconds":-1})", "badRequest"},
        {R"({"cmd":"key","name":"home"})", "badRequest"},
        {R"({"cmd":"tilt","x":0,"y":0})", "badRequest"},
        {R"({"cmd":"click","path":"Hidden"})", "badRequest"},
        {R"({"cmd":"click","path":"Root/Arm"})", "componentNotFound"},
        {R"({"cmd":"click","path":"Nowhere"})", "objectNotFound"},
        {R"({"cmd":"wait","path":"Root","seconds":1})", "badRequest"},
        {R"({"cmd":"wait","path":"Root","exists":true,"active":true})", "badRequest"},
        {R"({"cmd":"wait","component":"Gadget","field":"count"})", "badRequest"},
        {R"({"cmd":"network","reachable":"no"})", "badRequest"},
        {R"({"cmd":"screenshot","path":"/tmp/x.png"})", "renderUnavailable"},
        {R"({"cmd":"screenshot"})", "badRequest"},
    };
    for (const Case& c : cases) {
        // The message shows only the first 80 characters, which keeps the bracket cases readable.
        EXPECT_EQ(errorType(c.line), c.type) << c.line.substr(0, 80);
        // A plain step after each bad request shows that the failure left the driver able to work.
        EXPECT_EQ(ok(R"({"cmd":"step"})")["ok"], true) << "after " << c.line.substr(0, 80);
    }
    // A usable id is returned even when the command is unknown. A request that isn't an object has
    // no id to return, so it gets null.
    EXPECT_EQ(send(R"({"id":"abc","cmd":"dance"})")["id"], "abc");
    EXPECT_EQ(send("[1]")["id"], nullptr);
}

TEST_F(DriverTest, GameCodeThatThrowsDuringAStepIsReportedAndTheSceneGoesOn) {
    ok(R"({"cmd":"set","component":"Gadget","field":"explode","value":true})");
    const Json r = send(R"({"id":2,"cmd":"step","frames":10})");
    EXPECT_EQ(r["error"]["type"], "internalError");
    EXPECT_NE(r["error"]["message"].get<std::string>().find("gadget exploded"), std::string::npos);
    // The frame that threw still counts, and the other nine are not tried.
    EXPECT_EQ(scene.clock().frameCount(), 1);  // stopped at the first failing frame
    gadget->explode = false;
    // Continues from frame 1, so three more make 4.
    EXPECT_EQ(ok(R"({"cmd":"step","frames":3})")["frame"], 4);
}

TEST_F(DriverTest, AddedCommandsAndTheRendererHooksJoinTheProtocol) {
    // The object the handler returns is merged into the reply, next to ok.
    driver->addCommand("echo", [](const Json& request) { return Json{{"said", request.value("text", "")}}; });
    EXPECT_EQ(ok(R"({"cmd":"echo","text":"hi"})")["said"], "hi");

    // This host leaves out stepFrame, worldToScreen and the three services, so the checks below
    // show what the driver does without each of them.
    DriverHost host;
    host.scene = &scene;
    // The hook reports failure by returning false and puts the reason in error, which the driver
    // passes on as the message.
    host.screenshot = [](const std::string& path, std::string& error) {
        if (path == "bad.png") error = "disk full";
        return path != "bad.png";
    };
    // Replaces the first driver, and the echo command goes with it. The scene is the same and
    // hasn't been stepped yet.
    driver = std::make_unique<Driver>(std::move(host));
    EXPECT_EQ(ok(R"({"cmd":"screenshot","path":"a.png"})")["path"], "a.png");
    const Json failed = send(R"({"cmd":"screenshot","path":"bad.png"})");
    EXPECT_EQ(failed["error"], Json::parse(R"({"type":"renderUnavailable","message":"disk full"})"));
    // The JSON escape puts a zero byte inside the path, which is refused before the hook can get a
    // cut-off name.
    EXPECT_EQ(errorType(R"({"cmd":"screenshot","path":"a\u0000b"})"), "badRequest");
    // Without a projection the screen position is null, while the rest of the object is still
    // reported.
    EXPECT_EQ(ok(R"({"cmd":"find","path":"Root"})")["object"]["screen"], nullptr);
    EXPECT_EQ(ok(R"({"cmd":"step"})")["frame"], 1);  // no stepFrame hook: the scene's own frame
    // With no settings store the command fails with an error reply.
    EXPECT_EQ(errorType(R"({"cmd":"settings"})"), "internalError");
}

TEST_F(DriverTest, RunAnswersEveryLineUntilQuit) {
    // Covers both line endings, an empty line, a line of blanks, a line that isn't JSON, and a
    // request after quit.
    std::istringstream in("{\"id\":1,\"cmd\":\"step\",\"frames\":3}\n"
                          "\n"
                          "   \r\n"
                          "oops\r\n"
                          "{\"id\":2,\"cmd\":\"quit\"}\n"
                          "{\"id\":3,\"cmd\":\"step\"}\n");
    std::ostringstream out;
    EXPECT_EQ(driver->run(in, out), 0);
    std::istringstream replies(out.str());
    std::vector<Json> lines;
    for (std::string line; std::getline(replies, line);) lines.push_back(Json::parse(line));
    // One reply each for step, oops and quit. Blank lines get none, and reading stops at quit, so
    // the last step is not answered.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["frame"], 3);
    EXPECT_EQ(lines[1]["error"]["type"], "badRequest");
    EXPECT_EQ(lines[1]["id"], nullptr);
    EXPECT_EQ(lines[2], Json::parse(R"({"id":2,"ok":true})"));
    // Still 3, so the step after quit was not run either.
    EXPECT_EQ(scene.clock().frameCount(), 3);
}

}  // namespace
}  // namespace tb
