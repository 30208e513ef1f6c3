// The order in which the scene calls behaviour hooks, and when objects go.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace tb {
namespace {

// Drives a scene by hand and checks the sequence of hook names that recording behaviours append to
// one shared journal. Creation hooks are written while objects are added, spawned or activated,
// start and the update hooks when a frame is stepped, and destruction hooks when a frame ends or
// the scene goes away. Tests clear the journal midway to look at one phase, and switch off the
// update entries where they would bury the rest.
std::vector<std::string> journal;

// Writes "<object>.<hook>" for every hook it receives.
class Recorder : public Behaviour {
public:
    // Turning this off after add returns is early enough: adding runs at most awake and onEnable,
    // and the update hooks wait for a frame.
    bool recordUpdates = true;
    void awake() override { note("awake"); }
    void onEnable() override { note("onEnable"); }
    void start() override { note("start"); }
    void fixedUpdate() override {
        if (recordUpdates) note("fixedUpdate");
    }
    void update() override {
        if (recordUpdates) note("update");
    }
    void lateUpdate() override {
        if (recordUpdates) note("lateUpdate");
    }
    void onDisable() override { note("onDisable"); }
    void onDestroy() override { note("onDestroy"); }

private:
    void note(const char* hook) { journal.push_back(object().name() + "." + hook); }
};

class LifecycleTest : public ::testing::Test {
protected:
    // The previous fixture's scene writes its onDestroy entries while being destroyed, after that
    // test's body, so the journal must be cleared here.
    void SetUp() override { journal.clear(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.frame(1.0f / 60.0f);
    }
    // Four recorders, with A1 under A and B last, so depth-first order (A, A1, B) can be told from
    // level order (A, B, A1).
    static Template family() {
        return Template("Family", [](SceneObject& root) {
            root.add<Recorder>();
            SceneObject& a = root.addChild("A");
            a.add<Recorder>();
            a.addChild("A1").add<Recorder>();
            root.addChild("B").add<Recorder>();
        });
    }
    Scene scene;
};

TEST_F(LifecycleTest, SpawnRunsCreationHooksInsideTheCallInHierarchyOrder) {
    SceneObject& copy = scene.spawn(family(), {1, 2, 3});
    EXPECT_EQ(copy.name(), "Family(Clone)");
    EXPECT_EQ(copy.transform().position(), (Vec3{1, 2, 3}));
    // No frame has been stepped: the hooks ran before spawn returned, awake and onEnable together
    // for one object before the next object's awake.
    EXPECT_EQ(journal, (std::vector<std::string>{
                           "Family(Clone).awake", "Family(Clone).onEnable", "A.awake", "A.onEnable",
                           "A1.awake", "A1.onEnable", "B.awake", "B.onEnable"}));
}

TEST_F(LifecycleTest, StartRunsOnceBeforeTheFirstUpdateAfterOnEnable) {
    SceneObject& o = scene.createObject("O");
    o.add<Recorder>().recordUpdates = true;
    EXPECT_EQ(journal, (std::vector<std::string>{"O.awake", "O.onEnable"}));
    journal.clear();
    scene.frame(1.0f / 60.0f);
    // 1/60 s is less than one 0.02 s fixed step: no fixedUpdate yet.
    EXPECT_EQ(journal, (std::vector<std::string>{"O.start", "O.update", "O.lateUpdate"}));
    journal.clear();
    scene.frame(1.0f / 60.0f);
    // Two frames add up to 0.0333 s, enough for one 0.02 s step, which runs before update.
    EXPECT_EQ(journal, (std::vector<std::string>{"O.fixedUpdate", "O.update", "O.lateUpdate"}));
}

TEST_F(LifecycleTest, InactiveObjectsWaitForActivationAndReactivationSkipsAwakeAndStart) {
    SceneObject& o = scene.createObject("O");
    o.setActive(false);
    o.add<Recorder>().recordUpdates = false;
    step();
    EXPECT_TRUE(journal.empty());
    o.setActive(true);
    step();
    o.setActive(false);
    o.setActive(true);
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"O.awake", "O.onEnable", "O.start", "O.onDisable", "O.onEnable"}));
}

TEST_F(LifecycleTest, DisabledBehaviourAwakesButStartsOnlyWhenEnabled) {
    SceneObject& o = scene.createObject("O");
    scene.frame(0);  // nothing pending
    // Inactive while the recorder is added, because on an active object add would run onEnable
    // before setEnabled(false) could be called.
    o.setActive(false);
    Recorder& r = o.add<Recorder>();
    r.recordUpdates = false;
    r.setEnabled(false);
    o.setActive(true);
    step(2);
    EXPECT_EQ(journal, (std::vector<std::string>{"O.awake"}));
    r.setEnabled(true);
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"O.awake", "O.onEnable", "O.start"}));
}

// A behaviour added during update starts in the next frame, before its first update.
class Spawner : public Behaviour {
public:
    void update() override {
        if (!done) object().scene().createObject("Late").add<Recorder>();
        done = true;
    }
    // Limits the spawner to one object; without it each frame would add another Late.
    bool done = false;
};

TEST_F(LifecycleTest, BehaviourAddedDuringUpdateStartsNextFrame) {
    scene.createObject("S").add<Spawner>();
    step();
    EXPECT_EQ(journal, (std::vector<std::string>{"Late.awake", "Late.onEnable"}));
    journal.clear();
    step();
    // The time left over from the first frame makes a fixed step due, and start still comes ahead
    // of it.
    EXPECT_EQ(journal, (std::vector<std::string>{"Late.start", "Late.fixedUpdate", "Late.update", "Late.lateUpdate"}));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    SceneObject& copy = scene.spawn(family());
    step();
    Handle<SceneObject> handle(copy);
    Handle<Recorder> child(copy.find("A/A1")->get<Recorder>());
    journal.clear();
    // Update entries from the last frame could upset the count of eight below.
    for (Recorder* r : copy.getAllInChildren<Recorder>()) r->recordUpdates = false;

    scene.destroy(copy);
    EXPECT_TRUE(handle);  // still there until the frame ends
    EXPECT_EQ(scene.findPath("Family(Clone)/A/A1"), child.get() ? &child->object() : nullptr);
    step();
    EXPECT_FALSE(handle);
    EXPECT_FALSE(child);
    EXPECT_EQ(handle.get(), nullptr);
    EXPECT_EQ(scene.findPath("Family(Clone)"), nullptr);
    EXPECT_EQ(journal.size(), 8u);  // onDisable x4 then onDestroy x4
    EXPECT_EQ(journal.front(), "Family(Clone).onDisable");
    EXPECT_EQ(journal.back(), "B.onDestroy");
}

TEST_F(LifecycleTest, StaleHandleStaysEmptyWhenItsSlotIsReused) {
    Handle<SceneObject> stale(scene.createObject("Old"));
    scene.destroy(*stale);
    step();
    // Ten new objects make reuse of the freed slot likely; a handle that knew just its slot would
    // then point at one of them.
    for (int i = 0; i < 10; ++i) scene.createObject("New" + std::to_string(i));
    EXPECT_FALSE(stale);
}

TEST_F(LifecycleTest, DelayedDestroyWaitsForItsTime) {
    Handle<SceneObject> o(scene.createObject("O"));
    scene.destroy(*o, 0.5f);
    step(29);
    EXPECT_TRUE(o);
    step(1);
    EXPECT_FALSE(o);
}

TEST_F(LifecycleTest, DestroyingAComponentLeavesTheObject) {
    SceneObject& o = scene.createObject("O");
    Recorder& r = o.add<Recorder>();
    r.recordUpdates = false;
    Handle<Recorder> h(r);
    scene.destroy(r);
    scene.destroy(o.transform());  // refused
    step();
    // r dangles once the frame has ended, so the checks go through the handle and the object.
    EXPECT_FALSE(h);
    EXPECT_EQ(o.get<Recorder>(), nullptr);
    EXPECT_EQ(journal.back(), "O.onDestroy");
}

TEST_F(LifecycleTest, SceneTeardownCallsOnDestroy) {
    {
        // No frame is stepped, so onDestroy has to come from the scene's destructor at the closing
        // brace. The recorder reads its object's name in that hook, so the object must still be
        // intact when it runs.
        Scene local;
        local.createObject("T").add<Recorder>().recordUpdates = false;
    }
    EXPECT_EQ(journal.back(), "T.onDestroy");
}

TEST_F(LifecycleTest, FindByPathNameAndTag) {
    SceneObject& canvas = scene.createObject("Canvas");
    SceneObject& panel = canvas.addChild("MenuPanel");
    SceneObject& start = panel.addChild("Start");
    start.setTag("button");
    EXPECT_EQ(scene.findPath("Canvas/MenuPanel/Start"), &start);
    EXPECT_EQ(scene.find("Start"), &start);
    EXPECT_EQ(scene.findWithTag("button"), &start);
    EXPECT_EQ(start.path(), "Canvas/MenuPanel/Start");
    panel.setActive(false);
    // start itself was never deactivated; being under an inactive parent is what hides it from
    // find and findWithTag.
    EXPECT_FALSE(start.activeInHierarchy());
    EXPECT_EQ(scene.find("Start"), nullptr);  // active objects only
    EXPECT_EQ(scene.findWithTag("button"), nullptr);
    EXPECT_EQ(scene.findPath("Canvas/MenuPanel/Start"), &start);  // paths reach inactive ones
    EXPECT_EQ(scene.findPath("Canvas/Nope"), nullptr);
    EXPECT_EQ(scene.findPath(""), nullptr);
}

TEST_F(LifecycleTest, SpawnedCopyOfNestedTemplatesActivatesInHierarchyOrder) {
    const Template inner("Inner", [](SceneObject& root) { root.add<Recorder>().recordUpdates = false; });
    const Template outer("Outer", [&](SceneObject& root) {
        root.add<Recorder>().recordUpdates = false;
        // Spawned while Outer is still being built, so its hooks must be held back until the outer
        // tree is complete; run at once, they would put Inner before Outer in the journal.
        root.scene().spawn(inner, {}, {}, &root);
        root.addChild("Tail").add<Recorder>().recordUpdates = false;
    });
    scene.spawn(outer);
    EXPECT_EQ(journal, (std::vector<std::string>{"Outer(Clone).awake", "Outer(Clone).onEnable", "Inner(Clone).awake",
                                                 "Inner(Clone).onEnable", "Tail.awake", "Tail.onEnable"}));
}

// A system that installs another one from inside its own hook (a physics
// contact that plays the first sound of the scene does this).
class InstallingSystem : public SceneSystem {
public:
    void fixedStep(Scene& scene, float) override {
        journal.push_back("installing.fixedStep");
        // The check limits the installation to one batch. Adding 64 in one go makes the scene's
        // set of systems grow while a pass is under way.
        if (!scene.findSystem<NotingSystem>())
            for (int i = 0; i < 64; ++i) scene.addSystem(std::make_unique<NotingSystem>());
    }
    struct NotingSystem : SceneSystem {
        void endOfFrame(Scene&) override { journal.push_back("installed.endOfFrame"); }
    };
};

TEST_F(LifecycleTest, SystemInstalledDuringAPassTakesPartAtOnce) {
    scene.addSystem(std::make_unique<InstallingSystem>());
    // Exactly one fixed step long; a 1/60 s first frame would owe none and the installer would not
    // run.
    scene.frame(0.02f);
    ASSERT_FALSE(journal.empty());
    EXPECT_EQ(journal.front(), "installing.fixedStep");
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "installed.endOfFrame"), 64);
}

}  // namespace
}  // namespace tb
