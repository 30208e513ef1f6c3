// The splash controller's first run and the self-hiding panels.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/scene.h"
#include "hub/disabletoast.h"
#include "hub/hideit_after.h"
#include "hub/loader.h"
#include "hub/loadingoff.h"
#include "platform/device_services.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {


// Each row builds its own device and scene, adds the loader, runs a single frame and then reads
// the tuning back from the device.
TEST(LoaderTest, TunesQualityByDeviceMemoryKeepsTheScreenAwakeAndShowsItsPanel) {
    struct Case {
        int memory;
        int mipmapLimit;
        bool shadows;
    };
    // Rows sit on both sides of each step: 3071 expects limit 1 with shadows, 2047 limit 1
    // without. The exact values 2048, 1024 and 100 expect 0 with shadows, which is also what a
    // fresh DeviceServices reports.
    const Case cases[] = {
        {4096, 0, true}, {3072, 0, true},  {3071, 1, true},  {2049, 1, true}, {2048, 0, true}, {2047, 1, false},
        {1025, 1, false}, {1024, 0, true}, {1023, 2, false}, {101, 2, false}, {100, 0, true},  {0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.memory);
        // Declared before the scene, which only holds a pointer to it, so the device is destroyed
        // last.
        DeviceServices device(nullptr);
        device.setDeviceMemoryMB(c.memory);
        Scene scene;
        scene.services().device = &device;
        SceneObject& splash = scene.createObject("loader");
        SceneObject& panel = splash.addChild("loadingpanel");
        // Hidden first, so that the last check proves the loader showed it.
        panel.setActive(false);
        splash.add<loader>().loadingpanel = panel;
        // The static instance is set as soon as the component is added, before any frame, and must
        // follow each new splash.
        EXPECT_EQ(loader::instance, splash.get<loader>());
        scene.frame(kFrame);
        EXPECT_EQ(device.mipmapLimit(), c.mipmapLimit);
        EXPECT_EQ(device.shadows(), c.shadows);
        EXPECT_EQ(device.sleepTimeout(), DeviceServices::kSleepNever);
        EXPECT_TRUE(panel.activeSelf());
    }
}

// Each self-hider, hidden early by hand and shown again, waits its whole
// delay again rather than going at the first showing's time.
TEST(SelfHidingTest, EachShowingRestartsTheDelay) {
    struct Case {
        const char* name;
        float delay;
        std::function<void(SceneObject&)> add;
    };
    // HideitAfter takes its delay from `interval`; the other two bring their own 2 s.
    const Case cases[] = {
        {"Loadingoff", 2.0f, [](SceneObject& o) { o.add<Loadingoff>(); }},
        {"HideitAfter", 3.0f, [](SceneObject& o) { o.add<HideitAfter>().interval = 3.0f; }},
        {"disabletoast", 2.0f, [](SceneObject& o) { o.add<disabletoast>(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene scene;
        SceneObject& panel = scene.createObject("Panel");
        panel.setActive(false);  // set up before it first shows, as a scene is
        c.add(panel);
        panel.setActive(true);
        run(scene, c.delay - 0.1f);
        EXPECT_TRUE(panel.activeSelf());
        run(scene, 0.2f);
        EXPECT_FALSE(panel.activeSelf());

        panel.setActive(true);
        run(scene, 1.0f);
        // With a 2 s delay, a timer surviving this hide would fire 0.5 s after the next showing,
        // as 1.5 s have gone by then. The panel must instead still be up 1.9 s after it.
        panel.setActive(false);
        run(scene, 0.5f);
        panel.setActive(true);
        run(scene, c.delay - 0.1f);  // past the first showing's time
        EXPECT_TRUE(panel.activeSelf());
        run(scene, 0.2f);
        EXPECT_FALSE(panel.activeSelf());
    }
}

}  // namespace
}  // namespace tb::test
