/*
 * Builds the soap cutting scene and the bars cut in it, as templates whose objects are made only
 * when the template runs. The two public game templates differ only in the style handed to
 * soapGame, which adds the manager first and then lets the knife and interface builders fill in
 * its handles. Bars are separate templates: the manager receives one per soap plus the parent
 * object, and no bar is placed here. Knife, tray and pieces share the constants below, so the
 * blade lines up with the top layer without any run-time measuring.
 */
#include "games/creative/soap/template.h"

#include <string>

#include "common/hud/item_buttons.h"
#include "common/hud/plate_label.h"
#include "common/effects/bursts.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "common/kit/win_panel.h"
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
#include "engine/ui/ui_build.h"
#include "games/creative/soap/destroysoap.h"
#include "games/creative/soap/manager.h"
#include "games/creative/soap/move.h"
#include "games/creative/soap/soap_assets.h"

namespace tb {
namespace {

// Taken from the manager so that the layer thickness and its drop per layer stay one number; the
// knife's height and the pieces' positions both follow from it.
constexpr float kLayerHeight = manager::kLayerDrop;
constexpr float kSoapWidth = 1.2f;
constexpr float kSoapDepth = 1.8f;
constexpr float kTrayTop = 0.02f;
// Shares its x with the knife's home, the camera and the look-at point, so the bar is centred
// under the blade. With a depth of 1.8 it spans z 3.55 to 5.35.
constexpr Vec3 kSoapCentre{move::kHomeX, 0.0f, 4.45f};
// With six layers this is 5.5 layer heights above the tray top, the same value soapBarTemplate
// computes for layer 0.
constexpr float kKnifeHeight = kTrayTop + (kSoapLayerCount - 0.5f) * kLayerHeight;  // the top layer's middle
constexpr Vec3 kCameraAt{move::kHomeX, 4.5f, 0.0f};
constexpr Vec3 kLookAt{move::kHomeX, -0.2f, 5.3f};

// Any name other than "cubes" gives the bars style, so a misspelt or new style name falls back
// without an error.
const SoapStyle& styleNamed(const std::string& name) { return name == "cubes" ? soapCubesStyle() : soapBarsStyle(); }

// Adds a child that is only drawn, without a collider. The renderer is returned so a caller can
// reach the new object, as the knife's handle does to turn it.
MeshRenderer& solid(SceneObject& parent, const std::string& name, const std::string& mesh, Vec3 at, Vec3 scale,
                    const std::string& material) {
    SceneObject& o = parent.addChild(name);
    o.transform().setLocalPosition(at);
    o.transform().setLocalScale(scale);
    return o.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
}

void addCameraAndLight(SceneObject& root, Color background) {
    Camera::addPerspectiveMain(root, kCameraAt, kLookAt, 46.0f, background);
    SceneObject& light = root.addChild("Light");
    light.transform().setRotation(lookRotation({0.4f, -1.0f, 0.6f}));
    light.add<Light>().intensity = 1.15f;
}

// The holder with the knife as its first child: a flat blade whose front
// edge is the cutting trigger, and a wooden handle rising towards the player.
SceneObject& addKnife(SceneObject& root, const SoapStyle& style, manager& game) {
    // A marker beside the holder rather than under it, so it keeps the starting position when the
    // holder moves.
    SceneObject& start = root.addChild("KnifeStart");
    start.transform().setLocalPosition({move::kHomeX, kKnifeHeight, move::kHomeZ});
    game.knifeparenttransform = start.transform();

    SceneObject& holder = root.addChild("KnifeHolder");
    holder.transform().setLocalPosition({move::kHomeX, kKnifeHeight, move::kHomeZ});
    holder.add<move>();
    game.knifeparent = &holder;

    SceneObject& knife = holder.addChild("Knife");
    Rigidbody& body = knife.add<Rigidbody>();
    body.isKinematic = true;
    body.useGravity = false;
    body.mass = move::kIdleMass;
    // The trigger spans z 0.20 to 0.32 while the visible steel edge ends at 0.30, so contact
    // begins just ahead of what the player sees. Its width follows the blade's.
    BoxCollider& edge = knife.add<BoxCollider>(Vec3{style.bladeWidth, 0.08f, 0.12f}, Vec3{0.0f, 0.0f, 0.26f});
    edge.isTrigger = true;
    solid(knife, "Blade", "cube", {0.0f, 0.0f, 0.05f}, {style.bladeWidth, 0.02f, 0.42f}, "soap-blade");
    solid(knife, "Edge", "cube", {0.0f, 0.0f, 0.275f}, {style.bladeWidth, 0.012f, 0.05f}, "soap-steel");
    for (int side = -1; side <= 1; side += 2) {
        solid(knife, side < 0 ? "Post Left" : "Post Right", "cylinder", {side * style.bladeWidth * 0.42f, 0.16f, -0.22f},
              {0.05f, 0.16f, 0.05f}, "soap-steel");
    }
    // The capsule's long axis is y, so the quarter turn about z lays it across the blade. Its y
    // scale uses the same 0.42 of the blade width as the posts' offset, which ties the grip to
    // them.
    MeshRenderer& grip = solid(knife, "Handle", "capsule", {0.0f, 0.32f, -0.22f}, {0.14f, style.bladeWidth * 0.42f, 0.14f}, "soap-wood");
    grip.object().transform().setLocalEulerAngles({0.0f, 0.0f, 90.0f});

    destroysoap& counter = knife.add<destroysoap>();
    counter.cutSound = addSound(knife, "soap-cut");
    // The shavings hang from the root and simulate in world space, so bits already in the air
    // don't travel with the knife. With no rate and no play on awake, nothing is emitted until
    // asked for.
    SceneObject& bitsObject = root.addChild("Shavings");
    ParticleSystem& bits = bitsObject.add<ParticleSystem>();
    bits.looping = false;
    bits.playOnAwake = false;
    bits.rateOverTime = 0.0f;
    bits.simulationSpace = SimulationSpace::World;
    bits.shape = ParticleShape::Sphere;
    bits.radius = 0.1f;
    bits.startSpeed = {0.4f, 1.4f};
    bits.startLifetime = {0.5f, 1.0f};
    bits.startSize = {0.03f, 0.07f};
    bits.gravityModifier = 0.6f;
    bits.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    bits.sharedMaterial = assets().material("effects-bit");
    counter.shavings = bits;
    return holder;
}

void addTable(SceneObject& root) {
    SceneObject& table = root.addChild("Table");
    solid(table, "Top", "cube", {move::kHomeX, -0.25f, 9.0f}, {12.0f, 0.5f, 24.0f}, "soap-table");
    // The tray is 0.04 high and centred on y 0, which puts its top at kTrayTop, where the lowest
    // layer rests. It shows a margin of 0.25 around the bar.
    solid(table, "Tray", "rounded-cube", {kSoapCentre.x, 0.0f, kSoapCentre.z}, {kSoapWidth + 0.5f, 0.04f, kSoapDepth + 0.5f},
          "soap-tray");
}

void addInterface(SceneObject& root, const SoapStyle& style, manager& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;

    game.countertext = addPlateLabel(canvasObject, "CounterPlate", {.text = "0", .textColor = {0.62f, 0.30f, 0.48f, 1}});
    Text& hint = addPlateLabel(canvasObject, "Hint",
                               {.text = "Slide up to push the knife", .fontSize = 46, .plateColor = {0.30f, 0.16f, 0.30f, 0.8f},
                                .fromTop = 395.0f, .size = {760.0f, 100.0f}});
    // The manager gets the parent of the text object, not the text itself, so it acts on the label
    // as a whole.
    game.hint = hint.object().parent();

    // One row holds all the soaps: five buttons of 140 and four gaps of 24 take 796 canvas units.
    ItemButtons soaps;
    soaps.count = kSoapCount;
    soaps.perRow = kSoapCount;
    soaps.size = {140.0f, 140.0f};
    soaps.gap = 24.0f;
    soaps.bottom = 150.0f;
    soaps.name = "Soap";
    // Holds the style by reference, so the style must outlive the buttons. The index matches the
    // order in which soapGame pushes the bar templates.
    soaps.picture = [&style](int i) { return "soap-" + style.name + "-button-" + std::to_string(i); };
    soaps.highlight = "soap-selected";
    soaps.highlightMargin = 20.0f;
    addItemButtons(canvasObject, "Soaps", game, "selectionbutton", soaps, &game.selected);

    WinPanelLook reward;
    reward.title = "So smooth!";
    reward.badge = "soap-reward";
    reward.position = {0.0f, 380.0f};
    reward.titleColor = Color::white();
    reward.titlePlate = Color{0.62f, 0.30f, 0.48f, 0.92f};
    game.img = &addWinPanel(canvasObject, "Reward", reward);
}

Template soapGame(std::string name, const SoapStyle& style) {
    // The style is captured by reference and read when the template runs, after soapGame has
    // returned; never pass a temporary or local style.
    return Template(std::move(name), [&style](SceneObject& root) {
        // Assets come first because the builders below look materials up by name.
        defineSoapAssets(style);
        defineEffectAssets();
        addCameraAndLight(root, style.background);
        // The manager must exist before addKnife and addInterface, which write into it.
        manager& game = root.add<manager>();
        for (int i = 0; i < kSoapCount; ++i) game.soaps.push_back(soapBarTemplate(style.name, i));
        addTable(root);
        SceneObject& parent = root.addChild("MainParent");
        parent.transform().setLocalPosition(kSoapCentre);
        game.MainParent = parent.transform();
        addKnife(root, style, game);
        SceneObject& celebration = root.addChild("Celebration");
        celebration.transform().setLocalPosition({kSoapCentre.x, 2.2f, kSoapCentre.z - 0.6f});
        ParticleSystem& confetti = addConfettiBurst(celebration, "Confetti", ConfettiLook{.width = 1.6f});
        confetti.startSize = {0.05f, 0.1f};
        confetti.startSpeed = {0.3f, 1.2f};
        // Switched off only after the confetti is set up; the manager keeps the handle needed to
        // switch it on.
        celebration.setActive(false);
        game.celebration = &celebration;
        game.doneSound = addSound(root, "soap-done");
        addInterface(root, style, game);
    });
}

}  // namespace

Template soapBarTemplate(const std::string& styleName, int soap) {
    // Copies the style's name and finds the style again on each run, so the caller's string may be
    // gone by then. Soap 0 is named "Soap 1", but materials use the zero-based number, which must
    // stay below kSoapCount.
    return Template("Soap " + std::to_string(soap + 1), [styleName, soap](SceneObject& root) {
        const SoapStyle& style = styleNamed(styleName);
        // Repeated here so that a bar can be spawned without the game scene around it.
        defineSoapAssets(style);
        const float pieceWidth = kSoapWidth / static_cast<float>(style.columns);
        const float pieceDepth = kSoapDepth / static_cast<float>(style.rows);
        for (int layer = 0; layer < kSoapLayerCount; ++layer) {
            SceneObject& slab = root.addChild("Layer " + std::to_string(layer + 1));
            // Layer 0 is the top: it sits 5.5 layer heights above the tray and layer 5 half a
            // height above it.
            const float y = kTrayTop + (static_cast<float>(kSoapLayerCount - layer) - 0.5f) * kLayerHeight;
            const std::string material =
                "soap-" + style.name + "-" + std::to_string(soap) + "-" + std::to_string(layer);
            for (int row = 0; row < style.rows; ++row) {
                for (int column = 0; column < style.columns; ++column) {
                    // Numbers run along a row first: with 3 columns, row 2 and column 1 give
                    // "Piece 8". Row 0 has the lowest z, the side nearest the camera.
                    SceneObject& piece = slab.addChild("Piece " + std::to_string(row * style.columns + column + 1));
                    piece.transform().setLocalPosition(
                        {(static_cast<float>(column) + 0.5f) * pieceWidth - kSoapWidth * 0.5f, y,
                         (static_cast<float>(row) + 0.5f) * pieceDepth - kSoapDepth * 0.5f});
                    // Slightly under full size, which leaves a thin seam between pieces; a 0.4
                    // wide piece is drawn 0.398 wide.
                    piece.transform().setLocalScale({pieceWidth * 0.995f, kLayerHeight * 0.99f, pieceDepth * 0.995f});
                    piece.add<MeshRenderer>(assets().mesh("cube"), assets().material(material));
                    // The size is in the piece's scaled space, so the collider is 0.9 of the
                    // piece's height and the colliders of stacked layers stay apart.
                    piece.add<BoxCollider>(Vec3{1.0f, 0.9f, 1.0f});
                }
            }
        }
    });
}

Template soapCuttingTemplate(std::string name) { return soapGame(std::move(name), soapBarsStyle()); }

Template soapKnifePusherTemplate(std::string name) { return soapGame(std::move(name), soapCubesStyle()); }

}  // namespace tb
