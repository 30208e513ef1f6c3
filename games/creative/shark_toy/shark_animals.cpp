/*
 * Builds three toy animals with an upper jaw that opens and bites, pressable lower teeth and a
 * body that bounces. Each builder first calls skeleton() for the head and the hinged jaw, then
 * hangs its meshes on one or the other: what is under the head stays still, what is under the jaw
 * swings with it. The animals face -z, so smaller z is nearer the mouth's front. Motion comes from
 * three controllers, each built once and shared; animal() wraps a builder in a template that
 * defines the assets first.
 */
#include "games/creative/shark_toy/shark_animals.h"

#include <memory>
#include <string>

#include "common/staging/mesh_child.h"
#include "engine/anim/animation_clip.h"
#include "engine/anim/animator.h"
#include "engine/anim/animator_controller.h"
#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/creative/shark_toy/shark_toy_assets.h"

namespace tb {
namespace {

// Both the end of Open and the start of Bite, so a bite begins where opening stopped.
constexpr float kOpenDegrees = 58.0f;
// It is also the height of every jaw hinge, so the closed upper jaw lies along the lower one.
constexpr float kGumTop = 0.5f;  // the lower jaw's upper face, where teeth stand

// The default wrap holds the last key once a clip ends: an opened jaw stays open and a pressed
// tooth stays down.
std::shared_ptr<AnimationClip> clip(const std::string& name, WrapMode wrap = WrapMode::ClampForever) {
    return std::make_shared<AnimationClip>(name, wrap);
}

std::shared_ptr<const AnimatorController> jawController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto closed = clip("Closed");
        closed->addRotationTrack("", {{0.0f, {0, 0, 0}}});
        auto open = clip("Open");
        // A positive turn about x lifts the end at -z, the front of the snout.
        open->addRotationTrack("", {{0.0f, {0, 0, 0}}, {0.8f, {kOpenDegrees, 0, 0}}}, TangentMode::Smooth);
        auto bite = clip("Bite");
        // Snaps shut in 0.12 seconds, goes 3 degrees past closed, then settles at 0.
        bite->addRotationTrack("", {{0.0f, {kOpenDegrees, 0, 0}}, {0.12f, {-3, 0, 0}}, {0.2f, {0, 0, 0}}});
        auto made = std::make_shared<AnimatorController>();
        made->addParameter("open", ParameterType::Bool);
        made->addParameter("close", ParameterType::Bool);
        made->addState("Closed", closed);
        made->addState("Open", open);
        made->addState("Bite", bite);
        made->addTransition("", "Open").when("open", ConditionMode::If);
        // No transition leads back to Closed; after a bite the jaw rests at 0 degrees on Bite's
        // held last key.
        made->addTransition("", "Bite").when("close", ConditionMode::If);
        return made;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> bodyController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto bounce = clip("Bounce", WrapMode::Once);
        // Squashes, stretches, then returns to scale 1, so going back to Idle, which has no clip,
        // leaves the body undeformed.
        bounce->addScaleTrack("", {{0.0f, {1, 1, 1}}, {0.15f, {1.1f, 0.9f, 1.1f}}, {0.35f, {0.95f, 1.08f, 0.95f}},
                                   {0.55f, {1, 1, 1}}},
                              TangentMode::Smooth);
        auto made = std::make_shared<AnimatorController>();
        made->addParameter("cmplt", ParameterType::Trigger);
        made->addState("Idle", nullptr);
        made->addState("Bounce", bounce);
        made->addTransition("", "Bounce").when("cmplt", ConditionMode::If);
        made->addTransition("Bounce", "Idle").exitAt(1.0f);
        return made;
    }();
    return controller;
}

std::shared_ptr<const AnimatorController> toothController() {
    static const std::shared_ptr<const AnimatorController> controller = [] {
        auto press = clip("Press");
        // The track finds the cap by its child name, so it must match the one given in tooth().
        // The first key equals the cap's built height of 0.3, so nothing jumps; the cap dips to
        // -0.22 and stays at -0.16.
        press->addPositionTrack("Cap", {{0.0f, {0, 0.3f, 0}}, {0.06f, {0, -0.22f, 0}}, {0.12f, {0, -0.16f, 0}}});
        auto made = std::make_shared<AnimatorController>();
        made->addState("Press", press);
        return made;
    }();
    return controller;
}

SceneObject& part(SceneObject& parent, const std::string& name, const std::string& mesh, const std::string& colour,
                  Vec3 at, Vec3 scale, Vec3 euler = {}) {
    // Returns the new object so that further parts can hang on it; their position and scale are
    // then relative to this part's own scale.
    return addMeshChild(parent, name, mesh, "shark-" + colour, at, scale, euler).object();
}

// A tooth the finger presses: a big easy-to-hit collider with the white cap inside.
void tooth(SceneObject& teeth, int number, Vec2 at) {
    SceneObject& t = teeth.addChild("Tooth " + std::to_string(number));
    t.setTag("teeth");
    // The flat position's y is used as z: teeth are laid out on the gum plane.
    t.transform().setLocalPosition({at.x, kGumTop, at.y});
    // The collider is on the tooth, not the cap, so it stays in place while the cap sinks.
    t.add<BoxCollider>(Vec3{0.75f, 0.75f, 0.6f}, Vec3{0, 0.3f, 0});  // about the cap, so a tooth never hides the one behind it
    Animator& press = t.add<Animator>(toothController());
    // Press is the controller's only state, so an enabled animator would sink the tooth as soon as
    // the animal appears.
    press.setEnabled(false);
    SceneObject& cap = part(t, "Cap", "cone", "tooth", {0, 0.3f, 0}, {0.55f, 0.65f, 0.55f});
    // As a child of the cap it sinks with it, and shrinks with it too: its offset of -0.45 becomes
    // about -0.29 under the cap's 0.65 height scale.
    part(cap, "Root", "cylinder", "tooth", {0, -0.45f, 0}, {0.9f, 0.25f, 0.9f});
}

// Decoration teeth pointing down from the upper jaw.
void upperTeeth(SceneObject& jaw, float halfWidth, float front, float back, int perSide) {
    for (int side = 0; side < 2; ++side) {
        for (int i = 0; i < perSide; ++i) {
            // Spreads the teeth evenly with one at each end, so perSide must be at least 2 or this
            // divides by zero. The z values are relative to the hinge, as the teeth are children
            // of the jaw.
            const float z = front + (back - front) * static_cast<float>(i) / static_cast<float>(perSide - 1);
            part(jaw, "Fang", "cone", "tooth", {side ? halfWidth : -halfWidth, -0.05f, z}, {0.4f, 0.45f, 0.4f},
                 {180, 0, 0});
        }
    }
}

// Teeth along a U: up both sides from `back` to `front`, and `frontCount` across the front.
void teethRow(SceneObject& head, float halfWidth, float front, float back, int perSide, int frontCount) {
    SceneObject& teeth = head.addChild("Teeth");
    // Numbers run on over all three groups: with 5 a side and 2 in front, 0 to 4 are at negative
    // x, 5 to 9 at positive x, and 10 and 11 in front.
    int n = 0;
    for (int side = 0; side < 2; ++side)
        for (int i = 0; i < perSide; ++i) {
            // Side teeth begin 0.4 behind the front row to keep the corners clear. For front -4,
            // back 1.2 and 5 teeth they stand at -3.6, -2.4, -1.2, 0 and 1.2. perSide must be at
            // least 2 here as well.
            const float z = front + 0.4f + (back - front - 0.4f) * static_cast<float>(i) / static_cast<float>(perSide - 1);
            tooth(teeth, n++, {side ? halfWidth : -halfWidth, z});
        }
    for (int i = 0; i < frontCount; ++i) {
        // The front row spans 55% of the half width to each side, about -0.8 to 0.8 for a half
        // width of 1.45. A single tooth goes in the middle, which also avoids dividing by zero.
        const float x = frontCount == 1 ? 0.0f
                                        : -halfWidth * 0.55f + halfWidth * 1.1f * static_cast<float>(i) /
                                                                   static_cast<float>(frontCount - 1);
        tooth(teeth, n++, {x, front});
    }
}

void eye(SceneObject& parent, Vec3 at, float size) {
    SceneObject& white = part(parent, "Eye", "sphere", "belly", at, {size, size, size});
    // Offsets and size are fractions of the white's size, so the pupil keeps its place, forward
    // and slightly up, on an eye of any size.
    part(white, "Pupil", "sphere", "black", {0, 0.12f, -0.3f}, {0.55f, 0.55f, 0.55f});
}

// Holds references to objects that belong to the root's tree, for use while an animal is being
// built.
struct Build {
    SceneObject& head;
    SceneObject& jaw;
};

// The animal's root with its bounce, the head (child 0) and the upper jaw (child 1) hinged at `hinge`.
Build skeleton(SceneObject& root, Vec3 hinge) {
    root.add<Animator>(bodyController());
    SceneObject& head = root.addChild("Head");
    SceneObject& jaw = root.addChild("UpperJaw");
    // The jaw turns about its own origin, so placing that origin at the back of the mouth makes it
    // swing like a hinge. Everything added to the jaw is measured from this point.
    jaw.transform().setLocalPosition(hinge);
    jaw.add<Animator>(jawController());
    return {head, jaw};
}

void crocodile(SceneObject& root) {
    Build b = skeleton(root, {0, kGumTop, 2.2f});
    part(b.head, "LowerJaw", "rounded-cube", "green", {0, 0.05f, -1.1f}, {3.8f, 0.9f, 6.8f});
    part(b.head, "Gum", "rounded-cube", "gum", {0, 0.42f, -1.1f}, {3.5f, 0.2f, 6.4f});
    part(b.head, "Tongue", "sphere", "tongue", {0, 0.5f, -0.6f}, {2.0f, 0.35f, 4.2f});
    part(b.head, "Body", "sphere", "green", {0, 0.6f, 5.2f}, {5.2f, 3.0f, 7.0f});
    part(b.head, "Belly", "sphere", "belly", {0, -0.2f, 4.0f}, {4.2f, 1.6f, 5.0f});
    // Four plates along the back, at z 3.6, 4.9, 6.2 and 7.5.
    for (int i = 0; i < 4; ++i)
        part(b.head, "Scute", "sphere", "darkgreen", {0, 2.0f, 3.6f + 1.3f * static_cast<float>(i)}, {1.0f, 0.7f, 1.1f});
    part(b.head, "LegL", "sphere", "darkgreen", {-2.5f, -0.2f, 3.2f}, {1.4f, 1.0f, 1.8f});
    part(b.head, "LegR", "sphere", "darkgreen", {2.5f, -0.2f, 3.2f}, {1.4f, 1.0f, 1.8f});
    teethRow(b.head, 1.45f, -4.0f, 1.2f, 5, 2);

    // Hinge 2.2 plus -3.3 gives -1.1, the lower jaw's own z, and both are 6.8 long, so they line
    // up when closed. Moving the hinge means shifting every jaw part by the opposite amount.
    part(b.jaw, "Snout", "rounded-cube", "green", {0, 0.45f, -3.3f}, {3.9f, 0.9f, 6.8f});
    part(b.jaw, "Palate", "rounded-cube", "gum", {0, 0.02f, -3.3f}, {3.5f, 0.1f, 6.4f});
    part(b.jaw, "NostrilL", "sphere", "darkgreen", {-0.6f, 0.95f, -6.2f}, {0.5f, 0.3f, 0.5f});
    part(b.jaw, "NostrilR", "sphere", "darkgreen", {0.6f, 0.95f, -6.2f}, {0.5f, 0.3f, 0.5f});
    eye(b.jaw, {-1.1f, 1.2f, -0.6f}, 1.1f);
    eye(b.jaw, {1.1f, 1.2f, -0.6f}, 1.1f);
    // The front value is the lower row's -4.0 less the hinge's 2.2, so both rows start at the same
    // depth.
    upperTeeth(b.jaw, 1.5f, -6.2f, -1.2f, 5);
}

void dog(SceneObject& root) {
    Build b = skeleton(root, {0, kGumTop, 1.4f});
    part(b.head, "LowerJaw", "rounded-cube", "brown", {0, 0.05f, -1.0f}, {4.4f, 0.9f, 5.0f});
    part(b.head, "Gum", "rounded-cube", "gum", {0, 0.42f, -1.0f}, {4.0f, 0.2f, 4.6f});
    part(b.head, "Tongue", "sphere", "tongue", {0, 0.55f, -0.7f}, {2.4f, 0.4f, 3.2f});
    part(b.head, "Chest", "sphere", "brown", {0, 0.2f, 3.8f}, {5.4f, 3.4f, 5.0f});
    part(b.head, "PawL", "sphere", "darkbrown", {-1.8f, -0.3f, -0.2f}, {1.3f, 0.8f, 1.8f});
    part(b.head, "PawR", "sphere", "darkbrown", {1.8f, -0.3f, -0.2f}, {1.3f, 0.8f, 1.8f});
    teethRow(b.head, 1.7f, -3.1f, 0.6f, 4, 2);

    part(b.jaw, "Muzzle", "rounded-cube", "brown", {0, 0.55f, -2.4f}, {4.5f, 1.1f, 5.0f});
    part(b.jaw, "Palate", "rounded-cube", "gum", {0, 0.02f, -2.4f}, {4.0f, 0.1f, 4.6f});
    // The skull, nose, ears and eyes hang on the jaw, so the dog's whole face tips back when the
    // mouth opens.
    part(b.jaw, "Skull", "sphere", "brown", {0, 1.6f, 0.2f}, {4.6f, 3.4f, 3.6f});
    part(b.jaw, "Nose", "sphere", "black", {0, 1.3f, -4.8f}, {1.3f, 0.9f, 0.9f});
    part(b.jaw, "EarL", "sphere", "darkbrown", {-2.4f, 1.4f, 0.4f}, {0.8f, 2.6f, 1.6f}, {0, 0, 20});
    part(b.jaw, "EarR", "sphere", "darkbrown", {2.4f, 1.4f, 0.4f}, {0.8f, 2.6f, 1.6f}, {0, 0, -20});
    eye(b.jaw, {-1.0f, 2.4f, -1.1f}, 0.9f);
    eye(b.jaw, {1.0f, 2.4f, -1.1f}, 0.9f);
    upperTeeth(b.jaw, 1.75f, -4.5f, -1.5f, 3);
}

void fish(SceneObject& root) {
    Build b = skeleton(root, {0, kGumTop, 1.6f});
    part(b.head, "LowerJaw", "rounded-cube", "blue", {0, 0.05f, -0.8f}, {4.2f, 0.9f, 4.4f});
    part(b.head, "Gum", "rounded-cube", "gum", {0, 0.42f, -0.8f}, {3.8f, 0.2f, 4.0f});
    part(b.head, "Tongue", "sphere", "tongue", {0, 0.5f, -0.4f}, {2.2f, 0.35f, 2.6f});
    part(b.head, "Belly", "sphere", "belly", {0, -0.1f, 3.6f}, {4.6f, 2.2f, 6.0f});
    part(b.head, "Body", "sphere", "blue", {0, 0.9f, 4.2f}, {4.8f, 3.4f, 7.0f});
    // The turn points the cone's tip forward into the body and its wide end backwards, so the y
    // scale becomes the tail's length and the z scale its height.
    part(b.head, "Tail", "cone", "blue", {0, 1.0f, 8.2f}, {0.6f, 3.2f, 3.4f}, {-90, 0, 0});
    part(b.head, "FinL", "cone", "blue", {-2.6f, 0.0f, 2.6f}, {0.3f, 2.2f, 1.4f}, {0, 0, 70});
    part(b.head, "FinR", "cone", "blue", {2.6f, 0.0f, 2.6f}, {0.3f, 2.2f, 1.4f}, {0, 0, -70});
    teethRow(b.head, 1.6f, -2.7f, 0.7f, 3, 2);

    part(b.jaw, "Snout", "rounded-cube", "blue", {0, 0.5f, -2.4f}, {4.3f, 1.0f, 4.6f});
    part(b.jaw, "Palate", "rounded-cube", "gum", {0, 0.02f, -2.4f}, {3.8f, 0.1f, 4.2f});
    part(b.jaw, "Crown", "sphere", "blue", {0, 1.1f, 0.4f}, {4.4f, 2.4f, 3.6f});
    part(b.jaw, "Dorsal", "cone", "blue", {0, 2.8f, 1.2f}, {0.5f, 2.4f, 2.4f});
    eye(b.jaw, {-1.9f, 1.2f, -1.6f}, 0.9f);
    eye(b.jaw, {1.9f, 1.2f, -1.6f}, 0.9f);
    // Again matched to the lower row: -4.3 plus the hinge's 1.6 is -2.7.
    upperTeeth(b.jaw, 1.65f, -4.3f, -1.4f, 4);
}

Template animal(const std::string& name, void (*build)(SceneObject&)) {
    return Template(name, [build](SceneObject& root) {
        // Runs whenever any one of the animals is built, since each template can be used without
        // the others; the call must therefore bear repeating.
        defineSharkToyAssets();
        build(root);
    });
}

}  // namespace

std::vector<Template> sharkAnimalTemplates() {
    return {animal("Crocodile", crocodile), animal("Dog", dog), animal("Fish", fish)};
}

}  // namespace tb
