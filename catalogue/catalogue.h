#pragma once
// The fifty games of the app: for each game number its title, analytics
// name, scene template, menu position and icon. Games not built yet have a
// placeholder template that shows their title and "coming soon".
#include <span>

#include "hub/catalogue_entry.h"

namespace tb {

class Scene;

// Ordered by game number (entry N - 1 is game N).
std::span<const CatalogueEntry> catalogue();

// The scene the app opens: the hub with this catalogue.
void buildAppScene(Scene& scene);

}  // namespace tb
