// The toast function and the self-hiding message object.
#include <gtest/gtest.h>

#include "engine/core/late_binding.h"
#include "engine/core/scene.h"
#include "hub/disabletoast.h"
#include "hub/quelora_manager.h"
#include "hub/show_toast.h"
#include "platform/device_services.h"
#include "tests/support/game_scene.h"

namespace tb::test {
namespace {


// The static call works only while a ShowToast component lives in a scene, so it is tried before,
// during and after that life.
TEST(ShowToastTest, ReachesTheDeviceThroughTheSceneObjectAndDoesNothingWithoutIt) {
    ShowToast::showToastMessage("nobody listens");  // no toast object yet: nothing happens
    DeviceServices device(nullptr);
    Scene scene;
    scene.services().device = &device;
    SceneObject& holder = scene.createObject("ShowToast");
    holder.add<ShowToast>();
    // Moves the scene's clock off zero; the toast is then looked up at the scene's unscaled time.
    run(scene, 1.0f);
    ShowToast::showToastMessage("Drawing Saved!");
    EXPECT_EQ(device.visibleToast(scene.clock().unscaledTimeAsDouble()), "Drawing Saved!");
    scene.destroy(holder);
    run(scene, 0.1f);
    ShowToast::showToastMessage("after");
    // `toasts` keeps the whole history, so a size of 1 proves that "after" was never recorded, not
    // merely that it is no longer visible.
    EXPECT_EQ(device.toJson()["toasts"].size(), 1u);
}

// The checks at 1.9 s and 2.1 s bracket the 2 s delay. The object is already active when the
// component is added, so that first showing counts too.
TEST(DisableToastTest, HidesItsObjectTwoSecondsAfterEachTimeItIsShown) {
    Scene scene;
    SceneObject& message = scene.createObject("Message");
    message.add<disabletoast>();
    run(scene, 1.9f);
    EXPECT_TRUE(message.activeSelf());
    run(scene, 0.2f);
    EXPECT_FALSE(message.activeSelf());
    message.setActive(true);
    run(scene, 1.9f);
    EXPECT_TRUE(message.activeSelf());
    run(scene, 0.2f);
    EXPECT_FALSE(message.activeSelf());
}

// The pop-it selector stand-in: the hub clears its `finished` flag by name.
class PopSelector : public Behaviour {
public:
    // Starts true so that the clearing can be seen.
    bool finished = true;
    // The registered string is what a lookup by name matches, so it must stay "finished" even if
    // the member is renamed.
    static void reflect(Reflection<PopSelector>& r) { r.field("finished", &PopSelector::finished); }
};

TEST(FinishdTrueTest, ClearsThePopItSelectorsFlagWhenThereIsOne) {
    Scene scene;
    QueloraManager& hub = scene.createObject("QueloraManager").add<QueloraManager>();
    hub.finishdtrue();  // no selector: nothing to do
    // Created after the first call, so the second call has to find the selector at that moment.
    PopSelector& selector = scene.createObject("PopSelector").add<PopSelector>();
    hub.finishdtrue();
    EXPECT_FALSE(selector.finished);
}

}  // namespace
}  // namespace tb::test
