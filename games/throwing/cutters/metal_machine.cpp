/*
 * Runs the metal machine, whose blade rests at the top and cuts on the way down. "Ready" starts
 * the feeds and has Ready2 set direction to 1 after 0.6 seconds; the held button then lowers the
 * blade past markers 4, 3, 2 and 1. Each of them has the manager swap a bar, and marker 1 also
 * starts the glide back up to "Ready". The parts find each other through static instance handles
 * set in awake, so they serve one metal machine at a time.
 */
#include "games/throwing/cutters/metal_machine.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "games/throwing/cutters/cutter_travel.h"

namespace tb {

void MetalCutManager::reflect(Reflection<MetalCutManager>& r) {
    using M = MetalCutManager;
    r.field("pos1", &M::pos1);
    r.field("pos2", &M::pos2);
    r.field("pos3", &M::pos3);
    r.field("pos4", &M::pos4);
    r.field("fallpos1", &M::fallpos1);
    r.field("fallpos2", &M::fallpos2);
    r.field("fallpos3", &M::fallpos3);
    r.field("fallpos4", &M::fallpos4);
    r.field("Gold1", &M::Gold1);
    r.field("Gold2", &M::Gold2);
    r.field("Gold3", &M::Gold3);
    r.field("Gold4", &M::Gold4);
    r.field("slicefallTemplate", &M::slicefallTemplate);
    r.field("slicenormalTemplate", &M::slicenormalTemplate);
    r.field("triggers", &M::triggers);
    r.method("cutBar", &M::cutBar);
}

// n runs from 1 to 4, and other numbers are ignored. Unlike the gold bars, these pieces take the
// local scale of their places.
void MetalCutManager::cutBar(int n) {
    Handle<SceneObject>* bars[] = {&Gold1, &Gold2, &Gold3, &Gold4};
    const Handle<Transform>* places[] = {&pos1, &pos2, &pos3, &pos4};
    const Handle<Transform>* falls[] = {&fallpos1, &fallpos2, &fallpos3, &fallpos4};
    if (n < 1 || n > 4) return;
    const auto i = static_cast<std::size_t>(n - 1);
    SceneObject* bar = bars[i]->get();
    Transform* place = places[i]->get();
    Transform* fall = falls[i]->get();
    if (!bar || !place || !fall) return;
    SceneObject* rest = tb::cutBar(*bar, object(), slicenormalTemplate, slicefallTemplate, *place, *fall, true);
    // Without a swap there is neither shear nor sparks, and the handle keeps its bar.
    if (!rest) return;
    *bars[i] = rest;
    if (AudioSource* sound = cutSound.get()) sound->play();
    if (ParticleSystem* burst = sparks.get()) {
        burst->transform().setPosition(fall->position());
        // The burst is built with a rate of 0, so the particles of a cut come from this call.
        burst->emit(24);
    }
}

// The Animator is looked up on the child, not on the bar as in the gold machine, and a bar without
// children is passed over.
void MetalCutManager::readyBars() {
    for (const Handle<SceneObject>* bar : {&Gold1, &Gold2, &Gold3, &Gold4})
        if (SceneObject* b = bar->get(); b && b->childCount() > 0)
            if (Animator* feed = b->child(0).get<Animator>()) feed->setEnabled(true);
    for (const Handle<SceneObject>& t : triggers)
        if (SceneObject* o = t.get())
            if (BoxCollider* box = o->get<BoxCollider>()) box->setEnabled(true);
}

void MetalCutter::reflect(Reflection<MetalCutter>& r) {
    using C = MetalCutter;
    r.field("cutterposdown", &C::cutterposdown);
    r.field("cutterposup", &C::cutterposup);
    r.field("speed", &C::speed);
    r.field("startTime", &C::startTime);
    r.field("journeyLength", &C::journeyLength);
    r.field("direction", &C::direction);
    r.field("iscut", &C::iscut);
    r.method("Reverse", &C::Reverse);
}

// The stroke goes down, hence the minus sign and the swapped ends: the return runs from the down
// post to the up post.
void MetalCutter::update() {
    if (direction == 1) {
        if (iscut) transform().translate({0.0f, -kStrokeSpeed * deltaTime(), 0.0f}, Space::World);
    } else if (direction == 2) {
        Transform* up = cutterposup.get();
        Transform* down = cutterposdown.get();
        if (up && down)
            transform().setPosition(returnPosition(down->position(), up->position(), time() - startTime, speed, journeyLength));
    }
}

void MetalCutter::Reverse() {
    startTime = time();
    Transform* up = cutterposup.get();
    Transform* down = cutterposdown.get();
    journeyLength = up && down ? distance(up->position(), down->position()) : 0.0f;
}

void MetalCutterPlate::onTriggerEnter(Collider& other) {
    const std::string& name = other.object().name();
    MetalCutManager* manager = MetalCutManager::instance.get();
    if (name == "Ready") {
        if (manager) manager->readyBars();
        invoke("Ready2", 0.6f);
    } else if (name == "1" || name == "2" || name == "3" || name == "4") {
        if (manager) manager->cutBar(name[0] - '0');
        // Off until the next readyBars, so the rising blade does not cut rows 2 to 4 a second
        // time.
        if (BoxCollider* box = other.object().get<BoxCollider>()) box->setEnabled(false);
        // Bar 1 is the lowest, so its marker doubles as the turning point; the blade turns back
        // even if the bar itself could not be cut.
        if (name == "1")
            if (MetalCutter* cutter = MetalCutter::instance.get()) {
                cutter->Reverse();
                cutter->direction = 2;
            }
    }
}

void MetalCutterPlate::Ready2() {
    if (MetalCutter* cutter = MetalCutter::instance.get()) cutter->direction = 1;
}

void MetalMechineControl::OnPointerDown() {
    if (MetalCutter* cutter = MetalCutter::instance.get()) cutter->iscut = true;
    if (Image* image = StartButton.get(); image && press) image->sprite = press;
}

void MetalMechineControl::OnPointerUp() {
    if (MetalCutter* cutter = MetalCutter::instance.get()) cutter->iscut = false;
    if (Image* image = StartButton.get(); image && normal) image->sprite = normal;
}

// Here the tagged object is the slice's root, so it is destroyed itself and not its parent.
void MetalDestroyer::onCollisionEnter(const Collision& collision) {
    SceneObject* other = collision.object.get();
    if (other && other->compareTag("cutted")) scene().destroy(*other);
}

void MetalDestroyer::onTriggerEnter(Collider& other) {
    if (other.object().compareTag("cutted")) scene().destroy(other.object());
}

}  // namespace tb
