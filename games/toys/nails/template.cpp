/*
 * Builds the nail game's object tree and wires it to its manager. nailHammeringTemplate registers
 * the assets first, since the builders name materials and sounds by string, then addHammer creates
 * the NailandHammer whose handles the later steps fill in. The manager's start needs the spots and
 * the nail template in place before it can place a set. nailTemplate is run later, once for each
 * nail the manager spawns.
 */
#include "games/toys/nails/template.h"

#include <memory>
#include <string>

#include "common/staging/stage.h"
#include "common/kit/mesh_child.h"
#include "common/kit/particles.h"
#include "common/kit/sounds.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"
#include "games/toys/nails/nail_assets.h"
#include "games/toys/nails/nailand_hammer.h"
#include "games/toys/nails/nailhammerdiabled.h"

namespace tb {
namespace {

constexpr Vec3 kCameraAt{0.0f, 25.0f, -15.0f};
constexpr Vec3 kLookAt{0.0f, -1.0f, 2.6f};
// Taken from the game's own flush height, so the wood's surface and the strike rule move together.
constexpr float kPlankTop = NailandHammer::kFlushHeight;
constexpr Vec3 kPlankSize{10.0f, 8.0f, 14.0f};
constexpr float kNailLength = 6.8f;
// From the hammer's height of 13.0 the swing's origin bottoms out at 1.0, whatever the height of
// the nail beneath.
constexpr float kSwingDrop = 12.0f;  // how far the head comes down from the hammer's height
const Color kInk{0.22f, 0.14f, 0.08f, 1.0f};

// Down onto the spot and back up; the swing ends by letting the next one start.
std::shared_ptr<const AnimatorController> swingController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto clip = std::make_shared<AnimationClip>("Swing");
        // The keys are offsets inside the parent, so the manager can place the hammer while the
        // clip plays. The head lands at 0.09 s, stays down until 0.15 s and is back up at 0.34 s.
        clip->addPositionTrack(
            "", {{0.0f, {0, 0, 0}}, {0.09f, {0, -kSwingDrop, 0}}, {0.15f, {0, -kSwingDrop, 0}}, {0.34f, {0, 0, 0}}});
        clip->addRotationTrack("", {{0.0f, {0, 0, -20}}, {0.09f, {0, 0, 0}}, {0.15f, {0, 0, 0}}, {0.34f, {0, 0, -20}}});
        // The name must match the method reflected by nailhammerdiabled on the animated object.
        // Without this event starthammering would stay false after the first swing and later taps
        // would do nothing.
        clip->addEvent(0.34f, "disableanimator");
        auto made = std::make_shared<AnimatorController>();
        made->addState("Swing", clip);
        return made;
    }();
    return controller;
}

Camera& addCamera(SceneObject& root) {
    // The whole plank across any phone.
    Camera& camera = addStageCamera(root, {.at = kCameraAt,
                                           .lookAt = kLookAt,
                                           .background = {0.26f, 0.17f, 0.13f, 1.0f},
                                           .fieldOfView = 44.0f,
                                           .fitWidth = 15.0f,
                                           .farClip = 120.0f});
    addStageLight(root, "Workshop Light", {0.4f, -1.0f, 0.5f}, 1.15f);
    return camera;
}

void addPlank(SceneObject& root) {
    SceneObject& plank = root.addChild("Plank");
    // strike reads the tag from the object that owns the collider, so both belong on this object
    // and not on the mesh child.
    plank.setTag("ground");
    // Centred half its depth below the top: -1.1 - 4.0 = -5.1. The table at -3.1 leaves 2.0 of the
    // plank showing.
    plank.transform().setLocalPosition({0.0f, kPlankTop - kPlankSize.y * 0.5f, 0.0f});
    plank.add<BoxCollider>(kPlankSize);
    addMeshChild(plank, "Wood", "cube", "nails-plank", {.scale = kPlankSize}).castShadows = false;
    addMeshChild(root, "Table", "plane", "nails-table", {{0.0f, kPlankTop - 2.0f, 0.0f}, {8.0f, 1.0f, 8.0f}})
        .castShadows = false;
}

// Twelve spots on a jittered grid, each with its own starting height.
std::vector<Handle<Transform>> addSpots(SceneObject& root) {
    SceneObject& spots = root.addChild("Spots");
    std::vector<Handle<Transform>> out;
    Random& rng = random();
    int number = 1;
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            SceneObject& spot = spots.addChild("Spot " + std::to_string(number++));
            // Columns lie at -3, 0 and 3. Jitter can bring two of them no closer than 2.0, wider
            // than the 1.41 diagonal of a nail's collider, so neighbours don't overlap; rows keep
            // at least 2.1.
            const float x = (static_cast<float>(column) - 1.0f) * 3.0f + rng.range(-0.5f, 0.5f);
            const float z = (static_cast<float>(row) - 1.5f) * 3.1f + rng.range(-0.5f, 0.5f);
            // A nail is 6.8 long, so even from 4.8 its point reaches -2.0, already 0.9 into the
            // wood. Starts up to about 3.0 take two strikes, higher ones three.
            spot.transform().setLocalPosition({x, rng.range(2.2f, 4.8f), z});
            // The random turn makes nails lean different ways, as strike bends each about its own
            // x axis.
            spot.transform().setLocalEulerAngles({0.0f, rng.range(0.0f, 360.0f), 0.0f});
            out.push_back(&spot.transform());
        }
    }
    return out;
}

// The hammer: a grey head on a red grip; the two poses turn the grip to the
// left or the right of the spot.
NailandHammer& addHammer(SceneObject& root) {
    // Two objects share the motion: the manager moves and turns the outer one, the clip drives the
    // inner. On a single object the clip would overwrite the tapped position.
    SceneObject& hammer = root.addChild("Hammer");
    hammer.transform().setLocalPosition({0.0f, NailandHammer::kHammerHeight, -3.0f});
    NailandHammer& game = hammer.add<NailandHammer>();

    SceneObject& swing = hammer.addChild("Swing");
    swing.transform().setLocalEulerAngles({0.0f, 0.0f, -20.0f});
    Animator& animation = swing.add<Animator>(swingController());
    // Off until the first tap, otherwise the clip would play as the game opens.
    animation.setEnabled(false);
    swing.add<nailhammerdiabled>();
    game.hammer = animation;
    addMeshChild(swing, "Head", "cylinder", "nails-hammer-head", {{0.0f, 0.0f, 0.0f}, {1.2f, 0.9f, 1.2f}});
    addMeshChild(swing, "Claw", "cube", "nails-hammer-head", {{0.0f, 1.2f, 0.0f}, {0.9f, 0.8f, 0.5f}});
    addMeshChild(swing, "Shaft", "cylinder", "nails-hammer-head",
                 {{-1.4f, 0.3f, 0.0f}, {0.3f, 0.8f, 0.3f}, {0, 0, 90}});
    addMeshChild(swing, "Grip", "cylinder", "nails-hammer-grip",
                 {{-3.8f, 0.3f, 0.0f}, {0.42f, 1.6f, 0.42f}, {0, 0, 90}});

    // The poses stand apart from the hammer; as its children they would turn along with it.
    SceneObject& poses = root.addChild("Hammer Poses");
    SceneObject& left = poses.addChild("leftrot");
    SceneObject& right = poses.addChild("rightrot");
    left.transform().setLocalEulerAngles({0.0f, -15.0f, 0.0f});
    // 195 mirrors -15: the grip's centre at x -3.8 ends near -3.7 in one pose and +3.7 in the
    // other, at the same depth.
    right.transform().setLocalEulerAngles({0.0f, 195.0f, 0.0f});
    game.leftrot = &left.transform();
    game.rightrot = &right.transform();
    hammer.transform().setRotation(left.transform().rotation());
    return game;
}

void addEffects(SceneObject& root, NailandHammer& game) {
    ParticleSystem& sparks = addWorldBurst(root, "naileffect", "nails-spark", 0.3f);
    sparks.startSpeed = {4.0f, 9.0f};
    sparks.startLifetime = {0.15f, 0.35f};
    sparks.startSize = {0.15f, 0.35f};
    sparks.gravityModifier = 1.5f;
    sparks.startColor = {Color{1.0f, 0.95f, 0.6f, 1.0f}, Color{1.0f, 0.6f, 0.2f, 1.0f}};
    sparks.sizeOverLifetime = Curve::linear(1.0f, 0.1f);
    game.naileffect = sparks;

    ParticleSystem& dust = addWorldBurst(root, "walleffect", "nails-dust", 0.3f);
    dust.startSpeed = {1.0f, 3.0f};
    dust.startLifetime = {0.4f, 0.8f};
    dust.startSize = {0.5f, 1.0f};
    dust.gravityModifier = 0.3f;
    dust.startColor = Color{0.85f, 0.70f, 0.50f, 0.7f};
    dust.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    game.walleffect = dust;

    ParticleSystem& cheer = addWorldBurst(root, "setdoneeffect", "nails-cheer", 4.0f);
    cheer.transform().setLocalPosition({0.0f, 1.0f, 0.0f});
    // The cheer is started with play, so it needs a burst of its own; the sparks and dust get
    // their numbers from the emit call in playAt.
    cheer.bursts = {{0.0f, 60}};
    cheer.startSpeed = {2.0f, 6.0f};
    cheer.startLifetime = {0.6f, 1.2f};
    cheer.startSize = {0.4f, 0.9f};
    cheer.gravityModifier = 0.4f;
    cheer.startColor = {Color{1.0f, 0.85f, 0.3f, 1.0f}, Color{1.0f, 0.5f, 0.7f, 1.0f}};
    cheer.sizeOverLifetime = Curve::linear(1.0f, 0.0f);
    game.setdoneeffect = cheer;
}

void addCanvas(SceneObject& root, NailandHammer& game) {
    SceneObject& canvasObject = root.addChild("Canvas");
    canvasObject.add<Canvas>().sortingOrder = 10;
    SceneObject& card = canvasObject.addChild("CounterCard");
    ui::place(card, {0.5f, 1.0f}, {0.5f, 1.0f}, {0.0f, -330.0f}, {400.0f, 210.0f});
    // The card lets pointer rays through, so its image doesn't make the game ignore a tap there.
    ui::roundedImage(card, {1.0f, 0.96f, 0.88f, 0.94f}).raycastTarget = false;
    Text& caption = ui::label(card, "Caption", "NAILS", 44, {0.55f, 0.34f, 0.18f, 1.0f}, TextAnchor::UpperCenter, true);
    ui::place(caption.object(), {0, 1}, {1, 1}, {0.0f, -36.0f}, {0.0f, 56.0f});
    Text& count = ui::label(card, "counterText", "0", 110, kInk, TextAnchor::MiddleCenter, true);
    ui::place(count.object(), {0, 0}, {1, 1}, {0.0f, -22.0f}, {0.0f, -50.0f});
    game.counterText = count;
}

}  // namespace

Template nailTemplate() {
    return Template("Nail", [](SceneObject& root) {
        defineNailAssets();
        root.setTag("nail");
        // From the top of the head down to the point, a little wider than the nail for the finger.
        root.add<BoxCollider>(Vec3{1.0f, kNailLength + 0.15f, 1.0f},
                              Vec3{0.0f, 0.15f - (kNailLength + 0.15f) * 0.5f, 0.0f});
        addMeshChild(root, "Head", "cylinder", "nails-steel", {{0.0f, 0.075f, 0.0f}, {0.9f, 0.075f, 0.9f}});
        // The shank's centre is at -3.1 with a half height of 3.1, so it runs from 0 to -6.2; the
        // point takes the last 0.6.
        addMeshChild(root, "Shank", "cylinder", "nails-steel",
                     {{0.0f, -kNailLength * 0.5f + 0.3f, 0.0f}, {0.26f, kNailLength * 0.5f - 0.3f, 0.26f}});
        addMeshChild(root, "Point", "cone", "nails-steel",
                     {{0.0f, -kNailLength + 0.3f, 0.0f}, {0.26f, 0.6f, 0.26f}, {180, 0, 0}});
    });
}

Template nailHammeringTemplate(std::string name) {
    return Template(std::move(name), [](SceneObject& root) {
        defineNailAssets();
        Camera& camera = addCamera(root);
        addPlank(root);
        SceneObject& nails = root.addChild("Nails");

        NailandHammer& game = addHammer(root);
        game.cam = camera;
        game.NailandHammerMAinOBJ = &nails;
        game.positions = addSpots(root);
        game.nailTemplate = nailTemplate();
        game.nailmaterialchanged = assets().material("nails-driven");
        SceneObject& sounds = root.addChild("Sounds");
        game.nailhit = addSoundChild(sounds, "nailhit", "nails-clink");
        game.wallhit = addSoundChild(sounds, "wallhit", "nails-knock");
        game.pressednailhit = addSoundChild(sounds, "pressednailhit", "nails-thud");
        game.setdonesound = addSoundChild(sounds, "setdonesound", "nails-done");
        addEffects(root, game);
        addCanvas(root, game);
    });
}

}  // namespace tb
