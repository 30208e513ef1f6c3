/*
 * Turns touches into a toy's movement: while held it follows the pointer, a long press drops it
 * where it is released, and a tap sends it flying to a slot or, from the first slot, back to a
 * random point. The pointer handlers choose the mode, and update() carries out the movement frame
 * by frame. Trigger callbacks then claim or free the manager's One and Two, which the toys share,
 * or throw the toy back. When the two resting toys touch, the manager is told to pop them. Named
 * delayed calls end a throw and freeze a settled toy.
 */
#include "games/puzzle/matching3d/move_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/assets.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/ui/event_system.h"
#include "games/puzzle/matching3d/d3_matching_game_manager.h"
#include "platform/log.h"

namespace tb {
namespace {

constexpr float kHeldHeight = 5.0f;
constexpr float kMinX = -3.0f, kMaxX = 3.0f, kMinZ = -7.5f, kMaxZ = 7.0f;
constexpr float kFallenBelow = -5.0f;
constexpr float kComeBackFrom = 7.5f;
constexpr float kBackSeconds = 1.5f;

bool tagged(const SceneObject& o, const char* tag) { return o.compareTag(tag); }

// The toy a collider belongs to (its body's object), or nullptr.
MoveController* toyOf(Collider& collider) {
    // A toy may carry colliders on child objects; the body they share leads to the one toy, and a
    // collider without such a body is looked up through its parents.
    if (Rigidbody* rb = collider.attachedRigidbody())
        if (MoveController* toy = rb->object().get<MoveController>()) return toy;
    return collider.object().getInParent<MoveController>();
}

}  // namespace

void MoveController::reflect(Reflection<MoveController>& r) {
    r.field("moveSpeed", &MoveController::moveSpeed);
    r.field("isMoving", &MoveController::isMoving);
    r.field("back", &MoveController::back);
    r.field("p", &MoveController::p);
    r.field("backpositions", &MoveController::backpositions);
    r.field("longPressDuration", &MoveController::longPressDuration);
    r.field("buttonPressTime", &MoveController::buttonPressTime);
    r.field("isButtonPressed", &MoveController::isButtonPressed);
    r.field("drag", &MoveController::drag);
    r.field("stay", &MoveController::stay);
    r.field("on1stplacement", &MoveController::on1stplacement);
    r.field("dist", &MoveController::dist);
    r.field("posX", &MoveController::posX);
    r.field("posY", &MoveController::posY);
    r.field("posZ", &MoveController::posZ);
    r.field("startPos", &MoveController::startPos);
    r.field("touchEffect", &MoveController::touchEffect);
    // invoke() and cancelInvoke() name ismovingftn and iskinmtc by these strings, so renaming one
    // means changing those calls too.
    r.method("ismovingftn", &MoveController::ismovingftn);
    r.method("iskinmtc", &MoveController::iskinmtc);
    r.method("dragback", &MoveController::dragback);
}

void MoveController::start() {
    // Emptied first because the list is also a reflected field and may already hold entries. With
    // no "points" object it stays empty, and a throw back then holds the toy in place until its
    // timer ends.
    backpositions.clear();
    if (SceneObject* points = scene().find("points"))
        for (const auto& point : points->children()) backpositions.push_back(point.get());
    startPos = transform().position();
}

Rigidbody* MoveController::body() const { return object().get<Rigidbody>(); }

void MoveController::playSound(const char* name) const {
    if (AudioSource* source = object().get<AudioSource>()) source->playOneShot(assets().sound(name), 0.8f);
}

bool MoveController::inputAllowed() const {
    const D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
    if (manager && !manager->gameon) return false;
    return !isPointerOverUi(const_cast<Scene&>(scene()));
}

// ---- the pointer ---------------------------------------------------------------------

void MoveController::onPointerDown() {
    if (!inputAllowed()) return;
    D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
    if (manager) {
        manager->Ishowtoplay = true;
        setActive(manager->howtoplay, false);
    }
    drag = false;
    buttonPressTime = time();
    isButtonPressed = true;
    pressedHere_ = true;
    const Camera* camera = Camera::main(scene());
    if (!camera) return;
    dist = camera->worldToScreenPoint(transform().position());
    const Vec2 pointer = input().mousePosition();
    // Keeps the grip: if the toy is at 300 on screen and the finger lands at 310, posX is 10 and
    // is taken off again in followPointer(), so the toy does not jump sideways to the finger.
    posX = pointer.x - dist.x;
    posY = pointer.y - dist.y;
    startPos = transform().position();
    // Remembered from the press, since stay can change before the release: onPointerUp() uses it
    // to tell a tap on the first slot's toy from one on a toy in the heap.
    on1stplacement = stay;
    playSound("matching3d-pick");
    // Beside the heap, not in it: the heap holds only toys.
    if (touchEffect) {
        SceneObject* heap = object().parent();
        scene().spawn(touchEffect, transform().position(), Quat{}, heap ? heap->parent() : nullptr);
    }
}

void MoveController::followPointer() {
    const Camera* camera = Camera::main(scene());
    if (!camera) return;
    const Vec2 pointer = input().mousePosition();
    const Vec2 screen{pointer.x - posX, pointer.y - posY};
    // Held up over the spot under the finger at the height the toy was
    // pressed at, so it drops where the finger points whatever its distance
    // from the camera; a ray that never meets that height keeps the toy's
    // depth on screen instead.
    Vec3 world = camera->screenToWorldPoint({screen.x, screen.y, dist.z});
    const Ray ray = camera->screenPointToRay(screen);
    // The small limit avoids dividing by almost zero for a level ray. With a pressed height of 1,
    // an origin at 10 and a direction of -0.9, along is 10; a negative value would lie behind the
    // camera.
    if (std::fabs(ray.direction.y) > 1e-4f) {
        const float along = (startPos.y - ray.origin.y) / ray.direction.y;
        if (along > 0.0f) world = ray.origin + ray.direction * along;
    }
    world.x = clamp(world.x, kMinX, kMaxX);
    world.z = clamp(world.z, kMinZ, kMaxZ);
    world.y = kHeldHeight;
    transform().setPosition(world);
}

void MoveController::onPointerUp() {
    if (!pressedHere_) return;
    // Cleared before the input test, so a toy still held when a time-out strikes is let go, with
    // no flight or throw.
    pressedHere_ = false;
    isButtonPressed = false;
    if (!inputAllowed()) return;
    Rigidbody* rb = body();
    // A long press drops the toy here; drag tells reactTo() to throw it back from an occupied
    // first slot even if the kind matches.
    if (time() - buttonPressTime >= longPressDuration) {
        drag = true;
        followPointer();
        if (rb) {
            rb->isKinematic = false;
            rb->useGravity = true;
            rb->setVelocity({});
        }
        return;
    }
    if (on1stplacement) {
        p = backpositions.empty() ? 0 : random().range(0, static_cast<int>(backpositions.size()));
        isMoving = false;
        // While back is set reactTo() returns at once, so the slot the toy still overlaps cannot
        // claim it again.
        back = true;
        stay = false;
        on1stplacement = false;
        if (rb) {
            rb->isKinematic = false;
            rb->useGravity = false;
        }
        invoke("ismovingftn", kBackSeconds);
        playSound("matching3d-back");
        return;
    }
    isMoving = true;
    if (rb) {
        rb->useGravity = false;
        rb->isKinematic = false;
    }
    followPointer();
}

// ---- every frame -----------------------------------------------------------------------

void MoveController::update() {
    Rigidbody* rb = body();
    if (pressedHere_ && isButtonPressed) {
        followPointer();
        if (rb) {
            rb->useGravity = true;
            rb->isKinematic = false;
            rb->setVelocity({});
        }
    }
    Vec3 at = transform().position();
    if (at.y <= kFallenBelow) {
        if (rb) rb->setVelocity({});
        // Only the height changes, so a toy that fell to -5 or lower drops again above the same
        // spot.
        transform().setPosition({at.x, kComeBackFrom, at.z});
        at = transform().position();
    }
    D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
    if (isMoving && !back && manager) {
        // The target is chosen anew each frame: once another toy fills the first slot, a toy in
        // flight turns to the second.
        SceneObject* slot = manager->One ? manager->secpos.get() : manager->firstpos.get();
        if (slot) {
            transform().setPosition(moveTowards(at, slot->transform().position(), moveSpeed * deltaTime()));
            if (rb) rb->setVelocity({});
        }
    } else if (back) {
        if (!backpositions.empty()) {
            const std::size_t index = static_cast<std::size_t>(std::clamp(p, 0, static_cast<int>(backpositions.size()) - 1));
            if (SceneObject* target = backpositions[index].get()) {
                // A share of the remaining distance: at 60 frames a second about 0.023 a frame,
                // which covers some 88 percent in the 1.5 seconds before ismovingftn() restores
                // gravity. The limit of 1 stops a long frame from overshooting.
                const float fraction = std::min(1.0f, 1.4f * deltaTime());
                transform().setPosition(at + (target->transform().position() - at) * fraction);
            }
        }
        if (rb) rb->setVelocity({});
    }
}

// ---- slots, walls and throwing back -----------------------------------------------------

void MoveController::throwBack() {
    p = backpositions.empty() ? 0 : random().range(0, static_cast<int>(backpositions.size()));
    isMoving = false;
    back = true;
    if (Rigidbody* rb = body()) {
        rb->isKinematic = false;
        rb->useGravity = false;
    }
    // Only one timer may be pending, or an older one would end this throw early.
    cancelInvoke("ismovingftn");
    invoke("ismovingftn", kBackSeconds);
    setTriggers(false);
    playSound("matching3d-back");
}

void MoveController::dragback() { throwBack(); }

void MoveController::ismovingftn() {
    isMoving = false;
    back = false;
    drag = false;
    if (Rigidbody* rb = body()) rb->useGravity = true;
}

void MoveController::iskinmtc() {
    D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
    // The toy may have left the slot during the delay; freezing it then would leave it hanging
    // where it is.
    const bool resting = manager && (manager->One.get() == &object() || manager->Two.get() == &object());
    if (Rigidbody* rb = body(); rb && resting) rb->isKinematic = true;
}

void MoveController::setTriggers(bool triggers) {
    for (Collider* c : object().getAllInChildren<Collider>(true)) c->isTrigger = triggers;
}

void MoveController::stopMoving() {
    isMoving = false;
    if (Rigidbody* rb = body()) rb->useGravity = true;
}

void MoveController::settleIn(SceneObject& slot, float kinematicAfter) {
    isMoving = false;
    back = false;
    cancelInvoke("ismovingftn");
    if (Rigidbody* rb = body()) {
        rb->useGravity = true;
        rb->setVelocity({});
        rb->setAngularVelocity({});
    }
    transform().setPosition(slot.transform().position());
    transform().setRotation(slot.transform().rotation());
    invoke("iskinmtc", kinematicAfter);
    playSound("matching3d-settle");
}

// Enter and stay both come here. Stay repeats the slot tests, so a toy already inside reacts when
// the slots' contents change, but walls count on entry only.
void MoveController::reactTo(SceneObject& other, bool entering) {
    D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
    // A toy already popped (it goes at the end of this frame) takes no slot.
    if (!manager || back || object().destroyPending()) return;
    SceneObject* one = manager->One.get();
    SceneObject* two = manager->Two.get();
    SceneObject& self = object();
    if (tagged(other, "secondposition")) {
        if (!one) return;  // keep flying to the first slot
        // With another kind in the first slot, this toy gives up the second; it is thrown back on
        // a stay call rather than on entry.
        if (one->tag() != self.tag()) {
            if (two == &self) manager->Two.reset();
            if (!entering && one != &self) throwBack();
            return;
        }
        // To form a pair the tags must match while the object names differ.
        if (!two && one != &self && one->name() != self.name()) {
            manager->Two = self;
            if (entering) logInfo("twofilledwithsame");
            settleIn(*manager->secpos, 0.1f);
        }
        return;
    }
    if (tagged(other, "firstposition")) {
        if (one == &self) {
            stay = true;
            return;
        }
        if (!one) {
            if (two == &self) return;  // the second slot's toy reaching over: it stays where it is
            manager->One = self;
            stay = true;
            if (entering) settleIn(*manager->firstpos, 0.5f);
            return;
        }
        if (!entering) return;
        if (drag) {
            dragback();
            return;
        }
        if (one->tag() != self.tag()) throwBack();  // the same kind passes through to the second slot
        return;
    }
    if (!entering) return;
    if (tagged(other, "wall")) {
        stopMoving();
    } else if (tagged(other, "back")) {
        throwBack();
    }
}

void MoveController::onTriggerEnter(Collider& other) {
    if (object().destroyPending()) return;
    if (MoveController* toy = toyOf(other); toy && toy != this) {
        D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
        SceneObject* one = manager ? manager->One.get() : nullptr;
        SceneObject* two = manager ? manager->Two.get() : nullptr;
        // As toy is not this one, both tests together mean that one toy rests in each slot.
        const bool pair = one && two && (one == &object() || two == &object()) &&
                          (one == &toy->object() || two == &toy->object());
        if (pair && toy->object().tag() == object().tag()) manager->destroyboth();
        return;
    }
    reactTo(other.object(), true);
}

void MoveController::onTriggerStay(Collider& other) {
    if (toyOf(other)) return;
    reactTo(other.object(), false);
}

void MoveController::onTriggerExit(Collider& other) {
    D3MatchingGameManager* manager = D3MatchingGameManager::instance.get();
    if (!manager) return;
    // Only the toy resting in a slot empties it by leaving; another toy
    // passing through leaves it as it was.
    if (tagged(other.object(), "firstposition") && manager->One.get() == &object()) {
        manager->One.reset();
        // stay falls together with One, so the next tap sends the toy to a slot instead of back.
        stay = false;
    } else if (tagged(other.object(), "secondposition") && manager->Two.get() == &object()) {
        manager->Two.reset();
    }
}

void MoveController::onCollisionEnter(const Collision& collision) {
    // Handles walls with solid colliders; trigger walls go through reactTo(). A toy not in flight
    // is left to the physics.
    if (SceneObject* other = collision.object.get(); other && other->compareTag("wall") && isMoving) stopMoving();
}

}  // namespace tb
