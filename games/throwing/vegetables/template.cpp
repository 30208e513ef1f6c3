/*
 * Builds the chopping scene and one template per vegetable kind, and works out the numbers the
 * game needs to line up its cuts. Each kind's shape gives both its slices and the board positions
 * that bring their cuts under the knife, so the two stay in step. The scene's builder makes the
 * kitchen, board and knife, then adds the game behaviour and hands it their handles, the effects,
 * the interface and the vegetables. The vegetables are only stored as templates here; the game
 * spawns them onto the board later.
 */
#include "games/throwing/vegetables/template.h"

#include <memory>
#include <string>

#include "common/cutting/cut_burst.h"
#include "common/kit/particles.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/throwing/vegetables/chopping_script.h"
#include "games/throwing/vegetables/vegetable_assets.h"
#include "games/throwing/vegetables/vegetable_kinds.h"

namespace tb {
namespace {

constexpr float kBoardTop = 0.12f;
constexpr float kKnifeRest = 1.25f;  // the knife's foot above the board's top at rest
constexpr Vec3 kCameraAt{1.6f, 3.7f, -6.6f};
constexpr Vec3 kLookAt{0.0f, 0.35f, 0.0f};

SceneObject& look(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& material) {
    SceneObject& o = parent.addChild(name);
    o.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
    return o;
}

float largestRadius(const SectionedShape& shape) {
    float r = 0.0f;
    for (int i = 0; i < shape.sections; ++i) r = std::max(r, shape.sectionRadius(i));
    return r;
}

// Where the vegetable lies on the board: resting on its widest part.
Vec3 restingPlace(const VegetableKind& kind) {
    // The centre lies one scaled radius above the board's top, so the widest slice just touches
    // it. A scaled radius of 0.2 gives a height of 0.12 + 0.2 = 0.32.
    return {0.0f, kBoardTop + largestRadius(kind.shape) * kVegetableScale, 0.0f};
}

// The board positions for a vegetable: entry 0 brings its last slice's cut
// under the knife (at x = 0); entry j brings slice j - 1's.
std::vector<Vec3> boardPositions(const VegetableKind& kind) {
    std::vector<Vec3> positions;
    const SectionedShape& shape = kind.shape;
    // The cut is the slice's face on the low x side, and the board moves by the opposite amount to
    // bring it to x = 0. Take three slices of thickness 1 centred at -1, 0 and 1, before scaling:
    // entry 0 is -0.5 for slice 2, entry 1 is 1.5 for slice 0, and entry 2 is 0.5 for slice 1. The
    // game starts at entry 0 and then uses entries 2 and 1, so the board moves steadily towards
    // higher x. kVegetableScale has to agree with the scale spawnVegetable sets, or the cuts miss
    // the knife.
    auto cutOf = [&](int slice) { return -(shape.sectionCentre(slice) - shape.thickness() * 0.5f) * kVegetableScale; };
    positions.push_back({cutOf(shape.sections - 1), 0.0f, 0.0f});
    for (int slice = 0; slice < shape.sections - 1; ++slice) positions.push_back({cutOf(slice), 0.0f, 0.0f});
    return positions;
}

void addCameraAndLight(SceneObject& root) {
    Camera::addPerspectiveMain(root, kCameraAt, kLookAt, 42.0f, Color{0.93f, 0.90f, 0.84f, 1.0f});
    SceneObject& lamp = root.addChild("Kitchen Light");
    lamp.transform().setRotation(lookRotation({-0.3f, -0.9f, 0.45f}));
    lamp.add<Light>().intensity = 1.05f;
}

void addKitchen(SceneObject& root) {
    SceneObject& counter = look(root, "Counter", "cube", "veg-tiles");
    // Half of the 0.5 height lies above the centre at -0.25, so the counter's top is at y = 0,
    // where the board stands. Its collider catches slices that leave the board.
    counter.transform().setLocalPosition({0.0f, -0.25f, 1.0f});
    counter.transform().setLocalScale({12.0f, 0.5f, 6.0f});
    counter.add<BoxCollider>();
    SceneObject& wall = look(root, "Wall", "quad", "veg-tiles");
    wall.transform().setLocalPosition({0.0f, 2.0f, 3.2f});
    wall.transform().setLocalScale({12.0f, 5.0f, 1.0f});
}

SceneObject& addBoard(SceneObject& root) {
    SceneObject& board = root.addChild("Cuttingboard");
    Rigidbody& body = board.add<Rigidbody>();  // it carries what lies on it as it slides
    // Kinematic, because the game moves the board by tweens; gravity and the impact of falling
    // slices must not shift it.
    body.isKinematic = true;
    body.useGravity = false;
    // Board and Groove must remain the only children added here: ChoppingScript::start takes the
    // child at index 2 as the vegetable.
    SceneObject& top = look(board, "Board", "veg-board", "veg-board");
    top.transform().setLocalPosition({0.0f, kBoardTop * 0.5f, 0.0f});
    top.transform().setLocalScale({3.6f, kBoardTop, 1.7f});
    top.add<BoxCollider>().material = {0.9f, 0.9f, 0.0f};
    SceneObject& groove = look(board, "Groove", "cube", "veg-handle");
    // The strip is 0.004 thick and centred 0.002 above the top, so it lies on the surface instead
    // of sharing its plane, which would flicker.
    groove.transform().setLocalPosition({0.0f, kBoardTop + 0.002f, -0.72f});
    groove.transform().setLocalScale({3.4f, 0.004f, 0.05f});
    return board;
}

std::shared_ptr<AnimatorController> knifeAnimation() {
    auto chop = std::make_shared<AnimationClip>("KnifeAnimator");
    const Vec3 up{0.0f, kBoardTop + kKnifeRest, 0.0f}, down{0.0f, kBoardTop + 0.005f, 0.0f};
    // The knife waits at the top until 0.5, is down at 0.6, rests there until 0.68 and is up again
    // at 1.0. startCuttingFun plays from 0.5, so the fall begins with the press. The low point is
    // 0.005 above the board, which keeps the blade out of the wood.
    chop->addPositionTrack("", {{0.0f, up}, {0.5f, up}, {0.6f, down}, {0.68f, down}, {1.0f, up}});
    auto controller = std::make_shared<AnimatorController>();
    // startCuttingFun plays the state by this name, so the two must match.
    controller->addState("KnifeAnimator", chop);
    return controller;
}

Animator& addKnife(SceneObject& root) {
    SceneObject& knife = root.addChild("knife");
    // The same height as the clip's top key, so the knife does not jump when the animation takes
    // over.
    knife.transform().setLocalPosition({0.0f, kBoardTop + kKnifeRest, 0.0f});
    look(knife, "Blade", "veg-blade", "veg-steel");
    SceneObject& handle = look(knife, "Handle", "veg-handle", "veg-handle");
    handle.transform().setLocalPosition({0.0f, 0.3f, -0.9f});
    Animator& animator = knife.add<Animator>(knifeAnimation());
    // Keeps the knife still until the first chop, which switches the animator on.
    animator.setEnabled(false);
    return animator;
}

void addInterface(SceneObject& root, ChoppingScript& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& pill = canvasObject.addChild("Count Panel");
    ui::place(pill, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {520.0f, 130.0f});
    // The panel is only for reading, so it must not take presses.
    ui::roundedImage(pill, {1.0f, 1.0f, 1.0f, 0.92f}).raycastTarget = false;
    Text& caption = ui::label(pill, "Caption", "CHOPPED", 44, {0.30f, 0.55f, 0.18f, 1.0f}, TextAnchor::MiddleLeft, true);
    ui::place(caption.object(), {0, 0}, {1, 1}, {36.0f, 0.0f}, {-72.0f, 0.0f});
    Text& number = ui::label(pill, "NoOfCutText", "0", 72, {0.20f, 0.20f, 0.22f, 1.0f}, TextAnchor::MiddleRight, true);
    ui::place(number.object(), {0, 0}, {1, 1}, {-36.0f, 0.0f}, {-72.0f, 0.0f});
    game.NoOfCutText = number;

    Button& cut = ui::button(canvasObject, "buttoncut", "CHOP", {0.5f, 0.0f}, {0.0f, 260.0f}, {420.0f, 200.0f},
                             {0.96f, 0.42f, 0.20f, 1.0f}, 72);
    // The method is bound by the name that ChoppingScript::reflect registers for it.
    cut.onClick.addBinding(game, "startCuttingFun");
    // The game switches this whole object off during a swap, so the button cannot be seen or
    // pressed then.
    game.buttoncut = cut.object();
}

}  // namespace

Template vegetableTemplate(const VegetableKind& kind) {
    // The kind is captured by value because the builder runs at each spawn, when the caller's
    // reference may no longer be valid.
    return Template(kind.tag, [kind](SceneObject& root) {
        defineVegetableAssets();
        // placeByTag reads this tag to choose the resting place and the board positions.
        root.setTag(kind.tag);
        const SectionedShape& shape = kind.shape;
        // Slices run along x in order and must be the only direct children of the root, as the
        // game takes the child count for the number of slices and cuts from the highest index.
        for (int i = 0; i < shape.sections; ++i) {
            SceneObject& slice = look(root, "Slice " + std::to_string(i + 1), sliceMeshName(kind.tag, i), "veg-skin");
            slice.transform().setLocalPosition({shape.sectionCentre(i), 0.0f, 0.0f});
            const float r = shape.sectionRadius(i);
            // The box is slightly shorter than the slice, so neighbours do not touch before they
            // are cut: a thickness of 1 leaves a gap of 0.04. Its sides are 1.8 radii, a little
            // less than the full diameter.
            slice.add<BoxCollider>(Vec3{shape.thickness() * 0.96f, r * 1.8f, r * 1.8f}).material = {0.8f, 0.8f, 0.05f};
            if (i == shape.sections - 1 && kind.tag != "raddish" && kind.tag != "cucumber") {
                // The stem hangs on the last slice, not on the root, so it is not counted as a
                // slice and goes with the first one cut.
                SceneObject& stem = look(slice, "Stem", "veg-stem", "veg-skin");
                stem.transform().setLocalPosition({shape.thickness() * 0.5f + 0.6f, 0.0f, 0.0f});
                stem.transform().setLocalScale({1.0f, r * 0.8f, r * 0.8f});
            }
        }
    });
}

Template vegetableChoppingTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineVegetableAssets();
        addCameraAndLight(root);
        addKitchen(root);
        SceneObject& board = addBoard(root);
        Animator& knife = addKnife(root);

        SceneObject& managerObject = root.addChild("ChoppingScript");
        SceneObject& juiceObject = root.addChild("Juice");
        juiceObject.transform().setLocalPosition({0.0f, kBoardTop + 0.25f, 0.0f});
        BurstLook juice;
        juice.material = "veg-juice";
        // The spray has no burst of its own; its particles come from the emit call in
        // startCuttingFun.
        juice.count = 0;
        juice.speed = {0.8f, 2.2f};
        juice.size = {0.06f, 0.12f};
        juice.color = {Color{0.50f, 0.78f, 0.25f, 0.95f}, Color{1.0f, 0.55f, 0.15f, 0.95f}};
        juice.gravity = 0.6f;
        SceneObject& sparkleObject = root.addChild("Sparkle");
        sparkleObject.transform().setLocalPosition({0.0f, 0.9f, 0.0f});

        // The game's behaviour is added last: when it wakes it finds the
        // board, the knife and the vegetables in place.
        ChoppingScript& game = managerObject.add<ChoppingScript>();
        game.juice = addBurst(juiceObject, "Spray", juice);
        ConfettiLook confetti;
        confetti.width = 1.4f;
        ParticleSystem& shower = addConfettiBurst(sparkleObject, "Confetti", confetti);
        // The confetti waits for nextVegetable, which plays it when a vegetable has been cut
        // through.
        shower.playOnAwake = false;
        shower.startSize = {0.06f, 0.12f};
        shower.gravityModifier = 0.02f;  // under the kitchen's strong pull
        game.sparkle = shower;
        game.VegitablesGravity = -20.0f;
        // The board and the vegetable list must both be set before awake runs, since it returns
        // without spawning anything if either is missing.
        game.Cuttingboard = board;
        game.knife = knife;
        game.SoundSource = managerObject.add<AudioSource>();
        game.CuttingAudio = assets().sound("veg-chop");
        game.doneSound = sparkleObject.add<AudioSource>(assets().sound("veg-done"));
        addInterface(root, game);
        // The order of the kinds is also the order of the cycle; only the first vegetable is
        // picked at random.
        for (const VegetableKind& kind : vegetableKinds()) {
            game.VegitablesObjs.push_back(vegetableTemplate(kind));
            const Vec3 place = restingPlace(kind);
            const std::vector<Vec3> positions = boardPositions(kind);
            // The comma joins the two assignments, so the condition covers both. A new kind needs
            // a line here and its own pair of fields, and a matching row in placeByTag.
            if (kind.tag == "cucumber") game.instantiatedPosition = place, game.poitioofknifeforcucumber = positions;
            if (kind.tag == "carrot") game.instantiatedPosition_Carrot = place, game.poitioofknifeforcarrot = positions;
            if (kind.tag == "raddish") game.instantiatedPosition_Raddish = place, game.poitioofknifeforRaddish = positions;
            if (kind.tag == "bringal") game.instantiatedPosition_Bringal = place, game.positionsForKnifeOfBringal = positions;
            if (kind.tag == "ladyFinger")
                game.instantiatedPosition_ladyFinger = place, game.positionsForKnifeOfLadyFinger = positions;
            if (kind.tag == "chilli") game.instantiatedPosition_chilli = place, game.positionsForKnifeOfChilli = positions;
        }
    });
}

}  // namespace tb
