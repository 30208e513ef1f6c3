/*
 * Describes each toy as one table row: its tag, the coloured mesh pieces it is built from and the
 * single collider that stands in for them. The three public functions take a kind number, which is
 * the row's position, and read the row through kindAt. A number outside the table builds no pieces
 * and no colliders. The table is created on first use and never changed.
 */
#include "games/puzzle/matching3d/toy_kinds.h"

#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "games/puzzle/matching3d/matching_assets.h"

namespace tb {
namespace {

// One mesh piece; position, angles and scale are relative to the object the look is built under.
struct Part {
    const char* mesh;
    // Pieces of different toys share a name, such as "apple" on Apple, Cupcake and Rocket, so a
    // name must go with one colour throughout the table: toyMaterial is given both.
    const char* colour;  // material name after "matching3d-"
    Color color;
    Vec3 position;
    Vec3 euler;
    Vec3 scale;
};

// A new shape also needs a case in addToyColliders; without one the toy would get no collider.
enum class Shape { Sphere, Capsule, Box };

struct Kind {
    const char* tag;
    std::vector<Part> parts;
    Shape shape;
    // The capsules in the table all use axis 1, the upright one.
    Vec3 size;  // sphere: (radius); capsule: (radius, height, axis); box: edge lengths
    Vec3 centre;
};

const Color kRed{0.90f, 0.16f, 0.18f, 1}, kLeaf{0.30f, 0.72f, 0.25f, 1}, kBrown{0.45f, 0.27f, 0.12f, 1};
const Color kYellow{1.0f, 0.82f, 0.12f, 1}, kOrange{1.0f, 0.50f, 0.10f, 1}, kPink{1.0f, 0.50f, 0.70f, 1};
const Color kCream{0.98f, 0.92f, 0.80f, 1}, kWhite{0.97f, 0.97f, 0.97f, 1}, kBlue{0.20f, 0.50f, 0.95f, 1};
const Color kDough{0.85f, 0.60f, 0.32f, 1}, kTeal{0.15f, 0.70f, 0.70f, 1}, kPurple{0.60f, 0.35f, 0.85f, 1};
const Color kInk{0.10f, 0.08f, 0.12f, 1}, kWafer{0.88f, 0.66f, 0.38f, 1}, kMint{0.60f, 0.92f, 0.75f, 1};

// The row order is the kind number: Apple is 0, Rocket 11. Heaps take runs of neighbouring rows
// and the popup list is filled in the same order, so append new toys and keep kToyKindCount in
// step with the number of rows.
const std::vector<Kind>& kinds() {
    static const std::vector<Kind> all = {
        {"Apple",
         {{"sphere", "apple", kRed, {0, 0, 0}, {0, 0, 0}, {1.0f, 0.9f, 1.0f}},
          {"cylinder", "stem", kBrown, {0, 0.5f, 0}, {0, 0, 10}, {0.07f, 0.12f, 0.07f}},
          {"sphere", "leaf", kLeaf, {0.16f, 0.55f, 0}, {0, 0, -35}, {0.3f, 0.08f, 0.16f}}},
         Shape::Sphere, {0.5f, 0, 0}, {}},
        {"Duck",
         {{"sphere", "duck", kYellow, {0, -0.05f, 0}, {0, 0, 0}, {1.0f, 0.75f, 0.8f}},
          {"sphere", "duck", kYellow, {0.28f, 0.35f, 0}, {0, 0, 0}, {0.52f, 0.52f, 0.52f}},
          {"cone", "beak", kOrange, {0.6f, 0.32f, 0}, {0, 0, -90}, {0.16f, 0.22f, 0.16f}},
          {"sphere", "ink", kInk, {0.45f, 0.45f, 0.16f}, {0, 0, 0}, {0.08f, 0.08f, 0.08f}},
          {"sphere", "ink", kInk, {0.45f, 0.45f, -0.16f}, {0, 0, 0}, {0.08f, 0.08f, 0.08f}}},
         Shape::Sphere, {0.5f, 0, 0}, {0.05f, 0.05f, 0}},
        {"Donut",
         {{"torus", "dough", kDough, {0, 0, 0}, {0, 0, 0}, {1.15f, 1.6f, 1.15f}},
          {"torus", "icing", kPink, {0, 0.07f, 0}, {0, 0, 0}, {1.12f, 1.2f, 1.12f}}},
         Shape::Box, {1.05f, 0.42f, 1.05f}, {}},
        {"Mushroom",
         {{"cylinder", "cream", kCream, {0, -0.2f, 0}, {0, 0, 0}, {0.36f, 0.2f, 0.36f}},
          {"sphere", "cap", kRed, {0, 0.12f, 0}, {0, 0, 0}, {1.0f, 0.55f, 1.0f}},
          {"sphere", "white", kWhite, {0.25f, 0.3f, 0.1f}, {0, 0, 0}, {0.14f, 0.08f, 0.14f}},
          {"sphere", "white", kWhite, {-0.2f, 0.3f, -0.15f}, {0, 0, 0}, {0.12f, 0.08f, 0.12f}},
          {"sphere", "white", kWhite, {-0.05f, 0.36f, 0.22f}, {0, 0, 0}, {0.1f, 0.07f, 0.1f}}},
         Shape::Capsule, {0.45f, 1.0f, 1}, {0, 0, 0}},
        {"Star",
         {{"star", "star", kYellow, {0, 0, 0}, {0, 0, 0}, {1.15f, 1.15f, 1.6f}}},
         Shape::Box, {1.0f, 0.95f, 0.32f}, {}},
        {"Heart",
         {{"heart", "heart", kPink, {0, 0, 0}, {0, 0, 0}, {1.1f, 1.1f, 1.8f}}},
         Shape::Box, {1.0f, 0.95f, 0.36f}, {}},
        {"Carrot",
         {{"cone", "carrot", kOrange, {0, -0.1f, 0}, {180, 0, 0}, {0.42f, 1.0f, 0.42f}},
          {"cone", "leaf", kLeaf, {0.06f, 0.5f, 0}, {0, 0, -15}, {0.1f, 0.35f, 0.1f}},
          {"cone", "leaf", kLeaf, {-0.06f, 0.5f, 0}, {0, 0, 15}, {0.1f, 0.35f, 0.1f}}},
         Shape::Capsule, {0.25f, 1.3f, 1}, {0, 0.05f, 0}},
        {"Cupcake",
         {{"cylinder", "wafer", kWafer, {0, -0.22f, 0}, {0, 0, 0}, {0.8f, 0.22f, 0.8f}},
          {"sphere", "mint", kMint, {0, 0.12f, 0}, {0, 0, 0}, {0.9f, 0.6f, 0.9f}},
          {"sphere", "apple", kRed, {0, 0.46f, 0}, {0, 0, 0}, {0.22f, 0.22f, 0.22f}}},
         Shape::Capsule, {0.45f, 1.05f, 1}, {0, 0.02f, 0}},
        {"IceCream",
         {{"cone", "wafer", kWafer, {0, -0.2f, 0}, {180, 0, 0}, {0.55f, 0.8f, 0.55f}},
          {"sphere", "icing", kPink, {0, 0.26f, 0}, {0, 0, 0}, {0.6f, 0.55f, 0.6f}},
          {"sphere", "cream", kCream, {0, 0.52f, 0}, {0, 0, 0}, {0.45f, 0.42f, 0.45f}}},
         Shape::Capsule, {0.3f, 1.35f, 1}, {0, 0.05f, 0}},
        {"Ball",
         {{"sphere", "blue", kBlue, {0, 0, 0}, {0, 0, 0}, {1, 1, 1}},
          {"torus", "white", kWhite, {0, 0, 0}, {0, 0, 0}, {1.26f, 1.0f, 1.26f}},
          {"torus", "yellow", kYellow, {0, 0, 0}, {90, 0, 0}, {1.26f, 1.0f, 1.26f}}},
         Shape::Sphere, {0.5f, 0, 0}, {}},
        {"Mug",
         {{"cylinder", "teal", kTeal, {0, 0, 0}, {0, 0, 0}, {0.75f, 0.42f, 0.75f}},
          {"cylinder", "cocoa", kBrown, {0, 0.42f, 0}, {0, 0, 0}, {0.62f, 0.01f, 0.62f}},
          {"torus", "teal", kTeal, {0.42f, 0, 0}, {90, 0, 0}, {0.7f, 0.7f, 0.7f}}},
         Shape::Capsule, {0.42f, 0.9f, 1}, {0.05f, 0, 0}},
        {"Rocket",
         {{"capsule", "white", kWhite, {0, 0, 0}, {0, 0, 0}, {0.5f, 0.55f, 0.5f}},
          {"cone", "apple", kRed, {0, 0.62f, 0}, {0, 0, 0}, {0.42f, 0.4f, 0.42f}},
          {"cube", "purple", kPurple, {0.3f, -0.35f, 0}, {0, 0, 0}, {0.22f, 0.35f, 0.06f}},
          {"cube", "purple", kPurple, {-0.3f, -0.35f, 0}, {0, 0, 0}, {0.22f, 0.35f, 0.06f}},
          {"sphere", "blue", kBlue, {0, 0.15f, 0.22f}, {0, 0, 0}, {0.2f, 0.2f, 0.1f}}},
         Shape::Capsule, {0.3f, 1.5f, 1}, {0, 0.05f, 0}},
    };
    return all;
}

// The pointer stays valid for the whole run because the static table is never resized.
const Kind* kindAt(int kind) {
    const std::vector<Kind>& all = kinds();
    // The sign is tested before the cast; a negative number cast to size_t would become a huge
    // index.
    return kind >= 0 && kind < static_cast<int>(all.size()) ? &all[static_cast<std::size_t>(kind)] : nullptr;
}

}  // namespace

std::string toyKindTag(int kind) {
    const Kind* k = kindAt(kind);
    return k ? k->tag : "";
}

void buildToyLook(SceneObject& parent, int kind) {
    const Kind* k = kindAt(kind);
    if (!k) return;
    defineMatchingAssets();
    for (const Part& part : k->parts) {
        SceneObject& piece = parent.addChild(std::string(k->tag) + " " + part.colour);
        piece.transform().setLocalPosition(part.position);
        // Angles are in degrees; the Carrot's 180 about x turns its cone's tip down.
        piece.transform().setLocalRotation(fromEuler(part.euler.x, part.euler.y, part.euler.z));
        piece.transform().setLocalScale(part.scale);
        piece.add<MeshRenderer>(assets().mesh(part.mesh), assets().material(toyMaterial(part.colour, part.color)));
    }
}

// One simple shape covers all pieces, so touches and contacts are approximate: the Donut's box
// also fills its hole.
void addToyColliders(SceneObject& toy, int kind) {
    const Kind* k = kindAt(kind);
    if (!k) return;
    const PhysicMaterial surface{0.6f, 0.6f, 0.15f};
    switch (k->shape) {
        // A sphere reads only size.x; the other two values are ignored.
        case Shape::Sphere: toy.add<SphereCollider>(k->size.x, k->centre).material = surface; break;
        case Shape::Capsule: {
            // The Mushroom's {0.45, 1.0, 1} gives radius 0.45, height 1.0, axis 1. This call takes
            // no centre, so it is set afterwards.
            CapsuleCollider& c = toy.add<CapsuleCollider>(k->size.x, k->size.y, static_cast<int>(k->size.z));
            c.center = k->centre;
            c.material = surface;
            break;
        }
        case Shape::Box: toy.add<BoxCollider>(k->size, k->centre).material = surface; break;
    }
}

}  // namespace tb
