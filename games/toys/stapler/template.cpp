/*
 * Builds the stapler scene and, as a separate template, the sheet that the manager spawns again
 * for each round. Two animator controllers supply the motion: one slides a sheet in and out on
 * bool flags, the other swings the stapler's arm once per tap. The manager drives both, so state
 * names, parameter names, child order and clip lengths here have to fit what it expects. Staple,
 * glint and stapler head are all placed from kHeadAt and therefore meet at one spot.
 */
#include "games/toys/stapler/template.h"

#include <memory>

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/stage/captions.h"
#include "common/staging/stage.h"
#include "common/kit/mesh_child.h"
#include "common/stage/stage.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/stapler/stapler_assets.h"
#include "games/toys/stapler/stapler_manager.h"

namespace tb {
namespace {

constexpr float kSheetHeight = 0.1f;          // the sheet's middle above the desk
const Vec3 kHeadAt{-0.6f, 0.0f, 1.3f};        // where the stapler's head comes down
constexpr float kArmRest = -6.0f;             // degrees: the head raised
// The arm points towards -x, so a positive turn about z lowers the head. At 1.7 degrees the head's
// centre drops to about 0.24, and its underside, 0.13 lower, reaches about 0.11: the top of the
// sheet, 0.1 + 0.01.
constexpr float kArmPressed = 1.7f;           // the head on the sheet

// Built on the first call and then shared by all sheets, which is why the result is const; the
// flags are set through each sheet's own Animator.
std::shared_ptr<const AnimatorController> sheetController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto slideIn = std::make_shared<AnimationClip>("In");
        // The empty path animates the sheet object itself. Its last key is zero, the sheet's
        // resting place in its holder, and the slide out starts from the same pose, so the change
        // of clip shows no jump.
        slideIn->addPositionTrack("", {{0.0f, {3.6f, 0.0f, -0.8f}}, {0.4f, {0.0f, 0.0f, 0.0f}}}, TangentMode::Smooth);
        slideIn->addRotationTrack("", {{0.0f, {0.0f, -12.0f, 0.0f}}, {0.4f, {0.0f, 0.0f, 0.0f}}}, TangentMode::Smooth);
        auto slideOut = std::make_shared<AnimationClip>("Out");
        slideOut->addPositionTrack("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.45f, {-4.6f, 0.0f, -1.0f}}}, TangentMode::Smooth);
        slideOut->addRotationTrack("", {{0.0f, {0.0f, 0.0f, 0.0f}}, {0.45f, {0.0f, 16.0f, 0.0f}}}, TangentMode::Smooth);
        auto made = std::make_shared<AnimatorController>();
        made->addParameter("out", ParameterType::Bool);
        made->addParameter("in", ParameterType::Bool);
        made->addState("In", slideIn);
        made->addState("Out", slideOut);
        // The manager sets "out" and clears "in" when the staple has been shown; the way back
        // needs "in" to be set.
        made->addTransition("In", "Out").when("out", ConditionMode::If);
        made->addTransition("Out", "In").when("in", ConditionMode::If);
        return made;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> staplerController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto press = std::make_shared<AnimationClip>("Staple");
        // The track finds its target by the child name "Arm", so renaming that child would stop
        // the press. The head is down at 0.08 s, stays until 0.16 s and is up again at 0.38 s. The
        // manager shows the staple at 0.25 s, while the head is lifting off it.
        press->addRotationTrack("Arm",
                                {{0.0f, {0.0f, 0.0f, kArmRest}},
                                 {0.08f, {0.0f, 0.0f, kArmPressed}},
                                 {0.16f, {0.0f, 0.0f, kArmPressed}},
                                 {0.38f, {0.0f, 0.0f, kArmRest}}});
        auto made = std::make_shared<AnimatorController>();
        made->addState("Staple", press);
        return made;
    }();
    return controller;
}

SceneObject& addBox(SceneObject& parent, const std::string& name, const std::string& material, Vec3 at, Vec3 size) {
    return addMeshChild(parent, name, "rounded-cube", material, {at, size}).object();
}

// The stapler lies along x with its hinge at the back (+x) and its head
// over the sheet's upper left corner.
SceneObject& addStapler(SceneObject& root) {
    // The stapler's origin is the point where the head lands: the arm's pivot at x = 2.75 plus the
    // head's offset of -2.72 gives 0.03, almost zero.
    SceneObject& stapler = root.addChild("Stapler");
    stapler.transform().setLocalPosition({kHeadAt.x, 0.0f, kHeadAt.z});
    addBox(stapler, "Base", "stapler-dark", {1.45f, 0.04f, 0.0f}, {3.2f, 0.08f, 0.56f});
    addBox(stapler, "Hinge", "stapler-dark", {2.75f, 0.25f, 0.0f}, {0.4f, 0.42f, 0.5f});

    SceneObject& arm = stapler.addChild("Arm");
    // The arm's origin is the hinge and its parts reach out from there towards -x, so turning the
    // arm swings the head in an arc.
    arm.transform().setLocalPosition({2.75f, 0.45f, 0.0f});
    // Set by hand because the animator is off at first and would not pose the arm.
    arm.transform().setLocalEulerAngles({0.0f, 0.0f, kArmRest});
    addBox(arm, "Top", "stapler-body", {-1.4f, 0.0f, 0.0f}, {2.9f, 0.24f, 0.5f});
    addBox(arm, "Head", "stapler-metal", {-2.72f, -0.13f, 0.0f}, {0.34f, 0.26f, 0.54f});
    addBox(arm, "Shine", "stapler-metal", {-1.3f, 0.125f, 0.0f}, {2.2f, 0.02f, 0.2f});

    Animator& press = stapler.add<Animator>(staplerController());
    // Otherwise the press could play as soon as the toy opens; HandleTap enables it.
    press.setEnabled(false);
    return stapler;
}

ParticleSystem& addGlint(SceneObject& root) {
    ParticleSystem& glint = addParticleBurst(root, "StapleGlint", "stapler-glint", 10, 5);
    // Slightly above the sheet's top at 0.11, so the sparks are not hidden inside the paper.
    glint.object().transform().setLocalPosition({kHeadAt.x, 0.2f, kHeadAt.z});
    glint.playOnAwake = false;
    glint.shape = ParticleShape::Sphere;
    glint.radius = 0.15f;
    glint.startSpeed = {0.8f, 1.8f};
    glint.startLifetime = {0.2f, 0.4f};
    glint.startSize = {0.06f, 0.14f};
    glint.startColor = {Color{1.0f, 0.95f, 0.7f, 1.0f}, Color{0.8f, 0.9f, 1.0f, 1.0f}};
    glint.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    return glint;
}

// Adds the hint and the counter card to one canvas and returns the number's text, which the
// manager rewrites after each sheet.
Text& addCounter(SceneObject& root) {
    SceneObject& canvas = addToyCanvas(root);
    addHintCard(canvas, "Tap to staple", {0.22f, 0.14f, 0.10f, 0.55f});
    return addCounterCard(canvas, {.caption = "STAPLED",
                                   .captionColor = {0.62f, 0.20f, 0.22f, 1.0f},
                                   .numberName = "CompeleteCounterText"});
}

}  // namespace

Template staplerSheetTemplate() {
    return Template("Paper", [](SceneObject& root) {
        defineStaplerAssets();
        root.add<MeshRenderer>(assets().mesh("stapler-sheet"), assets().material("stapler-paper"));
        // Must stay the first child, since the manager tints that one along with the root. It lies
        // 0.021 lower while a sheet is 0.02 thick, which leaves a gap of 0.001 so that the two
        // faces do not flicker against each other.
        addMeshChild(root, "Under", "stapler-sheet", "stapler-paper", {{0.06f, -0.021f, -0.05f}, {1, 1, 1}, {0.0f, 2.5f, 0.0f}});
        // Must stay the second child, the one placepin switches on. Half the sheet's thickness
        // plus 0.006 puts its centre at 0.016; being 0.014 thick, it sinks 0.001 into the paper.
        // The 0.2 taken from z cancels the holder's own offset, so the staple ends up under the
        // head.
        addMeshChild(root, "Staple", "stapler-staple", "stapler-metal", {{kHeadAt.x, kSheetSize.y * 0.5f + 0.006f, kHeadAt.z - 0.2f}})
            .object()
            .setActive(false);
        root.add<Animator>(sheetController());
    });
}

Template staplerTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineStaplerAssets();
        addStageCamera(root, {.at = {0.6f, 6.4f, -3.9f}, .lookAt = {0.6f, 0.0f, 0.45f}, .background = {0.30f, 0.24f, 0.20f, 1.0f}, .fieldOfView = 40.0f, .fitWidth = 3.80f});
        addStageLight(root, {55.0f, -30.0f, 0.0f}, 1.05f);
        // Centred at -0.15 and 0.3 thick, so the desk's surface is y = 0, the level the other
        // heights are measured from.
        addBox(root, "Desk", "stapler-desk", {0.0f, -0.15f, 4.0f}, {14.0f, 0.3f, 20.0f});

        // Sheets are spawned as children of this holder, and their slide clips move them relative
        // to it.
        SceneObject& holder = root.addChild("Sheets");
        holder.transform().setLocalPosition({0.0f, kSheetHeight, 0.2f});
        SceneObject& stapler = addStapler(root);

        SceneObject& managerObject = root.addChild("StaplerManager");
        StaplerManager& manager = managerObject.add<StaplerManager>();
        manager.paperTemplate = staplerSheetTemplate();
        manager.stapler = &stapler;
        manager.mainparent = &holder;
        manager.SoundSource = addSound(managerObject, "");
        manager.staplingClip = assets().sound("stapler-clack");
        manager.randomcolors = {{1.0f, 0.72f, 0.72f, 1}, {1.0f, 0.90f, 0.55f, 1}, {0.70f, 0.92f, 0.70f, 1},
                                {0.66f, 0.82f, 1.0f, 1}, {0.86f, 0.74f, 1.0f, 1}, {1.0f, 0.80f, 0.60f, 1},
                                {0.96f, 0.96f, 0.96f, 1}};
        manager.CompeleteCounterText = addCounter(root);
        manager.stapleGlint = addGlint(root);
        manager.celebration = addConfettiBurst(root, "Celebration", {.at = {0.0f, 2.5f, 0.6f}, .width = 2.0f});
        // The confetti waits for the manager, which plays it on every tenth sheet as
        // celebrateEvery keeps its default here.
        manager.celebration->playOnAwake = false;
        manager.celebration->startSize = {0.07f, 0.13f};  // the camera stands close
        manager.celebrationSound = addSoundChild(managerObject, "Chime", "stapler-chime");
    });
}

}  // namespace tb
