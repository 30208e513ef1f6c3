#include "catalogue/icons/icon_kit.h"

namespace tb::icons {

std::span<const NamedDrawing> throwingDrawings() { return {}; }

}  // namespace tb::icons
