/*
 * Builds the whole scene as a tree of objects and hands the parts to ThrowPapper and PapperScore,
 * which run the game. Nearly all positions derive from the basket's home and the direction to it
 * from the origin, so the room, desk, camera and motion clips stay lined up when the home moves.
 * The game object and score panel are created before the helpers that fill in their fields.
 * Baskets, containers, detectors and selection rings are added in order of kind, so one index
 * means the same basket in every list.
 */
#include "games/throwing/papertoss/template.h"

#include <cmath>
#include <memory>
#include <string>

#include "common/kit/sounds.h"
#include "common/throw/toss_stage.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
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
#include "games/throwing/papertoss/paper_toss_assets.h"
#include "games/throwing/papertoss/papper_detector.h"
#include "games/throwing/papertoss/papper_score.h"
#include "games/throwing/papertoss/throw_papper.h"

namespace tb {
namespace {

// The throw is tuned to this layout: the throwing point at the origin, the
// baskets' rim centre at their home, the camera 2.5 behind and 2 above the
// throwing point looking 24 degrees down. A quick flick released over the
// basket lands in it.
constexpr Vec3 kHome = PapperDetector::kBasketHome;
// -0.35 - 1.85 = -2.20, which makes the bin's foot stand exactly on the floor.
constexpr float kFloorY = kHome.y - kBinDepth;
constexpr float kCameraBack = 2.5f;
constexpr float kCameraUp = 2.0f;
constexpr float kCameraPitch = 24.0f;
constexpr float kCameraFov = 60.0f;

const Color kCream{1.0f, 0.97f, 0.90f, 1.0f};

// The height is dropped so that the direction is level; for the present home it is about (-0.756,
// 0, 0.655). A home straight above or below the origin would leave no direction to normalise.
Vec3 towardsBasket() { return normalized(Vec3{kHome.x, 0.0f, kHome.z}); }
// A quarter turn of the level direction, here about (0.655, 0, 0.756). For a basket straight ahead
// along +z it gives +x, the thrower's right.
Vec3 acrossRight() {
    const Vec3 u = towardsBasket();
    return {u.z, 0.0f, -u.x};
}
Quat facingBasket() { return lookRotation(towardsBasket()); }

// With the present home the camera stands at about (1.89, 2, -1.64). Its place and pitch belong to
// the tuned throw, so changing them alters how a flick feels and lands.
void addCameraAndLight(SceneObject& root, ThrowPapper& game) {
    const Vec3 u = towardsBasket();
    game.cameraForShooter = addTossCamera(root, u * -kCameraBack + Vec3{0.0f, kCameraUp, 0.0f}, u, kCameraPitch,
                                          kCameraFov, {0.92f, 0.88f, 0.80f, 1.0f});
    addSun(root, "Room Light", {0.35f, -1.0f, 0.55f}, 1.1f);
}

// The floor, the walls round the corner the basket stands in, a window.
void addRoom(SceneObject& root) {
    SceneObject& room = root.addChild("Room");
    const PhysicMaterial boards{0.6f, 0.6f, 0.25f};
    // The box is 0.2 thick and centred 0.1 below kFloorY, so its upper face lies at that height.
    // The "ground" tag is what starts a missed ball's removal timer in Papperscript; without it
    // missed balls would pile up.
    addSolidBox(room, "Floor", {kHome.x * 0.5f, kFloorY - 0.1f, kHome.z * 0.5f}, {60.0f, 0.2f, 60.0f},
                "papertoss-floor", boards, "ground", "cube");

    SceneObject& walls = room.addChild("Walls");
    // Children are placed relative to the basket's rim, with z pointing away from the thrower. The
    // walls reach from 3 below the rim to 9 above it, past the floor at -1.85, so no gap shows at
    // their foot.
    walls.transform().setLocalPosition(kHome);
    walls.transform().setRotation(facingBasket());
    addSolidBox(walls, "Back Wall", {0.0f, 3.0f, 4.5f}, {40.0f, 12.0f, 0.3f}, "papertoss-wall", boards, "", "cube");
    addSolidBox(walls, "Side Wall", {-9.0f, 3.0f, -4.0f}, {0.3f, 12.0f, 30.0f}, "papertoss-wall", boards, "", "cube");
    SceneObject& window = walls.addChild("Window");
    // The back wall's front face is at 4.5 - 0.15 = 4.35, so at 4.3 the window hangs just in front
    // of it and does not flicker against the wall.
    window.transform().setLocalPosition({3.2f, 2.2f, 4.3f});
    window.transform().setLocalScale({4.2f, 3.2f, 1.0f});
    window.add<MeshRenderer>(assets().mesh("quad"), assets().material("papertoss-window")).castShadows = false;
    // The height works out at -1.85 + 0.12, so the strip, 0.24 high, rests on the floor.
    addSolidBox(walls, "Skirting", {0.0f, kFloorY - kHome.y + 0.12f, 4.3f}, {40.0f, 0.24f, 0.12f}, "papertoss-leg",
                boards);
}

// The desk the ball rolls along, its top just under the throwing point.
void addDesk(SceneObject& root) {
    SceneObject& desk = root.addChild("Desk");
    desk.transform().setRotation(facingBasket());
    // The slab is 0.1 thick, so its centre at -0.25 puts the surface at -0.20, where a ball of
    // radius 0.2 at the origin just touches it.
    const float top = -kPaperBallRadius - 0.05f;
    const PhysicMaterial wood{0.7f, 0.7f, 0.05f};
    // Runs from z = -1.6 to 0.6, and the lip stands on the surface across that far edge, 0.08
    // high, well below the ball's centre.
    addSolidBox(desk, "Top", {0.0f, top, -0.5f}, {2.4f, 0.1f, 2.2f}, "papertoss-desk", wood, "", "cube");
    // A low lip at the desk's far edge stops a ball that rolls too far.
    addSolidBox(desk, "Lip", {0.0f, top + 0.09f, 0.58f}, {2.4f, 0.08f, 0.06f}, "papertoss-leg", wood);
    // -0.25 + 2.20 = 1.95, measured from the middle of the slab, so the legs end inside it and
    // leave no seam.
    const float legHeight = top - kFloorY;
    // The remainder picks the side and the half picks back or front: legs 1 and 2 stand at z =
    // -1.45, legs 3 and 4 at 0.45.
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -1.05f : 1.05f;
        const float z = i < 2 ? -1.45f : 0.45f;
        addSolidBox(desk, "Leg " + std::to_string(i + 1), {x, top - legHeight * 0.5f, z}, {0.1f, legHeight, 0.1f},
                    "papertoss-leg", wood);
    }
}

// The keys hold full positions, not offsets, so an animated basket goes to the home built in here
// wherever it was placed. The start of the In clip puts the rim 0.6 under the floor, out of sight;
// the basket then rises 0.12 too high and settles by 0.6 seconds.
std::shared_ptr<AnimatorController> basketMotion() {
    const Vec3 below = kHome + Vec3{0.0f, -kBinDepth - 0.6f, 0.0f};
    const Vec3 away = kHome + acrossRight() * 7.0f + Vec3{0.0f, 0.8f, 0.0f};
    auto comeIn = std::make_shared<AnimationClip>("In");
    comeIn->addPositionTrack("", {{0.0f, below}, {0.45f, kHome + Vec3{0, 0.12f, 0}}, {0.6f, kHome}},
                             TangentMode::Smooth);
    auto leave = std::make_shared<AnimationClip>("Away");
    // Lifts the basket 0.9 before it swings 7 to the right. Its length of 0.9 seconds matches
    // kComeBackAfter in the detector; change them together.
    leave->addPositionTrack("", {{0.0f, kHome}, {0.25f, kHome + Vec3{0, 0.9f, 0}}, {0.9f, away}}, TangentMode::Smooth);
    auto controller = std::make_shared<AnimatorController>();
    // PapperDetector::playAnim1 sets this trigger by name.
    controller->addParameter("forward", ParameterType::Trigger);
    controller->addState("In", comeIn);
    controller->addState("Away", leave);
    controller->addTransition("", "Away").when("forward", ConditionMode::If);
    return controller;
}

// One waste basket at home: the bin, its walls and floor as colliders, the
// detector inside and the container of caught balls.
SceneObject& addBasket(SceneObject& root, int kind, ThrowPapper& game, PapperScore& panel, ParticleSystem& sparkle) {
    const std::string n = std::to_string(kind);
    SceneObject& basket = root.addChild("Basket " + n);
    basket.transform().setLocalPosition(kHome);
    basket.add<Animator>(basketMotion());

    SceneObject& body = basket.addChild("Bin");
    body.add<MeshRenderer>(assets().mesh("papertoss-bin"), assets().material("papertoss-bin-" + n));
    SceneObject& rim = basket.addChild("Rim");
    rim.add<MeshRenderer>(assets().mesh("papertoss-rim"), assets().material("papertoss-rim-" + n));

    const PhysicMaterial plastic{0.5f, 0.5f, 0.15f};
    constexpr int kWalls = 16;
    // The colliders are straight boxes, so they sit at the mean radius, 0.8 less 0.02, and tilt to
    // follow the taper: atan(0.2 / 1.85) is about 6.2 degrees.
    const float middle = (kBinRimRadius + kBinFootRadius) * 0.5f - 0.02f;
    const float lean = std::atan((kBinRimRadius - kBinFootRadius) / kBinDepth) * kRad2Deg;
    for (int i = 0; i < kWalls; ++i) {
        // Sixteen walls stand 22.5 degrees apart. The first is at +z and the fifth, at 90 degrees,
        // at +x; the same angle turns each box to face outward.
        const float a = 360.0f * static_cast<float>(i) / kWalls;
        SceneObject& wall = basket.addChild("Wall " + std::to_string(i + 1));
        // Raycasts that leave out this layer pass through the bin's walls, while balls still
        // collide with them.
        wall.setLayer(layers::kIgnoreRaycast);
        wall.transform().setLocalPosition(
            {std::sin(a * kDeg2Rad) * middle, -kBinDepth * 0.5f, std::cos(a * kDeg2Rad) * middle});
        wall.transform().setLocalRotation(fromEuler(lean, a, 0.0f));
        // Each box is as wide as its share of the rim, about 0.353, plus 0.04, so neighbours
        // overlap and no ball slips between them. Fewer walls widen the boxes by the same formula.
        wall.add<BoxCollider>(Vec3{2.0f * kPi * kBinRimRadius / kWalls + 0.04f, kBinDepth, 0.06f}).material = plastic;
    }
    SceneObject& floor = basket.addChild("Bin Floor");
    floor.setLayer(layers::kIgnoreRaycast);
    floor.transform().setLocalPosition({0.0f, -kBinDepth + 0.05f, 0.0f});
    floor.add<BoxCollider>(Vec3{1.4f, 0.1f, 1.4f}).material = plastic;

    // The box spans 1.8 to 0.3 below the rim, so a ball has to drop into the bin to count; one
    // that rolls along the rim does not reach it.
    SceneObject& detectorObject = addTriggerBox(basket, "PapperDetector", {0.0f, -1.05f, 0.0f}, {1.2f, 1.5f, 1.2f});
    PapperDetector& detector = detectorObject.add<PapperDetector>();
    detector.catchEffect = sparkle;
    // This list, papercontainers and baskets grow together, one entry per call. PapperScore and
    // the detector index them by basketnum, so skipping an entry would shift the later kinds.
    panel.paperdetectArea.push_back(detector);

    // The container is a child of the basket, so caught balls travel with it when it is carried
    // away.
    SceneObject& papers = basket.addChild("Papers");
    game.papercontainers.push_back(papers);
    game.baskets.push_back(basket);
    return basket;
}

// One system serves all the baskets; the detector moves it to the ball before each burst.
ParticleSystem& addSparkle(SceneObject& root) {
    ParticleSystem& sparkle =
        addBurst(root, "CatchSparkle", "papertoss-spark", {1.0f, 0.92f, 0.55f, 1}, {0.75f, 0.95f, 1.0f, 1});
    sparkle.startSpeed = FloatRange{1.5f, 3.5f};
    sparkle.startLifetime = FloatRange{0.35f, 0.7f};
    sparkle.startSize = FloatRange{0.12f, 0.3f};
    sparkle.gravityModifier = 0.3f;
    sparkle.sizeOverLifetime = Curve::linear(1.0f, 0.2f);
    return sparkle;
}

void addInterface(SceneObject& root, ThrowPapper& game, PapperScore& panel) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");
    game.hint = addFlickHint(hud, "Flick the paper into the bin!");

    Text& count =
        addScorePill(hud, "textScore", "IN THE BIN", {0.55f, 0.32f, 0.18f, 1}, {-70.0f, -330.0f}, {520.0f, 130.0f});
    // The game and the score panel write to the same label, so a reset shows at once.
    game.textScore = count;
    panel.textScore = count;
    // Bound by the name registered in PapperScore::reflect, so renaming the method there breaks
    // the button without a compile error.
    addResetButton(hud, {270.0f, -330.0f}, {0.95f, 0.55f, 0.25f, 1.0f}).onClick.addBinding(panel, "PushedResetButton");

    SceneObject& shelf = hud.addChild("BasketPanel");
    ui::place(shelf, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 170.0f}, {900.0f, 250.0f});
    ui::roundedImage(shelf, {0.20f, 0.14f, 0.10f, 0.78f}).raycastTarget = false;
    for (int kind = 0; kind < kBasketKinds; ++kind) {
        // The centres fall at -290, 0 and 290. With buttons 170 wide the row reaches 375 either
        // side and fits the 900-wide shelf; a fourth kind would need new spacing.
        const float x = -290.0f + 290.0f * static_cast<float>(kind);
        SceneObject& choice = shelf.addChild("Basket Button " + std::to_string(kind));
        ui::place(choice, {0.5f, 0.5f}, {0.5f, 0.5f}, {x, 18.0f}, {170.0f, 170.0f});
        ui::assetImage(choice, "papertoss-icon-" + std::to_string(kind));
        choice.add<Button>().onClick.addBinding(game, "basketsbutton", kind);
        SceneObject& ring = choice.addChild("Selected");
        ui::place(ring, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {196.0f, 196.0f});
        // The ring lies over the button and is larger than it, so it must ignore taps or it would
        // take those meant for the button.
        ui::assetImage(ring, "ring", {1.0f, 0.82f, 0.25f, 1.0f}).raycastTarget = false;
        // Marks the first basket as chosen at the start; the rings are stored in order of kind for
        // the game to switch.
        ring.setActive(kind == 0);
        game.selected.push_back(ring);
        Text& title = ui::label(choice, "Title", basketTitle(kind), 36, kCream, TextAnchor::MiddleCenter, true);
        ui::place(title.object(), {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, -28.0f}, {240.0f, 50.0f});
        title.raycastTarget = false;
    }

    // The wording is fixed, so it has to change along with PapperDetector::kBallsPerEmptying.
    game.winPanel = addRewardPanel(hud, "winPanel", "Basket full!", "Forty in the bin");

    SceneObject& cover = hud.addChild("img");
    // Anchored from the left edge to the right with no extra width, so the banner spans the screen
    // and only its height of 200 is set.
    ui::place(cover, {0.0f, 0.5f}, {1.0f, 0.5f}, {0.0f, 120.0f}, {0.0f, 200.0f});
    ui::roundedImage(cover, {0.16f, 0.11f, 0.08f, 0.72f});
    Text& line = ui::label(cover, "Line", "New basket!", 72, kCream, TextAnchor::MiddleCenter, true);
    line.raycastTarget = false;
    cover.setActive(false);
    game.img = cover;
}

}  // namespace

// The ball has no Papperscript here. The detector ignores a ball without one and nothing would
// clear it from the floor, so whoever spawns balls has to add it.
Template paperBallTemplate() {
    return Template("Paper Ball", [](SceneObject& root) {
        definePaperTossAssets();
        root.add<MeshRenderer>(assets().mesh("papertoss-ball"), assets().material("papertoss-ball"));
        // A plain sphere stands in for the dented mesh, which keeps the rolling even; dents may
        // stick out of it or fall short by a little.
        root.add<SphereCollider>(kPaperBallRadius).material = {0.6f, 0.6f, 0.2f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 1.0f;
        body.angularDrag = 0.4f;
    });
}

Template paperTossTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // The assets have to be registered before the helpers below look them up by name.
        definePaperTossAssets();
        defineTossAssets();
        SceneObject& managerObject = root.addChild("ThrowPapper");
        ThrowPapper& game = managerObject.add<ThrowPapper>();
        addCameraAndLight(root, game);
        addRoom(root);
        addDesk(root);

        // Left at the origin, the throwing point that the desk and camera are arranged around;
        // only its direction is set.
        SceneObject& shot = root.addChild("ShotPoint");
        shot.transform().setRotation(facingBasket());
        game.shotPoint = shot.transform();
        SceneObject& balls = root.addChild("Balls");
        game.parentobj = balls.transform();
        game.ballTemplate = paperBallTemplate();

        game.throwSound = addSoundChild(managerObject, "throwSound", "papertoss-throw");
        game.catchSound = addSoundChild(managerObject, "catchSound", "papertoss-catch");
        game.fullSound = addSoundChild(managerObject, "fullSound", "papertoss-full");

        SceneObject& scoreObject = root.addChild("PapperScore");
        PapperScore& panel = scoreObject.add<PapperScore>();
        ParticleSystem& sparkle = addSparkle(root);
        // Has to run before the calls to front() below, which need at least one basket in the
        // lists, and before the interface, whose buttons pass the same kind numbers.
        for (int kind = 0; kind < kBasketKinds; ++kind) addBasket(root, kind, game, panel, sparkle);

        // The single-basket variant works on the first basket and the six tints.
        game.basket = game.baskets.front();
        game.papercontainer = game.papercontainers.front();
        for (int tint = 0; tint < kBasketTints; ++tint)
            game.BasketMaterials.push_back(assets().material("papertoss-tint-" + std::to_string(tint)));
        addInterface(root, game, panel);
    });
}

}  // namespace tb
