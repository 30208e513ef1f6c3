/*
 * Lets taps knock a hanging puppet apart and swaps in a fresh one once it is bare. start sets the
 * gravity and spawns the first puppet; update casts a ray for each new touch and passes a hit part
 * to knockOff, which counts it. The fifth part makes update schedule againStart, which replaces
 * the puppet through spawnPuppet and shows the new total.
 */
#include "games/toys/puppet/puppet_manager.h"

#include "engine/anim/tween.h"
#include "engine/core/camera_view.h"
#include "engine/core/environment.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {
namespace {

constexpr Vec3 kPuppetGravity{0.0f, -50.0f, 0.0f};
constexpr float kRayLength = 1000.0f;
// Must equal the number of tagged parts in the template: with fewer, the puppet would never be
// replaced.
constexpr int kPartsPerPuppet = 5;
constexpr float kReplaceDelay = 2.0f;
constexpr float kDropInHeight = 6.0f;  // a fresh puppet comes down from this far above

}  // namespace

void PuppetManager::reflect(Reflection<PuppetManager>& r) {
    r.field("counter", &PuppetManager::counter);
    r.field("puppetTemplate", &PuppetManager::puppetTemplate);
    r.field("puppet", &PuppetManager::puppet);
    r.field("asource", &PuppetManager::asource);
    r.property<PuppetManager, std::string>(
        "aclip", [](const PuppetManager& m) { return m.aclip ? m.aclip->name() : std::string(); });
    r.field("puppetParent", &PuppetManager::puppetParent);
    r.field("completecounter", &PuppetManager::completecounter);
    r.field("com_count", &PuppetManager::com_count);
    r.field("celebration", &PuppetManager::celebration);
    r.field("celebrationSound", &PuppetManager::celebrationSound);
    r.method("againStart", &PuppetManager::againStart);
}

void PuppetManager::awake() { instance = this; }

void PuppetManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void PuppetManager::start() {
    // Applies to the whole scene, not just the puppet.
    scene().environment().gravity = kPuppetGravity;
    spawnPuppet();
    com_count = 0;
    showCount();
}

void PuppetManager::update() {
    const Input& in = input();
    if (in.touchCount() > 0 && in.getTouch(0).phase == TouchPhase::Began)
        if (const CameraView* camera = mainCamera(scene())) {
            RaycastHit hit;
            // Knocked-off parts sit on the "Ignore Raycast" layer, which this ray skips.
            if (Physics::raycast(scene(), camera->screenPointToRay(in.getTouch(0).position), hit, kRayLength) &&
                hit.collider && hit.collider->object().compareTag("puppetpart"))
                knockOff(hit.collider->object());
        }
    if (counter >= kPartsPerPuppet) {
        // Reset at once, or the two-second wait would schedule another replacement in each frame.
        counter = 0;
        invoke("againStart", kReplaceDelay);
    }
}

void PuppetManager::knockOff(SceneObject& part) {
    // The layer doubles as the mark of a part already taken, so a direct call can't count it
    // twice.
    if (part.layer() == layers::kIgnoreRaycast) return;
    if (AudioSource* sound = asource.get())
        if (aclip) sound->playOneShot(aclip);
    if (Rigidbody* body = part.get<Rigidbody>()) {
        // The body is freed before it gets its velocity, because frozen axes would hold it in
        // place.
        body->constraints = RigidbodyConstraints::None;
        body->useGravity = true;
        body->wakeUp();
        // A little hop sideways, so a part resting on another tumbles clear of it.
        const float side = random().range(0, 2) == 0 ? -1.0f : 1.0f;
        // An upward speed of 2.0 against a gravity of 50 lifts the part only 0.04 and lasts about
        // 0.08 s.
        body->setVelocity({side * random().range(1.5f, 2.5f), 2.0f, 0.0f});
        body->setAngularVelocity({random().range(-4.0f, 4.0f), random().range(-2.0f, 2.0f), random().range(-5.0f, 5.0f)});
    }
    part.setLayer(layers::kIgnoreRaycast);
    ++counter;
}

void PuppetManager::againStart() {
    ++com_count;
    showCount();
    if (SceneObject* old = puppet.get()) scene().destroy(*old);
    spawnPuppet();
    if (ParticleSystem* confetti = celebration.get()) confetti->play();
    if (AudioSource* chime = celebrationSound.get()) chime->play();
}

void PuppetManager::spawnPuppet() {
    if (!puppetTemplate) return;
    SceneObject* parent = puppetParent.get();
    SceneObject& fresh = parent ? scene().spawn(puppetTemplate, *parent) : scene().spawn(puppetTemplate);
    puppet = &fresh;
    // It comes down on its strings from above.
    Transform& t = fresh.transform();
    // The template's own position is the target, read before the lift. OutBack carries the puppet
    // slightly past it and back.
    const Vec3 rest = t.localPosition();
    t.setLocalPosition(rest + Vec3{0.0f, kDropInHeight, 0.0f});
    tweenMoveLocal(t, rest, 0.6f).ease(Ease::OutBack);
}

void PuppetManager::showCount() {
    Text* label = completecounter.get();
    // A missing label only skips the display; com_count has been updated by the caller.
    if (!label) return;
    label->text = std::to_string(com_count);
    Transform& t = label->object().transform();
    t.setLocalScale({1.3f, 1.3f, 1.0f});
    tweenScale(t, {1.0f, 1.0f, 1.0f}, 0.25f).ease(Ease::OutBack);
}

}  // namespace tb
