#include "engine/core/type_name.h"

namespace tb::detail {

std::string unqualifiedTypeName(std::string_view signature) {
    // gcc and clang both write "... [with T = ns::Name; ...]" or "[T = ns::Name]".
    std::size_t start = signature.find("T = ");
    if (start == std::string_view::npos) return std::string(signature);
    start += 4;
    std::size_t end = signature.find_first_of(";]", start);
    std::string_view full = signature.substr(start, end - start);
    // Drop namespaces, but not the ones inside template arguments.
    int depth = 0;
    std::size_t lastScope = std::string_view::npos;
    for (std::size_t i = 0; i + 1 < full.size(); ++i) {
        if (full[i] == '<') ++depth;
        if (full[i] == '>') --depth;
        if (depth == 0 && full[i] == ':' && full[i + 1] == ':') lastScope = i + 1;
    }
    if (lastScope != std::string_view::npos) full.remove_prefix(lastScope + 1);
    return std::string(full);
}

}  // namespace tb::detail
