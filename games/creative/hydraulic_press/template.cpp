/*
 * Assembles the whole press scene under one root: view, frame, toy stand, moving head, layers,
 * sounds, burst and buttons. The hydralicPress component on the head is the hub of it, as the
 * other parts are either stored in its fields or bound to its methods. That is why the head is
 * made before the layers and the buttons, which take it as a parameter. Heights fit together
 * across the parts: the anvil's top is y = 0, and the plate hangs a fixed distance below the
 * head's origin.
 */
#include "games/creative/hydraulic_press/template.h"

#include <string>

#include "common/hud/item_buttons.h"
#include "common/staging/highlight_frame.h"
#include "common/staging/mesh_child.h"
#include "common/staging/stage.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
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
#include "games/creative/hydraulic_press/hold_button.h"
#include "games/creative/hydraulic_press/hydralic_press.h"
#include "games/creative/hydraulic_press/hydraulic_press_assets.h"
#include "games/creative/hydraulic_press/layer_script.h"
#include "games/creative/hydraulic_press/press_toys.h"

namespace tb {
namespace {

// The camera sits on the -z side, so a smaller z is nearer to the player throughout this scene.
constexpr Vec3 kCameraAt{0.0f, 8.0f, -52.0f};
constexpr Vec3 kLookAt{0.0f, 5.0f, 0.0f};
// In numbers 35 - 30 = 5, which is kPressToyHeight. Changing either one moves the contact away
// from the height at which layerScript starts spreading.
constexpr float kPlateBottom = -30.0f;  // below the head's origin: it meets a toy's top at head height 35
constexpr int kLayerCount = 6;

void addCameraAndLight(SceneObject& root) {
    StageView view;
    view.at = kCameraAt;
    view.lookAt = kLookAt;
    view.background = kPressBackground;
    view.fieldOfView = 34.0f;
    view.fitWidth = 21.0f;  // the press frame across
    addStageCamera(root, view);
    addStageLight(root, "Workshop Light", {-0.35f, -0.8f, 0.6f}, 1.15f);
}

// The floor, the anvil the toys stand on, the two columns and the beam.
void addFrame(SceneObject& root) {
    SceneObject& frame = root.addChild("Frame");
    addMeshChild(frame, "Floor", "cube", "press-floor", {0, -4.0f, 0.0f}, {200.0f, 2.0f, 140.0f});
    addMeshChild(frame, "Wall", "cube", "press-wall", {0, 40.0f, 45.0f}, {200.0f, 90.0f, 2.0f});
    addMeshChild(frame, "Anvil", "rounded-cube", "press-steel", {0, -1.5f, 0}, {17.5f, 3.0f, 11.0f});
    // A thickness of 0.2 around -0.1 puts the surface at y = 0, the height of the toy stand.
    addMeshChild(frame, "AnvilTop", "cube", "press-chrome", {0, -0.1f, 0}, {14.0f, 0.2f, 9.0f});
    // A cylinder is 2 units long at scale 1, so these columns run from 30 - 33 = -3, the top of
    // the floor, to 63, inside the beam, which covers 59.5 to 64.5.
    for (float x : {-8.2f, 8.2f})
        addMeshChild(frame, x < 0 ? "ColumnL" : "ColumnR", "cylinder", "press-chrome", {x, 30.0f, 2.0f}, {1.6f, 33.0f, 1.6f});
    addMeshChild(frame, "Beam", "rounded-cube", "press-steel", {0, 62.0f, 2.0f}, {24.0f, 5.0f, 8.0f});
    // The anvil's front face is at z = -5.5 and the stripes fill -5.6 to -5.5, so they lie on the
    // face instead of flickering in the same plane.
    addMeshChild(frame, "StripeL", "cube", "press-hazard", {-7.4f, -1.5f, -5.55f}, {2.4f, 2.4f, 0.1f});
    addMeshChild(frame, "StripeR", "cube", "press-hazard", {7.4f, -1.5f, -5.55f}, {2.4f, 2.4f, 0.1f});
}

// Builds the moving part and returns its press component for the rest of the scene to be wired to.
// Children are placed relative to the head's origin, so moving that one object carries plate, ram
// and trigger along.
hydralicPress& addHead(SceneObject& root) {
    SceneObject& head = root.addChild("PressHead");
    head.transform().setLocalPosition({0, hydralicPress::kTopY, 0});
    Rigidbody& body = head.add<Rigidbody>();
    // Kinematic and without gravity: the body goes where code puts it and does not fall or get
    // pushed back by a toy.
    body.isKinematic = true;
    body.useGravity = false;
    // The trigger is 1 high and centred 0.1 above the plate's underside, so it reaches 0.4 below
    // it and touches a toy slightly before the plate does.
    BoxCollider& reach = head.add<BoxCollider>(Vec3{14.0f, 1.0f, 8.0f}, Vec3{0, kPlateBottom + 0.1f, 0});
    reach.isTrigger = true;
    addMeshChild(head, "Plate", "rounded-cube", "press-steel", {0, kPlateBottom + 1.4f, 0}, {13.5f, 2.8f, 9.0f});
    addMeshChild(head, "PlateEdge", "cube", "press-hazard", {0, kPlateBottom + 1.4f, -4.55f}, {12.0f, 0.8f, 0.1f});
    addMeshChild(head, "Ram", "cylinder", "press-chrome", {0, kPlateBottom + 18.0f, 0}, {4.5f, 15.0f, 4.5f});
    // Covers the joint between plate and ram: it spans -27.2 to -26 from the origin, while the
    // plate ends at -27.2 and the ram starts at -27.
    addMeshChild(head, "Collar", "cylinder", "press-steel", {0, kPlateBottom + 3.4f, 0}, {6.0f, 0.6f, 6.0f});
    return head.add<hydralicPress>();
}

void addLayers(SceneObject& root, hydralicPress& press) {
    SceneObject& layers = root.addChild("Layers");
    for (int i = 0; i < kLayerCount; ++i) {
        SceneObject& layer = layers.addChild("Layer " + std::to_string(i));
        // Layers shrink as they go up, from 3.6 for the first to 3.6 - 1.25 = 2.35 for the sixth,
        // so the pile tapers.
        const float spread = 3.6f - 0.25f * static_cast<float>(i);
        layer.transform().setLocalPosition({0, 0.2f + 0.42f * static_cast<float>(i), 0});
        // They share one mesh, so each is turned a further 37 degrees to keep the frilly edges
        // from lining up.
        layer.transform().setLocalEulerAngles({0, 37.0f * static_cast<float>(i), 0});
        layer.transform().setLocalScale({spread, 0.42f, spread * 0.8f});
        MeshRenderer& look = layer.add<MeshRenderer>(assets().mesh("press-layer"), assets().material("press-grey"));
        look.castShadows = false;
        layerScript& script = layer.add<layerScript>();
        // Set here, so the script's awake() keeps this renderer and does not search for one.
        script.smr = look;
        // Starts switched off; otherwise the layer would spread on any pass of the head through
        // the range.
        script.setEnabled(false);
        press.allLayers.push_back(&layer);
    }
}

// Gives the clip an object of its own and returns that object, not the source, because the press
// holds the object.
SceneObject& addSound(SceneObject& root, const std::string& name, const std::string& clip, bool loop) {
    SceneObject& o = root.addChild(name);
    AudioSource& source = o.add<AudioSource>(assets().sound(clip));
    source.playOnAwake = true;
    source.loop = loop;
    return o;
}

SceneObject& addCrushEffect(SceneObject& root) {
    SceneObject& o = root.addChild("CrushEffect");
    // In front of the plate's face, where the bits squirt out towards the player.
    o.transform().setLocalPosition({0, 0.8f, -5.6f});
    ParticleSystem& bits = o.add<ParticleSystem>();
    // With looping, playOnAwake and the rate all off, the system emits nothing by itself; bits
    // appear only when a burst is asked for.
    bits.looping = false;
    bits.playOnAwake = false;
    bits.rateOverTime = 0.0f;
    bits.shape = ParticleShape::Sphere;
    bits.radius = 2.5f;
    bits.startSpeed = {6.0f, 12.0f};
    bits.startLifetime = {0.5f, 1.1f};
    bits.startSize = {0.6f, 1.3f};
    bits.gravityModifier = 2.5f;
    bits.sizeOverLifetime = Curve::linear(1.0f, 0.2f);
    bits.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    bits.sortingOrder = 30;
    return o;
}

void addPressButton(SceneObject& canvas, hydralicPress& press) {
    SceneObject& o = canvas.addChild("PressButton");
    ui::place(o, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 330.0f}, {300.0f, 300.0f});
    Image& face = ui::assetImage(o, "press-button");
    HoldButton& hold = o.add<HoldButton>();
    hold.face = face;
    hold.upPicture = "press-button";
    hold.downPicture = "press-button-down";
    // The method is bound by name, so renaming btnPressed has to be repeated here. The number
    // tells the two events apart: 1 for press, 0 for release.
    hold.onPress.addBinding(press, "btnPressed", 1);
    hold.onRelease.addBinding(press, "btnPressed", 0);
    Text& caption = ui::label(o, "Caption", "HOLD", 58, Color::white(), TextAnchor::MiddleCenter, true);
    // The caption lies over the button's face and would otherwise catch the touches meant for it.
    caption.raycastTarget = false;
}

void addToyButtons(SceneObject& canvas, hydralicPress& press) {
    ItemButtons look;
    look.count = kPressToyCount;
    // Equal to the count, so the toys stay in a single row: 9 * 112 + 8 * 4 = 1040 wide.
    look.perRow = kPressToyCount;
    look.size = {112.0f, 112.0f};
    look.gap = 4.0f;
    look.bottom = 90.0f;
    look.name = "Toy";
    look.picture = [](int i) { return "press-toy-" + std::to_string(i); };
    look.highlight = highlightFramePicture();
    look.highlightMargin = 0.0f;
    // Passes the address of the selection, not a copy, so the highlight can follow later changes.
    addItemButtons(canvas, "ToyButtons", press, "toysbutton", look, &press.selected);
}

}  // namespace

Template hydraulicPressTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineHydraulicPressAssets();
        addCameraAndLight(root);
        addFrame(root);

        SceneObject& stand = root.addChild("ToyStand");
        // The turn of -90 about x also points the toys' y at the camera; the 25 about the vertical
        // then shows them at a slight angle.
        stand.transform().setLocalEulerAngles({-90.0f, 25.0f, 0.0f});  // the toys' z axis points up

        hydralicPress& press = addHead(root);
        press.toys = pressToyTemplates();
        press.mainGameParent = &stand;
        addLayers(root, press);
        press.startSound = &addSound(root, "StartSound", "press-start", false);
        press.machinesound = &addSound(root, "MachineSound", "press-machine", true);
        press.endsound = &addSound(root, "EndSound", "press-end", false);
        press.crushEffect = &addCrushEffect(root);

        SceneObject& canvas = root.addChild("Canvas");
        canvas.add<Canvas>().sortingOrder = 10;
        addPressButton(canvas, press);
        addToyButtons(canvas, press);
    });
}

}  // namespace tb
