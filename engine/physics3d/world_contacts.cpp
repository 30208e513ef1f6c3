// Touching pairs after each step, compared with the step before, and the
// collision and trigger hooks that follow.
#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics3d/collision.h"
#include "engine/physics3d/internal/world_state.h"

namespace tb::physics3d_detail {
namespace {

// Finds which collider pairs touch or overlap after a step and turns the change since the last
// step into enter, stay and exit hooks. collectContacts and collectTriggers fill the next lists,
// sorted by pair; deliverContacts compares them with the previous lists, queues the events, swaps
// the lists and only then calls behaviours. The comparison relies on both lists being sorted. A
// hook may destroy colliders, so events hold copies of the pairs, and their handles are resolved
// again at delivery.
Vec3 velocityOf(const ColliderRecord& c) { return c.body ? c.body->preStepVelocity : Vec3{}; }

// The lower serial becomes a, so a pair has one key whichever way round it is found: serials 7 and
// 3 give (3, 7) both times. The swap touches only the local pointers, not the caller's.
PairRecord makePair(ColliderRecord* x, ColliderRecord* y) {
    if (x->serial > y->serial) std::swap(x, y);
    PairRecord p;
    p.serialA = x->serial;
    p.serialB = y->serial;
    p.a = x->collider;
    p.b = y->collider;
    p.velocityA = velocityOf(*x);
    p.velocityB = velocityOf(*y);
    return p;
}

// The objects that hear about a collider's contacts: its own, and its
// body's when that is another object.
struct Receivers {
    SceneObject* own = nullptr;
    SceneObject* body = nullptr;
    bool any() const { return own || body; }
};

Receivers receiversOf(Collider& c) {
    Receivers r;
    if (hasListeners(c.object())) r.own = &c.object();
    if (Rigidbody* rb = c.attachedRigidbody(); rb && &rb->object() != &c.object() && hasListeners(rb->object()))
        r.body = &rb->object();
    return r;
}

using Phase = ContactPhase;

void callCollision(Behaviour& b, Phase phase, const Collision& c) {
    switch (phase) {
        case Phase::Enter: b.onCollisionEnter(c); break;
        case Phase::Stay: b.onCollisionStay(c); break;
        case Phase::Exit: b.onCollisionExit(c); break;
    }
}

void callTrigger(Behaviour& b, Phase phase, Collider& other) {
    switch (phase) {
        case Phase::Enter: b.onTriggerEnter(other); break;
        case Phase::Stay: b.onTriggerStay(other); break;
        case Phase::Exit: b.onTriggerExit(other); break;
    }
}

// Walks the previous and the new pairs (both sorted) side by side.
template <class Emit>
void compare(const std::vector<PairRecord>& before, const std::vector<PairRecord>& now, Emit emit) {
    std::size_t i = 0, k = 0;
    while (i < before.size() || k < now.size()) {
        // With before {1-2, 1-3} and now {1-3, 2-3} this emits exit 1-2, stay 1-3, enter 2-3. The
        // size checks come first so that neither list is read past its end.
        if (k == now.size() || (i < before.size() && before[i] < now[k])) {
            emit(before[i++], Phase::Exit);
        } else if (i == before.size() || now[k] < before[i]) {
            emit(now[k++], Phase::Enter);
        } else {
            // The new record is passed on, because its points, impulse and velocities belong to
            // this step.
            emit(now[k++], Phase::Stay);
            ++i;
        }
    }
}

}  // namespace

// addCollider gives a new serial each time, so a collider that left with serial 4 and came back
// with 9 does not match a pair recorded before.
bool WorldState::isCurrent(const Handle<Collider>& h, std::uint64_t serial) const {
    const Collider* c = h.get();
    return c && c->record_ && c->record_->serial == serial;
}

void WorldState::collectContacts() {
    std::vector<PairRecord>& pairs = nextContacts;
    std::vector<RawPoint>& points = nextPoints;
    std::vector<FoundPoint>& found = foundPoints;
    // After the swap in deliverContacts these lists hold an older step's data, so they are emptied
    // even when the function returns early.
    pairs.clear();
    points.clear();
    // Pairs that no behaviour hears about are not tracked: a listener added
    // later sees such a contact as an enter.
    if (listenedColliders == 0) return;
    auto listened = [](const ColliderRecord& c) { return c.listened; };
    // True when the object stands for at most one collider. Such a manifold can be rejected once,
    // before its points are read; a body with several colliders has to be resolved point by point.
    auto single = [](const btCollisionObject* o) {
        if (o->getUserIndex() == kColliderTag) return true;
        return o->getUserIndex() == kBodyTag && static_cast<const BodyRecord*>(o->getUserPointer())->children.size() <= 1;
    };
    const int manifolds = const_cast<btCollisionDispatcher&>(dispatcher).getNumManifolds();
    for (int m = 0; m < manifolds; ++m) {
        const btPersistentManifold* manifold = const_cast<btCollisionDispatcher&>(dispatcher).getManifoldByIndexInternal(m);
        const int count = manifold->getNumContacts();
        if (count == 0) continue;
        if (single(manifold->getBody0()) && single(manifold->getBody1())) {
            const ColliderRecord* c0 = colliderRecordOf(manifold->getBody0(), -1);
            const ColliderRecord* c1 = colliderRecordOf(manifold->getBody1(), -1);
            if (!c0 || !c1 || (!listened(*c0) && !listened(*c1))) continue;
        }
        // One manifold between bodies with several colliders can hold points of several pairs. The
        // key search below starts here, so it covers only the pairs of this manifold.
        const std::size_t firstPair = pairs.size();
        found.clear();
        for (int k = 0; k < count; ++k) {
            const btManifoldPoint& pt = manifold->getContactPoint(k);
            // Bullet also keeps points for shapes that are close but still apart; only those
            // nearer than kContactOffset count as touching.
            if (pt.getDistance() >= kContactOffset) continue;
            ColliderRecord* c0 = colliderRecordOf(manifold->getBody0(), pt.m_index0);
            ColliderRecord* c1 = colliderRecordOf(manifold->getBody1(), pt.m_index1);
            if (!c0 || !c1 || c0 == c1 || c0->trigger || c1->trigger || (!listened(*c0) && !listened(*c1))) continue;
            // Bullet's normal points towards its first object. If that one has serial 9 and the
            // other 4, makePair puts the other in a, so the normal is negated to point towards a
            // again.
            const bool flipped = c0->serial > c1->serial;
            PairRecord candidate = makePair(c0, c1);
            std::size_t index = firstPair;
            while (index < pairs.size() && !pairs[index].sameKey(candidate)) ++index;
            if (index == pairs.size()) pairs.push_back(candidate);
            const Vec3 normal = fromBt(pt.m_normalWorldOnB) * (flipped ? -1.0f : 1.0f);
            found.push_back({index, {fromBt((pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f), normal, pt.getDistance()},
                             pt.getAppliedImpulse()});
        }
        // Points of one pair stay together.
        for (std::size_t p = firstPair; p < pairs.size(); ++p) {
            // Each pair owns a run of points. If points 0 and 2 belong to the first pair and 1 to
            // the second, they are stored as 0, 2, 1 with runs (0, count 2) and (2, count 1).
            pairs[p].firstPoint = static_cast<std::uint32_t>(points.size());
            for (const FoundPoint& f : found) {
                if (f.pair != p) continue;
                points.push_back(f.point);
                pairs[p].impulseOnA += f.point.normalOnA * f.impulse;
            }
            pairs[p].pointCount = static_cast<std::uint32_t>(points.size()) - pairs[p].firstPoint;
        }
    }
    // compare needs this order. Sorting moves only the pairs, so their firstPoint indices stay
    // valid.
    std::sort(pairs.begin(), pairs.end());
}

void WorldState::collectTriggers() {
    std::vector<PairRecord>& pairs = nextTriggers;
    pairs.clear();
    if (triggerColliders == 0) return;
    for (auto& rec : colliders) {
        ColliderRecord& c = *rec;
        if (!c.trigger || !c.placed || !c.object) continue;
        for (ColliderRecord* other : overlapping(*c.object, &c, Physics::kAllLayers)) pairs.push_back(makePair(&c, other));
    }
    std::sort(pairs.begin(), pairs.end());
    // Two triggers that find each other add the same pair twice. Sorting has put equal keys side
    // by side, which std::unique needs.
    pairs.erase(std::unique(pairs.begin(), pairs.end(), [](const PairRecord& x, const PairRecord& y) { return x.sameKey(y); }),
                pairs.end());
}

void WorldState::deliverContacts() {
    // A pair whose collider left the world (destroyed, deactivated or
    // disabled) ends without an exit.
    events.clear();
    auto collect = [&](bool trigger) {
        return [&, trigger](const PairRecord& p, Phase phase) {
            if (phase == Phase::Exit && (!isCurrent(p.a, p.serialA) || !isCurrent(p.b, p.serialB))) return;
            events.push_back({p, phase, trigger});
        };
    };
    compare(contacts, nextContacts, collect(false));
    compare(triggers, nextTriggers, collect(true));
    // The new lists become the previous ones for the next comparison. The points move along with
    // the contacts, since the pairs index into them.
    contacts.swap(nextContacts);
    contactPoints.swap(nextPoints);
    triggers.swap(nextTriggers);
    const std::vector<RawPoint>& points = contactPoints;  // only the next step rewrites it

    for (const ContactEvent& e : events) {
        for (int side = 0; side < 2; ++side) {
            Collider* self = (side == 0 ? e.pair.a : e.pair.b).get();
            Collider* other = (side == 0 ? e.pair.b : e.pair.a).get();
            // An earlier hook may have destroyed either collider. The other side needs both as
            // well, so the whole event is dropped.
            if (!self || !other) break;
            const Receivers receivers = receiversOf(*self);
            if (!receivers.any()) continue;
            if (e.trigger) {
                Handle<Collider> otherHandle(other);
                for (SceneObject* o : {receivers.own, receivers.body})
                    if (o)
                        forEachBehaviourOf(*o, [&](Behaviour& b) {
                            // Resolved again for each behaviour, because the one called before it
                            // may have destroyed the other collider.
                            if (Collider* live = otherHandle.get()) callTrigger(b, e.phase, *live);
                        });
                continue;
            }
            // One Collision object is refilled for each receiving side, so a hook that keeps the
            // reference sees it change.
            collision.contacts.clear();
            collision.impulse = {};
            collision.collider = other;
            collision.rigidbody = other->attachedRigidbody();
            collision.object = &other->object();
            const float sign = side == 0 ? 1.0f : -1.0f;
            // Velocity of the other collider as seen from self. With a falling at (0, -5, 0) on a
            // resting b, a is told (0, 5, 0) and b is told (0, -5, 0).
            collision.relativeVelocity = (e.pair.velocityB - e.pair.velocityA) * sign;
            // An exit carries the pair of the step before, whose point run refers to the list that
            // was just swapped out.
            if (e.phase != Phase::Exit) {
                collision.impulse = e.pair.impulseOnA * sign;
                for (std::uint32_t i = 0; i < e.pair.pointCount; ++i) {
                    const RawPoint& p = points[e.pair.firstPoint + i];
                    collision.contacts.push_back({p.point, p.normalOnA * sign, p.separation, self, other});
                }
            }
            for (SceneObject* o : {receivers.own, receivers.body})
                if (o) forEachBehaviourOf(*o, [&](Behaviour& b) { callCollision(b, e.phase, collision); });
        }
    }
}

}  // namespace tb::physics3d_detail
