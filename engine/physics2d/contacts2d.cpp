// Contact bookkeeping of PhysicsWorld2D: which collider pairs touch after a
// step, and the enter / stay / exit hooks that follow from it.
#include <algorithm>

#include "engine/core/scene.h"
#include "engine/physics2d/physics_world2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/physics2d/internal/world2d_internal.h"

namespace tb {
namespace {

// The first number fills the high half, so keys sort by first and then by second: (1, 2) gives
// 0x100000002. Callers pass the smaller sequence first, which gives a pair the same key whichever
// way round Box2D reports it.
std::uint64_t pairKey(std::uint32_t first, std::uint32_t second) {
    return (static_cast<std::uint64_t>(first) << 32) | second;
}

// Behaviours that hear about a collider: on its object, then on its body's.
std::vector<Handle<Behaviour>> listenersOf(const Collider2D& c) {
    // Handles instead of raw pointers, because a hook may destroy a behaviour that is still
    // waiting in this list.
    std::vector<Handle<Behaviour>> out;
    auto collect = [&](const SceneObject& o) {
        for (const auto& component : o.components())
            if (auto* b = dynamic_cast<Behaviour*>(component.get())) out.emplace_back(b);
    };
    collect(c.object());
    // A body on the collider's own object is skipped, or its behaviours would hear every event
    // twice.
    if (Rigidbody2D* body = c.attachedRigidbody(); body && &body->object() != &c.object()) collect(body->object());
    return out;
}

}  // namespace

// Fills the list with one entry per touching pair, sorted by key. deliverContacts relies on both
// the order and the uniqueness.
void PhysicsWorld2D::gatherPairs(std::vector<Pair>& out) {
    // The list stays empty here, so deliverContacts turns pairs left over from the last step into
    // exits.
    if (listeningColliders_ == 0) return;
    for (b2Contact* contact = world_->GetContactList(); contact; contact = contact->GetNext()) {
        if (!contact->IsTouching() || !contact->IsEnabled()) continue;
        b2Fixture* fa = contact->GetFixtureA();
        b2Fixture* fb = contact->GetFixtureB();
        Collider2D* a = colliderOf(fa);
        Collider2D* b = colliderOf(fb);
        // Pairs in which neither side listens are dropped early, since no hook could be called for
        // them.
        if (!a || !b || a == b || (!a->hasListeners_ && !b->hasListeners_)) continue;
        // Joining order, unlike Box2D's fixture order, gives the pair a direction that does not
        // depend on how the contact was made.
        const bool aFirst = a->sequence_ < b->sequence_;
        Pair& pair = out.emplace_back();
        pair.first = aFirst ? a : b;
        pair.second = aFirst ? b : a;
        pair.key = aFirst ? pairKey(a->sequence_, b->sequence_) : pairKey(b->sequence_, a->sequence_);
        pair.trigger = fa->IsSensor() || fb->IsSensor();
        // Sensors have no manifold, so a trigger pair carries no points and no velocity.
        if (pair.trigger) continue;
        b2WorldManifold manifold;
        contact->GetWorldManifold(&manifold);
        // Box2D's normal runs from A to B. When B's collider joined first, the sign turns it round
        // to run from first to second; the recorded velocity, B's minus A's, is turned the same
        // way.
        const float sign = aFirst ? 1.0f : -1.0f;
        const Vec2 normal = fromB2(manifold.normal) * sign;
        for (int i = 0; i < contact->GetManifold()->pointCount; ++i)
            pair.contacts.push_back({fromB2(manifold.points[i]), normal, manifold.separations[i]});
        if (auto found = recorder_->velocities.find(contact); found != recorder_->velocities.end())
            pair.relativeVelocity = found->second * sign;
    }
    // This must run before the sort, so that the pairs it adds, repeats included, are ordered and
    // merged with the others.
    gatherStaticTriggerPairs(out);

    std::stable_sort(out.begin(), out.end(), [](const Pair& x, const Pair& y) { return x.key < y.key; });
    // Colliders of several pieces touch through several Box2D contacts.
    std::vector<Pair> merged;
    merged.reserve(out.size());
    for (Pair& p : out) {
        // After the sort equal keys are neighbours, so comparing with the last merged entry finds
        // every repeat. Contact points add up, while the velocity is the first one that is not
        // zero.
        if (!merged.empty() && merged.back().key == p.key) {
            Pair& into = merged.back();
            into.contacts.insert(into.contacts.end(), p.contacts.begin(), p.contacts.end());
            if (into.relativeVelocity == Vec2{}) into.relativeVelocity = p.relativeVelocity;
            continue;
        }
        merged.push_back(std::move(p));
    }
    out.swap(merged);
}

// Box2D makes no contact between two bodies that are not dynamic, so a
// static or kinematic trigger finds static and kinematic colliders itself.
void PhysicsWorld2D::gatherStaticTriggerPairs(std::vector<Pair>& out) {
    struct Query final : b2QueryCallback {
        Collider2D* trigger;
        b2Fixture* fixture;
        int child;
        std::vector<Pair>* out;
        // Returning true tells Box2D to go on with the query, so a rejected fixture does not end
        // the search.
        bool ReportFixture(b2Fixture* other) override {
            Collider2D* c = colliderOf(other);
            const b2Body* body = fixture->GetBody();
            const b2Body* otherBody = other->GetBody();
            // Dynamic bodies are left out because Box2D makes those contacts itself and
            // gatherPairs has already read them.
            if (!c || c == trigger || otherBody == body || otherBody->GetType() == b2_dynamicBody) return true;
            if (!trigger->hasListeners_ && !c->hasListeners_) return true;
            for (int j = 0; j < other->GetShape()->GetChildCount(); ++j) {
                // The query finds candidates by bounding box only, so the real shapes are tested
                // here.
                if (!b2TestOverlap(fixture->GetShape(), child, other->GetShape(), j, body->GetTransform(),
                                   otherBody->GetTransform()))
                    continue;
                const bool triggerFirst = trigger->sequence_ < c->sequence_;
                Pair& pair = out->emplace_back();
                pair.first = triggerFirst ? trigger : c;
                pair.second = triggerFirst ? c : trigger;
                pair.key = triggerFirst ? pairKey(trigger->sequence_, c->sequence_)
                                        : pairKey(c->sequence_, trigger->sequence_);
                pair.trigger = true;
                // One touching child is enough for a trigger. Repeats can still come from other
                // pieces, or from two triggers finding each other; gatherPairs merges them by key.
                break;
            }
            return true;
        }
    };
    for (Collider2D* c : colliders_) {
        if (!c->isTrigger || c->fixtures_.empty()) continue;
        const b2Body* body = c->fixtures_.front()->GetBody();
        // A disabled body has no broad-phase proxies, and GetAABB below needs them.
        if (body->GetType() == b2_dynamicBody || !body->IsEnabled()) continue;
        for (b2Fixture* f : c->fixtures_)
            for (int i = 0; i < f->GetShape()->GetChildCount(); ++i) {
                Query query;
                query.trigger = c;
                query.fixture = f;
                query.child = i;
                query.out = &out;
                world_->QueryAABB(&query, f->GetAABB(i));
            }
    }
}

// Compares the pairs of the last step with the current ones, builds the full list of events, and
// only then calls hooks.
void PhysicsWorld2D::deliverContacts() {
    std::vector<Pair> current;
    gatherPairs(current);
    if (current.empty() && touching_.empty()) return;

    std::vector<Event> events;
    std::size_t i = 0, j = 0;
    // Walks two lists sorted by key in step. With keys 3 and 5 before and 5 and 8 now, it gives
    // Exit 3, Stay 5, Enter 8.
    while (i < touching_.size() || j < current.size()) {
        if (j == current.size() || (i < touching_.size() && touching_[i].key < current[j].key)) {
            // Old pairs can be moved out because touching_ is replaced below; current pairs are
            // copied because they become the new touching_.
            events.push_back({Event::Kind::Exit, std::move(touching_[i++])});
        } else if (i == touching_.size() || current[j].key < touching_[i].key) {
            events.push_back({Event::Kind::Enter, current[j++]});
        } else {
            // A pair that switches between trigger and solid while touching leaves through the old
            // kind of hook and enters through the new, so each kind sees matching enters and
            // exits.
            if (touching_[i].trigger != current[j].trigger) {
                events.push_back({Event::Kind::Exit, std::move(touching_[i])});
                events.push_back({Event::Kind::Enter, current[j]});
            } else {
                events.push_back({Event::Kind::Stay, current[j]});
            }
            ++i;
            ++j;
        }
    }
    // Stored before any hook runs. The events own their pairs, so the loop below does not depend
    // on this list.
    touching_ = std::move(current);

    // Hooks may disable, deactivate or destroy anything: every target is
    // looked up again before each call, and a pair whose collider left the
    // world is dropped.
    for (Event& e : events) {
        Pair& pair = e.pair;
        // Side 0 informs the listeners of the first collider, side 1 those of the second.
        for (int side = 0; side < 2; ++side) {
            Collider2D* own = (side == 0 ? pair.first : pair.second).get();
            Collider2D* incoming = (side == 0 ? pair.second : pair.first).get();
            // Leaves both sides at once, since a pair needs both colliders in this world.
            if (!own || !incoming || own->world_ != this || incoming->world_ != this) break;
            Collision2D collision;
            if (!pair.trigger) {
                collision.collider = incoming;
                collision.otherCollider = own;
                collision.rigidbody = incoming->attachedRigidbody();
                collision.otherRigidbody = own->attachedRigidbody();
                // Stored normals point from first to second; a hook sees them
                // pointing from the incoming collider to its own.
                const float sign = side == 0 ? -1.0f : 1.0f;
                // An exit carries the colliders and bodies but no points or velocity.
                if (e.kind != Event::Kind::Exit) {
                    collision.contacts = pair.contacts;
                    for (ContactPoint2D& p : collision.contacts) p.normal = p.normal * sign;
                    // The stored velocity is second minus first. On side 0 the incoming collider
                    // is the second, so it already reads incoming minus own; side 1 negates it.
                    collision.relativeVelocity = pair.relativeVelocity * (side == 0 ? 1.0f : -1.0f);
                }
            }
            for (const Handle<Behaviour>& h : listenersOf(*own)) {
                Behaviour* b = h.get();
                // The list was made before the first call, so an earlier hook may have disabled or
                // destroyed this listener.
                if (!b || !b->isActiveAndEnabled()) continue;
                // Looked up again because the previous listener's hook may have removed the
                // incoming collider, and the trigger hooks dereference it.
                if (!(incoming = (side == 0 ? pair.second : pair.first).get()) || incoming->world_ != this) break;
                if (pair.trigger) {
                    switch (e.kind) {
                        case Event::Kind::Enter: b->onTriggerEnter2D(*incoming); break;
                        case Event::Kind::Stay: b->onTriggerStay2D(*incoming); break;
                        case Event::Kind::Exit: b->onTriggerExit2D(*incoming); break;
                    }
                } else {
                    switch (e.kind) {
                        case Event::Kind::Enter: b->onCollisionEnter2D(collision); break;
                        case Event::Kind::Stay: b->onCollisionStay2D(collision); break;
                        case Event::Kind::Exit: b->onCollisionExit2D(collision); break;
                    }
                }
            }
        }
    }
}

}  // namespace tb
