#pragma once
// The app scene around the games: the hub behaviour with its catalogue, the
// ad controller, the toast, the directional light and the interface canvas
// with every screen (start, menu with the icon pages, control bar, quit,
// activities and rate-us panels), and over it the splash "loader" with its
// "loader/loadingpanel". Scene objects are named after the hub's
// fields that hold them: "Canvas/MenuPanel", "Canvas/ControlPanel/SoundButton",
// the lock symbol of game N "Rwsymbol<N>" on its icon, and so on.
#include <span>

#include "hub/catalogue_entry.h"

namespace tb {

class QueloraManager;
class Scene;

QueloraManager& buildHubScene(Scene& scene, std::span<const CatalogueEntry> catalogue);

}  // namespace tb
