#include "catalogue/icons/icon_kit.h"

namespace tb::icons {

std::span<const NamedDrawing> creativeDrawings() { return {}; }

}  // namespace tb::icons
