/*
 * Builds the whole game scene in code: camera, table, toy heaps, popups, panels and clock. The
 * manager component is created first, and the helpers that build the table and the interface store
 * the objects they make in its fields. Heaps and popups are handed to it as templates, in level
 * and kind order. Buttons reach the manager by method name, so those strings must match what it
 * exposes. The timer copies its label and icon from the manager once the interface exists.
 */
#include "games/puzzle/matching3d/template.h"

#include <string>

#include "common/behaviours/destroyit_after_interval.h"
#include "common/kit/particles.h"
#include "common/kit/popup_card.h"
#include "common/kit/sounds.h"
#include "common/kit/win_panel.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/tween.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/puzzle/matching3d/d3_matching_game_manager.h"
#include "games/puzzle/matching3d/fit_field_of_view.h"
#include "games/puzzle/matching3d/matching_assets.h"
#include "games/puzzle/matching3d/move_controller.h"
#include "games/puzzle/matching3d/rules/match_levels.h"
#include "games/puzzle/matching3d/timer.h"
#include "games/puzzle/matching3d/toy_kinds.h"

namespace tb {
namespace {

// The slots sit on a tray at the near end of the table.
constexpr float kSlotZ = -5.6f;
// Half the distance between the slots. The pads, slot volumes and slot markers all use it, so the
// slots move with this one value; check that the 2.4 wide volumes still overlap afterwards.
constexpr float kSlotX = 1.1f;
constexpr float kToyFlightSpeed = 12.0f;
constexpr float kLongPress = 0.35f;
constexpr float kToyScale = 1.3f;
const Color kCard{1.0f, 0.97f, 0.92f, 1.0f};
const Color kInk{0.22f, 0.16f, 0.30f, 1.0f};
const Color kGreen{0.30f, 0.72f, 0.45f, 1.0f};
const Color kOrange{0.98f, 0.58f, 0.22f, 1.0f};
const Color kBlue{0.32f, 0.55f, 0.95f, 1.0f};

// ---- toys, heaps and popups ---------------------------------------------------------

// A small ring of glints where a finger presses a toy.
Template pressGlintTemplate() {
    return Template("Press Glint", [](SceneObject& root) {
        defineMatchingAssets();
        root.add<DestroyitAfterInterval>().Interval = 0.6f;
        ParticleSystem& glints = addParticleBurst(root, "Glints", "matching3d-spark", 10, 0, 0.1f);
        glints.shape = ParticleShape::Sphere;
        glints.radius = 0.5f;
        glints.startSpeed = {1.0f, 2.5f};
        glints.startLifetime = {0.2f, 0.4f};
        glints.startSize = {0.15f, 0.3f};
        glints.startColor = {Color{1.0f, 1.0f, 0.8f, 1}, Color{0.8f, 0.95f, 1.0f, 1}};
        glints.sizeOverLifetime = Curve::linear(1.0f, 0.0f);
    });
}

// Adds one toy straight under the heap. Timer::timeRanOut changes the layer of direct children
// only, which reaches the colliders because they sit on the toy itself and not on a deeper piece.
// Both toys of a pair get the same tag, which names their kind.
void addToy(SceneObject& heap, int kind, const std::string& name, Vec3 at, const Template& glint) {
    SceneObject& toy = heap.addChild(name);
    toy.setTag(toyKindTag(kind));
    toy.transform().setLocalPosition(at);
    toy.transform().setLocalScale({kToyScale, kToyScale, kToyScale});
    Random& rng = random();
    toy.transform().setLocalRotation(fromEuler(rng.range(-40.0f, 40.0f), rng.range(0.0f, 360.0f), rng.range(-40.0f, 40.0f)));
    buildToyLook(toy, kind);
    addToyColliders(toy, kind);
    Rigidbody& body = toy.add<Rigidbody>();
    body.mass = 1.0f;
    body.drag = 0.2f;
    body.angularDrag = 0.6f;
    addSound(toy, "");
    MoveController& move = toy.add<MoveController>();
    move.moveSpeed = kToyFlightSpeed;
    move.longPressDuration = kLongPress;
    move.touchEffect = glint;
}

// A spinning, bigger copy of the kind with a few glints: shown where a pair met.
Template popupTemplate(int kind) {
    // The builder runs after this function has returned, so it captures the kind by value.
    return Template(toyKindTag(kind), [kind](SceneObject& root) {
        defineMatchingAssets();
        root.setTag(toyKindTag(kind));
        SceneObject& spin = root.addChild("Spin");
        buildToyLook(spin, kind);
        // Set before the tween, which grows from the current scale: 0.9 goes to 1.8 in 0.3 s and
        // overshoots a little near the end because of OutBack.
        spin.transform().setLocalScale({0.9f, 0.9f, 0.9f});
        tweenScale(spin.transform(), {1.8f, 1.8f, 1.8f}, 0.3f).ease(Ease::OutBack);
        // A relative turn by 360 degrees; as an absolute target it would equal the starting pose.
        // The turn takes twice as long as the growth.
        tweenRotateLocalEuler(spin.transform(), {0.0f, 360.0f, 0.0f}, 0.6f).relative().ease(Ease::Linear);
        ParticleSystem& glints = addParticleBurst(root, "Glints", "matching3d-spark", 14, 0, 0.3f);
        glints.shape = ParticleShape::Sphere;
        glints.radius = 0.6f;
        glints.startSpeed = {1.5f, 4.0f};
        glints.startLifetime = {0.25f, 0.5f};
        glints.startSize = {0.2f, 0.45f};
        glints.startColor = {Color{1.0f, 0.95f, 0.6f, 1}, Color{1.0f, 0.7f, 0.9f, 1}};
        glints.sizeOverLifetime = Curve::linear(1.0f, 0.0f);
    });
}

// A bright flash and a ring of sparks where a pair pops.
Template matchEffectTemplate() {
    return Template("Match Pop", [](SceneObject& root) {
        defineMatchingAssets();
        root.add<DestroyitAfterInterval>().Interval = 1.0f;
        // One particle that stays where it is born. Its size goes from 3.0 * 0.4 = 1.2 to 3.0 *
        // 1.2 = 3.6 over 0.2 s.
        ParticleSystem& flash = addParticleBurst(root, "Flash", "matching3d-spark", 1, 0, 0.1f);
        flash.shape = ParticleShape::Point;
        flash.startSpeed = 0.0f;
        flash.startLifetime = 0.2f;
        flash.startSize = 3.0f;
        flash.startColor = Color{1.0f, 1.0f, 0.85f, 0.9f};
        flash.sizeOverLifetime = Curve::linear(0.4f, 1.2f);
        ParticleSystem& sparks = addParticleBurst(root, "Sparks", "matching3d-spark", 26, 0, 0.1f);
        sparks.shape = ParticleShape::Sphere;
        sparks.radius = 0.3f;
        // Fast and short-lived: at these speeds a spark covers between 8 * 0.15 = 1.2 and 14 * 0.2
        // = 2.8 units, so together they end as a loose ring.
        sparks.startSpeed = {8.0f, 14.0f};
        sparks.startLifetime = {0.15f, 0.2f};
        sparks.startSize = {0.2f, 0.4f};
        sparks.startColor = {Color{1.0f, 0.85f, 0.3f, 1}, Color{0.6f, 0.9f, 1.0f, 1}};
    });
}

// ---- the table -------------------------------------------------------------------------

SceneObject& addBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size, const std::string& material,
                    const std::string& tag = "") {
    // The collider takes the full size on an unscaled object, and only the child that shows the
    // mesh is scaled. Scaling the object itself would multiply the collider's size as well.
    // Without a material the box has a collider but no look, which is how the glass is made.
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(centre);
    if (!tag.empty()) o.setTag(tag);
    o.add<BoxCollider>(size).material = {0.6f, 0.6f, 0.05f};
    if (!material.empty()) {
        SceneObject& look = o.addChild(name + " Look");
        look.transform().setLocalScale(size);
        look.add<MeshRenderer>(assets().mesh("rounded-cube"), assets().material(material));
    }
    return o;
}

// An invisible trigger: toys pass through it, and its tag tells which zone it is. The three back
// zones share one tag, so the tag does not tell them apart.
SceneObject& addVolume(SceneObject& parent, const std::string& name, const std::string& tag, Vec3 centre, Vec3 size) {
    SceneObject& o = parent.addChild(name);
    o.setTag(tag);
    o.setLayer(layers::kIgnoreRaycast);  // taps pass through to the toys
    o.transform().setLocalPosition(centre);
    o.add<BoxCollider>(size).isTrigger = true;
    return o;
}

// A two-state controller driven by one bool. The pad pulses while the flag is true and goes back
// once it is false, so whatever sets the flag also has to clear it.
std::shared_ptr<AnimatorController> padPulse(const std::string& flag) {
    auto idle = std::make_shared<AnimationClip>("Idle");
    // Two equal keys hold the scale at 1, so Idle writes the scale too and undoes a pulse that was
    // left halfway.
    idle->addScaleTrack("", {{0.0f, {1, 1, 1}}, {0.1f, {1, 1, 1}}});
    auto pulse = std::make_shared<AnimationClip>("Pulse");
    // Shrinks to 0.82 at 0.2 s, swells to 1.08 at 0.45 s and ends at 1, where it began, so a
    // repeat does not jump. The height stays 1 throughout.
    pulse->addScaleTrack("", {{0.0f, {1, 1, 1}}, {0.2f, {0.82f, 1, 0.82f}}, {0.45f, {1.08f, 1, 1.08f}}, {0.6f, {1, 1, 1}}},
                         TangentMode::Smooth);
    auto controller = std::make_shared<AnimatorController>();
    controller->addParameter(flag, ParameterType::Bool);
    controller->addState("Idle", idle);
    controller->addState("Pulse", pulse);
    controller->addTransition("Idle", "Pulse").when(flag, ConditionMode::If);
    controller->addTransition("Pulse", "Idle").when(flag, ConditionMode::IfNot);
    return controller;
}

Animator& addPad(SceneObject& table, const std::string& name, float x, const std::string& flag) {
    SceneObject& pad = table.addChild(name);
    pad.transform().setLocalPosition({x, 0.22f, kSlotZ});
    SceneObject& disc = pad.addChild("Disc");
    disc.transform().setLocalScale({1.9f, 0.04f, 1.9f});
    disc.add<MeshRenderer>(assets().mesh("cylinder"), assets().material("matching3d-pad"));
    SceneObject& rim = pad.addChild("Rim");
    rim.transform().setLocalScale({2.3f, 0.6f, 2.3f});
    rim.add<MeshRenderer>(assets().mesh("torus"), assets().material("matching3d-pad-ring"));
    // The animator sits on the pad, above Disc and Rim, so the clips' scale multiplies both and
    // leaves their own sizes alone.
    return pad.add<Animator>(padPulse(flag));
}

void addTable(SceneObject& root, D3MatchingGameManager& manager) {
    SceneObject& table = root.addChild("Table");
    // Centred at -0.3 and 0.6 thick, so the playing surface is y = 0.
    addBox(table, "Top", {0.0f, -0.3f, 0.0f}, {8.4f, 0.6f, 17.0f}, "matching3d-table");
    // Spans y 0 to 0.2 and z -6.9 to -4.3; the heaps drop their toys at z -2.2 and beyond, clear
    // of it.
    SceneObject& tray = addBox(table, "Tray", {0.0f, 0.1f, kSlotZ}, {5.8f, 0.2f, 2.6f}, "matching3d-tray");
    (void)tray;
    // Rims the toys cannot leave by, with glass above them.
    const char* wall = "wall";
    // The rims reach from y 0 to 0.4 and the glass from 0.4 to 8.4 (4.4 plus and minus 4), leaving
    // no gap between them. Toys are dropped from at most y = 5, below the top of the glass.
    addBox(table, "Rim Left", {-3.9f, 0.2f, 0.0f}, {0.3f, 0.4f, 17.0f}, "matching3d-tray", wall);
    addBox(table, "Rim Right", {3.9f, 0.2f, 0.0f}, {0.3f, 0.4f, 17.0f}, "matching3d-tray", wall);
    addBox(table, "Rim Far", {0.0f, 0.2f, 8.35f}, {8.1f, 0.4f, 0.3f}, "matching3d-tray", wall);
    addBox(table, "Rim Near", {0.0f, 0.2f, -7.55f}, {8.1f, 0.4f, 0.3f}, "matching3d-tray", wall);
    // The glass is out of the taps' way: a finger reaches through it to the toys.
    for (SceneObject* glass : {&addBox(table, "Glass Left", {-3.9f, 4.4f, 0.0f}, {0.3f, 8.0f, 17.0f}, "", wall),
                               &addBox(table, "Glass Right", {3.9f, 4.4f, 0.0f}, {0.3f, 8.0f, 17.0f}, "", wall),
                               &addBox(table, "Glass Far", {0.0f, 4.4f, 8.35f}, {8.1f, 8.0f, 0.3f}, "", wall),
                               &addBox(table, "Glass Near", {0.0f, 4.4f, -7.55f}, {8.1f, 8.0f, 0.3f}, "", wall)})
        glass->setLayer(layers::kIgnoreRaycast);

    manager.anim1 = addPad(table, "Pad 1", -kSlotX, "sizedec");
    manager.anim2 = addPad(table, "Pad 2", kSlotX, "sizedec2");
    // The slot volumes overlap in the middle, where a pair meets.
    addVolume(table, "First Slot", "firstposition", {-kSlotX, 1.1f, kSlotZ}, {2.4f, 2.2f, 2.2f});
    // First Slot reaches to x = -1.1 + 1.2 = 0.1 and Second Slot starts at -0.1, so the overlap is
    // 0.2 wide.
    addVolume(table, "Second Slot", "secondposition", {kSlotX, 1.1f, kSlotZ}, {2.4f, 2.2f, 2.2f});
    addVolume(table, "Back Left", "back", {-3.2f, 1.2f, kSlotZ}, {1.0f, 2.4f, 2.6f});
    addVolume(table, "Back Right", "back", {3.2f, 1.2f, kSlotZ}, {1.0f, 2.4f, 2.6f});
    addVolume(table, "Back Near", "back", {0.0f, 1.2f, -7.0f}, {7.4f, 2.4f, 0.8f});

    auto marker = [&](const std::string& name, Vec3 at) -> SceneObject& {
        SceneObject& o = root.addChild(name);
        o.transform().setLocalPosition(at);
        return o;
    };
    // Both slot markers lie inside their slot volume, which spans y 0 to 2.2, so a toy that
    // arrives at one is inside the matching trigger.
    manager.firstpos = marker("firstpos", {-kSlotX, 0.9f, kSlotZ});
    manager.secpos = marker("secpos", {kSlotX, 0.9f, kSlotZ});
    manager.finalpos = marker("finalpos", {0.0f, 1.7f, kSlotZ});
    // Slightly higher and 0.3 nearer the camera than finalpos, so the effect shows in front of
    // what stands there.
    manager.effectpos = marker("effectpos", {0.0f, 1.8f, kSlotZ - 0.3f});
    manager.newone = marker("newone", {});
    manager.newtwo = marker("newtwo", {});

    SceneObject& points = root.addChild("points");
    for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column) {
            // Numbered from 1, row by row: row 1, column 2 is Point 6 at (2, 3, 2.5). All nine
            // hang 3 units over the table, beyond the tray.
            SceneObject& point = points.addChild("Point " + std::to_string(row * 3 + column + 1));
            point.transform().setLocalPosition({-2.0f + 2.0f * column, 3.0f, 0.0f + 2.5f * row});
        }
}

void addCamera(SceneObject& root) {
    SceneObject& o = root.addChild("Main Camera");
    o.setTag("MainCamera");
    const Vec3 eye{0.0f, 17.0f, -15.5f};
    o.transform().setLocalPosition(eye);
    o.transform().setRotation(lookRotation(Vec3{0.0f, 0.0f, -0.8f} - eye, Vec3::up()));
    Camera& camera = o.add<Camera>();
    camera.fieldOfView = 46.0f;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = kMatchingBackground;
    camera.nearClipPlane = 0.5f;
    camera.farClipPlane = 80.0f;
    o.add<FitFieldOfView>().horizontalFieldOfView = 27.0f;

    SceneObject& sun = root.addChild("Light");
    sun.transform().setRotation(fromEuler(58.0f, -28.0f, 0.0f));
    sun.add<Light>().intensity = 1.05f;
}

// ---- the interface ------------------------------------------------------------------------

// A pop-up of the kit on the cream card, which catches every touch below it.
SceneObject& addPanel(SceneObject& canvas, const std::string& name, Vec2 cardSize) {
    // Returns the full layer and not the card, so switching it off hides the card and also stops
    // it catching touches. Callers find the card under the name "Card", which addPopupCard has to
    // provide.
    return addPopupCard(canvas, name, {.size = cardSize, .card = kCard}).layer;
}

// Stretches a line across the top of the card with 60 units less width: 800 on the 860 wide mode
// card. y is measured from the card's top edge, so it is negative going down.
Text& addLine(SceneObject& card, const std::string& name, const std::string& text, int size, float y, float height,
              bool bold = false, Color color = kInk) {
    Text& label = ui::label(card, name, text, size, color, TextAnchor::MiddleCenter, bold);
    ui::place(label.object(), {0.0f, 1.0f}, {1.0f, 1.0f}, {0.0f, y}, {-60.0f, height});
    // Otherwise the text could take touches meant for a button under it.
    label.raycastTarget = false;
    return label;
}

void addModePanel(SceneObject& canvas, D3MatchingGameManager& manager) {
    SceneObject& panel = addPanel(canvas, "hardeasypanel", {860.0f, 900.0f});
    panel.setActive(true);  // the game opens on the mode choice
    SceneObject& card = *panel.find("Card");
    addLine(card, "Title", "3D Matching", 88, -110.0f, 120.0f, true);
    addLine(card, "Subtitle", "Tap two of a kind to pop them", 46, -220.0f, 70.0f);
    const Color note{0.40f, 0.35f, 0.45f, 1.0f};
    // Buttons are placed from the card's centre and notes from its top. On this 900 high card the
    // button at 20 lies 430 below the top, and its note at -560 lies 130 under it; the Hard pair
    // keeps the same 130. Changing the card's height moves the buttons against the notes.
    Button& easy = ui::button(card, "EasyButton", "Easy", {0.5f, 0.5f}, {0.0f, 20.0f}, {580.0f, 170.0f}, kGreen, 70);
    easy.onClick.addBinding(manager, "HardEasy", 1);
    addLine(card, "EasyNote", "No clock, just relax", 38, -560.0f, 50.0f, false, note);
    Button& hard = ui::button(card, "HardButton", "Hard", {0.5f, 0.5f}, {0.0f, -230.0f}, {580.0f, 170.0f}, kOrange, 70);
    hard.onClick.addBinding(manager, "HardEasy", 2);
    addLine(card, "HardNote", "Beat the clock", 38, -810.0f, 50.0f, false, note);
    manager.hardeasypanel = panel;
}

void addIntroPanel(SceneObject& canvas, D3MatchingGameManager& manager) {
    SceneObject& panel = addPanel(canvas, "instructionpanel", {760.0f, 720.0f});
    SceneObject& card = *panel.find("Card");
    manager.levelLabel = addLine(card, "Level", "Level 1", 84, -110.0f, 110.0f, true);
    addLine(card, "Line", "Clear the table in", 48, -220.0f, 70.0f);
    manager.insttimertxt = addLine(card, "insttimertxt", "4:00", 140, -350.0f, 170.0f, true, kOrange);
    Button& start = ui::button(card, "StartButton", "Start", {0.5f, 0.0f}, {0.0f, 120.0f}, {460.0f, 160.0f}, kGreen, 70);
    start.onClick.addBinding(manager, "continuehardftn");
    panel.setActive(false);
    manager.instructionpanel = panel;
}

void addFailPanel(SceneObject& canvas, D3MatchingGameManager& manager) {
    SceneObject& panel = addPanel(canvas, "failpanel", {820.0f, 660.0f});
    SceneObject& card = *panel.find("Card");
    addLine(card, "Title", "Time's up!", 96, -120.0f, 120.0f, true);
    // The 30 stands only in this text and on the button; the binding below passes no amount, so
    // the seconds granted are up to continueftn.
    addLine(card, "Line", "Try the level again, or watch a video for 30 more seconds", 44, -260.0f, 130.0f);
    Button& again = ui::button(card, "RestartButton", "Restart", {0.5f, 0.0f}, {-180.0f, 130.0f}, {320.0f, 160.0f}, kBlue, 58);
    again.onClick.addBinding(manager, "restart");
    Button& more = ui::button(card, "ContinueButton", "+30 s", {0.5f, 0.0f}, {180.0f, 130.0f}, {320.0f, 160.0f}, kOrange, 58);
    more.onClick.addBinding(manager, "continueftn");
    SceneObject& badge = more.object().addChild("Video");
    ui::place(badge, {1.0f, 1.0f}, {1.0f, 1.0f}, {-20.0f, -10.0f}, {84.0f, 63.0f});
    // The badge lies over the button, so it must let touches through.
    ui::assetImage(badge, "matching3d-video").raycastTarget = false;
    panel.setActive(false);
    manager.failpanel = panel;
}

void addHud(SceneObject& canvas, D3MatchingGameManager& manager) {
    SceneObject& scoreCard = canvas.addChild("ScoreCard");
    ui::place(scoreCard, {0.0f, 1.0f}, {0.0f, 1.0f}, {190.0f, -300.0f}, {300.0f, 120.0f});
    ui::roundedImage(scoreCard, {1, 1, 1, 0.85f}).raycastTarget = false;
    Text& caption = ui::label(scoreCard, "Caption", "Pairs", 42, kInk, TextAnchor::MiddleLeft, true);
    ui::place(caption.object(), {0, 0}, {1, 1}, {30.0f, 0.0f}, {-60.0f, 0.0f});
    Text& number = ui::label(scoreCard, "scoretxt", "0", 66, kOrange, TextAnchor::MiddleRight, true);
    ui::place(number.object(), {0, 0}, {1, 1}, {-30.0f, 0.0f}, {-60.0f, 0.0f});
    manager.scoretxt = number;

    // The clock: its card and icon hide with the icon, its label with itself.
    SceneObject& clockCard = canvas.addChild("ClockCard");
    ui::place(clockCard, {1.0f, 1.0f}, {1.0f, 1.0f}, {-210.0f, -300.0f}, {340.0f, 120.0f});
    SceneObject& icon = ui::fill(clockCard, "timericon");
    ui::roundedImage(icon, {1, 1, 1, 0.85f}).raycastTarget = false;
    SceneObject& face = icon.addChild("Clock");
    ui::place(face, {0.0f, 0.5f}, {0.0f, 0.5f}, {56.0f, 0.0f}, {80.0f, 80.0f});
    ui::assetImage(face, "matching3d-clock").raycastTarget = false;
    // A sibling of the icon, not its child, because Timer hides the two separately. Coming after
    // the icon, it is drawn over the icon's background.
    Text& clock = ui::label(clockCard, "timer", "04:00", 58, kInk, TextAnchor::MiddleRight, true);
    ui::place(clock.object(), {0, 0}, {1, 1}, {30.0f, 0.0f}, {-140.0f, 0.0f});
    clock.raycastTarget = false;
    manager.timer = clock;
    manager.timericon = icon;
}

void addHint(SceneObject& canvas, D3MatchingGameManager& manager) {
    SceneObject& hint = canvas.addChild("howtoplay");
    ui::place(hint, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -450.0f}, {800.0f, 120.0f});
    ui::roundedImage(hint, {0.15f, 0.10f, 0.25f, 0.75f}).raycastTarget = false;
    SceneObject& hand = hint.addChild("Hand");
    ui::place(hand, {0.0f, 0.5f}, {0.0f, 0.5f}, {80.0f, -10.0f}, {80.0f, 100.0f});
    ui::assetImage(hand, "matching3d-hand").raycastTarget = false;
    tweenScale(hand.transform(), {1.15f, 1.15f, 1.0f}, 0.45f).loops(-1, LoopType::Yoyo).ease(Ease::InOutSine);
    Text& line = ui::label(hint, "Line", "Tap two matching toys", 46, Color::white(), TextAnchor::MiddleCenter, true);
    ui::place(line.object(), {0, 0}, {1, 1}, {60.0f, 0.0f}, {-160.0f, 0.0f});
    line.raycastTarget = false;
    hint.setActive(false);
    manager.howtoplay = hint;
}

SceneObject& addCelebration(SceneObject& root) {
    SceneObject& confetti = root.addChild("confetti");
    confetti.transform().setLocalPosition({0.0f, 6.0f, -1.0f});
    addConfettiBurst(confetti, "Confetti Warm", {.a = {1.0f, 0.35f, 0.45f, 1}, .b = {1.0f, 0.80f, 0.25f, 1}, .width = 3.0f});
    addConfettiBurst(confetti, "Confetti Cool", {.a = {0.30f, 0.70f, 1.0f, 1}, .b = {0.75f, 0.45f, 1.0f, 1}, .width = 3.0f});
    SceneObject& banner = confetti.addChild("Banner");
    // Above the main canvas, which uses 10, so the banner covers the clock and panels.
    banner.add<Canvas>().sortingOrder = 12;
    addWinPanel(banner, "Card", {.title = "Well done!", .message = "Level complete", .position = {0.0f, 200.0f}});
    confetti.setActive(false);
    return confetti;
}

}  // namespace

Template matchingHeapTemplate(int level) {
    return Template("Heap " + std::to_string(level + 1), [level](SceneObject& heap) {
        defineMatchingAssets();
        // Level 0 drops 5 pairs (10 toys), level 4 drops 9 pairs (18 toys).
        const int pairs = 5 + level;
        const Template glint = pressGlintTemplate();
        Random& rng = random();
        for (int i = 0; i < pairs; ++i) {
            // Each level starts three kinds further on and wraps around. With the twelve kinds in
            // toy_kinds.cpp, level 3 takes 9, 10, 11 and then 0 to 4. At most nine pairs are made,
            // so no kind comes twice in a heap.
            const int kind = (level * 3 + i) % kToyKindCount;
            for (char copy : {'A', 'B'}) {
                const Vec3 at{rng.range(-2.6f, 2.6f), rng.range(1.0f, 5.0f), rng.range(-2.2f, 5.5f)};
                addToy(heap, kind, toyKindTag(kind) + " " + copy, at, glint);
            }
        }
    });
}

Template matching3dTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Each template calls this itself, so a heap or popup can be built before or without the
        // rest of the game. It therefore runs many times and has to bear repeats.
        defineMatchingAssets();
        addCamera(root);

        SceneObject& managerObject = root.addChild("D3MatchingGameManager");
        D3MatchingGameManager& manager = managerObject.add<D3MatchingGameManager>();
        addTable(root, manager);
        SceneObject& toys = root.addChild("Toys");
        manager.parent = toys;
        for (int level = 0; level < matching3d::kLevelCount; ++level) manager.objects.push_back(matchingHeapTemplate(level));
        for (int kind = 0; kind < kToyKindCount; ++kind) manager.objsarray.push_back(popupTemplate(kind));
        manager.effects = matchEffectTemplate();
        manager.sound = &addSound(managerObject, "matching3d-match");
        manager.winSound = &addSoundChild(managerObject, "Fanfare", "matching3d-win");

        SceneObject& timerObject = root.addChild("timerobj");
        Timer& clock = timerObject.add<Timer>();
        manager.timerobj = timerObject;
        manager.confetti = &addCelebration(root);

        SceneObject& canvas = root.addChild("Canvas");
        canvas.add<Canvas>().sortingOrder = 10;
        addHud(canvas, manager);
        addHint(canvas, manager);
        addModePanel(canvas, manager);
        addIntroPanel(canvas, manager);
        addFailPanel(canvas, manager);
        // Has to follow addHud, which fills these fields; copied earlier, the clock would hold
        // empty handles.
        clock.timeText = manager.timer;
        clock.timericon = manager.timericon;
        // An inactive object gets no updates, so the countdown waits until this is switched on for
        // hard mode.
        timerObject.setActive(false);
    });
}

}  // namespace tb
