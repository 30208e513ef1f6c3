/*
 * Builds the whole dart scene in code when the template is spawned. The builder at the bottom
 * registers the assets, adds the camera and a DartManager, then hands that manager to one helper
 * after another; each creates its objects and stores handles to them in the manager's fields. The
 * assets must be registered before they are looked up, and the manager must exist before the
 * helpers run. Board and dart are placed in world coordinates, with +Z leading from the camera
 * towards the board.
 */
#include "games/toys/darts/template.h"

#include <string>

#include "common/staging/stage.h"
#include "common/kit/mesh_child.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "engine/anim/animation_curve.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/darts/dart_manager.h"
#include "games/toys/darts/darts_assets.h"

namespace tb {
namespace {

// Layer of the dart, and of nothing else set up here; the builder turns it into the mask 1 << 8,
// so a press is matched against the dart rather than the board.
constexpr int kDartLayer = 8;
// The board stands 12 units in front of the camera; the dart rests 4.2 units in front of it and
// 1.15 below its height.
constexpr Vec3 kCameraAt{0.0f, 2.1f, 8.0f};
// The board's centre: the bull lies where the throw rules expect it.
constexpr Vec3 kBoardCentre{0.0f, 2.135f, 20.0f};
constexpr Vec3 kDartRest{0.25f, 0.95f, 12.2f};

// `at` is a world position: callers add kBoardCentre themselves although the parent already stands
// there. A board-relative offset would leave the marker near the scene's origin.
Transform& marker(SceneObject& parent, const std::string& name, Vec3 at) {
    SceneObject& o = parent.addChild(name);
    o.transform().setPosition(at);
    return o.transform();
}

Camera& addCamera(SceneObject& root) {
    // Level with the board; the board and some wall across any phone.
    Camera& camera = addStageCamera(root, {.at = kCameraAt,
                                           .lookAt = {kCameraAt.x, kCameraAt.y, kBoardCentre.z},
                                           .background = {0.20f, 0.14f, 0.22f, 1.0f},
                                           .fieldOfView = 60.0f,
                                           .fitWidth = 6.4f,
                                           .farClip = 80.0f});
    camera.nearClipPlane = 0.1f;
    addStageLight(root, "Board Light", {0.3f, -0.5f, 1.0f}, 1.1f);
    return camera;
}

// The wall, the cabinet and the face, with the four limit markers at the
// edges of the scoring area.
void addBoard(SceneObject& root, DartManager& game) {
    SceneObject& board = root.addChild("Board");
    board.transform().setLocalPosition(kBoardCentre);
    // Local depths stack the parts away from the camera: face at 0.02, cabinet at 0.3, wall at
    // 0.6. The aim marker sits at -0.02, just in front of the face.
    addMeshChild(board, "Wall", "quad", "darts-wall", {{0.0f, 0.0f, 0.6f}, {40.0f, 40.0f, 1.0f}});
    addMeshChild(board, "Cabinet", "cylinder", "darts-cabinet", {{0.0f, 0.0f, 0.3f}, {5.4f, 0.25f, 5.4f}, {90, 0, 0}});
    const float face = 2.0f * kDartboardFaceRadius;
    addMeshChild(board, "Face", "quad", "darts-board", {{0.0f, 0.0f, 0.02f}, {face, face, 1.0f}}).castShadows = false;
    // The markers, the radius handed to the game and the painted rings all derive from
    // kDartboardScoringRadius; give one its own number and the scored rings drift from the ones
    // seen.
    const float r = kDartboardScoringRadius;
    game.left = &marker(board, "left", kBoardCentre + Vec3{-r, 0, 0});
    game.right = &marker(board, "right", kBoardCentre + Vec3{r, 0, 0});
    game.up = &marker(board, "up", kBoardCentre + Vec3{0, r, 0});
    game.down = &marker(board, "down", kBoardCentre + Vec3{0, -r, 0});
    game.target = &marker(board, "target", kBoardCentre + Vec3{0, 0, -0.02f});
    game.boardCentre = &board.transform();
    game.boardRadius = r;
}

// The dart: its origin at the point, the barrel and flights behind it
// (towards -Z), a generous box for the finger and the trail at the flights.
SceneObject& addDart(SceneObject& root, DartManager& game) {
    SceneObject& dart = root.addChild("dart");
    dart.setLayer(kDartLayer);
    dart.transform().setPosition(kDartRest);
    dart.transform().setRotation(fromEuler(-14.0f, 0.0f, 0.0f));
    // The box runs from 0.1 ahead of the point to 1.5 behind it, past the flights, and is 0.9 wide
    // against a barrel scaled to 0.09.
    dart.add<BoxCollider>(Vec3{0.9f, 0.9f, 1.6f}, Vec3{0.0f, 0.0f, -0.7f});
    addMeshChild(dart, "Tip", "cone", "darts-tip", {{0.0f, 0.0f, -0.09f}, {0.05f, 0.18f, 0.05f}, {90, 0, 0}});
    addMeshChild(dart, "Barrel", "cylinder", "darts-barrel", {{0.0f, 0.0f, -0.38f}, {0.09f, 0.2f, 0.09f}, {90, 0, 0}});
    addMeshChild(dart, "Shaft", "cylinder", "darts-tip", {{0.0f, 0.0f, -0.72f}, {0.04f, 0.16f, 0.04f}, {90, 0, 0}});
    // Two crossed diamonds.
    addMeshChild(dart, "Flight A", "cube", "darts-flight", {{0.0f, 0.0f, -0.88f}, {0.17f, 0.008f, 0.17f}, {0, 45, 0}});
    addMeshChild(dart, "Flight B", "cube", "darts-flight", {{0.0f, 0.0f, -0.88f}, {0.008f, 0.17f, 0.17f}, {45, 0, 0}});

    SceneObject& trailObject = dart.addChild("Trail");
    trailObject.transform().setLocalPosition({0.0f, 0.0f, -0.85f});
    TrailRenderer& trail = trailObject.add<TrailRenderer>();
    trail.time = 0.25f;
    trail.startWidth = 0.12f;
    trail.endWidth = 0.0f;
    trail.startColor = {1.0f, 0.85f, 0.5f, 0.8f};
    trail.endColor = {1.0f, 0.4f, 0.3f, 0.0f};
    trail.minVertexDistance = 0.05f;
    trail.sharedMaterial = assets().material("darts-trail");
    // Inactive from the start, so a dart resting in the hand draws no trail.
    trailObject.setActive(false);
    game.trail = trail;
    game.dart = &dart;
    return dart;
}

void addEffects(SceneObject& root, DartManager& game) {
    // The chips get no position here, because the dart can stick in different places; the cheer
    // below is fixed at the bull, 0.3 in front of the board.
    ParticleSystem& chips = addWorldBurst(root, "hitEffect", "darts-chip", 0.05f);
    chips.startSpeed = {0.6f, 1.8f};
    chips.startLifetime = {0.25f, 0.5f};
    chips.startSize = {0.08f, 0.18f};
    chips.gravityModifier = 0.8f;
    chips.startColor = {Color{0.9f, 0.85f, 0.7f, 0.9f}, Color{0.6f, 0.5f, 0.4f, 0.9f}};
    chips.sizeOverLifetime = Curve::linear(1.0f, 0.2f);
    game.hitEffect = chips;

    ParticleSystem& cheer = addWorldBurst(root, "bullEffect", "darts-confetti", 0.3f);
    cheer.transform().setPosition(kBoardCentre + Vec3{0.0f, 0.0f, -0.3f});
    cheer.bursts = {{0.0f, 70}};
    cheer.startSpeed = {2.0f, 5.0f};
    cheer.startLifetime = {0.7f, 1.3f};
    cheer.startSize = {0.12f, 0.28f};
    cheer.gravityModifier = 0.5f;
    cheer.startColor = {Color{1.0f, 0.85f, 0.3f, 1.0f}, Color{0.4f, 0.9f, 1.0f, 1.0f}};
    cheer.sizeOverLifetime = Curve::linear(1.0f, 0.0f);
    game.bullEffect = cheer;
}

void addCanvas(SceneObject& root, DartManager& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& card = canvasObject.addChild("ScoreCard");
    ui::place(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -320.0f}, {520.0f, 150.0f});
    // Neither this panel nor the hint's takes touches, so they cannot swallow the drag that throws
    // the dart.
    ui::roundedImage(card, {1.0f, 0.97f, 0.90f, 0.94f}).raycastTarget = false;
    Text& score = ui::label(card, "scoreText", "", 84, {0.20f, 0.10f, 0.14f, 1.0f}, TextAnchor::MiddleCenter, true);
    game.scoreText = score;
    game.scoreCard = &card;
    // Hidden until there is a score to show; the hint below stays active and so is visible first.
    card.setActive(false);

    SceneObject& hint = canvasObject.addChild("hint");
    ui::place(hint, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 150.0f}, {900.0f, 120.0f});
    ui::roundedImage(hint, {0.08f, 0.05f, 0.10f, 0.6f}).raycastTarget = false;
    ui::label(hint, "Line", "Pull the dart down and let go", 46, {1.0f, 0.96f, 0.88f, 1.0f}, TextAnchor::MiddleCenter,
              true);
    game.hint = &hint;
}

}  // namespace

Template dartsTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Does nothing when the start-up registration has already run; calling it here makes sure
        // the names used below exist.
        defineDartsAssets();
        Camera& camera = addCamera(root);
        SceneObject& managerObject = root.addChild("DartManager");
        DartManager& game = managerObject.add<DartManager>();
        game.dartCamera = camera;
        game.layerMask = 1u << kDartLayer;
        game.speed = 0.55f;
        // Up past the aim, then down onto it: the arc of a lobbed dart.
        game.curvaY = AnimationCurve({{0.0f, 0.0f}, {0.55f, 1.3f}, {1.0f, 1.0f}}, TangentMode::Smooth);
        addBoard(root, game);
        addDart(root, game);
        // The order matters, since the manager addresses channels by index: 0 for launch and
        // stick, 1 for applause, which therefore does not share a source with the thud.
        game.audioSources = {addSoundChild(managerObject, "Channel 0", ""),
                             addSoundChild(managerObject, "Channel 1", "")};
        game.launch = assets().sound("darts-launch");
        game.stuck = assets().sound("darts-stuck");
        game.applause = assets().sound("darts-applause");
        addEffects(root, game);
        addCanvas(root, game);
    });
}

}  // namespace tb
