// Delayed calls by method name: adding, cancelling, ordering, lifetime.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/scene.h"

namespace tb {
namespace {

// Log that the reflected methods of Caller append to, so its order is the order the calls ran in.
// It is global and outlives each test's scene, which is why SetUp has to clear it.
std::vector<std::string> calls;

class Caller : public Behaviour {
public:
    std::string label = "c";
    void ping() { calls.push_back(label + ".ping@" + std::to_string(scene().clock().frameCount())); }
    void pong() { calls.push_back(label + ".pong"); }
    void stopPings() { cancelInvoke("ping"); }
    // Registered below like the others, so that invoking it is refused for its parameter and not
    // for an unknown name.
    void withArgument(int) {}
    static void reflect(Reflection<Caller>& r) {
        r.method("ping", &Caller::ping);
        r.method("pong", &Caller::pong);
        r.method("stopPings", &Caller::stopPings);
        r.method("withArgument", &Caller::withArgument);
    }
};

class DelayedCallsTest : public ::testing::Test {
protected:
    void SetUp() override { calls.clear(); }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i) scene.frame(1.0f / 60.0f);
    }
    Caller& make(const std::string& label) {
        Caller& c = scene.createObject(label).add<Caller>();
        c.label = label;
        return c;
    }
    Scene scene;
};

TEST_F(DelayedCallsTest, DueAfterItsDelayCountedInFrames) {
    Caller& c = make("a");
    c.invoke("ping", 0.5f);  // 30 frames of 1/60 s
    // 29 frames make 29/60 s, just short of 0.5 s, so the call must still be pending; the next
    // step makes it due.
    step(29);
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(c.isInvoking("ping"));
    step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.ping@30"}));
    EXPECT_FALSE(c.isInvoking("ping"));
    EXPECT_FALSE(c.isInvoking());
}

TEST_F(DelayedCallsTest, SchedulingANameAgainAddsAndCancelStopsEveryPendingCall) {
    Caller& c = make("a");
    c.invoke("ping", 0.1f);
    c.invoke("ping", 0.2f);
    c.invoke("pong", 0.2f);
    // Six frames reach 0.1 s, so the first ping runs while the second and the pong wait for 0.2 s,
    // frame 12.
    step(6);
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(c.isInvoking("ping"));
    c.invoke("ping", 0.5f);
    // Two pings are pending here, the 0.2 s one and the one just added; the cancel must take both
    // and leave pong alone.
    c.cancelInvoke("ping");
    EXPECT_FALSE(c.isInvoking("ping"));
    EXPECT_TRUE(c.isInvoking("pong"));
    step(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.ping@6", "a.pong"}));
    // Scheduling after a cancel works again.
    c.invoke("ping", 0.0f);
    // A zero delay still waits for the next frame: 6 + 60 + 1 gives frame 67.
    step();
    EXPECT_EQ(calls.back(), "a.ping@67");
}

TEST_F(DelayedCallsTest, DueCallsRunByDueTimeThenSchedulingOrder) {
    Caller& a = make("a");
    Caller& b = make("b");
    b.invoke("pong", 0.1f);
    a.invoke("pong", 0.05f);
    a.invoke("ping", 0.1f);
    b.invoke("ping", 0.1f);
    step(10);
    // The 0.05 s call ran first, though scheduled second. The three due at 0.1 s follow in the
    // order they were scheduled, not grouped by object.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.pong", "b.pong", "a.ping@6", "b.ping@6"}));
}

TEST_F(DelayedCallsTest, RepeatingCallsRunUntilCancelledEvenFromInsideACall) {
    Caller& c = make("a");
    c.invokeRepeating("ping", 0.0f, 0.1f);
    c.invoke("stopPings", 0.25f);
    // Pings fall due at 0, 0.1 and 0.2 s. The cancel runs at 0.25 s, frame 15, before the fourth
    // would come at 0.3 s.
    step(60);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.ping@1", "a.ping@6", "a.ping@12"}));
    EXPECT_FALSE(c.isInvoking());
}

TEST_F(DelayedCallsTest, KeepRunningWhileInactiveOrDisabledAndDieWithTheBehaviour) {
    Caller& hidden = make("hidden");
    Caller& off = make("off");
    Caller& gone = make("gone");
    hidden.invoke("pong", 0.1f);
    off.invoke("pong", 0.1f);
    gone.invoke("pong", 0.1f);
    hidden.object().setActive(false);
    off.setEnabled(false);
    scene.destroy(gone.object());
    step(10);
    EXPECT_EQ(calls, (std::vector<std::string>{"hidden.pong", "off.pong"}));
}

TEST_F(DelayedCallsTest, CancelledCallsDoNotPileUpInTheQueue) {
    Caller& c = make("a");
    // Only the last call is live afterwards. The bound below lets some cancelled entries linger,
    // but not all 999.
    for (int i = 0; i < 1000; ++i) {
        c.cancelInvoke("ping");
        c.invoke("ping", 100.0f);
    }
    EXPECT_LT(scene.delayedCalls().queued(), 200u);
    EXPECT_TRUE(c.isInvoking("ping"));
}

TEST_F(DelayedCallsTest, UnknownOrArgumentTakingMethodsAreRefusedWhenScheduled) {
    Caller& c = make("a");
    EXPECT_THROW(c.invoke("nope", 0.0f), UnknownMethodName);
    EXPECT_THROW(c.invoke("withArgument", 0.0f), UnknownMethodName);
    EXPECT_THROW(c.invokeRepeating("nope", 0.0f, 1.0f), UnknownMethodName);
    EXPECT_FALSE(c.isInvoking());
    // Stepping shows that the refused requests left nothing behind to run.
    step();
    EXPECT_TRUE(calls.empty());
}

}  // namespace
}  // namespace tb
