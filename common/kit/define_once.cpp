/*
 * Runs each group's registration once per process, remembering the names in a static set.
 */
#include "common/kit/define_once.h"

#include <string>
#include <unordered_set>

#include "engine/assets/assets.h"

namespace tb {

bool defineOnce(std::string_view group, const std::function<void(Assets&)>& define) {
    static std::unordered_set<std::string> defined;
    // The name is recorded before `define` runs, so a nested call for the same group returns false
    // instead of recursing.
    if (!defined.emplace(group).second) return false;
    define(assets());
    return true;
}

}  // namespace tb
