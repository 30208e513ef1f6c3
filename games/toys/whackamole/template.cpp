/*
 * Builds the whack-a-mole scene in code: camera, board, eleven holes with their moles, the hammer,
 * its strike effects and the score canvas. The parts are wired together as they are made: the
 * manager receives the moles, Hummer receives the camera and the swing, and HummerCollision
 * receives the sounds, effects, markers and score label. In play, Hummer starts the swing clip,
 * the clip's first event clears the hit flag, and the head's trigger then reports a mole or the
 * board. Tags and method names written here have to match the ones those classes use.
 */
#include "games/toys/whackamole/template.h"

#include <memory>
#include <vector>

#include "common/behaviours/destroyit_after_interval.h"
#include "common/staging/stage.h"
#include "common/kit/mesh_child.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/whackamole/hummer.h"
#include "games/toys/whackamole/hummer_collision.h"
#include "games/toys/whackamole/wam_manager.h"
#include "games/toys/whackamole/whackamole_assets.h"

namespace tb {
namespace {

constexpr Vec3 kCameraAt{0.0f, 12.5f, -8.0f};
constexpr Vec3 kLookAt{0.0f, 0.0f, 0.6f};
constexpr Vec3 kBoardSize{7.4f, 1.0f, 10.0f};  // its top at y = 0
constexpr float kHoleDepth = -1.5f;            // a hole's origin below the board's top
constexpr float kMoleUp = 2.0f;                // a raised mole's local height
constexpr float kSwingReach = 2.6f;            // from the swing's pivot to the head
constexpr float kRestAngle = -55.0f;           // the raised hammer, about Z
// The hammer stands at the height of a raised mole's head, so that a tap on
// a mole puts it right over that mole.
constexpr float kHammerHeight = 0.8f;
const Color kInk{0.20f, 0.12f, 0.06f, 1.0f};

// Built once on the first call and then shared by all the moles; it is const because a change
// would affect every one of them.
std::shared_ptr<const AnimatorController> riseController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = std::make_shared<AnimationClip>("Rise");
        // The mole overshoots to 2.08 at 0.12 s and settles at 2.0 by 0.2 s.
        clip->addPositionTrack(
            "", {{0.0f, {0, WAMManager::kDownHeight, 0}}, {0.12f, {0, kMoleUp + 0.08f, 0}}, {0.2f, {0, kMoleUp, 0}}});
        // Tall and thin at the start, squashed at the top of the jump, and back to its true shape
        // slightly after the movement has ended.
        clip->addScaleTrack("", {{0.0f, {0.9f, 1.1f, 0.9f}}, {0.12f, {1.08f, 0.92f, 1.08f}}, {0.26f, {1, 1, 1}}});
        auto made = std::make_shared<AnimatorController>();
        made->addState("Rise", clip);
        return made;
    }();
    return controller;
}

// Down onto the spot and back up; the hit flag clears as the swing starts.
std::shared_ptr<const AnimatorController> swingController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = std::make_shared<AnimationClip>("Swing");
        // The hammer falls in 0.1 s, rests on the spot until 0.17 s and is raised again by 0.4 s.
        // The short rest leaves the head down long enough to be seen.
        clip->addRotationTrack(
            "", {{0.0f, {0, 0, kRestAngle}}, {0.1f, {0, 0, 0}}, {0.17f, {0, 0, 0}}, {0.4f, {0, 0, kRestAngle}}});
        // At time 0 the head is still raised, so the flag is cleared before this swing can touch
        // anything. A later event could wipe out a hit just made.
        clip->addEvent(0.0f, "Turnoffbool");
        auto made = std::make_shared<AnimatorController>();
        made->addState("Swing", clip);
        return made;
    }();
    return controller;
}

void addCamera(SceneObject& root) {
    // The whole board across any phone.
    addStageCamera(root, {.at = kCameraAt,
                          .lookAt = kLookAt,
                          .background = {0.55f, 0.80f, 0.95f, 1.0f},
                          .fieldOfView = 50.0f,
                          .fitWidth = 9.3f,
                          .farClip = 80.0f});
    addStageLight(root, "Sun", {-0.35f, -1.0f, 0.6f}, 1.1f);
}

// The board: a grassy slab on a soil base, tagged "Board" for the hammer.
void addBoard(SceneObject& root) {
    SceneObject& board = root.addChild("Board");
    board.setTag("Board");
    // The slab is 1 high and centred at -0.5, which puts its top at y = 0.
    board.transform().setLocalPosition({0.0f, -kBoardSize.y * 0.5f, 0.0f});
    // The collider sits on the object that carries the "Board" tag, because HummerCollision tests
    // the tag of the very object it touched.
    board.add<BoxCollider>(kBoardSize);
    addMeshChild(board, "Grass", "rounded-cube", "whackamole-grass", {.scale = kBoardSize});
    // The soil spans -2.0 to -0.4, so it stands on the meadow at -2 and reaches up into the slab,
    // with a margin of 0.3 on each side.
    addMeshChild(board, "Soil", "rounded-cube", "whackamole-soil",
                 {{0.0f, -1.2f, 0.0f}, {kBoardSize.x + 0.6f, 1.6f, kBoardSize.z + 0.6f}});
    addMeshChild(root, "Meadow", "plane", "whackamole-grass", {{0.0f, -2.0f, 0.0f}, {8.0f, 1.0f, 8.0f}}).castShadows =
        false;
}

Handle<SceneObject> addHole(SceneObject& root, int number, Vec2 at) {
    SceneObject& hole = root.addChild("Hole " + std::to_string(number));
    hole.transform().setLocalPosition({at.x, kHoleDepth, at.y});
    // Subtracting the depth brings the rim back to the board's top, at a height of 0.02. The pit
    // below is 0.02 higher, so the dark disc shows over the rim. The board itself is not cut open.
    addMeshChild(hole, "Rim", "cylinder", "whackamole-soil", {{0.0f, -kHoleDepth + 0.02f, 0.0f}, {1.5f, 0.03f, 1.5f}});
    addMeshChild(hole, "Pit", "cylinder", "whackamole-hole", {{0.0f, -kHoleDepth + 0.04f, 0.0f}, {1.2f, 0.03f, 1.2f}});

    SceneObject& mole = hole.addChild("Mole");
    // The tag and the collider share this object, so a strike finds the mole itself and not one of
    // its visible parts.
    mole.setTag("mole");
    mole.transform().setLocalPosition({0.0f, WAMManager::kDownHeight, 0.0f});
    mole.add<CapsuleCollider>(0.5f, 1.2f);
    addMeshChild(mole, "Body", "capsule", "whackamole-fur", {.scale = {1.0f, 0.6f, 1.0f}});
    addMeshChild(mole, "Snout", "sphere", "whackamole-snout", {{0.0f, 0.12f, -0.46f}, {0.28f, 0.22f, 0.2f}});
    addMeshChild(mole, "Eye L", "sphere", "whackamole-eye", {{-0.18f, 0.34f, -0.42f}, {0.12f, 0.14f, 0.08f}});
    addMeshChild(mole, "Eye R", "sphere", "whackamole-eye", {{0.18f, 0.34f, -0.42f}, {0.12f, 0.14f, 0.08f}});
    // The animator starts disabled, so that the moles do not all pop up when the scene is built.
    mole.add<Animator>(riseController()).setEnabled(false);
    return &mole;
}

std::vector<Handle<SceneObject>> addHoles(SceneObject& root) {
    // A diamond of 2, 3, 1, 3 and 2 holes from the far edge to the near one.
    const std::vector<std::vector<float>> rows = {
        {-1.15f, 1.15f}, {-2.3f, 0.0f, 2.3f}, {0.0f}, {-2.3f, 0.0f, 2.3f}, {-1.15f, 1.15f}};
    // One depth per row above; the two lists must have the same length, since one index is used
    // for both.
    const float rowZ[] = {3.6f, 1.8f, 0.0f, -1.8f, -3.6f};
    std::vector<Handle<SceneObject>> moles;
    int number = 1;
    // Holes are numbered from 1 to 11, left to right and from the far row to the near one, and the
    // moles are stored in that order.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (float x : rows[r]) moles.push_back(addHole(root, number++, {x, rowZ[r]}));
    return moles;
}

// The hammer stands on the spot it strikes; its swing turns about a pivot
// to the right, and the head carries the trigger that meets moles and board.
Hummer& addHammer(SceneObject& root, HummerCollision*& head) {
    SceneObject& hammer = root.addChild("Hammer");
    hammer.transform().setLocalPosition({1.2f, kHammerHeight, -2.7f});
    Hummer& control = hammer.add<Hummer>();

    SceneObject& swing = hammer.addChild("Swing");
    // The pivot lies as far to the right as the head lies to the left of it, so at angle 0 the
    // head is right over the hammer's origin, the tapped spot. Its height is then 0.45 above the
    // board; the box is 1.0 high and reaches down to -0.05, just far enough into the board to
    // touch it.
    swing.transform().setLocalPosition({kSwingReach, 0.45f - kHammerHeight, 0.0f});
    // At -55 degrees the head is about 2.1 above the pivot and 1.5 to its left. The pose equals
    // the clip's first key, so the swing starts without a jump.
    swing.transform().setLocalEulerAngles({0.0f, 0.0f, kRestAngle});
    // The animation moves the hammer, so the body is kinematic: it takes part in trigger contacts
    // but does not fall or get pushed.
    swing.add<Rigidbody>().isKinematic = true;
    Animator& animation = swing.add<Animator>(swingController());
    // No swing plays until a tap makes Hummer enable this animator.
    animation.setEnabled(false);
    control.hummer = animation;
    // HummerCollision has to share the Swing object with the animator, whose event calls
    // Turnoffbool, and the hammer's root has to be its parent, since that is where a miss takes
    // its position from.
    head = &swing.add<HummerCollision>();

    addMeshChild(swing, "Handle", "cylinder", "whackamole-wood",
                 {{-kSwingReach * 0.5f + 0.2f, 0.0f, 0.0f}, {0.16f, 1.3f, 0.16f}, {0.0f, 0.0f, 90.0f}});
    SceneObject& mallet = swing.addChild("Head");
    mallet.setLayer(layers::kIgnoreRaycast);
    mallet.transform().setLocalPosition({-kSwingReach, 0.0f, 0.0f});
    mallet.add<BoxCollider>(Vec3{0.9f, 1.0f, 0.9f}).isTrigger = true;
    addMeshChild(mallet, "Face", "cylinder", "whackamole-steel", {.scale = {0.9f, 0.5f, 0.9f}});
    return control;
}

// One builder for both results: each throws up dust, and a mole adds stars and a few more dust
// particles. The flag is captured by value, as the builder runs later, at each spawn.
Template strikeEffect(bool onMole) {
    return Template(onMole ? "Mole Hit" : "Board Hit", [onMole](SceneObject& root) {
        defineWhackamoleAssets();
        // The effect removes itself after 1 s, which leaves time for the longest-lived particles,
        // the stars at 0.7 s.
        root.add<DestroyitAfterInterval>().Interval = 1.0f;
        ParticleSystem& dust = addParticleBurst(root, "Dust", "whackamole-dust", onMole ? 14 : 10, 20);
        dust.shape = ParticleShape::Sphere;
        dust.radius = 0.3f;
        dust.startSpeed = {1.5f, 3.5f};
        dust.startLifetime = {0.3f, 0.6f};
        dust.startSize = {0.3f, 0.6f};
        dust.gravityModifier = 0.6f;
        dust.startColor = Color{0.62f, 0.46f, 0.30f, 0.8f};
        // The tint goes from opaque white to transparent white, so the dust keeps its brown while
        // it fades.
        dust.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
        // A strike on the bare board ends here, with dust alone.
        if (!onMole) return;
        ParticleSystem& stars = addParticleBurst(root, "Stars", "whackamole-star", 10, 20);
        stars.shape = ParticleShape::Sphere;
        stars.radius = 0.3f;
        stars.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
        stars.startSpeed = {2.0f, 4.0f};
        stars.startLifetime = {0.4f, 0.7f};
        stars.startSize = {0.25f, 0.45f};
        stars.startColor = {Color{1.0f, 0.9f, 0.3f, 1.0f}, Color{1.0f, 0.6f, 0.2f, 1.0f}};
        // The stars shrink to nothing over their lifetime, so they do not vanish abruptly.
        stars.sizeOverLifetime = Curve::linear(1.0f, 0.0f);
    });
}

// Makes a hidden card for one result. Both cards share the same place on the screen, and
// HummerCollision shows the fitting one for half a second.
SceneObject& marker(SceneObject& canvas, const std::string& name, const std::string& text, Color color) {
    SceneObject& card = canvas.addChild(name);
    // Between the score and the board, clear of the moles.
    ui::place(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -522.0f}, {440.0f, 100.0f});
    ui::roundedImage(card, {1.0f, 1.0f, 1.0f, 0.92f}).raycastTarget = false;
    ui::label(card, "Text", text, 66, color, TextAnchor::MiddleCenter, true);
    card.setActive(false);
    return card;
}

// Builds the score card and the two markers, and stores them in the head, which updates them from
// its trigger. The label's "0" matches the starting value of scoreint.
void addCanvas(SceneObject& root, HummerCollision& head) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& card = canvasObject.addChild("ScoreCard");
    ui::place(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {400.0f, 210.0f});
    ui::roundedImage(card, {1.0f, 0.97f, 0.88f, 0.94f}).raycastTarget = false;
    Text& caption = ui::label(card, "Caption", "MOLES", 44, {0.55f, 0.32f, 0.16f, 1.0f}, TextAnchor::UpperCenter, true);
    ui::place(caption.object(), {0, 1}, {1, 1}, {0.0f, -36.0f}, {0.0f, 56.0f});
    Text& score = ui::label(card, "score", "0", 110, kInk, TextAnchor::MiddleCenter, true);
    ui::place(score.object(), {0, 0}, {1, 1}, {0.0f, -22.0f}, {0.0f, -50.0f});
    head.score = score;
    head.ptshit = &marker(canvasObject, "ptshit", "HIT!", {0.85f, 0.25f, 0.10f, 1.0f});
    head.ptsmissed = &marker(canvasObject, "ptsmissed", "MISSED", {0.35f, 0.35f, 0.45f, 1.0f});
}

}  // namespace

Template whackAMoleTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // The parts below are fetched by asset name, so the definitions have to come first.
        defineWhackamoleAssets();
        addCamera(root);
        addBoard(root);

        SceneObject& managerObject = root.addChild("WAMManager");
        WAMManager& manager = managerObject.add<WAMManager>();
        manager.moles = addHoles(root);
        manager.popsound = addSound(managerObject, "whackamole-pop");

        // addHammer sets this pointer through its reference parameter; it must run before the
        // lines that use head.
        HummerCollision* head = nullptr;
        Hummer& hammer = addHammer(root, head);
        // addCamera has to run before this, since the camera is looked up by name in the finished
        // tree. Hummer uses it to place the hammer.
        hammer.camera = root.find("Main Camera")->get<Camera>();
        // The sources hang on the swinging object as children, next to the component that plays
        // them.
        head->hitsound = addSoundChild(head->object(), "hitsound", "whackamole-bonk");
        head->misssound = addSoundChild(head->object(), "misssound", "whackamole-knock");
        head->hitEffect = strikeEffect(true);
        head->missEffect = strikeEffect(false);
        // The canvas comes last because it fills in fields of the head, which exists only after
        // addHammer.
        addCanvas(root, *head);
    });
}

}  // namespace tb
