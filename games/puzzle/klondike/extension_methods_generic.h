#pragma once
// List utilities of the patience table over scene pieces: moving a list of
// cards, finding drop targets among colliders, the closest of them, and
// the components below an object. The plain list utilities are in
// list_methods.h under the same name.
#include <utility>
#include <vector>

#include "engine/core/scene_object.h"
#include "engine/math/vec.h"
#include "engine/physics2d/collider2d.h"
#include "games/puzzle/klondike/rules/list_methods.h"

namespace tb {

class Card;
class CardPile;

namespace ExtensionMethods_Generic {

// Colliders and the component of a wanted kind each carries, in insertion order.
template <class T>
using ColliderMap = std::vector<std::pair<Collider2D*, T*>>;

// Moves each card to the pile, from the last of the list to the first,
// without the end check.
void Move(const std::vector<Card*>& cards, CardPile& newCardPile);

// A new map from every collider whose object carries a T to that T;
// whether there was any.
template <class T>
bool ContainsComponent(const std::vector<Collider2D*>& colliders, ColliderMap<T>& componentDictionary) {
    componentDictionary.clear();
    for (Collider2D* collider : colliders) {
        if (!collider) continue;
        bool known = false;
        for (const auto& entry : componentDictionary) known = known || entry.first == collider;
        if (known) continue;
        if (T* component = collider->object().template get<T>()) componentDictionary.emplace_back(collider, component);
    }
    return !componentDictionary.empty();
}

// The entry whose collider's object lies nearest the point (x, y); the
// earlier one on a tie; none for an empty map.
template <class T>
T* GetClosest(const ColliderMap<T>& dictionary, Vec2 point) {
    T* closest = nullptr;
    float best = 0.0f;
    for (const auto& [collider, component] : dictionary) {
        const Vec3 p = collider->transform().position();
        const float d = sqrLength(Vec2{p.x, p.y} - point);
        if (!closest || d < best) {
            closest = component;
            best = d;
        }
    }
    return closest;
}

// The T components on the active objects below `transform`, depth first,
// without its own; whether there are any.
template <class T>
bool TryGetComponentsInChildrenExcludingSelf(const Transform& transform, std::vector<T*>& components) {
    components.clear();
    for (const auto& child : transform.object().children()) {
        std::vector<T*> below = child->template getAllInChildren<T>();
        components.insert(components.end(), below.begin(), below.end());
    }
    return !components.empty();
}

}  // namespace ExtensionMethods_Generic
}  // namespace tb
