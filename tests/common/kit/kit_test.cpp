/*
 * Checks the small builders that games use to put together sounds, materials, particle effects,
 * interface panels and sprites. Each test calls a builder and then reads the result back, either
 * from the object it made or by name from the shared asset store. The store and the record of
 * groups already defined live outside the test's scene, so names defined here carry a "kit-test-"
 * prefix to keep clear of others. Particle effects also need time: they are built inside a
 * template, spawned, and then run frame by frame before their particles are counted.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/particles.h"
#include "common/kit/popup_card.h"
#include "common/kit/sounds.h"
#include "common/kit/sprite_child.h"
#include "common/kit/win_panel.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/template.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace tb::test {
namespace {

void run(Scene& scene, float seconds) {
    // Rounded and not cut off, so a product that lands just under a whole number does not lose a
    // frame.
    const int frames = static_cast<int>(std::lround(seconds * 60.0f));
    for (int i = 0; i < frames; ++i) scene.frame(1.0f / 60.0f);
}

TEST(DefineOnceTest, RunsOncePerGroupAndGroupsAreApart) {
    int first = 0, second = 0;
    // The returned flag says whether the function ran, and the counters prove it independently.
    const auto defineFirst = [&](Assets&) { ++first; };
    EXPECT_TRUE(defineOnce("kit-test-first", defineFirst));
    EXPECT_FALSE(defineOnce("kit-test-first", defineFirst));
    EXPECT_TRUE(defineOnce("kit-test-second", [&](Assets&) { ++second; }));
    // This is a new function object, yet it does not run: the group's name decides, not the
    // function passed.
    EXPECT_FALSE(defineOnce("kit-test-second", [&](Assets&) { ++second; }));
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 1);
}

TEST(KitSoundsTest, ASoundIsMadeFromItsNamedParametersUnderItsName) {
    Assets& a = assets();
    // Only the named parameters are set; the others keep their defaults.
    defineSound(a, "kit-test-pop", PopParams{.pitch = 500.0f, .length = 0.3f});
    defineSound(a, "kit-test-chime", ChimeParams{.length = 0.8f, .peak = 0.4f});
    const AudioClipPtr pop = a.sound("kit-test-pop");
    const AudioClipPtr chime = a.sound("kit-test-chime");
    ASSERT_TRUE(pop && chime);
    EXPECT_EQ(pop->name(), "kit-test-pop");
    EXPECT_NEAR(pop->length(), 0.3f, 0.01f);
    EXPECT_NEAR(chime->length(), 0.8f, 0.01f);
    float loudest = 0.0f;
    // The peak is taken from absolute values, since a wave may swing further below zero than above
    // it.
    for (float s : chime->samples()) loudest = std::max(loudest, std::abs(s));
    EXPECT_NEAR(loudest, 0.4f, 0.02f);
}

TEST(KitSoundsTest, SourcesTakeTheirSettingsOnTheObjectOrAChild) {
    Scene scene;
    SceneObject& root = scene.createObject("Root");
    // The source goes on the object itself here, while addSoundChild makes a named child to carry
    // it.
    AudioSource& squelch = addSound(root, "squelch", {.volume = 0.8f, .pitch = 1.2f, .loop = true});
    EXPECT_EQ(squelch.clip(), assets().sound("squelch"));
    EXPECT_FLOAT_EQ(squelch.volume(), 0.8f);
    EXPECT_FLOAT_EQ(squelch.pitch, 1.2f);
    EXPECT_TRUE(squelch.loop);
    // A looping sound still waits to be played; asking for a loop does not make it start by
    // itself.
    EXPECT_FALSE(squelch.playOnAwake);

    AudioSource& empty = addSoundChild(root, "hits", "");
    EXPECT_EQ(empty.object().name(), "hits");
    EXPECT_EQ(empty.object().parent(), &root);
    EXPECT_EQ(empty.clip(), nullptr);
    EXPECT_FLOAT_EQ(addSoundChild(root, "loud", "pop", {.volume = 3.0f}).volume(), 1.0f);  // clamped
}

TEST(KitMaterialsTest, PresetsSetTheirLook) {
    // This preset hands back a material by value and the test reads it directly, whereas
    // defineUnlitMaterial below files its material in the store under a name.
    const Material plastic = litMaterial("kit-test-plastic", Color{0.2f, 0.3f, 0.4f, 1}, 0.45f);
    EXPECT_EQ(plastic.name, "kit-test-plastic");
    EXPECT_EQ(plastic.shading, Shading::Lit);
    EXPECT_EQ(plastic.blend, BlendMode::Opaque);
    EXPECT_FLOAT_EQ(plastic.specular, 0.45f);
    EXPECT_FLOAT_EQ(plastic.color.b, 0.4f);
    EXPECT_EQ(plastic.texture, nullptr);
    // The optional last argument names a texture in the store. The plastic above went without one
    // and so has none.
    EXPECT_EQ(litMaterial("felt", Color::white(), 0.0f, "checker").texture, assets().texture("checker"));

    defineUnlitMaterial(assets(), "kit-test-glow", "glow", BlendMode::Additive);
    const auto glow = assets().material("kit-test-glow");
    EXPECT_EQ(glow->name, "kit-test-glow");
    EXPECT_EQ(glow->shading, Shading::Unlit);
    EXPECT_EQ(glow->blend, BlendMode::Additive);
    EXPECT_EQ(glow->texture, assets().texture("glow"));
}

// Particle systems are built in a template, as games build them: they start
// once the whole tree is made.
template <class Build>
SceneObject& spawn(Scene& scene, Build build) {
    // The builder must have run by the time spawn returns, because the tests fill pointers inside
    // it and follow them right afterwards.
    return scene.spawn(Template("Effects", [build](SceneObject& root) { build(root); }));
}

TEST(KitParticlesTest, ABurstEmitsItsCountOnceWhenActivated) {
    Scene scene;
    ParticleSystem* made = nullptr;
    spawn(scene, [&](SceneObject& root) {
        made = &addParticleBurst(root, "Sparks", "additive", 12, 5);
        // Three seconds outlast the 1.1 seconds run in this test, so the first burst is still
        // alive when the second is counted.
        made->startLifetime = 3.0f;
    });
    ParticleSystem& sparks = *made;
    EXPECT_EQ(sparks.object().name(), "Sparks");
    EXPECT_EQ(sparks.sortingOrder, 5);
    EXPECT_EQ(sparks.sharedMaterial, assets().material("additive"));
    run(scene, 1.0f);
    EXPECT_EQ(sparks.particleCount(), 12);
    EXPECT_FALSE(sparks.isPlaying());  // one cycle only

    // Switching off and on starts the single cycle again and keeps the particles already in the
    // air: 12 + 12 = 24.
    sparks.object().setActive(false);
    sparks.object().setActive(true);
    run(scene, 0.1f);
    EXPECT_EQ(sparks.particleCount(), 24);  // again on the next activation
}

TEST(KitParticlesTest, ConfettiShowersOnceOrRainsWhileActive) {
    Scene scene;
    ParticleSystem *showerMade = nullptr, *rainMade = nullptr;
    spawn(scene, [&](SceneObject& root) {
        showerMade = &addConfettiBurst(root, "Shower", {.at = {0.0f, 7.0f, -1.0f}});
        rainMade = &addConfettiRain(root, "Rain", {.a = Color::white(), .b = Color::black()});
    });
    ParticleSystem& shower = *showerMade;
    ParticleSystem& rain = *rainMade;
    EXPECT_EQ(shower.sharedMaterial, assets().material(kConfettiMaterial));
    EXPECT_EQ(rain.sharedMaterial, assets().material(kConfettiMaterial));
    EXPECT_FLOAT_EQ(shower.object().transform().localPosition().y, 7.0f);
    run(scene, 1.0f);
    // The shower emits in two bursts that total 150, both over within the first second.
    EXPECT_EQ(shower.particleCount(), 150);  // both bursts
    const int fallen = rain.particleCount();
    EXPECT_GT(fallen, 10);
    run(scene, 1.0f);
    // An unchanged count means that nothing more was emitted and that no piece has expired after
    // two seconds.
    EXPECT_EQ(shower.particleCount(), 150);
    // The rain keeps emitting while active, so its count must still be climbing.
    EXPECT_GT(rain.particleCount(), fallen);
    // The rain's object was given no position, so heights are judged from about zero, with 0.1 to
    // spare.
    for (const Particle& p : rain.particles()) EXPECT_LT(rain.worldPosition(p).y, 0.1f);  // it falls, never rises
}

TEST(KitInterfaceTest, APopupCardStartsHiddenAndCatchesTouchesUnlessAHint) {
    Scene scene;
    SceneObject& canvas = scene.createObject("Canvas");
    PopupCard alert = addPopupCard(canvas, "Alert", {.size = {600.0f, 300.0f}, .position = {0.0f, 120.0f}});
    EXPECT_FALSE(alert.layer.activeSelf());
    // The popup is two objects: a layer, which is what gets shown or hidden, and the card inside
    // it.
    EXPECT_EQ(alert.card.parent(), &alert.layer);
    EXPECT_EQ(alert.card.name(), "Card");
    EXPECT_TRUE(alert.layer.get<Image>()->raycastTarget);

    PopupCard hint = addPopupCard(canvas, "Hint", {.blocksTouches = false});
    EXPECT_FALSE(hint.layer.get<Image>()->raycastTarget);
    // Both parts must let go of touches; a card that still caught them would block the game under
    // the hint.
    EXPECT_FALSE(hint.card.get<Image>()->raycastTarget);
}

TEST(KitInterfaceTest, AWinPanelShowsItsTextsOnACardOrUnderABadge) {
    Scene scene;
    SceneObject& canvas = scene.createObject("Canvas");
    // The object returned is the card itself, so its texts are looked up directly beneath it.
    SceneObject& card = addWinPanel(canvas, "WinPanel", {.title = "You won!", .message = "Every card is home."});
    EXPECT_EQ(card.find("Title")->get<Text>()->text, "You won!");
    EXPECT_EQ(card.find("Message")->get<Text>()->text, "Every card is home.");
    EXPECT_NE(card.find("Band"), nullptr);
    EXPECT_FALSE(card.get<Image>()->raycastTarget);

    // With a badge there is no card, hence no band. No message was given either, so no empty text
    // object is left behind.
    SceneObject& badge = addWinPanel(canvas, "Reward", {.title = "All popped!", .badge = "star"});
    EXPECT_EQ(badge.find("Title")->get<Text>()->text, "All popped!");
    EXPECT_EQ(badge.find("Message"), nullptr);
    EXPECT_EQ(badge.find("Band"), nullptr);
    // The plate is made only when a colour is given for it, as in the next panel.
    EXPECT_EQ(badge.find("Plate"), nullptr);
    EXPECT_FALSE(badge.get<Image>()->raycastTarget);

    // Over a busy game the title gets a plate behind it, wider than the words.
    SceneObject& plated =
        addWinPanel(canvas, "Cleared", {.title = "Sparkling clean!", .badge = "star", .titlePlate = {0, 0, 0, 0.8f}});
    SceneObject* plate = plated.find("Plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ(plated.children()[0].get(), plate);  // drawn first, so behind the title
    // Measured against the width the words need, not the width of the title's box, so a longer
    // title must widen the plate too.
    EXPECT_GT(plate->get<RectTransform>()->sizeDelta.x, plated.find("Title")->get<Text>()->preferredSize().x);
}

TEST(KitSpriteChildTest, AChildShowsItsSpriteWhereAndInTheOrderAsked) {
    Scene scene;
    SceneObject& root = scene.createObject("Root");
    // The position is local to the parent, and its depth is kept as well. The drawing order is set
    // apart from it and may be negative.
    SpriteRenderer& slot = addSpriteChild(root, "Slot", "circle", {1.0f, 2.0f, 0.5f}, -10);
    EXPECT_EQ(slot.object().parent(), &root);
    EXPECT_EQ(slot.sprite, assets().sprite("circle"));
    EXPECT_EQ(slot.sortingOrder, -10);
    EXPECT_FLOAT_EQ(slot.object().transform().localPosition().z, 0.5f);
}

}  // namespace
}  // namespace tb::test
