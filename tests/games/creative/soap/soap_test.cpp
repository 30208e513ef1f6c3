// Soap cutting through its real scene: layers cut piece by piece, the knife
// stepping down, a piece already under the knife when its layer comes up,
// finishing and replacing soaps, the soap buttons, and the finger control
// of the knife holder.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "games/creative/soap/destroysoap.h"
#include "games/creative/soap/manager.h"
#include "games/creative/soap/move.h"
#include "games/creative/soap/template.h"
#include "platform/analytics_log.h"
#include "tests/support/test_host.h"

namespace tb {
namespace {

// Runs a whole soap scene in fixed steps and checks the manager's public state. SetUp launches the
// cutting game, and a test may call launch again to swap in another scene, which also refreshes
// the raw manager pointer the helpers read through. Cuts come about in two ways: cutLayer calls
// the knife directly, with no frames in between, while the finger tests set touches and run frames
// so that the scene acts on them itself. Timed effects, such as the next soap or the knife's glide
// home, need run() before they can be checked.
constexpr float kFrame = 1.0f / 60.0f;

class SoapTest : public ::testing::Test {
protected:
    void SetUp() override { launch(soapCuttingTemplate("Game 30 Soap Cutting"), 1); }
    // The old host goes first because it was built on the scene that the next line replaces. One
    // frame runs before the manager is fetched, and a missing manager stops here instead of
    // crashing in the helpers.
    void launch(const Template& game, int credit) {
        host.reset();
        scene = std::make_unique<Scene>();
        scene->screen().width = 1080;
        scene->screen().height = 1920;
        scene->services().analytics = &analytics;
        host = std::make_unique<test::TestHost>(*scene, credit);
        scene->spawn(game, {}, {});
        scene->frame(kFrame);
        soap = manager::instance.get();
        ASSERT_NE(soap, nullptr);
    }
    // Rounds to whole frames, so 2.6 seconds is 156 frames even if the float product lands just
    // below that.
    void run(float seconds) {
        for (int i = 0; i < static_cast<int>(std::lround(seconds * 60.0f)); ++i) scene->frame(kFrame);
    }
    SceneObject& layer(int index) const { return *soap->generatedSoap->children()[static_cast<std::size_t>(index)]; }
    // Looked up afresh on each call, so the reference follows a relaunch. The knife must be the
    // holder's first child.
    destroysoap& knife() const { return *soap->knifeparent->children().front()->get<destroysoap>(); }
    Rigidbody& knifeBody() const { return *soap->knifeparent->children().front()->get<Rigidbody>(); }
    Transform& holder() const { return soap->knifeparent->transform(); }
    // Cuts without physics. Pieces already cut are refused by cut(), so a partly cut layer can be
    // finished this way without counting a piece twice.
    void cutLayer(int index) {
        for (const auto& piece : layer(index).children()) knife().cut(*piece);
    }
    int events(const std::string& name) const {
        return static_cast<int>(std::count(analytics.events().begin(), analytics.events().end(), name));
    }

    RecordingAnalytics analytics;
    std::unique_ptr<Scene> scene;
    std::unique_ptr<test::TestHost> host;
    manager* soap = nullptr;
};

TEST_F(SoapTest, EachLayerIsCutPieceByPieceAndTheKnifeStepsDown) {
    EXPECT_EQ(soap->soap_layer, 0);
    EXPECT_EQ(soap->total_layer_elements, static_cast<int>(layer(0).children().size()));
    EXPECT_TRUE(layer(0).children().front()->compareTag("soap"));
    EXPECT_FALSE(layer(1).children().front()->compareTag("soap"));
    const float top = holder().position().y;

    // A piece's tag tells its state: "soap" while its layer is the current one, "notag" once it is
    // cut. Pieces of later layers are refused until their turn.
    SceneObject& first = *layer(0).children().front();
    EXPECT_TRUE(knife().cut(first));
    EXPECT_FALSE(knife().cut(first));  // a piece counts once
    EXPECT_FALSE(knife().cut(*layer(1).children().front()));  // not the current layer
    EXPECT_EQ(soap->count_layer_elements, 1);
    EXPECT_TRUE(first.compareTag("notag"));

    cutLayer(0);
    EXPECT_EQ(soap->soap_layer, 1);
    EXPECT_EQ(soap->count_layer_elements, 0);
    EXPECT_NEAR(holder().position().y, top - manager::kLayerDrop, 1e-5f);
    EXPECT_TRUE(layer(1).children().back()->compareTag("soap"));
    // Layers 1 to 4 bring the index to 5, the last of six, so the soap is not finished and the
    // counter stays at 0.
    for (int l = 1; l < 5; ++l) cutLayer(l);
    EXPECT_EQ(soap->soap_layer, 5);
    EXPECT_NEAR(holder().position().y, top - 5 * manager::kLayerDrop, 1e-4f);
    EXPECT_EQ(soap->counter, 0);
}

TEST_F(SoapTest, APieceInsideTheKnifeBeforeItsLayerComesUpIsStillCut) {
    // A piece of the second layer knocked up into the knife's edge, tall
    // enough to stay in it when the knife steps down.
    SceneObject& early = *layer(1).children().front();
    // The piece sits half a drop below the knife's edge. When the knife steps down a full drop,
    // the piece is half a drop above it, so the overlap is equally deep before and after.
    const Vec3 edge = soap->knifeparent->children().front()->transform().position() + Vec3{0.0f, 0.0f, 0.26f};
    early.transform().setPosition(edge - Vec3{0.0f, manager::kLayerDrop * 0.5f, 0.0f});
    early.transform().setLocalScale({0.3f, 0.4f, 0.2f});
    // Keeps the finger down and still, because a released knife glides home and would leave the
    // piece.
    const auto hold = [&] {
        for (int i = 0; i < 4; ++i) {
            scene->input().setFinger(0, TouchPhase::Stationary, {540.0f, 900.0f});
            scene->frame(kFrame);
        }
    };
    scene->input().setFinger(0, TouchPhase::Began, {540.0f, 900.0f});
    hold();
    EXPECT_TRUE(early.compareTag("Untagged"));  // not cuttable yet: the knife passed it by
    cutLayer(0);
    ASSERT_EQ(soap->soap_layer, 1);
    // The knife has been in touch with the piece since before the layer changed, so this passes
    // only if a lasting contact is cut too, not just a new one.
    hold();
    EXPECT_TRUE(early.compareTag("notag"));
    EXPECT_EQ(soap->count_layer_elements, 1);
}

TEST_F(SoapTest, AFinishedSoapIsReplacedByTheNextAndTheLastByTheFirst) {
    // Kept for its address alone; it is compared later but never read through.
    SceneObject* first = soap->generatedSoap.get();
    for (int l = 0; l < 6; ++l) cutLayer(l);
    EXPECT_EQ(soap->counter, 1);
    // The number of the next soap is set at once, but the new soap itself is laid out about three
    // seconds later.
    EXPECT_EQ(soap->soapno, 1);
    EXPECT_TRUE(soap->img->activeSelf());
    run(2.6f);
    EXPECT_EQ(soap->countertext->text, "1");
    run(0.5f);
    EXPECT_NE(soap->generatedSoap.get(), first);
    EXPECT_EQ(soap->soap_layer, 0);
    EXPECT_FALSE(soap->img->activeSelf());
    // Event names count soaps from 1 while soapno counts from 0, so soapno 1 logs "soap2".
    EXPECT_EQ(events("gsoapcutting_btn_soap2"), 1);
    EXPECT_TRUE(soap->selected[1]->activeSelf());
    EXPECT_EQ(holder().position(), soap->knifeparenttransform->position());

    soap->selectionbutton(4);
    EXPECT_EQ(events("gsoapcutting_btn_soap5"), 1);
    run(0.6f);
    EXPECT_EQ(events("gsoapcutting_btn_soap5"), 2);  // logged at the press and at the lay-out
    // Finishing soap number 4, the last of five, wraps soapno round to 0.
    for (int l = 0; l < 6; ++l) cutLayer(l);
    run(3.2f);
    EXPECT_EQ(soap->soapno, 0);
    EXPECT_EQ(events("gsoapcutting_btn_soap1"), 1);
    soap->selectionbutton(5);  // no such soap
    EXPECT_EQ(soap->soapno, 0);
}

TEST_F(SoapTest, FingerSlidesPushAndPullTheKnifeWhichGlidesHomeWhenReleased) {
    move& control = *soap->knifeparent->get<move>();
    const Vec3 home = holder().position();
    scene->input().setFinger(0, TouchPhase::Began, {540.0f, 500.0f});
    scene->frame(kFrame);
    scene->input().setFinger(0, TouchPhase::Moved, {540.0f, 600.0f});
    scene->frame(kFrame);
    // The finger rose 100 pixels, and the holder moves forward by that distance times
    // speedModifier.
    EXPECT_NEAR(holder().position().z, home.z + 100.0f * control.speedModifier, 1e-4f);
    EXPECT_EQ(knifeBody().mass, move::kPushMass);
    scene->input().setFinger(0, TouchPhase::Stationary, {540.0f, 600.0f});
    scene->frame(kFrame);
    EXPECT_NEAR(holder().position().z, home.z + 100.0f * control.speedModifier, 1e-4f);
    EXPECT_EQ(knifeBody().mass, move::kHoldMass);
    // Going back from 600 to 550 leaves 50 of the 100 pixels, and a pull keeps the hold mass
    // instead of the push mass.
    scene->input().setFinger(0, TouchPhase::Moved, {540.0f, 550.0f});
    scene->frame(kFrame);
    EXPECT_NEAR(holder().position().z, home.z + 50.0f * control.speedModifier, 1e-4f);
    EXPECT_EQ(knifeBody().mass, move::kHoldMass);

    scene->input().setFinger(0, TouchPhase::Ended, {540.0f, 550.0f});
    // Placed away from home on x and z, and at an odd height, to show that the glide corrects the
    // first two and leaves y alone.
    holder().setPosition({2.0f, 0.5f, 5.0f});
    run(2.0f);
    EXPECT_NEAR(holder().position().x, move::kHomeX, 1e-3f);
    EXPECT_NEAR(holder().position().z, move::kHomeZ, 1e-3f);
    EXPECT_FLOAT_EQ(holder().position().y, 0.5f);  // its height stays
    EXPECT_EQ(knifeBody().mass, move::kIdleMass);
}

TEST_F(SoapTest, WithNoInterstitialCreditTheKnifeStaysStillAtFirst) {
    // Replaces the scene that SetUp made with one whose host has no credit. While finished is set,
    // the 300-pixel slide below must not move the holder.
    launch(soapKnifePusherTemplate("Game 48 Soap Knife Pusher"), 0);
    EXPECT_TRUE(soap->finished);
    const Vec3 home = holder().position();
    scene->input().setFinger(0, TouchPhase::Began, {540.0f, 500.0f});
    scene->frame(kFrame);
    scene->input().setFinger(0, TouchPhase::Moved, {540.0f, 800.0f});
    scene->frame(kFrame);
    EXPECT_EQ(holder().position(), home);
    scene->input().setFinger(0, TouchPhase::Ended, {540.0f, 800.0f});
    run(2.2f);
    EXPECT_FALSE(soap->finished);
    EXPECT_EQ(soap->total_layer_elements, static_cast<int>(layer(0).children().size()));
}

}  // namespace
}  // namespace tb
