#pragma once
// The three bite animals (crocodile, dog, fish). A copy's own Animator has
// the trigger "cmplt" (a happy bounce); its first child is the head with
// the lower jaw and the teeth (colliders tagged "teeth", each with a
// disabled Animator that presses it down once enabled); its second child is
// the upper jaw, whose Animator opens on "open" and snaps shut on "close".
#include <vector>

#include "engine/core/template.h"

namespace tb {

std::vector<Template> sharkAnimalTemplates();

}  // namespace tb
