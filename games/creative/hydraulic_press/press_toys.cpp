/*
 * Builds the nine toys out of scaled spheres, rounded cubes, cylinders and cones, and wraps each
 * one in a Template. A toy is a plain function that adds coloured children to a root, using small
 * helpers that all end in piece(). toyTemplate() surrounds that function with what the toys share:
 * the assets, the tag and one collider. Toys face along +x and stand on z = 0, and the list
 * returned at the end follows the order of the toy buttons.
 */
#include "games/creative/hydraulic_press/press_toys.h"

#include <functional>
#include <string>

#include "common/staging/mesh_child.h"
#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/creative/hydraulic_press/hydraulic_press_assets.h"

namespace tb {
namespace {

// Positions and sizes in the toy's frame: x to its right, y towards the
// viewer, z up from the floor.
void piece(SceneObject& toy, const std::string& name, const std::string& mesh, const std::string& colour, Vec3 at,
           Vec3 scale, Vec3 euler = {}) {
    // The colour is a short name such as "grey", which becomes the material "press-grey"; it has
    // to exist among the materials defined in hydraulic_press_assets.cpp.
    addMeshChild(toy, name, mesh, "press-" + colour, at, scale, euler);
}
void ball(SceneObject& toy, const std::string& name, const std::string& colour, Vec3 at, Vec3 size, Vec3 euler = {}) {
    piece(toy, name, "sphere", colour, at, size, euler);
}
void block(SceneObject& toy, const std::string& name, const std::string& colour, Vec3 at, Vec3 size) {
    piece(toy, name, "rounded-cube", colour, at, size);
}
// A cylinder of `diameter` and `length` standing up (z), lying across (x) or pointing at the viewer (y).
enum class Axis { Up, Across, Towards };
void post(SceneObject& toy, const std::string& name, const std::string& colour, Vec3 at, float diameter,
          float length, Axis axis) {
    const Vec3 euler = axis == Axis::Up ? Vec3{90, 0, 0} : axis == Axis::Across ? Vec3{0, 0, 90} : Vec3{};
    piece(toy, name, "cylinder", colour, at, {diameter, length * 0.5f, diameter}, euler);
}
// `at` is the midpoint between the eyes, and they part along y, so one of them looks at the
// viewer. The elephant's 1.8 apart puts them at y = 0.9 and y = -0.9.
void eyes(SceneObject& toy, Vec3 at, float apart, float size) {
    ball(toy, "EyeL", "black", at + Vec3{0, apart * 0.5f, 0}, {size, size, size});
    ball(toy, "EyeR", "black", at + Vec3{0, -apart * 0.5f, 0}, {size, size, size});
}
void legs(SceneObject& toy, const std::string& colour, float halfX, float halfY, float length, float diameter) {
    int n = 0;
    for (float x : {-halfX, halfX})
        for (float y : {-halfY, halfY})
            post(toy, "Leg" + std::to_string(n++), colour, {x, y, length * 0.5f}, diameter, length, Axis::Up);
}

void elephant(SceneObject& t) {
    // The body has to be the first child here and in the other toys, because its colour is the one
    // the squashed layers take.
    ball(t, "Body", "grey", {-0.4f, 0, 2.6f}, {4.4f, 3.2f, 3.0f});
    legs(t, "grey", 1.3f, 0.8f, 1.6f, 1.0f);
    ball(t, "Head", "grey", {1.9f, 0.3f, 3.4f}, {2.4f, 2.2f, 2.3f});
    ball(t, "EarL", "pink", {1.4f, -1.1f, 3.6f}, {1.4f, 0.35f, 1.8f});
    ball(t, "EarR", "pink", {1.4f, 1.1f, 3.6f}, {1.4f, 0.35f, 1.8f});
    post(t, "Trunk", "grey", {3.0f, 0.4f, 2.3f}, 0.7f, 2.0f, Axis::Up);
    piece(t, "TuskL", "cone", "white", {2.5f, 0.9f, 2.5f}, {0.35f, 0.9f, 0.35f}, {0, 0, -150});
    eyes(t, {2.6f, 0, 3.9f}, 1.8f, 0.32f);
    post(t, "Tail", "grey", {-2.6f, 0, 2.6f}, 0.25f, 1.2f, Axis::Up);
}

void car(SceneObject& t) {
    block(t, "Body", "red", {0, 0, 1.9f}, {6.4f, 3.0f, 1.6f});
    block(t, "Cabin", "red", {-0.3f, 0, 3.3f}, {3.6f, 2.6f, 1.6f});
    // Wider than the cabin (2.75 against 2.6) but shorter along x (3.3 against 3.6), so the glass
    // sticks out 0.075 at each side and stays hidden at front and back.
    block(t, "Windows", "glass", {-0.3f, 0, 3.35f}, {3.3f, 2.75f, 1.2f});
    int n = 0;
    for (float x : {-2.0f, 2.0f})
        for (float y : {-1.5f, 1.5f}) {
            // The counter advances only with the hub, so a wheel and its hub share a number. A
            // diameter of 2.0 around z = 1.0 rests the tyre on the floor.
            post(t, "Wheel" + std::to_string(n), "tyre", {x, y, 1.0f}, 2.0f, 0.7f, Axis::Towards);
            // Tyre and hub are equally long, so the hub is pushed outwards to be seen: 1.5 * 1.08
            // = 1.62, which brings its face 0.12 beyond the tyre's.
            post(t, "Hub" + std::to_string(n++), "white", {x, y * 1.08f, 1.0f}, 0.9f, 0.7f, Axis::Towards);
        }
    ball(t, "LampL", "cream", {3.2f, 1.0f, 2.1f}, {0.3f, 0.6f, 0.5f});
    ball(t, "LampR", "cream", {3.2f, -1.0f, 2.1f}, {0.3f, 0.6f, 0.5f});
}

void duck(SceneObject& t) {
    ball(t, "Body", "yellow", {-0.3f, 0, 1.7f}, {4.6f, 3.2f, 3.0f});
    ball(t, "Head", "yellow", {1.4f, 0, 3.8f}, {2.3f, 2.2f, 2.3f});
    ball(t, "Beak", "orange", {2.7f, 0, 3.6f}, {1.4f, 1.1f, 0.5f});
    eyes(t, {2.05f, 0, 4.2f}, 1.7f, 0.3f);
    ball(t, "WingL", "cream", {-0.5f, 1.45f, 1.9f}, {2.4f, 0.5f, 1.4f});
    ball(t, "WingR", "cream", {-0.5f, -1.45f, 1.9f}, {2.4f, 0.5f, 1.4f});
    piece(t, "Tail", "cone", "yellow", {-2.6f, 0, 2.5f}, {1.0f, 1.2f, 1.0f}, {0, 0, 60});
}

void chick(SceneObject& t) {
    ball(t, "Body", "cream", {0, 0, 2.1f}, {3.8f, 3.6f, 3.7f});
    ball(t, "Tuft", "yellow", {0, 0, 4.1f}, {0.8f, 0.8f, 1.4f});
    // Turning by -90 about z swings the cone's long axis from y to +x, the way the toy faces.
    piece(t, "Beak", "cone", "orange", {1.9f, 0, 2.6f}, {0.6f, 1.0f, 0.6f}, {0, 0, -90});
    eyes(t, {1.6f, 0, 3.0f}, 1.3f, 0.35f);
    ball(t, "WingL", "yellow", {0, 1.8f, 2.0f}, {1.6f, 0.4f, 1.4f});
    ball(t, "WingR", "yellow", {0, -1.8f, 2.0f}, {1.6f, 0.4f, 1.4f});
    // The feet span 0 to 0.4 in z and close the gap under the body, whose lowest point is 2.1 -
    // 1.85 = 0.25.
    ball(t, "FootL", "orange", {0.5f, 0.8f, 0.2f}, {1.2f, 0.8f, 0.4f});
    ball(t, "FootR", "orange", {0.5f, -0.8f, 0.2f}, {1.2f, 0.8f, 0.4f});
}

void tractor(SceneObject& t) {
    block(t, "Body", "green", {0.6f, 0, 2.0f}, {4.0f, 2.4f, 1.6f});
    block(t, "Cabin", "green", {-1.4f, 0, 3.2f}, {2.2f, 2.4f, 2.6f});
    block(t, "Windows", "glass", {-1.4f, 0, 3.6f}, {1.9f, 2.55f, 1.3f});
    block(t, "Roof", "yellow", {-1.4f, 0, 4.7f}, {2.6f, 2.8f, 0.5f});
    post(t, "Exhaust", "black", {1.6f, 0, 3.4f}, 0.35f, 1.6f, Axis::Up);
    for (float y : {-1.5f, 1.5f}) {
        const std::string side = y < 0 ? "L" : "R";
        // For both wheel sizes the height of the centre is half the diameter, 1.5 for 3.0 and 0.8
        // for 1.6, so big and small wheels touch the same floor.
        post(t, "BigWheel" + side, "tyre", {-1.3f, y, 1.5f}, 3.0f, 0.9f, Axis::Towards);
        post(t, "BigHub" + side, "yellow", {-1.3f, y * 1.08f, 1.5f}, 1.3f, 0.9f, Axis::Towards);
        post(t, "SmallWheel" + side, "tyre", {2.0f, y, 0.8f}, 1.6f, 0.7f, Axis::Towards);
        post(t, "SmallHub" + side, "yellow", {2.0f, y * 1.08f, 0.8f}, 0.7f, 0.7f, Axis::Towards);
    }
}

void dog(SceneObject& t) {
    ball(t, "Body", "brown", {-0.4f, 0, 2.4f}, {4.2f, 2.4f, 2.2f});
    legs(t, "brown", 1.4f, 0.7f, 1.6f, 0.8f);
    ball(t, "Head", "brown", {1.9f, 0, 3.6f}, {2.2f, 2.0f, 2.0f});
    ball(t, "Snout", "tan", {2.9f, 0, 3.3f}, {1.2f, 1.1f, 0.9f});
    ball(t, "Nose", "black", {3.5f, 0, 3.5f}, {0.45f, 0.45f, 0.4f});
    ball(t, "EarL", "black", {1.6f, 1.05f, 3.8f}, {0.8f, 0.35f, 1.6f});
    ball(t, "EarR", "black", {1.6f, -1.05f, 3.8f}, {0.8f, 0.35f, 1.6f});
    eyes(t, {2.5f, 0, 4.1f}, 1.5f, 0.3f);
    post(t, "Tail", "brown", {-2.6f, 0, 3.4f}, 0.35f, 1.4f, Axis::Up);
    ball(t, "Collar", "red", {1.2f, 0, 2.9f}, {0.7f, 2.0f, 1.4f});
}

void penguin(SceneObject& t) {
    ball(t, "Body", "navy", {0, 0, 2.4f}, {3.2f, 3.0f, 4.4f});
    // Shifted 0.5 towards the viewer, the white ball reaches y = 1.7 and breaks through the navy
    // body, which ends at 1.5. On the far side it stops at -0.7 and stays hidden.
    ball(t, "Belly", "white", {0.4f, 0.5f, 2.1f}, {2.4f, 2.4f, 3.2f});
    ball(t, "Face", "white", {0.7f, 0.6f, 3.5f}, {1.6f, 1.8f, 1.2f});
    piece(t, "Beak", "cone", "orange", {1.7f, 0.6f, 3.4f}, {0.5f, 0.8f, 0.5f}, {0, 0, -90});
    eyes(t, {1.3f, 0, 3.8f}, 1.0f, 0.3f);
    ball(t, "FlipperL", "navy", {0, 1.6f, 2.4f}, {0.9f, 0.4f, 2.2f});
    ball(t, "FlipperR", "navy", {0, -1.6f, 2.4f}, {0.9f, 0.4f, 2.2f});
    ball(t, "FootL", "orange", {0.8f, 0.7f, 0.2f}, {1.2f, 0.8f, 0.4f});
    ball(t, "FootR", "orange", {0.8f, -0.7f, 0.2f}, {1.2f, 0.8f, 0.4f});
}

void pony(SceneObject& t) {
    ball(t, "Body", "pink", {-0.5f, 0, 2.5f}, {3.8f, 2.0f, 1.9f});
    legs(t, "pink", 1.2f, 0.55f, 1.9f, 0.7f);
    post(t, "Neck", "pink", {1.3f, 0, 3.3f}, 1.0f, 1.8f, Axis::Up);
    ball(t, "Head", "pink", {1.9f, 0, 4.3f}, {2.0f, 1.2f, 1.1f});
    ball(t, "Muzzle", "cream", {2.7f, 0, 4.2f}, {0.8f, 1.0f, 0.8f});
    ball(t, "Mane", "purple", {0.9f, 0, 4.0f}, {0.7f, 0.6f, 2.0f});
    ball(t, "Tail", "purple", {-2.5f, 0, 2.6f}, {0.8f, 0.6f, 1.8f});
    // Half of 1.24 is 0.62, just past the head's half width of 0.6, so the eyes bulge from its
    // sides while still overlapping it.
    eyes(t, {2.0f, 0, 4.5f}, 1.24f, 0.25f);
    for (float x : {-1.2f, 1.2f})
        for (float y : {-0.55f, 0.55f}) ball(t, "Hoof", "purple", {x, y, 0.15f}, {0.8f, 0.8f, 0.3f});
}

void tortoise(SceneObject& t) {
    ball(t, "Body", "shell", {0, 0, 1.9f}, {5.0f, 4.2f, 3.6f});
    ball(t, "Rim", "olive", {0, 0, 1.0f}, {5.4f, 4.6f, 0.8f});
    for (int i = 0; i < 5; ++i) {
        // Plates 0 to 2 form the upper row at x = -1.2, 0 and 1.2. Plates 3 and 4 start the count
        // again with a shift of 0.6, landing at -0.6 and 0.6, between the upper ones, lower down
        // and nearer the viewer.
        const float x = -1.2f + 1.2f * static_cast<float>(i % 3) + (i >= 3 ? 0.6f : 0.0f);
        const float z = i >= 3 ? 2.9f : 3.35f;
        ball(t, "Plate" + std::to_string(i), "green", {x, i >= 3 ? 1.1f : 0.7f, z}, {1.0f, 1.0f, 0.5f});
    }
    ball(t, "Head", "olive", {3.2f, 0, 1.8f}, {1.6f, 1.4f, 1.4f});
    eyes(t, {3.7f, 0, 2.1f}, 1.1f, 0.25f);
    for (float x : {-1.6f, 1.6f})
        for (float y : {-1.6f, 1.6f}) ball(t, "Foot", "olive", {x, y, 0.4f}, {1.2f, 1.2f, 0.8f});
}

// The build function is moved into the Template's own closure, so it lives as long as the template
// does. Assets are defined before it runs, since its pieces refer to materials and meshes by name.
Template toyTemplate(const std::string& name, std::function<void(SceneObject&)> build) {
    return Template(name, [build = std::move(build)](SceneObject& root) {
        defineHydraulicPressAssets();
        root.setTag("toy");
        build(root);
        // Centred at half its height, the box spans z = 0 to 5. It is the same for each toy
        // whatever the figure's outline, so the press meets a car and an elephant at the same
        // height.
        root.add<BoxCollider>(Vec3{6.0f, 4.0f, kPressToyHeight}, Vec3{0, 0, kPressToyHeight * 0.5f});
    });
}

}  // namespace

// A position in this list is the toy's index, shared with kToys and the "press-toy-" pictures;
// reordering only one of them would show one toy on the button and name another.
std::vector<Template> pressToyTemplates() {
    return {toyTemplate("Elephant", elephant), toyTemplate("Car", car),         toyTemplate("Duck", duck),
            toyTemplate("Chick", chick),       toyTemplate("Tractor", tractor), toyTemplate("Dog", dog),
            toyTemplate("Penguin", penguin),   toyTemplate("Pony", pony),       toyTemplate("Tortoise", tortoise)};
}

}  // namespace tb
