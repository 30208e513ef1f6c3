#pragma once
// A game's generated assets are registered the first time its template is
// built, and never again: registering replaces a generator and drops what
// it had already made, so a second run would remake every picture.
#include <functional>
#include <string_view>

namespace tb {

class Assets;

// Calls `define` with the app's registry the first time `group` is named
// (a game's asset prefix, such as "bubbles"); later calls do nothing.
// Returns true when it ran `define`.
bool defineOnce(std::string_view group, const std::function<void(Assets&)>& define);

}  // namespace tb
