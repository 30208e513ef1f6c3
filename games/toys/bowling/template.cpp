/*
 * Builds the bowling scene in code. The outer template registers the assets, adds the camera, the
 * alley, the sounds and the confetti, and then gives the manager component references to the parts
 * it controls. The ball and the pins are not placed here: they go to the manager as templates to
 * copy. Fallen pins are found by tag, as each pin carries a head zone that reacts to colliders
 * tagged "lt". The lane runs along +z with its top at y = 0, and the ball, the pins and the pit
 * are positioned against that level.
 */
#include "games/toys/bowling/template.h"

#include <cmath>
#include <string>

#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/scenery/solid_box.h"
#include "common/staging/stage.h"
#include "common/impact/impact_sound.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/math/mathf.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"
#include "games/toys/bowling/ball_controller.h"
#include "games/toys/bowling/bowling_assets.h"
#include "games/toys/bowling/bowling_game_manager.h"
#include "games/toys/bowling/pintriger.h"

namespace tb {
namespace {

constexpr float kLaneHalfWidth = 0.65f;
constexpr float kLaneStart = -1.5f;
constexpr float kLaneEnd = 7.2f;
// The rows stand 0.235 apart, so the last one is at z = 6.705 and leaves about half a unit of lane
// before kLaneEnd.
constexpr float kHeadPin = 6.0f;   // z of the front pin
// The centre sits one radius up, so the ball just touches the lane top at y = 0.
constexpr Vec3 kBallStart{0.0f, kBallRadius, 0.3f};
constexpr Vec3 kCameraAt{0.0f, 1.45f, -2.4f};
constexpr Vec3 kLookAt{0.0f, -0.1f, 5.0f};
const Color kInk{0.14f, 0.08f, 0.24f, 1.0f};

// Returns the new object so that callers can chain setTag onto it.
SceneObject& solid(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size, const std::string& material,
                   PhysicMaterial surface = {0.3f, 0.3f, 0.1f}) {
    return addSolidBox(parent, name, centre, size, {.material = material, .surface = surface});
}

void addCamera(SceneObject& root) {
    // The lane stays whole across the narrowest phones.
    // The lane's 25 degrees across stay in view on the narrowest phones.
    Camera& camera = addStageCamera(root, {.at = kCameraAt,
                                           .lookAt = kLookAt,
                                           .background = {0.10f, 0.05f, 0.20f, 1.0f},
                                           .fieldOfView = 44.0f,
                                           .fitWidth = 2.0f * length(kLookAt - kCameraAt) * std::tan(12.5f * kDeg2Rad),
                                           .farClip = 60.0f});
    camera.nearClipPlane = 0.1f;

    SceneObject& light = root.addChild("Light");
    light.transform().setRotation(lookRotation({0.3f, -1.0f, 0.6f}));
    light.add<Light>().intensity = 1.1f;
}

// The lane, its gutters and walls, the pit behind the pins with its curtain,
// and the zone at the very end that closes a set. The lane, the gutters and
// the pit floor are what a fallen pin's head meets ("lt").
void addAlley(SceneObject& root) {
    SceneObject& alley = root.addChild("Alley");
    // The lane is 8.7 long and centred on z = 2.85. Inside this function the name hides the vector
    // length() used in addCamera.
    const float length = kLaneEnd - kLaneStart;
    const float middle = (kLaneEnd + kLaneStart) * 0.5f;
    // The box is 0.1 thick and centred at -0.05, which puts its top at y = 0, the level the ball
    // and the pins stand on.
    solid(alley, "Lane", {0.0f, -0.05f, middle}, {kLaneHalfWidth * 2.0f, 0.1f, length}, "bowling-lane",
          {0.5f, 0.5f, 0.05f})
        .setTag("lt");
    // Each gutter covers 0.65 to 0.87 from the centre line, starting at the lane's edge, with its
    // top 0.11 below the lane. The wall's inner face begins at 0.87, so no gap opens between them.
    // The extra 1.2 of length with a shift of 0.6 keeps the wall's near end level with the lane's
    // and carries the far end on to z = 8.4, beside the pit.
    for (float side : {-1.0f, 1.0f}) {
        const std::string name = side < 0 ? "Left" : "Right";
        solid(alley, name + " Gutter", {side * (kLaneHalfWidth + 0.11f), -0.16f, middle}, {0.22f, 0.1f, length},
              "bowling-gutter")
            .setTag("lt");
        solid(alley, name + " Wall", {side * (kLaneHalfWidth + 0.32f), 0.1f, middle + 0.6f}, {0.2f, 0.6f, length + 1.2f},
              "bowling-wall");
    }
    solid(alley, "Pit", {0.0f, -0.65f, kLaneEnd + 0.8f}, {3.0f, 0.1f, 1.6f}, "bowling-gutter").setTag("lt");
    // A pin knocked off the deck into the pit is down, however it lands.
    SceneObject& pitZone = alley.addChild("Pit Zone");
    // This trigger fills the pit from its floor at y = -0.6 up to -0.1, so a head zone meets an
    // "lt" collider even when the pin comes to rest upright or leaning.
    pitZone.setTag("lt");
    pitZone.setLayer(layers::kIgnoreRaycast);
    pitZone.transform().setLocalPosition({0.0f, -0.35f, kLaneEnd + 0.8f});
    pitZone.add<BoxCollider>(Vec3{3.0f, 0.5f, 1.6f}).isTrigger = true;
    // Starts at z = 8.8, where the pit floor ends, and its material has zero as the last value
    // where the lane has 0.05.
    solid(alley, "Curtain", {0.0f, 0.5f, kLaneEnd + 1.7f}, {3.0f, 2.0f, 0.2f}, "bowling-curtain",
          {0.8f, 0.8f, 0.0f});
    // Lies well below the alley and far beyond it on each side, so a pin that leaves the alley
    // still lands on something tagged "lt".
    solid(alley, "Floor", {0.0f, -1.5f, 5.0f}, {30.0f, 0.2f, 40.0f}, "").setTag("lt");

    // Begins 0.2 past the lane's end and reaches up to y = 0. Its tag is not "lt", so a pin's head
    // zone ignores it.
    SceneObject& end = alley.addChild("End Zone");
    end.setTag("restart");
    end.setLayer(layers::kIgnoreRaycast);
    end.transform().setLocalPosition({0.0f, -0.3f, kLaneEnd + 0.9f});
    end.add<BoxCollider>(Vec3{3.0f, 0.6f, 1.4f}).isTrigger = true;

    for (int i = 0; i < 5; ++i) {  // the aiming arrows
        SceneObject& arrow = alley.addChild("Arrow " + std::to_string(i + 1));
        // The arrows form a V pointing at the player: x runs from -0.4 to 0.4, and z is 2.7, 2.45,
        // 2.2, 2.45, 2.7. The 0.002 lift keeps the quads from flickering against the lane surface.
        arrow.transform().setLocalPosition({-0.4f + 0.2f * static_cast<float>(i), 0.002f, 2.2f + 0.25f * static_cast<float>(std::abs(i - 2))});
        arrow.transform().setLocalRotation(fromEuler(90.0f, 0.0f, 0.0f));
        arrow.transform().setLocalScale({0.12f, 0.2f, 1.0f});
        arrow.add<MeshRenderer>(assets().mesh("quad"), assets().material("bowling-arrow")).castShadows = false;
    }
}

// The ball waits on the start line, wherever the copy is placed.
Template ballTemplate() {
    return Template("Ball", [](SceneObject& holder) {
        // The start offset goes on a child, so placing the copy's root elsewhere does not
        // overwrite it.
        SceneObject& root = holder.addChild("Bowling Ball");
        root.transform().setLocalPosition(kBallStart);
        // The ball glides over the oiled lane (its spin is capped once bowled)
        // but the pins still grip the boards and topple.
        PhysicMaterial polished{0.03f, 0.03f, 0.05f};
        // Asks for the lower of the two frictions in a contact, so 0.03 counts against the lane's
        // 0.5 instead of a blend of both.
        polished.frictionCombine = PhysicMaterialCombine::Minimum;
        root.add<SphereCollider>(kBallRadius).material = polished;
        Rigidbody& body = root.add<Rigidbody>();
        // A kinematic body ignores gravity and pushes, so the ball stays on its line until this
        // flag is cleared.
        body.isKinematic = true;
        body.mass = 6.0f;
        body.angularDrag = 0.05f;
        root.add<BallController>();
        SceneObject& look = root.addChild("Look");
        // Only the visual child is scaled. Scaling the root would also shrink the collider, whose
        // radius is already given in world size.
        look.transform().setLocalScale(Vec3{1, 1, 1} * (kBallRadius * 2.0f));
        look.add<MeshRenderer>(assets().mesh("sphere"), assets().material("bowling-ball"));
        for (int i = 0; i < 3; ++i) {  // the finger holes
            SceneObject& hole = look.addChild("Hole " + std::to_string(i + 1));
            // Positions are in the unit sphere's space, where the surface is 0.5 from the centre.
            // The holes lie about 0.49 out on the upper side facing the camera, so the small dark
            // spheres just break the surface.
            const Vec3 at = i == 0 ? Vec3{0.0f, 0.36f, -0.33f} : Vec3{(i == 1 ? -0.1f : 0.1f), 0.44f, -0.2f};
            hole.transform().setLocalPosition(at);
            hole.transform().setLocalScale({0.1f, 0.1f, 0.1f});
            hole.add<MeshRenderer>(assets().mesh("sphere"), assets().material("bowling-gutter"));
        }
    });
}

// Ten pins in the usual triangle, the front pin nearest the ball.
Template pinsTemplate() {
    return Template("Pins", [](SceneObject& root) {
        // Fetched once per copy and shared by the ten pins. The name must already be registered
        // when the copy is built.
        const auto hull = assets().mesh("bowling-pin-hull");
        int number = 0;
        for (int row = 0; row < 4; ++row) {
            for (int i = 0; i <= row; ++i) {
                SceneObject& pin = root.addChild("Pin " + std::to_string(++number));
                // Row r holds r + 1 pins centred on x = 0: the last row stands at -0.405, -0.135,
                // 0.135 and 0.405. A row step of 0.235 is about 0.27 * 0.866, which makes the
                // triangle nearly equilateral.
                pin.transform().setLocalPosition(
                    {(static_cast<float>(i) - static_cast<float>(row) * 0.5f) * 0.27f, 0.0f, kHeadPin + 0.235f * static_cast<float>(row)});
                pin.add<MeshRenderer>(assets().mesh("bowling-pin"), assets().material("bowling-pin"));
                pin.add<MeshCollider>(hull->vertices, hull->indices, true).material = {0.6f, 0.6f, 0.4f};
                Rigidbody& body = pin.add<Rigidbody>();
                body.mass = 0.7f;
                body.centerOfMass = {0.0f, 0.15f, 0.0f};  // top-heavy enough to topple when knocked
                body.angularDrag = 0.3f;
                AudioSource& knock = pin.add<AudioSource>();
                ImpactSound& clatter = pin.add<ImpactSound>();
                clatter.stonesource = knock;
                for (int c = 0; c < kClatters; ++c) clatter.sounds.push_back(assets().sound("bowling-clatter-" + std::to_string(c)));
                clatter.noiseThreshold = 0.4f;

                SceneObject& zone = pin.addChild("Head Zone");
                zone.setLayer(layers::kIgnoreRaycast);
                // The box is 0.12 high and centred 0.06 below the tip, so it covers exactly the
                // top of the pin and stays clear of the lane while the pin stands.
                zone.transform().setLocalPosition({0.0f, kPinHeight - 0.06f, 0.0f});
                zone.add<BoxCollider>(Vec3{0.16f, 0.12f, 0.16f}).isTrigger = true;  // reaches the floor when the pin lies down
                // pintriger looks for the BoxCollider on its own object, so both belong on the
                // zone and not on the pin.
                zone.add<pintriger>();
            }
        }
    });
}

Text& pill(SceneObject& hud, const std::string& name, Vec2 position, const std::string& text) {
    SceneObject& o = hud.addChild(name + " Panel");
    // Anchored to the top centre, so a negative y moves the panel down. At x = -220 and 220 with a
    // width of 400, the two panels leave a gap of 40 between them.
    ui::place(o, {0.5f, 1.0f}, {0.5f, 1.0f}, position, {400.0f, 120.0f});
    ui::roundedImage(o, {1.0f, 0.96f, 0.88f, 0.92f}).raycastTarget = false;
    return ui::label(o, name, text, 54, kInk, TextAnchor::MiddleCenter, true);
}

// Needs the manager to exist already, because the labels and the banner are stored in its fields
// as they are made.
void addInterface(SceneObject& root, BowlingGameManager& manager) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");
    manager.pinscounttext = pill(hud, "pinscounttext", {-220.0f, -300.0f}, "Pins: 0");
    manager.succestext = pill(hud, "succestext", {220.0f, -300.0f}, "Success: 0");

    SceneObject& banner = hud.addChild("strikeBanner");
    ui::place(banner, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, -180.0f}, {620.0f, 180.0f});
    ui::roundedImage(banner, {0.95f, 0.30f, 0.35f, 0.94f}).raycastTarget = false;
    ui::label(banner, "Text", "STRIKE!", 96, Color::white(), TextAnchor::MiddleCenter, true);
    // The banner starts hidden; the manager gets the whole object, so switching that on shows
    // panel and text together.
    banner.setActive(false);
    manager.strikeBanner = banner;

    SceneObject& hint = hud.addChild("Hint");
    ui::place(hint, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -440.0f}, {760.0f, 100.0f});
    ui::roundedImage(hint, {0.10f, 0.05f, 0.20f, 0.7f}).raycastTarget = false;
    ui::label(hint, "Text", "Slide the ball, then swipe up", 44, Color::white(), TextAnchor::MiddleCenter, true);
}

}  // namespace

Template bowlingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Must come first, as the steps below look up meshes, materials and sounds by name.
        defineBowlingAssets();
        addCamera(root);
        addAlley(root);
        SceneObject& game = root.addChild("maingame");

        SceneObject& managerObject = root.addChild("BowlingGameManager");
        AudioSource& roll =
            addSoundChild(managerObject, "ballrolling", "bowling-roll", {.volume = 0.0f, .loop = true, .playOnAwake = true});
        // The loop starts at zero volume on an inactive object, so rolling is heard only after the
        // object is switched on and the volume raised.
        roll.object().setActive(false);
        AudioSource& cheer = addSoundChild(managerObject, "strikeSound", "bowling-cheer");
        // Centred above the pin triangle, at z = 6.4 between the front row at 6.0 and the back row
        // at 6.705.
        ParticleSystem& confetti = addConfettiBurst(root, "strikeReward", {.at = {0.0f, 0.8f, kHeadPin + 0.4f}, .width = 0.8f});
        confetti.startSize = {0.04f, 0.08f};
        confetti.startSpeed = {0.3f, 1.2f};
        confetti.object().setActive(false);

        // Added after the sounds and the confetti so that its references can be filled in straight
        // away.
        BowlingGameManager& manager = managerObject.add<BowlingGameManager>();
        manager.ballTemplate = ballTemplate();
        manager.pinsTemplate = pinsTemplate();
        manager.speed = 7.0f;
        manager.maingame = game.transform();
        manager.ballrolling = roll;
        manager.strikeSound = cheer;
        manager.strikeReward = confetti.object();
        addInterface(root, manager);
    });
}

}  // namespace tb
