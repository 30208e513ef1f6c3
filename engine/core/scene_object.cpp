/*
 * Keeps a tree in which a parent owns its children and an object owns its components, all through
 * unique_ptr, with raw parent pointers leading back up. Top-level objects hang from the scene's
 * hidden root, which parent() reports as null while the internal walks still pass through it.
 * Moving an object transfers its unique_ptr between child lists and then recomputes activation. A
 * change in activeInHierarchy_ is first spread down the tree and collected, and only then handed
 * to the scene in one call.
 */
#include "engine/core/scene_object.h"

#include <algorithm>

#include "engine/core/behaviour.h"
#include "engine/core/scene.h"
#include "platform/log.h"

namespace tb {

SceneObject::SceneObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {
    // The transform goes in directly, not through attach(), and so takes slot 0, which
    // detachComponent() relies on. transform_ is a second, non-owning pointer to it.
    auto transform = std::make_unique<Transform>();
    transform->object_ = this;
    transform->type_ = &typeInfoOf<Transform>();
    transform_ = transform.get();
    components_.push_back(std::move(transform));
}

// Popping one at a time fixes the order, which vector::clear() leaves open. Children go while this
// object's components still exist.
SceneObject::~SceneObject() {
    // Children first, then components in reverse order of adding.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

void SceneObject::setLayer(int layer) { layer_ = std::clamp(layer, 0, 31); }

SceneObject* SceneObject::parent() const {
    if (!parent_ || parent_ == &scene_->root()) return nullptr;
    return parent_;
}

void SceneObject::refreshActiveInHierarchy(std::vector<SceneObject*>& changed) {
    // An object is active in the hierarchy only if its own flag and its parent's result are both
    // true. When the result stays the same, nothing below can differ, so the walk stops there.
    const bool now = active_ && (!parent_ || parent_->activeInHierarchy_);
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (auto& c : children_) c->refreshActiveInHierarchy(changed);
}

void SceneObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    activationMayHaveChanged();
}

void SceneObject::activationMayHaveChanged() {
    std::vector<SceneObject*> changed;
    refreshActiveInHierarchy(changed);
    if (changed.empty()) return;
    // Everything collected flipped the same way as this object, since a child can only follow its
    // parent on or off. One test therefore picks the call for the whole list, which has parents
    // before children.
    if (activeInHierarchy_)
        scene_->objectsActivated(changed);
    else
        scene_->objectsDeactivated(changed);
}

SceneObject& SceneObject::addChild(std::string name) {
    auto child = std::unique_ptr<SceneObject>(new SceneObject(*scene_, std::move(name)));
    child->parent_ = this;
    // A new child has active_ true, so its result equals the parent's. Setting it here keeps the
    // rule without running a refresh.
    child->activeInHierarchy_ = activeInHierarchy_;
    children_.push_back(std::move(child));
    return *children_.back();
}

// The caller receives ownership, and dropping the result destroys the subtree. An object that is
// not a direct child gives nullptr and changes nothing.
std::unique_ptr<SceneObject> SceneObject::detachChild(SceneObject& child) {
    auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& c) { return c.get() == &child; });
    if (it == children_.end()) return nullptr;
    std::unique_ptr<SceneObject> owned = std::move(*it);
    children_.erase(it);
    owned->parent_ = nullptr;
    return owned;
}

void SceneObject::setParent(SceneObject* parent, bool worldPositionStays) {
    SceneObject* target = parent ? parent : &scene_->root();
    if (target == parent_) return;
    // isDescendantOf() is true for the object itself, so parenting to itself is refused along with
    // parenting to a descendant.
    if (parent && (parent->isDescendantOf(*this) || &parent->scene() != scene_)) {
        logWarning("cannot parent " + name_ + " under " + parent->name_);
        return;
    }
    // World values are computed through the parent chain, so they must be read before the object
    // is relinked.
    const Vec3 worldPosition = transform_->position();
    const Quat worldRotation = transform_->rotation();
    const Vec3 worldScale = transform_->lossyScale();

    // The local unique_ptr keeps the object alive between the two child lists. detachChild()
    // clears parent_, so the new parent is set after it.
    std::unique_ptr<SceneObject> self = parent_->detachChild(*this);
    parent_ = target;
    target->children_.push_back(std::move(self));

    if (worldPositionStays) {
        transform_->setPosition(worldPosition);
        transform_->setRotation(worldRotation);
        // Top-level transforms ignore the root, so its scale counts as one. A world scale of 6
        // under a parent scale of 2 gives a local 3; a zero parent scale gives 0.
        const Vec3 parentScale = target == &scene_->root() ? Vec3::one() : target->transform_->lossyScale();
        auto div = [](float a, float b) { return b != 0.0f ? a / b : 0.0f; };
        transform_->setLocalScale({div(worldScale.x, parentScale.x), div(worldScale.y, parentScale.y),
                                   div(worldScale.z, parentScale.z)});
    }
    ++scene_->hierarchyRevision_;
    // Must follow the relinking, because the refresh reads parent_. An active object moved under
    // an inactive one is deactivated here.
    activationMayHaveChanged();
}

int SceneObject::siblingIndex() const {
    const auto& siblings = parent_->children_;
    for (std::size_t i = 0; i < siblings.size(); ++i)
        if (siblings[i].get() == this) return static_cast<int>(i);
    return 0;
}

void SceneObject::setSiblingIndex(int index) {
    auto& siblings = parent_->children_;
    const int from = siblingIndex();
    const int to = std::clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    if (from == to) return;
    std::unique_ptr<SceneObject> self = std::move(siblings[static_cast<std::size_t>(from)]);
    // The target index counts positions after removal. Moving A from 0 to 2 in A B C D leaves B C
    // D, then gives B C A D.
    siblings.erase(siblings.begin() + from);
    siblings.insert(siblings.begin() + to, std::move(self));
}

bool SceneObject::isDescendantOf(const SceneObject& ancestor) const {
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o == &ancestor) return true;
    return false;
}

SceneObject* SceneObject::find(std::string_view path) const {
    const SceneObject* node = this;
    // Takes one name per pass; empty parts are skipped, so "Panel//Start" equals "Panel/Start",
    // and an empty path returns this object. The first sibling with a matching name is followed,
    // without going back to try a later namesake.
    while (!path.empty() && node) {
        const std::size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (part.empty()) continue;
        const SceneObject* next = nullptr;
        for (const auto& c : node->children_)
            if (c->name_ == part) {
                next = c.get();
                break;
            }
        node = next;
    }
    return const_cast<SceneObject*>(node);
}

std::string SceneObject::path() const {
    std::string out = name_;
    for (const SceneObject* o = parent(); o; o = o->parent()) out = o->name_ + "/" + out;
    return out;
}

void SceneObject::attach(std::unique_ptr<Component> component, const TypeInfo& type) {
    // Owner and type are set before registration, so they are in place for whatever the scene does
    // with the behaviour.
    component->object_ = this;
    component->type_ = &type;
    Component* raw = component.get();
    components_.push_back(std::move(component));
    if (auto* behaviour = dynamic_cast<Behaviour*>(raw)) scene_->registerBehaviour(*behaviour);
}

std::unique_ptr<Component> SceneObject::detachComponent(Component& component) {
    auto it = std::find_if(components_.begin(), components_.end(), [&](const auto& c) { return c.get() == &component; });
    // The first slot holds the transform, which is never given up because transform_ points at it.
    if (it == components_.end() || it == components_.begin()) return nullptr;
    std::unique_ptr<Component> owned = std::move(*it);
    components_.erase(it);
    return owned;
}

Component* SceneObject::getByTypeName(std::string_view typeName) const {
    for (const auto& c : components_)
        if (c->typeName() == typeName) return c.get();
    return nullptr;
}

bool SceneObject::destroyPending() const {
    // Walks up through the ancestors, so marking one object covers its whole subtree.
    for (const SceneObject* o = this; o; o = o->parent_)
        if (o->destroyPending_) return true;
    return false;
}

}  // namespace tb
