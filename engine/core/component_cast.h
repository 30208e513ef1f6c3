#pragma once
// dynamic_cast from a component to T, remembered per (concrete class of the
// component, T). Object walks ask get<T>() of every object every frame (the
// interface layout, the renderers, the pointer pass), and a failed
// dynamic_cast compares type names along the whole hierarchy; after the
// first cast of a class this is one table read. Components never use
// virtual inheritance, so the offset from a Component to its T part is
// fixed per concrete class.
#include <cstddef>
#include <limits>
#include <type_traits>
#include <vector>

#include "engine/core/component.h"

namespace tb {

template <class T>
T* componentCast(Component& component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return &component;
    } else {
        constexpr std::ptrdiff_t kUnknown = std::numeric_limits<std::ptrdiff_t>::min();
        constexpr std::ptrdiff_t kNotA = kUnknown + 1;
        // The offset of the T part for each class index, or kNotA.
        static std::vector<std::ptrdiff_t> offsets;
        const std::size_t index = component.typeInfo().index();
        if (index >= offsets.size()) offsets.resize(index + 1, kUnknown);
        std::ptrdiff_t& offset = offsets[index];
        if (offset == kUnknown) {
            T* cast = dynamic_cast<T*>(&component);
            offset = cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component) : kNotA;
        }
        if (offset == kNotA) return nullptr;
        return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + offset);
    }
}

}  // namespace tb
