#include "catalogue/icons/icon_kit.h"

namespace tb::icons {

std::span<const NamedDrawing> toyDrawings() { return {}; }

}  // namespace tb::icons
