/*
 * Builds the whole pump game in code when its template is spawned. Assets are defined first, then
 * the room and pump are laid out, and then the handle is added with the BaloonPumpingControl that
 * moves it. The rest of the build fills that component's fields with what it works on: balloon
 * shapes, sounds, colours, the burst, the air puff and the hint. Balloons and the burst are handed
 * over as templates, so none is in the scene after this build.
 */
#include "games/creative/balloon_pump/template.h"

#include <string>

#include "common/balloon/balloon_look.h"
#include "common/behaviours/camera_width_fit.h"
#include "common/staging/mesh_child.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/creative/balloon_pump/baloon_pumping_control.h"
#include "games/creative/balloon_pump/balloon_pump_assets.h"

namespace tb {
namespace {

// With the centre at y 3.5 the view runs from y -11 to 18, which leaves one unit of floor in sight
// below the pump.
constexpr float kViewHalfHeight = 14.5f;
constexpr float kViewCentre = 3.5f;
constexpr float kPumpX = -4.5f;
constexpr Vec3 kNozzle{2.5f, -4.6f, 0.0f};  // where a balloon's knot is tied
constexpr float kBalloonMeshScale = 14.0f;  // a balloon at scale 1 is this many units across

// The "balloonpump-" prefix goes on the material name, while the mesh name is used as given.
SceneObject& solid(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
                   Vec3 at, Vec3 scale, Vec3 euler = {}) {
    return addMeshChild(parent, name, mesh, "balloonpump-" + material, at, scale, euler).object();
}

// A balloon shape: its knot at the copy's origin, so it grows up from the nozzle.
Template balloonShape(const std::string& mesh) {
    // The mesh name is captured by value because the build runs when a balloon is spawned, long
    // after this call has returned.
    return Template("Balloon", [mesh](SceneObject& root) {
        SceneObject& look = root.addChild("Look");
        // The offsets are in the root's own units and shrink with it: 0.62 x 14 is 8.68 above the
        // origin at scale 1, but about 1.74 at the rest scale of 0.2.
        look.transform().setLocalPosition({0.0f, 0.62f * kBalloonMeshScale, 0.0f});
        look.transform().setLocalScale({kBalloonMeshScale, kBalloonMeshScale, kBalloonMeshScale});
        // Body and knot share one material, the same one the control holds as baloonmaterail, so a
        // single colour change tints both.
        look.add<MeshRenderer>(assets().mesh(mesh), assets().material("balloonpump-balloon"));
        SceneObject& knot = root.addChild("Knot");
        knot.transform().setLocalPosition({0.0f, -0.05f * kBalloonMeshScale, 0.0f});
        knot.transform().setLocalScale({kBalloonMeshScale, kBalloonMeshScale, kBalloonMeshScale});
        knot.add<MeshRenderer>(assets().mesh("balloon-knot"), assets().material("balloonpump-balloon"));
        // Scaling the root, not the parts, keeps the knot at the nozzle while the balloon grows.
        // From 2.8 units across at scale 0.2 it reaches 7 at kBurstScale, about 67 moved frames at
        // 0.0045 each if no air is lost.
        root.transform().setLocalScale({BaloonPumpingControl::kRestScale, BaloonPumpingControl::kRestScale,
                                        BaloonPumpingControl::kRestScale});
    });
}

void addRoom(SceneObject& root) {
    Camera& camera = Camera::addOrthographicMain(root, kPumpRoomColor, kViewHalfHeight);
    camera.transform().setLocalPosition({0.0f, kViewCentre, -30.0f});
    CameraWidthFit& fit = camera.object().add<CameraWidthFit>();
    // At a half height of 14.5 the view is 29 units tall, so 17 units fit across only if the
    // screen is at least about 0.59 times as wide as it is tall. Narrower screens are what the fit
    // is for.
    fit.width = 17.0f;  // the pump's handle to the widest balloon
    fit.minOrthographicSize = kViewHalfHeight;
    SceneObject& light = root.addChild("Lamp");
    light.transform().setRotation(lookRotation({0.4f, -0.45f, 1.0f}));
    light.add<Light>().intensity = 1.1f;
    SceneObject& wall = root.addChild("Wall");
    wall.transform().setLocalPosition({0.0f, kViewCentre, 10.0f});
    wall.add<SpriteRenderer>(assets().sprite("balloonpump-room")).sortingOrder = -20;
    // The floor's top lies at y -10, its centre plus half its height. The pump's foot reaches down
    // to -10.1, so no gap shows between them.
    solid(root, "Floor", "cube", "floor", {0.0f, -20.0f, 0.0f}, {80.0f, 20.0f, 8.0f});
}

void addPump(SceneObject& root) {
    SceneObject& pump = root.addChild("Pump");
    solid(pump, "Foot", "rounded-cube", "base", {kPumpX, -9.7f, 0.0f}, {6.0f, 0.8f, 2.6f});
    solid(pump, "Barrel", "cylinder", "barrel", {kPumpX, -4.0f, 0.0f}, {2.4f, 5.7f, 2.4f});
    solid(pump, "Cap", "cylinder", "base", {kPumpX, 1.75f, 0.0f}, {2.7f, 0.25f, 2.7f});
    solid(pump, "Bottom", "cylinder", "base", {kPumpX, -9.1f, 0.0f}, {2.8f, 0.35f, 2.8f});
    solid(pump, "Stand", "cylinder", "metal", {kNozzle.x, -8.2f, 0.0f}, {0.6f, 3.3f, 0.6f});
    solid(pump, "StandFoot", "rounded-cube", "base", {kNozzle.x, -9.8f, 0.0f}, {2.4f, 0.6f, 2.0f});
    solid(pump, "Nozzle", "cone", "metal", {kNozzle.x, -4.6f, 0.0f}, {0.7f, 0.9f, 0.7f});
    SceneObject& hose = pump.addChild("Hose");
    LineRenderer& tube = hose.add<LineRenderer>();
    // The hose leaves the barrel low on its right side, sags near the floor and climbs to just
    // under the nozzle. The z of -0.2 brings it slightly towards the camera.
    tube.positions = {{kPumpX + 1.1f, -8.6f, -0.2f}, {kPumpX + 3.0f, -9.2f, -0.2f}, {0.0f, -9.0f, -0.2f},
                      {kNozzle.x - 0.8f, -6.5f, -0.2f}, {kNozzle.x, -5.0f, -0.2f}};
    tube.startWidth = tube.endWidth = 0.45f;
    tube.startColor = tube.endColor = Color{0.15f, 0.16f, 0.2f, 1};
}

BaloonPumpingControl& addHandle(SceneObject& root) {
    SceneObject& handle = root.addChild("PumpHandle");
    // kLowest is a world height but is set here as a local one, so the two agree only while the
    // template stands at the origin.
    handle.transform().setLocalPosition({kPumpX, BaloonPumpingControl::kLowest, 0.0f});
    solid(handle, "Bar", "rounded-cube", "handle", {0.0f, 0.45f, 0.0f}, {5.0f, 0.9f, 1.0f});
    solid(handle, "GripL", "cylinder", "handle", {-2.6f, 0.45f, 0.0f}, {1.1f, 0.6f, 1.1f}, {0, 0, 90});
    solid(handle, "GripR", "cylinder", "handle", {2.6f, 0.45f, 0.0f}, {1.1f, 0.6f, 1.1f}, {0, 0, 90});
    // The rod hangs from the handle's origin, 11 units long against 10 units of travel. With the
    // handle at its highest, 12.5, the rod still ends at 1.5, inside the pump's cap.
    solid(handle, "Rod", "cylinder", "metal", {0.0f, -5.5f, 0.0f}, {0.45f, 5.5f, 0.45f});
    // The control sits on the handle object itself, because the handle is what it moves. The
    // caller fills in its fields.
    return handle.add<BaloonPumpingControl>();
}

SceneObject& addSound(SceneObject& parent, const std::string& name, const std::string& clip) {
    SceneObject& o = parent.addChild(name);
    o.add<AudioSource>(assets().sound(clip)).playOnAwake = true;
    // Hidden from the start, so the clip waits until the control shows this object.
    o.setActive(false);
    return o;
}

ParticleSystem& addAirPuff(SceneObject& root) {
    SceneObject& o = root.addChild("AirPuff");
    o.transform().setLocalPosition(kNozzle + Vec3{0.0f, 0.3f, -1.5f});
    ParticleSystem& puff = o.add<ParticleSystem>();
    // With no start on awake and a rate of zero, the puff gives no particles by itself; they come
    // when the control asks for them.
    puff.playOnAwake = false;
    puff.looping = false;
    puff.rateOverTime = 0.0f;
    puff.shape = ParticleShape::Circle;
    puff.radius = 0.5f;
    puff.startSpeed = {1.0f, 2.5f};
    puff.startLifetime = {0.3f, 0.6f};
    puff.startSize = {0.3f, 0.7f};
    puff.startColor = Color{1, 1, 1, 0.6f};
    // Each puff swells from 0.6 to 1.4 times its starting size while it fades out, like air
    // spreading from the nozzle.
    puff.sizeOverLifetime = Curve::linear(0.6f, 1.4f);
    puff.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    puff.sortingOrder = 25;
    return puff;
}

SceneObject& addHint(SceneObject& canvas) {
    SceneObject& hint = canvas.addChild("tutorial");
    ui::place(hint, {1.0f, 1.0f}, {1.0f, 1.0f}, {-300.0f, -520.0f}, {540.0f, 230.0f});
    // Neither the panel nor its text takes raycasts, so a finger put down on the hint does not
    // count as a touch on the interface and can still pump.
    ui::roundedImage(hint, Color{0.2f, 0.18f, 0.35f, 0.78f}).raycastTarget = false;
    Text& text = ui::label(hint, "Text", "Slide your finger up and down to pump the balloon!", 44, Color::white(),
                           TextAnchor::MiddleCenter, true);
    text.raycastTarget = false;
    hint.setActive(false);
    return hint;
}

}  // namespace

Template balloonPumpingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        // Both sets of assets must be defined before anything below looks them up by name.
        defineBalloonAssets();
        defineBalloonPumpAssets();
        addRoom(root);
        addPump(root);
        SceneObject& balloons = root.addChild("Balloons");
        // Balloons are parented here, 0.3 above the nozzle, and their knots sit at their own
        // origins, so a new balloon needs no further placing.
        balloons.transform().setLocalPosition(kNozzle + Vec3{0.0f, 0.3f, 0.0f});

        BaloonPumpingControl& pump = addHandle(root);
        for (const std::string& mesh : balloonShapeMeshes()) pump.allBalloons.push_back(balloonShape(mesh));
        // Inflation per moved frame, read at deltaTime x 0.1: about 0.0045 of scale at 60 frames a second.
        pump.animCurve = AnimationCurve({{0.0f, 0.0f}, {1.0f / 600.0f, 0.0045f}, {0.01f, 0.015f}}, TangentMode::Linear);
        SceneObject& sounds = root.addChild("Sounds");
        pump.inflate = addSound(sounds, "inflate", "balloonpump-inflate").get<AudioSource>();
        pump.deflate = addSound(sounds, "deflate", "balloonpump-deflate").get<AudioSource>();
        pump.popup = addSound(sounds, "popup", "balloon-pop-1").get<AudioSource>();
        pump.burstparticle = balloonBurstTemplate("Balloon Burst", Color::white(), 6.0f);
        pump.main = &balloons;
        pump.allcolors = {{0.93f, 0.20f, 0.24f, 1}, {0.22f, 0.52f, 0.95f, 1}, {1.0f, 0.78f, 0.12f, 1},
                          {0.26f, 0.78f, 0.36f, 1}, {0.62f, 0.36f, 0.90f, 1}, {1.0f, 0.50f, 0.72f, 1},
                          {1.0f, 0.55f, 0.15f, 1}};
        // This has to be the material that balloonShape gives its renderers, or tinting it would
        // leave the balloons unchanged.
        pump.baloonmaterail = assets().material("balloonpump-balloon");
        pump.airpuff = addAirPuff(root);

        SceneObject& canvas = root.addChild("Canvas");
        canvas.add<Canvas>().sortingOrder = 10;
        pump.tutorial = &addHint(canvas);
    });
}

}  // namespace tb
