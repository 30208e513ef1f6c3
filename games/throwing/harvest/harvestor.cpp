/*
 * Turns a held pointer and trigger contacts into driving, cutting and regrowing. A ray from the
 * main camera to the ground gives the PathAgent its destination, while contacts with objects
 * tagged "crop" start the cut effects and a routine that switches the crop off shortly after. Once
 * update finds no tagged crop, the check flag latches and two timed calls remove the old field and
 * grow another.
 */
#include "games/throwing/harvest/harvestor.h"

#include "common/host/game_host.h"
#include "engine/anim/animator.h"
#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/ui/event_system.h"

namespace tb {
namespace {

constexpr float kReach = 500.0f;
// Slightly longer than the 0.32 s Cut clip the crops play, so a crop has flattened before it
// disappears.
constexpr float kCropFades = 0.35f;

}  // namespace

void Harvestor::reflect(Reflection<Harvestor>& r) {
    r.field("finished", &Harvestor::finished);
    r.field("agent", &Harvestor::agent);
    r.field("Corps", &Harvestor::Corps);
    r.field("Corpspos", &Harvestor::Corpspos);
    r.field("harvestingSound", &Harvestor::harvestingSound);
    r.field("Harvestedparticle", &Harvestor::Harvestedparticle);
    r.field("check", &Harvestor::check);
    r.field("c", &Harvestor::c);
    r.field("cutSound", &Harvestor::cutSound);
    r.field("fieldDoneEffect", &Harvestor::fieldDoneEffect);
    r.field("fieldDoneSound", &Harvestor::fieldDoneSound);
    r.field("cropsBeingCut", &Harvestor::cropsBeingCut);
    r.field("hint", &Harvestor::hint);
    // startInputBlock and invoke refer to these methods by string, so a rename must change both
    // places.
    r.method("finishedtruee", &Harvestor::finishedtruee);
    r.method("destroyoldcrop", &Harvestor::destroyoldcrop);
    r.method("againharvestcrop", &Harvestor::againharvestcrop);
}

void Harvestor::start() {
    agent = object().get<PathAgent>();
    if (Rigidbody* body = object().get<Rigidbody>()) body->isKinematic = true;
    growField();
    // While finished is true, update ignores touches; finishedtruee is the callback that clears
    // it.
    finished = startInputBlock(*this, "finishedtruee", BlockWhile::CreditZero);
}

void Harvestor::growField() {
    if (Corps.empty()) return;
    const Template& field = Corps[static_cast<std::size_t>(random().range(0, static_cast<int>(Corps.size())))];
    if (!field) return;
    SceneObject& copy = scene().spawn(field, Corpspos, Quat{}, nullptr);
    // The field becomes a sibling of the machine, not its child, or it would ride along as the
    // machine drives.
    if (SceneObject* parent = object().parent()) copy.setParent(parent, true);
    c = &copy;
}

void Harvestor::finishedtruee() { finished = false; }

void Harvestor::destroyoldcrop() {
    if (SceneObject* field = c.get()) scene().destroy(*field);
}

void Harvestor::againharvestcrop() {
    growField();
    check = false;
}

bool Harvestor::pointerOverUi() { return eventSystem(scene()).raycast(input().mousePosition()) != nullptr; }

// The engine sound has its own object, so switching that on and off starts and silences the loop
// without touching the machine. The body is kinematic whenever the machine is not being driven.
void Harvestor::setDriving(bool driving) {
    if (AudioSource* engine = harvestingSound.get()) engine->object().setActive(driving);
    if (Rigidbody* body = object().get<Rigidbody>()) body->isKinematic = !driving;
}

void Harvestor::update() {
    // Cut crops are deactivated, not destroyed, so this relies on the search passing over inactive
    // objects. The check flag keeps the celebration from restarting on each frame until the new
    // field stands. It runs before the finished test, so a field still changes while touches are
    // ignored.
    if (!scene().findWithTag("crop") && !check) {
        check = true;
        if (ParticleSystem* cheer = fieldDoneEffect.get()) cheer->play();
        if (AudioSource* sound = fieldDoneSound.get()) sound->play();
        // The old field has to go first: growField overwrites c, the handle destroyoldcrop uses.
        invoke("destroyoldcrop", 1.0f);
        invoke("againharvestcrop", 2.0f);
    }
    if (finished) return;

    const Input& in = input();
    // The destination follows the finger on each held frame, but the agent moves only after the
    // press branch below has resumed it.
    if (in.getMouseButton(0)) {
        CameraView* view = mainCamera(scene());
        RaycastHit hit;
        if (view && Physics::raycast(scene(), view->screenPointToRay(in.mousePosition()), hit, kReach) &&
            !pointerOverUi()) {
            if (PathAgent* driver = agent.get()) driver->setDestination(hit.point);
            setDriving(true);
            setActive(hint, false);
        }
    }
    if (in.getMouseButtonUp(0)) {
        if (PathAgent* driver = agent.get()) driver->stop();
        setDriving(false);
    }
    if (in.getMouseButtonDown(0) && !pointerOverUi()) {
        if (PathAgent* driver = agent.get()) {
            driver->resume();
            driver->setEnabled(true);
        }
        setDriving(true);
    }
}

void Harvestor::onTriggerEnter(Collider& other) {
    SceneObject& crop = other.object();
    if (!crop.compareTag("crop")) return;
    if (AudioSource* engine = harvestingSound.get()) engine->pitch = kCuttingPitch;
    if (ParticleSystem* burst = Harvestedparticle.get()) {
        burst->transform().setPosition(crop.transform().position());
        burst->emit(14);
    }
    if (AudioSource* rustle = cutSound.get()) rustle->play();
    // The animator is disabled until now; rebind starts the Cut clip from its first key.
    if (Animator* cut = crop.get<Animator>()) {
        cut->setEnabled(true);
        cut->rebind();
    }
    ++cropsBeingCut;
    startRoutine(removeCrop(&crop));
}

// Serves crops that slip out before they vanish. Driven straight through at 4.2 units a second, a
// crop 0.8 deep needs (1.2 + 0.8) / 4.2, about 0.48 s, to pass the cutter, so it is gone after
// 0.35 s while still inside.
void Harvestor::onTriggerExit(Collider& other) {
    if (!other.object().compareTag("crop")) return;
    if (AudioSource* engine = harvestingSound.get()) engine->pitch = 1.0f;
}

// Takes a handle because the crop may be destroyed with its field during the wait; the count still
// has to drop then, to match the increment in onTriggerEnter.
Routine Harvestor::removeCrop(Handle<SceneObject> crop) {
    co_await wait(kCropFades);
    if (SceneObject* o = crop.get()) o->setActive(false);
    // A crop that vanishes inside the cutter never leaves it: once the last
    // one being cut is gone, the engine settles back to its driving note.
    if (--cropsBeingCut <= 0) {
        cropsBeingCut = 0;
        if (AudioSource* engine = harvestingSound.get()) engine->pitch = 1.0f;
    }
}

}  // namespace tb
