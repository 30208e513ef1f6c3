#pragma once
// A node of the scene: name, tag, layer, active flag, a transform and the
// components it owns, and the child objects it owns, in order.
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/component_cast.h"
#include "engine/core/handle.h"
#include "engine/core/transform.h"

namespace tb {

class Behaviour;

class SceneObject final : public Object {
public:
    ~SceneObject() override;

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void setTag(std::string tag) { tag_ = std::move(tag); }
    bool compareTag(std::string_view tag) const { return tag_ == tag; }
    int layer() const { return layer_; }
    void setLayer(int layer);  // clamped to 0..31

    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    // Destroyed at the end of this frame (itself or an ancestor).
    bool destroyPending() const;
    // Runs awake/onEnable or onDisable below this object as it changes.
    void setActive(bool active);

    Scene& scene() const { return *scene_; }
    Transform& transform() const { return *transform_; }

    // Hierarchy. A top-level object has no parent (it hangs from the scene's
    // hidden root).
    SceneObject* parent() const;
    int childCount() const { return static_cast<int>(children_.size()); }
    SceneObject& child(int index) const { return *children_.at(static_cast<std::size_t>(index)); }
    const std::vector<std::unique_ptr<SceneObject>>& children() const { return children_; }
    // A new active child with an identity transform.
    SceneObject& addChild(std::string name);
    // Moves this object under `parent` (nullptr: top level). Refuses to make
    // an object its own ancestor.
    void setParent(SceneObject* parent, bool worldPositionStays = true);
    int siblingIndex() const;
    void setSiblingIndex(int index);
    bool isDescendantOf(const SceneObject& ancestor) const;  // true for itself
    // Below this object by child names ("Panel/Start"), inactive ones too.
    SceneObject* find(std::string_view path) const;
    // Names from the top-level object down to this one, joined by '/'.
    std::string path() const;

    // Components. add<T> runs awake/onEnable at once when the object is active
    // (or when the spawn that builds it ends).
    template <class T, class... Args>
    T& add(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_same_v<T, Transform>);
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component), typeInfoOf<T>());
        return ref;
    }
    // The first component of type T (or derived from it), or nullptr.
    template <class T>
    T* get() const {
        if constexpr (std::is_same_v<T, Transform>) {
            return transform_;
        } else {
            for (const auto& c : components_)
                if (auto* match = componentCast<T>(*c)) return match;
            return nullptr;
        }
    }
    template <class T>
    std::vector<T*> getAll() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (auto* match = componentCast<T>(*c)) out.push_back(match);
        return out;
    }
    // This object first, then its descendants in hierarchy order; inactive
    // objects only when asked.
    template <class T>
    T* getInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* own = get<T>()) return own;
        for (const auto& c : children_)
            if (T* found = c->getInChildren<T>(includeInactive)) return found;
        return nullptr;
    }
    template <class T>
    std::vector<T*> getAllInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        collectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* getInParent() const {
        for (const SceneObject* o = this; o; o = o->parent())
            if (T* found = o->get<T>()) return found;
        return nullptr;
    }
    // By registered class name (what the driver uses).
    Component* getByTypeName(std::string_view typeName) const;
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

private:
    friend class Scene;
    SceneObject(Scene& scene, std::string name);

    void attach(std::unique_ptr<Component> component, const TypeInfo& type);
    std::unique_ptr<SceneObject> detachChild(SceneObject& child);
    std::unique_ptr<Component> detachComponent(Component& component);
    void refreshActiveInHierarchy(std::vector<SceneObject*>& changed);
    // Recomputes activeInHierarchy below this object and runs the hooks of
    // whatever changed.
    void activationMayHaveChanged();
    template <class T>
    void collectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (auto* match = componentCast<T>(*c)) out.push_back(match);
        for (const auto& c : children_) c->collectInChildren(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    std::string tag_ = "Untagged";
    int layer_ = 0;
    bool active_ = true;
    bool activeInHierarchy_ = true;
    bool destroyPending_ = false;
    SceneObject* parent_ = nullptr;  // the hidden root for top-level objects
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<std::unique_ptr<SceneObject>> children_;
};

// Shows or hides the object a handle holds; nothing when it holds none (or
// what it held is gone).
inline void setActive(const Handle<SceneObject>& object, bool active) {
    if (SceneObject* o = object.get()) o->setActive(active);
}

}  // namespace tb
