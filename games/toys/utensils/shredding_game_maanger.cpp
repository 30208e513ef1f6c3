/*
 * Turns touches into a drag of one utensil at a time and decides at release whether it drops in or
 * goes back. pick(), drag() and release() follow the phases of the first touch and share toDrag,
 * the utensil in hand, and selectedShape, the one to glide home. A rejected release sets present,
 * which makes update() run the glide and ignore touches until a timer clears it. done is reset in
 * start() and otherwise just read here.
 */
#include "games/toys/utensils/shredding_game_maanger.h"

#include <algorithm>
#include <string>

#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/utensils/shredding_machine_collision.h"

namespace tb {

void ShreddingGameMaanger::reflect(Reflection<ShreddingGameMaanger>& r) {
    using M = ShreddingGameMaanger;
    r.field("allTemplates", &M::allTemplates);
    r.field("toDrag", &M::toDrag);
    r.field("startingposition", &M::startingposition);
    r.field("startingrotation", &M::startingrotation);
    r.field("selectedShape", &M::selectedShape);
    r.field("done", &M::done);
    r.field("present", &M::present);
    r.field("mycamera", &M::mycamera);
    r.field("MainGameObj", &M::MainGameObj);
    r.field("walls", &M::walls);
    r.field("first", &M::first);
    r.field("second", &M::second);
    r.field("third", &M::third);
    r.field("FirstPosition", &M::FirstPosition);
    r.field("SecondPosition", &M::SecondPosition);
    r.field("ThirdPosition", &M::ThirdPosition);
    r.field("completecounter", &M::completecounter);
    r.field("com_count", &M::com_count);
    r.field("utensilHeight", &M::utensilHeight);
    r.method("makePresentfalse", &M::makePresentfalse);
}

void ShreddingGameMaanger::awake() { instance = this; }

void ShreddingGameMaanger::start() {
    instance = this;
    com_count = 0;
    if (Text* label = completecounter.get()) label->text = "0";
    done = false;
    present = false;
    setActive(walls, false);
    first = placeOn(FirstPosition);
    second = placeOn(SecondPosition);
    third = placeOn(ThirdPosition);
}

// An empty template list or a missing spot leaves that place empty. Picks are independent, so the
// same utensil can stand on two spots. The spot gives x and z, while utensilHeight is used
// directly as the world y.
SceneObject* ShreddingGameMaanger::placeOn(const Handle<Transform>& spot) {
    Transform* at = spot.get();
    if (!at || allTemplates.empty()) return nullptr;
    const Template& pick = allTemplates[static_cast<std::size_t>(random().range(0, static_cast<int>(allTemplates.size())))];
    Transform* parent = MainGameObj.get();
    const Vec3 p = at->position();
    return &scene().spawn(pick, {p.x, utensilHeight, p.z}, Quat{}, parent ? &parent->object() : nullptr);
}

void ShreddingGameMaanger::update() {
    if (!mycamera) return;
    if (SceneObject* back = selectedShape.get(); present && back) {
        Transform& t = back->transform();
        // At 60 frames a second the share is 5/60, about 0.083 of what is left, so after the
        // 1-second glide roughly half a percent remains. The clamp stops an overshoot when a frame
        // lasts longer than 0.2 seconds.
        const float share = clamp01(kGlideRate * deltaTime());
        const Vec3 p = t.position();
        // y keeps its current value, since release() has turned gravity back on and the fall is
        // left to physics.
        t.setPosition({p.x + (startingposition.x - p.x) * share, p.y, p.z + (startingposition.z - p.z) * share});
        t.setRotation(lerp(t.rotation(), startingrotation, kGlideRate * deltaTime()));
    }
    if (input().touchCount() == 0 || present) return;
    const Touch touch = input().getTouch(0);
    switch (touch.phase) {
        case TouchPhase::Began: pick(touch.position); break;
        case TouchPhase::Moved:
        case TouchPhase::Stationary: drag(touch.position); break;
        case TouchPhase::Ended: release(); break;
        case TouchPhase::Canceled: break;
    }
}

void ShreddingGameMaanger::pick(Vec2 screen) {
    RaycastHit hit;
    if (!Physics::raycast(scene(), mycamera->screenPointToRay(screen), hit)) return;
    SceneObject& utensil = hit.collider->object();
    if (!utensil.compareTag("utensil")) return;
    // Remembered at the moment of the grab, so a utensil nudged earlier returns to where it stood
    // then, not to its spot.
    startingposition = utensil.transform().position();
    startingrotation = utensil.transform().rotation();
    selectedShape = utensil;
    toDrag = utensil.transform();
    if (Rigidbody* body = utensil.get<Rigidbody>()) body->useGravity = false;
    if (AudioSource* click = pickSound.get()) click->play();
}

void ShreddingGameMaanger::drag(Vec2 screen) {
    Transform* held = toDrag.get();
    if (!held) return;
    const Ray ray = mycamera->screenPointToRay(screen);
    const float height = transform().position().y;
    if (std::fabs(ray.direction.y) < 1e-6f) return;
    // Solves origin.y + direction.y * along = height: from y 10 with direction.y -0.8 down to
    // height 2, along is 10.
    const float along = (height - ray.origin.y) / ray.direction.y;
    if (along <= 0.0f) return;  // the plane lies behind the camera
    held->setPosition(ray.origin + ray.direction * along);
    // Speed gathered from pushes is wiped while dragging, so the utensil does not fly off when let
    // go.
    if (Rigidbody* body = held->object().get<Rigidbody>()) {
        body->setVelocity({});
        body->setAngularVelocity({});
    }
}

void ShreddingGameMaanger::release() {
    Transform* held = toDrag.get();
    if (!held) return;
    SceneObject& released = held->object();
    if (Rigidbody* body = released.get<Rigidbody>()) body->useGravity = true;
    toDrag = nullptr;
    // Only the utensil let go over the mouth drops in: another one lying in
    // the mouth's volume does not make this one count.
    const ShreddingMachineCollision* machine = mouth.get();
    const bool inMouth = done && (!machine || machine->holds(released));
    if (inMouth) {
        // The spot is refilled at once, while the released utensil still exists; comparing
        // addresses finds which of the three handles held it.
        for (Handle<SceneObject>* spot : {&first, &second, &third}) {
            if (spot->get() != &released) continue;
            const Handle<Transform>& place = spot == &first ? FirstPosition : spot == &second ? SecondPosition : ThirdPosition;
            *spot = placeOn(place);
        }
        // Forgotten here, so update() cannot pull it back out of the machine.
        selectedShape = nullptr;
        if (AudioSource* whoosh = dropSound.get()) whoosh->play();
        return;
    }
    present = true;
    invoke("makePresentfalse", kGlideSeconds);
}

void ShreddingGameMaanger::makePresentfalse() { present = false; }

// The count rises even with no label set. The label jumps to 1.4 times its size and settles over
// 0.35 seconds, dipping a little under 1 on the way because OutBack overshoots.
void ShreddingGameMaanger::addShredded() {
    ++com_count;
    if (Text* label = completecounter.get()) {
        label->text = std::to_string(com_count);
        tweenScale(label->transform(), {1, 1, 1}, 0.35f).from({1.4f, 1.4f, 1.0f}).ease(Ease::OutBack);
    }
    if (AudioSource* chime = countSound.get()) chime->play();
    if (ParticleSystem* shower = confetti.get()) shower->play();
}

}  // namespace tb
