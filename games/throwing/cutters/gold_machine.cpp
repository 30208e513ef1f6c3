/*
 * Runs the gold machine as a loop driven by the marker boxes the saw meets. Touching "Ready" at
 * the bottom starts the feeds and, after a delay, sets direction to 1; the held button then lifts
 * the saw, the numbered markers have the manager swap their bars, and "goback" sets direction to 2
 * for the glide down to "Ready" again. Manager, cutter, plate and button reach each other through
 * the static instance handles set in awake, so they serve one gold machine at a time.
 */
#include "games/throwing/cutters/gold_machine.h"

#include <string>

#include "common/host/game_host.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "games/throwing/cutters/cutter_travel.h"

namespace tb {
namespace {

// Longer than the 0.45 second feed clip, so the bars have finished sliding out before the saw may
// rise.
constexpr float kArmDelay = 0.6f;
constexpr float kCutPitch = 1.93f;   // the saw labours in the metal
constexpr float kFreePitch = 2.3f;

}  // namespace

void GoldCutManager::reflect(Reflection<GoldCutManager>& r) {
    using M = GoldCutManager;
    r.field("pos1", &M::pos1);
    r.field("pos2", &M::pos2);
    r.field("pos3", &M::pos3);
    r.field("fallpos1", &M::fallpos1);
    r.field("fallpos2", &M::fallpos2);
    r.field("fallpos3", &M::fallpos3);
    r.field("Gold1", &M::Gold1);
    r.field("Gold2", &M::Gold2);
    r.field("Gold3", &M::Gold3);
    r.field("slicefallTemplate", &M::slicefallTemplate);
    r.field("slicenormalTemplate", &M::slicenormalTemplate);
    r.property<M, std::string>("gold", [](const M& m) { return m.gold ? m.gold->name() : ""; });
    r.field("triggers", &M::triggers);
    r.method("cutBar", &M::cutBar);
}

// n counts from 1, and numbers outside 1 to 3 are ignored. The pointer tables let the shortened
// bar replace the old one in its Gold handle, so the next pass cuts what this one left.
void GoldCutManager::cutBar(int n) {
    Handle<SceneObject>* bars[] = {&Gold1, &Gold2, &Gold3};
    const Handle<Transform>* places[] = {&pos1, &pos2, &pos3};
    const Handle<Transform>* falls[] = {&fallpos1, &fallpos2, &fallpos3};
    if (n < 1 || n > 3) return;
    const auto i = static_cast<std::size_t>(n - 1);
    SceneObject* bar = bars[i]->get();
    Transform* place = places[i]->get();
    Transform* fall = falls[i]->get();
    if (!bar || !place || !fall) return;
    if (SceneObject* rest = tb::cutBar(*bar, object(), slicenormalTemplate, slicefallTemplate, *place, *fall, false))
        *bars[i] = rest;
}

// Readies the rack after a pass: fresh bars come with their feed switched off, and the plate has
// disabled the numbered boxes it met.
void GoldCutManager::readyBars() {
    for (const Handle<SceneObject>* bar : {&Gold1, &Gold2, &Gold3})
        if (SceneObject* b = bar->get())
            if (Animator* feed = b->get<Animator>()) feed->setEnabled(true);
    for (const Handle<SceneObject>& t : triggers)
        if (SceneObject* o = t.get())
            if (BoxCollider* box = o->get<BoxCollider>()) box->setEnabled(true);
}

void GoldCutManager::playLanding() {
    AudioSource* source = object().get<AudioSource>();
    if (!source || !gold || source->isPlaying()) return;
    source->playOneShot(gold, 0.65f);
}

void GoldCutter::reflect(Reflection<GoldCutter>& r) {
    using C = GoldCutter;
    r.field("cutterposdown", &C::cutterposdown);
    r.field("cutterposup", &C::cutterposup);
    r.field("speed", &C::speed);
    r.field("startTime", &C::startTime);
    r.field("journeyLength", &C::journeyLength);
    r.field("direction", &C::direction);
    r.field("iscut", &C::iscut);
    r.field("Cuttingsound", &C::Cuttingsound);
    r.field("soundtriggers", &C::soundtriggers);
    r.method("Reverse", &C::Reverse);
}

// Direction 1 moves only while the button is held, so letting go stops the saw where it is.
// Direction 2 ignores the button and works out the position from the time since Reverse.
void GoldCutter::update() {
    if (direction == 1) {
        if (iscut) transform().translate({0.0f, kStrokeSpeed * deltaTime(), 0.0f}, Space::World);
    } else if (direction == 2) {
        Transform* up = cutterposup.get();
        Transform* down = cutterposdown.get();
        if (up && down)
            transform().setPosition(returnPosition(up->position(), down->position(), time() - startTime, speed, journeyLength));
    }
}

// Has to run as direction becomes 2: update measures the glide from startTime, and an old value
// would put the saw at the end in one frame.
void GoldCutter::Reverse() {
    startTime = time();
    Transform* up = cutterposup.get();
    Transform* down = cutterposdown.get();
    journeyLength = up && down ? distance(up->position(), down->position()) : 0.0f;
}

void GoldCutter::onTriggerEnter(Collider& other) {
    const std::string& name = other.object().name();
    AudioSource* sound = Cuttingsound.get();
    if (name == "cutsound") {
        if (sound) sound->pitch = kCutPitch;
        if (ParticleSystem* shower = sparks.get()) shower->play();
    } else if (name == "triggeroff") {
        // Hides the "cutsound" boxes for the way down, so the descending saw neither sparks nor
        // changes pitch; "triggeron" at the bottom brings them back.
        for (const Handle<SceneObject>& t : soundtriggers) setActive(t, false);
        if (sound) sound->stop();
    } else if (name == "triggeron") {
        for (const Handle<SceneObject>& t : soundtriggers) setActive(t, true);
        // The whine was stopped at the top, so a button held through the return needs it started
        // again here.
        if (sound && iscut) sound->play();
    }
}

void GoldCutter::onTriggerExit(Collider& other) {
    if (other.object().name() != "cutsound") return;
    if (AudioSource* sound = Cuttingsound.get()) sound->pitch = kFreePitch;
    if (ParticleSystem* shower = sparks.get()) shower->stop();
}

void GoldCutterPlate::start() {
    if (GameHost* host = gameHost(scene())) host->spendInterstitialCredit();
}

void GoldCutterPlate::onTriggerEnter(Collider& other) {
    const std::string& name = other.object().name();
    GoldCutManager* manager = GoldCutManager::instance.get();
    if (name == "Ready") {
        if (manager) manager->readyBars();
        invoke("Ready2", kArmDelay);
    } else if (name == "1" || name == "2" || name == "3") {
        if (manager) manager->cutBar(name[0] - '0');
        // The box stays off until readyBars, or the saw would cut the same row again on its way
        // down.
        if (BoxCollider* box = other.object().get<BoxCollider>()) box->setEnabled(false);
    } else if (name == "goback") {
        if (GoldCutter* cutter = GoldCutter::instance.get()) {
            cutter->Reverse();
            cutter->direction = 2;
        }
    }
}

void GoldCutterPlate::Ready2() {
    if (GoldCutter* cutter = GoldCutter::instance.get()) cutter->direction = 1;
}

void GoldMechineControl::reflect(Reflection<GoldMechineControl>& r) {
    r.field("StartButton", &GoldMechineControl::StartButton);
    r.method("OnPointerDown", &GoldMechineControl::OnPointerDown);
    r.method("OnPointerUp", &GoldMechineControl::OnPointerUp);
}

void GoldMechineControl::OnPointerDown() {
    GoldCutter* cutter = GoldCutter::instance.get();
    if (!cutter) return;
    cutter->iscut = true;
    if (AudioSource* sound = cutter->Cuttingsound.get()) sound->play();
    if (Image* image = StartButton.get(); image && press) image->sprite = press;
}

// Sets state instead of toggling it, so the selector can call this when nothing is held.
void GoldMechineControl::OnPointerUp() {
    GoldCutter* cutter = GoldCutter::instance.get();
    if (!cutter) return;
    cutter->iscut = false;
    if (AudioSource* sound = cutter->Cuttingsound.get()) sound->stop();
    if (Image* image = StartButton.get(); image && normal) image->sprite = normal;
}

void fallingsound::onCollisionEnter(const Collision& collision) {
    SceneObject* other = collision.object.get();
    if (!other || other->name() != "dd") return;
    // The renaming happens even if the clink is skipped, so a bouncing slice is not taken for a
    // new one.
    other->setName("done");
    if (GoldCutManager* manager = GoldCutManager::instance.get()) manager->playLanding();
}

void GoldDestroyer::onCollisionEnter(const Collision& collision) {
    SceneObject* other = collision.object.get();
    if (!other || !other->compareTag("cutted")) return;
    // The tag sits on the child with the collider, while the rigid body is on its parent, so the
    // parent has to go.
    if (SceneObject* holder = other->parent()) scene().destroy(*holder);
}

void GoldDestroyer::onTriggerEnter(Collider& other) {
    if (!other.object().compareTag("cutted")) return;
    if (SceneObject* holder = other.object().parent()) scene().destroy(*holder);
}

}  // namespace tb
