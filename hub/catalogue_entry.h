#pragma once
// One game of the hub's catalogue.
#include <string>

#include "engine/core/template.h"

namespace tb {

struct CatalogueEntry {
    int number = 0;              // 1 to 50
    std::string title;           // shown on its icon ("Dice Rolling")
    std::string analyticsName;   // event logged when it is launched by number
    Template gameTemplate;       // named "Game <number> <title>"
    int menuPosition = 0;        // 0 to 49
    std::string icon;            // asset name of its menu icon sprite
};

}  // namespace tb
