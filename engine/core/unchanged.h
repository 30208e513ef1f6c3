#pragma once
// Whether a value read now is the one seen before, for modules that notice
// writes by comparing. Comparing the bits first settles the common case, a
// value nobody wrote, in a few instructions; values that differ in bits but
// compare equal (0 and -0) still count as unchanged. For plain structs of
// numbers without padding.
#include <cstring>
#include <type_traits>

namespace tb {

template <class T>
bool unchanged(const T& now, const T& seen) {
    static_assert(std::is_trivially_copyable_v<T>);
    return std::memcmp(&now, &seen, sizeof(T)) == 0 || now == seen;
}

}  // namespace tb
