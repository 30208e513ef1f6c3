#pragma once
// Which components an object has, as a value that is cheap to compare, for
// modules that cache what they derive from them (whether any behaviour may
// take a hook). Components are only ever appended, each with an id never
// used before, and removing one lowers the count, so the value changes
// whenever a component is added or removed.
#include <cstdint>

#include "engine/core/scene_object.h"

namespace tb {

struct ComponentSet {
    std::uint32_t count = 0;
    ObjectId last;
    bool operator==(const ComponentSet&) const = default;
};

inline ComponentSet componentSetOf(const SceneObject& object) {
    const auto& components = object.components();
    return {static_cast<std::uint32_t>(components.size()), components.empty() ? ObjectId{} : components.back()->id()};
}

}  // namespace tb
