/*
 * Runs the play on the shape board, from the first touch to the next lay-out. Each frame update
 * either glides a released shape home or passes the first finger on to pick, drag and release. The
 * state between them is toDrag, the shape being carried, selectedShape, the last one picked, and
 * present, which holds touches off during a glide. The holes take part through the static
 * instance: a fit clears toDrag, destroys the shape and counts it, and after the ninth calls
 * RestartButtons.
 */
#include "games/creative/board_shapes/board_shapes.h"

#include <algorithm>
#include <array>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/geometry.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/event_system.h"

namespace tb {
namespace {

// The spawned shapes get their tags from kBoardShapeTags, so the two lists must agree: a shape
// whose tag is missing here cannot be picked up.
constexpr std::array<const char*, BoardShapes::kShapeCount> kShapeTags{
    "box", "cylinder", "diamond", "flower", "heart", "hexagon", "star", "sun", "triangle"};
// Ten frames leave about 6 percent of the way (0.75 to the tenth power). The share does not depend
// on the frame time, so a higher frame rate glides faster.
constexpr float kGlideShare = 0.25f;  // of the remaining way, every frame

}  // namespace

// The method names matter as text: the Shuffle button binds "RestartButtons" and release schedules
// "makePresentfalse", so a rename must be made in both places.
void BoardShapes::reflect(Reflection<BoardShapes>& r) {
    r.field("toDrag", &BoardShapes::toDrag);
    r.field("startingposition", &BoardShapes::startingposition);
    r.field("startingrotation", &BoardShapes::startingrotation);
    r.field("selectedShape", &BoardShapes::selectedShape);
    r.field("completed", &BoardShapes::completed);
    r.field("present", &BoardShapes::present);
    r.field("mycamera", &BoardShapes::mycamera);
    r.field("GameSoundsource", &BoardShapes::GameSoundsource);
    r.field("MainGameObj", &BoardShapes::MainGameObj);
    r.field("objectsStartingPositions", &BoardShapes::objectsStartingPositions);
    r.field("shapeObjects", &BoardShapes::shapeObjects);
    r.field("fixedshapes", &BoardShapes::fixedshapes);
    r.field("winparticles", &BoardShapes::winparticles);
    r.field("one", &BoardShapes::one);
    r.field("two", &BoardShapes::two);
    r.field("three", &BoardShapes::three);
    r.field("four", &BoardShapes::four);
    r.field("five", &BoardShapes::five);
    r.field("six", &BoardShapes::six);
    r.field("seven", &BoardShapes::seven);
    r.field("eight", &BoardShapes::eight);
    r.field("nine", &BoardShapes::nine);
    r.method("RestartButtons", &BoardShapes::RestartButtons);
    r.method("dieall", &BoardShapes::dieall);
    r.method("makePresentfalse", &BoardShapes::makePresentfalse);
}

bool BoardShapes::isShapeTag(const std::string& tag) {
    return std::find(kShapeTags.begin(), kShapeTags.end(), tag) != kShapeTags.end();
}

// Gives the addresses of the members themselves, so layOut can fill the slots and dieall can empty
// them through one loop.
std::vector<Handle<SceneObject>*> BoardShapes::spawned() {
    return {&one, &two, &three, &four, &five, &six, &seven, &eight, &nine};
}

void BoardShapes::awake() { instance = this; }

void BoardShapes::start() {
    instance = this;
    layOut();
}

// Overwrites the nine slots without destroying what they held, so on a board in play dieall must
// run first, as RestartButtons does.
void BoardShapes::layOut() {
    present = false;
    completed = 0;
    for (const Handle<SceneObject>& picture : fixedshapes) setActive(picture, false);
    const int places = static_cast<int>(objectsStartingPositions.size());
    const std::vector<Handle<SceneObject>*> slots = spawned();
    std::vector<int> taken;
    for (std::size_t i = 0; i < slots.size() && i < shapeObjects.size(); ++i) {
        SceneObject* parent = MainGameObj ? &MainGameObj->object() : nullptr;
        SceneObject& shape = scene().spawn(shapeObjects[i], {}, fromEuler(0.0f, 180.0f, 0.0f), parent);
        *slots[i] = shape;
        // A random place not yet taken: the shapes end on a random permutation of the places.
        const int pool = static_cast<int>(slots.size());
        // With fewer than nine places a drawn number could index past the end of the list, so the
        // shapes then stay where they were spawned.
        if (places < pool) continue;
        int place = random().range(0, pool);
        while (std::find(taken.begin(), taken.end(), place) != taken.end()) place = random().range(0, pool);
        // When the last of nine shapes draws, eight places are taken, so one is still free and the
        // redraw loop can end.
        taken.push_back(place);
        if (Transform* at = objectsStartingPositions[static_cast<std::size_t>(place)].get())
            shape.transform().setPosition(at->position());
    }
}

void BoardShapes::update() {
    Camera* camera = mycamera.get();
    if (!camera) return;
    if (present)
        if (SceneObject* shape = selectedShape.get()) {
            Transform& t = shape->transform();
            // Gravity is already back on during the glide, so the position is set anew each frame.
            // A shape 4 units away is left with 3, then 2.25.
            t.setPosition(lerp(t.position(), startingposition, kGlideShare));
            t.setRotation(fromEuler(0.0f, 180.0f, 0.0f));
        }
    // Touches that begin during a glide are dropped. If such a finger moves afterwards, drag finds
    // toDrag empty and does nothing.
    Input& in = input();
    if (in.touchCount() == 0 || present) return;
    const Touch first = in.getTouch(0);
    switch (first.phase) {
        case TouchPhase::Began:
            // A touch on the Shuffle button must not also pick up a shape lying behind it.
            if (!isPointerOverUi(scene(), first.fingerId)) pick(first.position);
            break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: drag(first.position); break;
        case TouchPhase::Ended: release(); break;
        default: break;
    }
}

// Relies on update having checked the camera. The table and the board can be hit too, and the tag
// test turns those hits away.
void BoardShapes::pick(const Vec2& screenPoint) {
    RaycastHit hit;
    if (!Physics::raycast(scene(), mycamera->screenPointToRay(screenPoint), hit) ||
        !isShapeTag(hit.collider->object().tag()))
        return;
    if (AudioSource* source = GameSoundsource.get(); source && selectclip) source->playOneShot(selectclip, 1.0f);
    // The collider may sit on a child of the body, and it is the body's object that has to be
    // moved.
    SceneObject& shape = hit.collider->attachedRigidbody() ? hit.collider->attachedRigidbody()->object()
                                                           : hit.collider->object();
    // Saved before the first drag moves the shape, since this is where it glides back to.
    startingposition = shape.transform().position();
    startingrotation = shape.transform().rotation();
    selectedShape = shape;
    toDrag = shape.transform();
    setGravity(shape.transform(), false);
}

void BoardShapes::drag(const Vec2& screenPoint) {
    Transform* shape = toDrag.get();
    if (!shape) return;
    // The carrying plane is level and passes through this object's own height, so raising the
    // object raises the shapes in the finger's grip. If the ray misses the plane, the shape stays
    // where it was.
    const Plane board(Vec3::up(), transform().position());
    const Ray ray = mycamera->screenPointToRay(screenPoint);
    float distanceAlong = 0.0f;
    if (board.raycast(ray, distanceAlong) && distanceAlong > 0.0f) shape->setPosition(ray.pointAt(distanceAlong));
}

void BoardShapes::release() {
    if (Transform* shape = toDrag.get()) setGravity(*shape, true);
    toDrag.reset();
    // A shape that dropped into its hole in this very step has nothing to glide back to.
    if (SceneObject* shape = selectedShape.get(); shape && !shape->destroyPending()) {
        present = true;
        // At 60 frames a second 0.6 seconds is 36 frames, by which time almost nothing of the way
        // is left.
        invoke("makePresentfalse", 0.6f);
    }
}

void BoardShapes::setGravity(Transform& shape, bool on) {
    if (Rigidbody* body = shape.object().get<Rigidbody>()) {
        body->useGravity = on;
        // Carried shapes hang still under the finger; a dropped one falls from rest.
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

void BoardShapes::makePresentfalse() { present = false; }

void BoardShapes::dieall() {
    for (Handle<SceneObject>* slot : spawned()) {
        if (SceneObject* shape = slot->get()) scene().destroy(*shape);
        slot->reset();
    }
}

void BoardShapes::RestartButtons() {
    dieall();
    toDrag.reset();
    selectedShape.reset();
    // A call still pending from the last release would otherwise end the first glide of the new
    // lay-out too early.
    cancelInvoke("makePresentfalse");
    layOut();
}

}  // namespace tb
