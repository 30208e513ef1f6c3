/*
 * Keeps the object tree and calls the behaviours' hooks in a fixed order, frame by frame. A
 * behaviour registers, is awoken and enabled once its object is active, waits in the start queue,
 * and gets per-frame hooks after its start. Flags on the behaviour make repeated requests harmless
 * and pair onEnable with onDisable. Since hooks may create, disable or destroy almost anything,
 * work is queued by handle or id and checked again at its turn, and destruction waits for the end
 * of the frame. During a spawn, activation is held back until the outermost template is built.
 */
#include "engine/core/scene.h"

#include <algorithm>

#include "platform/log.h"

namespace tb {
namespace {

// Behaviours of these objects, in the order given (pre-order lists give
// hierarchy order), then in the order they were added to each object.
std::vector<Handle<Behaviour>> behavioursOf(const std::vector<SceneObject*>& objects) {
    // Handles rather than pointers, because callers run hooks while walking the list and an
    // earlier hook may remove a later behaviour.
    std::vector<Handle<Behaviour>> out;
    for (SceneObject* o : objects)
        for (const auto& c : o->components())
            if (auto* b = dynamic_cast<Behaviour*>(c.get())) out.emplace_back(b);
    return out;
}

void collectSubtree(SceneObject& o, std::vector<SceneObject*>& out) {
    out.push_back(&o);
    for (const auto& c : o.children()) collectSubtree(*c, out);
}

SceneObject* findActiveByName(const SceneObject& node, std::string_view name) {
    for (const auto& c : node.children()) {
        // Skips the whole subtree, as nothing below an inactive object is active in the hierarchy.
        if (!c->activeInHierarchy()) continue;
        if (c->name() == name) return c.get();
        if (SceneObject* found = findActiveByName(*c, name)) return found;
    }
    return nullptr;
}

void collectActiveWithTag(const SceneObject& node, std::string_view tag, std::vector<SceneObject*>& out,
                          bool firstOnly) {
    for (const auto& c : node.children()) {
        // Ends the search at every level of the recursion once one match is in, which is the first
        // in pre-order.
        if (firstOnly && !out.empty()) return;
        if (!c->activeInHierarchy()) continue;
        if (c->tag() == tag) out.push_back(c.get());
        collectActiveWithTag(*c, tag, out, firstOnly);
    }
}

Component* findByTypeName(const SceneObject& node, std::string_view typeName) {
    for (const auto& c : node.children()) {
        if (Component* found = c->getByTypeName(typeName)) return found;
        if (Component* found = findByTypeName(*c, typeName)) return found;
    }
    return nullptr;
}

// Absorbs rounding in summed times: a destroy due at 2.5 already goes when the clock reads
// 2.4999995.
constexpr double kDueEpsilon = 1e-6;

}  // namespace

Scene::Scene() : root_(new SceneObject(*this, "")) {}

Scene::~Scene() {
    // Makes enable do nothing from here on, so objects that hooks create during teardown get no
    // onEnable and are not queued for start.
    tearingDown_ = true;
    // Hooks still run, so games can let go of what they registered.
    for (int guard = 0; guard < 8 && !root_->children().empty(); ++guard) {
        // Ids are gathered first because destroyNow detaches objects from the very list being
        // walked. The outer loop repeats for objects that hooks add, up to eight rounds; the reset
        // below releases what remains.
        std::vector<ObjectId> tops;
        for (const auto& c : root_->children()) tops.push_back(c->id());
        for (ObjectId id : tops)
            if (auto* o = static_cast<SceneObject*>(Object::lookup(id))) destroyNow(*o);
    }
    root_.reset();
}

const std::vector<std::unique_ptr<SceneObject>>& Scene::roots() const { return root_->children(); }

// ---- objects -------------------------------------------------------------

SceneObject& Scene::createObject(std::string name, SceneObject* parent) {
    return (parent ? *parent : *root_).addChild(std::move(name));
}

SceneObject& Scene::spawn(const Template& tmpl, Vec3 position, Quat rotation, SceneObject* parent) {
    struct Depth {
        int& depth;
        explicit Depth(int& d) : depth(d) { ++depth; }
        ~Depth() { --depth; }
    };
    SceneObject* copy = nullptr;
    {
        Depth depth(spawnDepth_);
        copy = &createObject(tmpl.name() + "(Clone)", parent);
        tmpl.build(*copy);
        // Name, position and rotation are set after build, so they win over whatever the template
        // put there.
        copy->setName(tmpl.name() + "(Clone)");
        copy->transform().setPosition(position);
        copy->transform().setRotation(rotation);
    }
    // A spawn nested in another's build leaves its behaviours in deferredActivation_; the
    // outermost spawn activates them once the whole copy exists.
    if (spawnDepth_ > 0) return *copy;

    std::vector<SceneObject*> subtree;
    collectSubtree(*copy, subtree);
    std::vector<Handle<Behaviour>> pending = behavioursOf(subtree);
    // The copy's own behaviours usually come up twice, from the subtree and from this list. The
    // subtree comes first to give hierarchy order, and the awoken_ and enableCalled_ flags make
    // the second visit harmless.
    for (ObjectId id : deferredActivation_) pending.emplace_back(static_cast<Behaviour*>(Object::lookup(id)));
    // Emptied before any hook runs, since an awake may itself spawn and fill this list again.
    deferredActivation_.clear();
    for (const Handle<Behaviour>& h : pending)
        if (Behaviour* b = h.get(); b && b->object().activeInHierarchy()) activate(*b);
    return *copy;
}

void Scene::destroy(SceneObject& object, float delay) {
    if (&object == root_.get()) return;
    if (delay > 0.0f) {
        // The pending flag stays unset, so an immediate destroy can still overtake the timer. At
        // time 2.0 a delay of 0.5 is stored as due at 2.5.
        timedDestroys_.push_back({clock_.timeAsDouble() + delay, object.id()});
        return;
    }
    if (object.destroyPending_) return;
    object.destroyPending_ = true;
    pendingDestroys_.push_back(object.id());
}

void Scene::destroy(Component& component, float delay) {
    if (dynamic_cast<Transform*>(&component)) {
        logWarning("a transform cannot be destroyed; destroy its object instead");
        return;
    }
    if (delay > 0.0f)
        timedDestroys_.push_back({clock_.timeAsDouble() + delay, component.id()});
    else
        pendingDestroys_.push_back(component.id());
}

// ---- finding -------------------------------------------------------------

SceneObject* Scene::findPath(std::string_view path) const {
    // An empty path or one made only of slashes names no object.
    if (path.find_first_not_of('/') == std::string_view::npos) return nullptr;
    return root_->find(path);
}

SceneObject* Scene::find(std::string_view name) const {
    if (name.find('/') != std::string_view::npos) {
        SceneObject* o = findPath(name);
        return o && o->activeInHierarchy() ? o : nullptr;
    }
    return findActiveByName(*root_, name);
}

SceneObject* Scene::findWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    collectActiveWithTag(*root_, tag, out, true);
    return out.empty() ? nullptr : out.front();
}

std::vector<SceneObject*> Scene::findAllWithTag(std::string_view tag) const {
    std::vector<SceneObject*> out;
    collectActiveWithTag(*root_, tag, out, false);
    return out;
}

Component* Scene::findComponent(std::string_view typeName) const { return findByTypeName(*root_, typeName); }

// ---- lifecycle -----------------------------------------------------------

void Scene::registerBehaviour(Behaviour& b) {
    // Remembers the slot so that unregisterBehaviour can empty it without a search;
    // compactBehaviours must keep this index up to date.
    b.sceneIndex_ = behaviours_.size();
    behaviours_.push_back(&b);
    ++liveBehaviours_;
    if (deferringActivation())
        deferredActivation_.push_back(b.id());
    else if (b.object().activeInHierarchy())
        activate(b);
}

void Scene::unregisterBehaviour(Behaviour& b) {
    if (b.sceneIndex_ < behaviours_.size() && behaviours_[b.sceneIndex_] == &b) {
        // The slot is emptied, not erased, so loops running by index neither skip nor repeat a
        // neighbour.
        behaviours_[b.sceneIndex_] = nullptr;
        --liveBehaviours_;
    }
}

void Scene::activate(Behaviour& b) {
    if (!b.awoken_) {
        // Set before the call, so that awake runs once even if it leads back here.
        b.awoken_ = true;
        b.awake();
    }
    // Tested again because awake may have disabled the behaviour or deactivated its object.
    if (b.enabled_ && b.object().activeInHierarchy()) enable(b);
}

void Scene::enable(Behaviour& b) {
    if (b.enableCalled_ || tearingDown_) return;
    b.enableCalled_ = true;
    b.onEnable();
    if (!b.started_ && !b.startQueued_) {
        // Prevents a second queue entry when a behaviour is disabled and enabled again before its
        // start.
        b.startQueued_ = true;
        startQueue_.emplace_back(&b);
    }
}

void Scene::disable(Behaviour& b) {
    if (!b.enableCalled_) return;
    b.enableCalled_ = false;
    b.onDisable();
}

void Scene::objectsActivated(const std::vector<SceneObject*>& objects) {
    for (const Handle<Behaviour>& h : behavioursOf(objects)) {
        Behaviour* b = h.get();
        if (!b) continue;
        if (deferringActivation())
            deferredActivation_.push_back(b->id());
        else if (b->object().activeInHierarchy())
            activate(*b);
    }
}

void Scene::objectsDeactivated(const std::vector<SceneObject*>& objects) {
    for (const Handle<Behaviour>& h : behavioursOf(objects)) {
        Behaviour* b = h.get();
        // An earlier hook in this loop may have removed the behaviour or made its object active
        // again.
        if (!b || b->object().activeInHierarchy()) continue;
        routines_.stopAll(*b);
        disable(*b);
    }
}

void Scene::runStartPass() {
    while (!startQueue_.empty()) {
        // The queue is taken over whole, since start may enable other behaviours. Those land in
        // the fresh queue and the outer loop starts them in the same pass.
        std::vector<Handle<Behaviour>> queue = std::move(startQueue_);
        startQueue_.clear();
        for (const Handle<Behaviour>& h : queue) {
            Behaviour* b = h.get();
            if (!b) continue;
            // Cleared even when start is skipped below, so that a behaviour disabled in the
            // meantime is queued again by its next enable.
            b->startQueued_ = false;
            if (b->started_ || !b->isActiveAndEnabled()) continue;
            b->started_ = true;
            b->start();
        }
    }
}

template <class Hook>
void Scene::forEachRunning(Hook hook) {
    // Behaviours added by a hook wait for the next pass. Elements are read by index because such
    // an addition may reallocate the vector.
    const std::size_t count = behaviours_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Behaviour* b = behaviours_[i];
        if (b && b->started_ && b->enabled_ && b->object().activeInHierarchy()) hook(*b);
    }
}

// ---- the frame -----------------------------------------------------------

void Scene::frame(float unscaledDelta) {
    clock_.beginFrame(unscaledDelta);
    // Must precede the start pass: routines begun in start are stamped with this frame and so are
    // not resumed before the next one.
    routines_.beginFrame(clock_.frameCount());
    input_.beginFrame(clock_.unscaledDeltaTime());
    runStartPass();

    const int steps = clock_.takeFixedSteps();
    for (int i = 0; i < steps; ++i) {
        routines_.beginFixedStep(++fixedStepCount_);
        clock_.beginFixedStep();
        forEachRunning([](Behaviour& b) { b.fixedUpdate(); });
        forEachSystem([&](SceneSystem& s) { s.fixedStep(*this, clock_.fixedDeltaTime()); });
        routines_.runFixedStep();
        clock_.endFixedStep();
    }

    forEachSystem([&](SceneSystem& s) { s.pointer(*this); });
    // Gives behaviours that appeared during the fixed steps or pointer hooks their start before
    // this frame's update.
    runStartPass();
    forEachRunning([](Behaviour& b) { b.update(); });
    delayedCalls_.run(*this, clock_.timeAsDouble());
    runDelayedDestroys();
    routines_.runFrame(clock_.deltaTime(), clock_.unscaledDeltaTime());
    forEachSystem([&](SceneSystem& s) { s.animate(*this, clock_.deltaTime()); });
    forEachRunning([](Behaviour& b) { b.lateUpdate(); });
    forEachSystem([&](SceneSystem& s) { s.endOfFrame(*this); });
    processDestroys();
    compactBehaviours();
}

void Scene::runDelayedDestroys() {
    if (timedDestroys_.empty()) return;
    const double now = clock_.timeAsDouble() + kDueEpsilon;
    std::vector<ObjectId> due;
    // Moves due targets to a list of their own. They join the pending destroys and go at the end
    // of this same frame.
    std::erase_if(timedDestroys_, [&](const TimedDestroy& t) {
        if (t.due > now) return false;
        due.push_back(t.target);
        return true;
    });
    for (ObjectId id : due) {
        Object* o = Object::lookup(id);
        if (auto* so = dynamic_cast<SceneObject*>(o))
            destroy(*so);
        else if (auto* c = dynamic_cast<Component*>(o))
            destroy(*c);
    }
}

void Scene::processDestroys() {
    // onDestroy hooks may destroy more; those go in the same frame.
    while (!pendingDestroys_.empty()) {
        std::vector<ObjectId> list = std::move(pendingDestroys_);
        pendingDestroys_.clear();
        for (ObjectId id : list) {
            // Looked up at its turn, because an earlier entry may have freed it along with a
            // parent. A null result fails both casts and is skipped.
            Object* o = Object::lookup(id);
            if (auto* so = dynamic_cast<SceneObject*>(o))
                destroyNow(*so);
            else if (auto* c = dynamic_cast<Component*>(o))
                destroyNow(*c);
        }
    }
}

void Scene::destroyNow(SceneObject& object) {
    std::vector<SceneObject*> subtree;
    collectSubtree(object, subtree);
    const std::vector<Handle<Behaviour>> behaviours = behavioursOf(subtree);
    // Disables the whole subtree before the first onDestroy, and frees objects only after the
    // last, so these hooks can still reach their siblings and children.
    for (const Handle<Behaviour>& h : behaviours)
        if (Behaviour* b = h.get()) {
            routines_.stopAll(*b);
            disable(*b);
        }
    for (const Handle<Behaviour>& h : behaviours)
        if (Behaviour* b = h.get(); b && b->awoken_) b->onDestroy();
    if (!object.parent_) return;
    // Takes ownership out of the tree first; the reset then frees the subtree, and the reference
    // passed in is dead afterwards.
    std::unique_ptr<SceneObject> owned = object.parent_->detachChild(object);
    owned.reset();
}

void Scene::destroyNow(Component& component) {
    if (auto* b = dynamic_cast<Behaviour*>(&component)) {
        routines_.stopAll(*b);
        disable(*b);
        if (b->awoken_) b->onDestroy();
    }
    std::unique_ptr<Component> owned = component.object().detachComponent(component);
    owned.reset();
}

void Scene::compactBehaviours() {
    // Compacts from 64 slots on, once at least half are empty: with 100 slots, 51 live ones leave
    // the list alone and 50 trigger it.
    if (behaviours_.size() < 64 || liveBehaviours_ * 2 > behaviours_.size()) return;
    std::size_t next = 0;
    for (Behaviour* b : behaviours_)
        if (b) {
            b->sceneIndex_ = next;
            // In-place packing is possible because next never passes the read position; update
            // order is kept.
            behaviours_[next++] = b;
        }
    behaviours_.resize(next);
}

}  // namespace tb
