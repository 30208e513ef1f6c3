#include "games/toys/stoneskipping/template.h"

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
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/stoneskipping/duck.h"
#include "games/toys/stoneskipping/ripple.h"
#include "games/toys/stoneskipping/stone_skipping_assets.h"
#include "games/toys/stoneskipping/stone_skipping_manager.h"

namespace tb {
namespace {

// The throw is tuned to this layout: the water's surface at y = 0, the
// stone held 2.52 above it at the jetty's end, the camera 2.73 above the
// stone and 3.77 behind looking 24 degrees down, the aim point 11.39 deep.
// A quick flick released over the water brings the stone down there first,
// from where it skips on.
constexpr Vec3 kShotPoint{0.0f, 2.52f, 0.0f};
constexpr Vec3 kCameraAt{0.0f, 5.25f, -3.77f};
constexpr float kCameraPitch = 24.0f;
constexpr float kCameraFov = 55.0f;
constexpr float kTargetZ = 11.39f;
constexpr float kJettyTop = 1.95f;
constexpr float kFarShoreZ = 24.0f;

// Seven points on the open water, between the jetty and the far shore.
const Vec3 kWaypoints[] = {{-3.0f, 0.134f, 6.0f}, {0.5f, 0.134f, 5.0f},   {3.5f, 0.134f, 7.5f}, {-1.5f, 0.134f, 9.5f},
                           {2.0f, 0.134f, 11.0f}, {-3.5f, 0.134f, 12.5f}, {0.5f, 0.134f, 14.0f}};

void addCameraAndLight(SceneObject& root, StoneSkipping_manager& game) {
    game.cameraForShooter =
        addTossCamera(root, kCameraAt, Vec3::forward(), kCameraPitch, kCameraFov, {0.62f, 0.82f, 0.97f, 1});
    game.targetZ = kTargetZ;
    addSun(root, "Sun", {-0.4f, -1.0f, 0.7f}, 1.15f);
}

void addPond(SceneObject& root) {
    SceneObject& pond = root.addChild("Pond");
    // Lively water: a stone meeting it at a shallow angle bounces on.
    PhysicMaterial lively{0.05f, 0.05f, 0.5f};
    lively.bounceCombine = PhysicMaterialCombine::Maximum;
    lively.frictionCombine = PhysicMaterialCombine::Minimum;
    addSolidBox(pond, "Water", {0.0f, -0.5f, 10.0f}, {60.0f, 1.0f, 60.0f}, "", lively, "water");
    SceneObject& surface = pond.addChild("Surface");
    surface.transform().setLocalScale({6.0f, 1.0f, 6.0f});
    surface.transform().setLocalPosition({0.0f, 0.0f, 10.0f});
    surface.add<MeshRenderer>(assets().mesh("plane"), assets().material("stones-water")).castShadows = false;

    const PhysicMaterial earth{0.8f, 0.8f, 0.1f};
    addSolidBox(pond, "Far Shore", {0.0f, 0.1f, kFarShoreZ + 10.0f}, {80.0f, 0.6f, 20.0f}, "stones-grass", earth,
                "ground", "cube");
    SceneObject& backdrop = pond.addChild("Hills");
    backdrop.transform().setLocalPosition({0.0f, 10.0f, kFarShoreZ + 22.0f});
    backdrop.transform().setLocalScale({100.0f, 24.0f, 1.0f});
    backdrop.add<MeshRenderer>(assets().mesh("quad"), assets().material("stones-hills")).castShadows = false;

    const Vec3 pads[] = {{-4.5f, 0.0f, 4.0f}, {4.2f, 0.0f, 9.0f}, {-5.0f, 0.0f, 13.0f}, {5.0f, 0.0f, 3.0f}};
    for (int i = 0; i < 4; ++i) {
        SceneObject& pad = pond.addChild("Lily Pad " + std::to_string(i + 1));
        pad.transform().setLocalPosition(pads[i] + Vec3{0.0f, 0.02f, 0.0f});
        pad.transform().setLocalRotation(fromEuler(0.0f, 70.0f * static_cast<float>(i), 0.0f));
        const float size = 0.9f + 0.25f * static_cast<float>(i % 2);
        pad.transform().setLocalScale({size, 1.0f, size});
        pad.add<MeshRenderer>(assets().mesh("stones-lily"), assets().material("stones-lily"));
    }
}

// The jetty the thrower stands on, ending just behind the shot point.
void addJetty(SceneObject& root, StoneSkipping_manager& game) {
    SceneObject& jetty = root.addChild("Jetty");
    const PhysicMaterial wood{0.7f, 0.7f, 0.1f};
    addSolidBox(jetty, "Deck", {0.0f, kJettyTop - 0.1f, -2.8f}, {2.6f, 0.2f, 6.4f}, "stones-planks", wood, "ground",
                "cube");
    for (int i = 0; i < 4; ++i) {
        const float x = i % 2 == 0 ? -1.15f : 1.15f, z = i < 2 ? -0.4f : -3.4f;
        addSolidBox(jetty, "Post " + std::to_string(i + 1), {x, kJettyTop * 0.5f - 0.4f, z},
                    {0.22f, kJettyTop + 0.8f, 0.22f}, "stones-post", wood);
    }
    // The throwing ledge the stone waits above; it goes while a stone flies.
    SceneObject& ledge = root.addChild("colliderb");
    ledge.transform().setLocalPosition(kShotPoint + Vec3{0.0f, -0.32f, -0.15f});
    ledge.add<BoxCollider>(Vec3{0.5f, 0.08f, 0.5f});
    SceneObject& look = ledge.addChild("Glow");
    look.setLayer(layers::kIgnoreRaycast);
    look.transform().setLocalRotation(fromEuler(90.0f, 0.0f, 0.0f));
    look.transform().setLocalPosition({0.0f, 0.05f, 0.15f});
    look.transform().setLocalScale({0.7f, 0.7f, 1.0f});
    look.add<MeshRenderer>(assets().mesh("quad"), assets().material("stones-spot")).castShadows = false;
    ledge.setActive(false);
    game.colliderb = ledge;
}

ParticleSystem& addSplash(SceneObject& root) {
    ParticleSystem& splash =
        addBurst(root, "WaterEffects", "stones-splash", {0.85f, 0.95f, 1.0f, 0.9f}, {1.0f, 1.0f, 1.0f, 1.0f});
    splash.duration = 0.2f;
    splash.bursts = {{0.0f, 26}};
    splash.shape = ParticleShape::Cone;
    splash.angle = 35.0f;
    splash.radius = 0.15f;
    splash.transform().setLocalRotation(fromEuler(-90.0f, 0.0f, 0.0f));  // the cone points up
    splash.startSpeed = FloatRange{2.0f, 4.5f};
    splash.startLifetime = FloatRange{0.4f, 0.8f};
    splash.startSize = FloatRange{0.1f, 0.28f};
    splash.gravityModifier = 1.0f;
    splash.sizeOverLifetime = Curve::linear(1.0f, 0.4f);
    return splash;
}

std::shared_ptr<AnimatorController> duckMotion() {
    auto swim = std::make_shared<AnimationClip>("Swim", WrapMode::Loop);
    swim->addPositionTrack("Body", {{0.0f, {0, 0, 0}}, {0.6f, {0, 0.04f, 0}}, {1.2f, {0, 0, 0}}}, TangentMode::Smooth);
    swim->addRotationTrack("Body", {{0.0f, {0, 0, -4}}, {0.6f, {0, 0, 4}}, {1.2f, {0, 0, -4}}}, TangentMode::Smooth);
    auto hit = std::make_shared<AnimationClip>("Hit");
    hit->addPositionTrack("Body", {{0.0f, {0, 0, 0}}, {0.25f, {0, 0.6f, 0}}, {0.5f, {0, 0, 0}}}, TangentMode::Smooth);
    hit->addRotationTrack("Body", {{0.0f, {0, 0, 0}}, {0.25f, {0, 180, 0}}, {0.5f, {0, 359, 0}}});
    auto controller = std::make_shared<AnimatorController>();
    controller->addParameter("duckhit", ParameterType::Bool);
    controller->addState("Swim", swim, 1.0f, true);
    controller->addState("Hit", hit);
    controller->addTransition("Swim", "Hit").when("duckhit", ConditionMode::If);
    controller->addTransition("Hit", "Swim").when("duckhit", ConditionMode::IfNot);
    return controller;
}

SceneObject& part(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material,
                  Vec3 at, Vec3 scale, Vec3 euler = {}) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    o.transform().setLocalRotation(fromEuler(euler));
    o.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
    return o;
}

void addInterface(SceneObject& root, StoneSkipping_manager& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& hud = ui::fill(canvasObject, "HUD");
    game.hint = addFlickHint(hud, "Flick the stone at the duck!");
    game.scoretxt =
        addScorePill(hud, "scoretxt", "DUCK HITS", {0.15f, 0.50f, 0.62f, 1}, {0.0f, -330.0f}, {560.0f, 130.0f});
}

Template rippleTemplate() {
    return Template("Ripple", [](SceneObject& root) {
        defineStoneSkippingAssets();
        SceneObject& ring = root.addChild("Ring");
        ring.transform().setLocalRotation(fromEuler(90.0f, 0.0f, 0.0f));
        ring.add<MeshRenderer>(assets().mesh("quad"), assets().material("stones-ripple")).castShadows = false;
        root.add<Ripple>();
    });
}

}  // namespace

Template stoneTemplate() {
    return Template("Stone", [](SceneObject& root) {
        defineStoneSkippingAssets();
        root.setTag("stone");
        root.add<MeshRenderer>(assets().mesh("stones-stone"), assets().material("stones-stone"));
        PhysicMaterial smooth{0.05f, 0.05f, 0.3f};
        smooth.bounceCombine = PhysicMaterialCombine::Maximum;
        root.add<BoxCollider>(Vec3{kStoneLength, kStoneThickness, kStoneWidth}).material = smooth;
        Rigidbody& body = root.add<Rigidbody>();
        body.mass = 0.2f;
        body.angularDrag = 0.5f;
    });
}

Template duckTemplate() {
    return Template("Duck", [](SceneObject& root) {
        defineStoneSkippingAssets();
        root.setTag("duck");
        Rigidbody& body = root.add<Rigidbody>();
        body.isKinematic = true;
        body.useGravity = false;
        BoxCollider& reach = root.add<BoxCollider>(Vec3{1.3f, 1.1f, 1.5f}, Vec3{0.0f, 0.25f, 0.0f});
        reach.isTrigger = true;
        SceneObject& shape = root.addChild("Body");
        part(shape, "Torso", "sphere", "stones-duck", {0, 0.12f, 0}, {0.62f, 0.44f, 0.85f});
        part(shape, "Tail", "cone", "stones-duck", {0, 0.24f, -0.42f}, {0.22f, 0.3f, 0.22f}, {-60.0f, 0, 0});
        part(shape, "Head", "sphere", "stones-duck", {0, 0.52f, 0.3f}, {0.36f, 0.36f, 0.36f});
        part(shape, "Beak", "cone", "stones-beak", {0, 0.5f, 0.52f}, {0.14f, 0.2f, 0.1f}, {90.0f, 0, 0});
        part(shape, "Eye Left", "sphere", "stones-eye", {-0.13f, 0.58f, 0.42f}, {0.06f, 0.06f, 0.06f});
        part(shape, "Eye Right", "sphere", "stones-eye", {0.13f, 0.58f, 0.42f}, {0.06f, 0.06f, 0.06f});
        duck& swimmer = root.add<duck>();
        swimmer.speed = 1.1f;
        swimmer.anim = root.add<Animator>(duckMotion());
        ParticleSystem& feathers =
            addBurst(root, "Feathers", "stones-feather", {1.0f, 0.95f, 0.5f, 1}, {1.0f, 1.0f, 1.0f, 1});
        feathers.transform().setLocalPosition({0.0f, 0.5f, 0.0f});
        feathers.duration = 0.3f;
        feathers.bursts = {{0.0f, 18}};
        feathers.startSpeed = FloatRange{1.5f, 3.0f};
        feathers.startLifetime = FloatRange{0.5f, 0.9f};
        feathers.startSize = FloatRange{0.15f, 0.3f};
        feathers.startRotation = FloatRange{0.0f, 180.0f};
        feathers.gravityModifier = 0.3f;
        swimmer.feathers = feathers;
    });
}

Template stoneSkippingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineStoneSkippingAssets();
        SceneObject& maingame = root.addChild("maingame");
        SceneObject& managerObject = root.addChild("StoneSkipping_manager");
        StoneSkipping_manager& game = managerObject.add<StoneSkipping_manager>();
        addCameraAndLight(root, game);
        addPond(root);
        addJetty(root, game);

        SceneObject& shot = root.addChild("ShotPoint");
        shot.transform().setLocalPosition(kShotPoint);
        game.shotPoint = shot.transform();
        game.maingame = maingame;
        game.ballTemplate = stoneTemplate();
        game.duckobj = duckTemplate();
        game.rippleTemplate = rippleTemplate();
        SceneObject& points = root.addChild("Duck Points");
        for (int i = 0; i < duck::kWaypoints; ++i) {
            SceneObject& point = points.addChild("Point " + std::to_string(i + 1));
            point.transform().setLocalPosition(kWaypoints[i]);
            game.duckpoints.push_back(point);
        }
        game.WaterEffects = addSplash(root);

        game.ducksound = addSoundChild(managerObject, "ducksound", "stones-quack");
        game.watersplashsound = addSoundChild(managerObject, "watersplashsound", "stones-splash-a");
        game.watersplashsound1 = addSoundChild(managerObject, "watersplashsound1", "stones-splash-b");
        game.stonthrow = addSoundChild(managerObject, "stonthrow", "stones-throw");
        addInterface(root, game);
    });
}

}  // namespace tb
