/*
 * Builds the basketball scene in code: camera and light, gym, hoop with its scoring volume, and
 * the score interface. basketballTemplate creates the Throwball and Score components before
 * calling the helpers that write into them: addCameraAndLight sets the thrower's camera, addHoop
 * gives Score its goal area, and addInterface fills in the label, the hint and the reset button.
 * The ball is a separate template that the thrower holds. Shared constants keep the rim, the floor
 * and the ball's resting height in step.
 */
#include "games/throwing/basketball/template.h"

#include <cmath>
#include <string>

#include "common/kit/sounds.h"
#include "common/throw/toss_stage.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/throwing/basketball/basketball_assets.h"
#include "games/throwing/basketball/goal_area.h"
#include "games/throwing/basketball/goal_hoop.h"
#include "games/throwing/basketball/score.h"
#include "games/throwing/basketball/throwball.h"

namespace tb {
namespace {

// The throw is tuned to this layout: the throwing point at the origin, the
// rim's centre 3 up and 11 ahead, the camera 5 behind and 1.5 up looking 2
// degrees down. A quick flick released over the hoop drops through it.
constexpr Vec3 kRimCentre{0.0f, 3.0f, 11.0f};
// Seen from here the throwing point lies about 17 degrees below the horizontal and the rim about 5
// above it. With the 2 degree tilt they end up about 15 below and 7 above the middle of the view,
// less than half of the 48 degree field.
constexpr Vec3 kCameraAt{0.0f, 1.5f, -5.0f};
constexpr float kCameraPitch = 2.0f;
constexpr float kCameraFov = 48.0f;
// Brings a ball on the mat level with the throwing point: the mat's top is 0.02 above the floor,
// so a ball resting on it has its centre at y = -0.02, almost at the origin. Changing the ball's
// radius moves the floor and what is built on it.
constexpr float kFloorY = -kBasketballRadius - 0.04f;

void addCameraAndLight(SceneObject& root, Throwball& game) {
    game.cameraForShooter =
        addTossCamera(root, kCameraAt, Vec3::forward(), kCameraPitch, kCameraFov, {0.1f, 0.1f, 0.16f, 1});
    addSun(root, "Gym Light", {-0.3f, -1.0f, 0.45f}, 1.15f);
}

void addGym(SceneObject& root) {
    SceneObject& gym = root.addChild("Gym");
    const PhysicMaterial boards{0.6f, 0.6f, 0.6f};
    addSolidBox(gym, "Floor", {0.0f, kFloorY - 0.1f, 8.0f}, {60.0f, 0.2f, 60.0f}, "basketball-floor", boards, "ground",
                "cube");
    SceneObject& court = gym.addChild("Court Lines");
    // Lifted 0.005 off the floor so that the two surfaces don't flicker through each other, and
    // placed relative to the rim, here at z = 8.4.
    court.transform().setLocalPosition({0.0f, kFloorY + 0.005f, kRimCentre.z - 2.6f});
    court.transform().setLocalScale({0.8f, 1.0f, 1.0f});
    court.add<MeshRenderer>(assets().mesh("plane"), assets().material("basketball-court")).castShadows = false;
    addSolidBox(gym, "Back Wall", {0.0f, 5.0f, kRimCentre.z + 6.0f}, {60.0f, 14.0f, 0.4f}, "basketball-wall", boards,
                "", "cube");
    addSolidBox(gym, "Left Wall", {-9.0f, 5.0f, 8.0f}, {0.4f, 14.0f, 40.0f}, "basketball-wall", boards, "", "cube");
    addSolidBox(gym, "Right Wall", {9.0f, 5.0f, 8.0f}, {0.4f, 14.0f, 40.0f}, "basketball-wall", boards, "", "cube");
    // The mat the ball rolls in on: not the floor, so a waiting ball stays.
    addSolidBox(gym, "Ball Mat", {0.0f, kFloorY - 0.02f, -0.4f}, {1.6f, 0.08f, 2.2f}, "basketball-mat",
                {0.8f, 0.8f, 0.1f});
}

// The hoop object sits so that its rim (built in its own space) circles kRimCentre.
SceneObject& addHoop(SceneObject& root, Score& score) {
    SceneObject& hoop = root.addChild("GoalHoop");
    hoop.transform().setLocalPosition(kRimCentre - GoalHoop::kCentre);
    hoop.add<GoalHoop>();
    const Vec3 c = GoalHoop::kCentre;

    SceneObject& ring = hoop.addChild("Ring");
    ring.transform().setLocalPosition(c);
    ring.add<MeshRenderer>(assets().mesh("basketball-ring"), assets().material("basketball-ring"));

    SceneObject& net = hoop.addChild("Net");
    net.transform().setLocalPosition(c);
    int cordNumber = 0;
    for (const auto& points : netCords(GoalHoop::kRadius - 0.02f, GoalHoop::kRadius * 0.6f, 1.05f)) {
        SceneObject& cord = net.addChild("Cord " + std::to_string(++cordNumber));
        LineRenderer& line = cord.add<LineRenderer>();
        // The points are in the net's own space, so the cords stay attached if the hoop is moved.
        line.useWorldSpace = false;
        line.positions = points;
        line.startWidth = 0.045f;
        line.endWidth = 0.035f;
        line.sharedMaterial = assets().material("basketball-net");
    }

    // The board is 0.1 thick, so its front stands 0.17 behind the rim's circle: 0.22 less half the
    // thickness.
    const float boardZ = c.z + GoalHoop::kRadius + 0.22f;
    const PhysicMaterial glass{0.3f, 0.3f, 0.5f};
    SceneObject& board = addSolidBox(hoop, "Backboard", {c.x, c.y + 0.75f, boardZ}, {3.4f, 2.2f, 0.1f}, "", glass);
    SceneObject& face = board.addChild("Face");
    // Half the board's thickness is 0.05, so the picture sits 0.001 in front of the box and isn't
    // lost in its surface.
    face.transform().setLocalPosition({0.0f, 0.0f, -0.051f});
    face.transform().setLocalScale({3.4f, 2.2f, 1.0f});
    face.add<MeshRenderer>(assets().mesh("quad"), assets().material("basketball-board"));
    addSolidBox(hoop, "Board Frame", {c.x, c.y + 0.75f, boardZ + 0.08f}, {3.5f, 2.3f, 0.06f}, "basketball-steel",
                glass);
    addSolidBox(hoop, "Bracket", {c.x, c.y - 0.05f, boardZ - 0.12f}, {0.3f, 0.1f, 0.2f}, "basketball-ring", glass);
    // The pole is built in the hoop's space, so the floor height is first brought into it by
    // taking off the hoop's own height. The box is then centred between the two ends and as tall
    // as their difference, so it still meets the floor when the rim's height changes.
    const float poleBottom = kFloorY - hoop.transform().localPosition().y;
    const float poleTop = c.y + 0.6f;
    addSolidBox(hoop, "Pole", {c.x, (poleTop + poleBottom) * 0.5f, boardZ + 1.0f}, {0.25f, poleTop - poleBottom, 0.25f},
                "basketball-steel", glass);
    // Bridges the gap from the frame to the pole: it covers 0.075 to 1.025 behind boardZ, where
    // the frame fills 0.05 to 0.11 and the pole begins at 0.875.
    addSolidBox(hoop, "Arm", {c.x, poleTop - 0.1f, boardZ + 0.55f}, {0.18f, 0.18f, 0.95f}, "basketball-steel", glass);

    // The volume spans 0.35 to 0.65 below the rim's plane, so that a ball meets it once it has
    // begun to drop through the hoop.
    SceneObject& volume = addTriggerBox(hoop, "GoalArea", c + Vec3{0.0f, -0.5f, 0.0f}, {1.3f, 0.3f, 1.3f});
    GoalArea& goal = volume.add<GoalArea>();
    goal.net = net;
    // Score::update polls this handle for the count; without it the label would not follow the
    // goals.
    score.goalArea = goal;

    ParticleSystem& stars =
        addBurst(hoop, "psStar", "basketball-star", {1.0f, 0.85f, 0.25f, 1}, {1.0f, 0.55f, 0.85f, 1});
    stars.transform().setLocalPosition(c + Vec3{0.0f, 0.2f, -0.3f});
    stars.duration = 0.3f;
    stars.bursts = {{0.0f, 26}};
    stars.startSpeed = FloatRange{2.0f, 4.5f};
    stars.startLifetime = FloatRange{0.5f, 0.9f};
    stars.startSize = FloatRange{0.25f, 0.5f};
    stars.startRotation = FloatRange{0.0f, 90.0f};
    stars.gravityModifier = 0.4f;
    // A star grows from 0.4 of its size to full size in the first fifth of its life, then shrinks
    // to 0.2.
    stars.sizeOverLifetime = Curve{{{0.0f, 0.4f}, {0.2f, 1.0f}, {1.0f, 0.2f}}};
    goal.psStar = stars;

    SceneObject& win = hoop.addChild("win");
    addSound(win, "basketball-cheer");
    win.setActive(false);
    goal.win = win;
    return hoop;
}

void addInterface(SceneObject& root, Score& score, Throwball& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");
    game.hint = addFlickHint(hud, "Flick the ball through the hoop!");

    score.textScore =
        addScorePill(hud, "textScore", "BASKETS", {0.85f, 0.35f, 0.10f, 1}, {-70.0f, -330.0f}, {480.0f, 130.0f});
    // The method is bound by name, so this string has to match the one Score::reflect registers.
    addResetButton(hud, {250.0f, -330.0f}, {0.93f, 0.45f, 0.14f, 1.0f}).onClick.addBinding(score, "PushedResetButton");
}

}  // namespace

Template basketballBallTemplate() {
    return Template("Basketball", [](SceneObject& root) {
        defineBasketballAssets();
        root.add<MeshRenderer>(assets().mesh("basketball-ball"), assets().material("basketball-ball"));
        root.add<SphereCollider>(kBasketballRadius).material = {0.5f, 0.5f, 0.7f};
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 1.0f;
        body.angularDrag = 0.2f;
        addSound(root, "basketball-bounce");
    });
}

Template basketballTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineBasketballAssets();
        defineTossAssets();
        SceneObject& managerObject = root.addChild("Throwball");
        Throwball& game = managerObject.add<Throwball>();
        addCameraAndLight(root, game);
        addGym(root);

        SceneObject& shot = root.addChild("ShotPoint");
        game.shotPoint = shot.transform();
        SceneObject& balls = root.addChild("Balls");
        game.parentobj = balls.transform();
        game.ballTemplate = basketballBallTemplate();
        game.throwSound = addSoundChild(managerObject, "throwSound", "basketball-throw");

        Score& score = root.addChild("Score").add<Score>();
        addHoop(root, score);
        addInterface(root, score, game);
    });
}

}  // namespace tb
