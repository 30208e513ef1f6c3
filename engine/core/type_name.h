#pragma once
// The unqualified class name of a type ("BubbleBrust" for games::BubbleBrust),
// read from the compiler's signature of a template function, so a behaviour
// is known by its class name without repeating it.
#include <string>
#include <string_view>

namespace tb {
namespace detail {
std::string unqualifiedTypeName(std::string_view signature);
}

template <class T>
const std::string& typeNameOf() {
    static const std::string name = detail::unqualifiedTypeName(__PRETTY_FUNCTION__);
    return name;
}

}  // namespace tb
