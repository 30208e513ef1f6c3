#include "catalogue/icons/icon_kit.h"

namespace tb::icons {

std::span<const NamedDrawing> machineDrawings() { return {}; }

}  // namespace tb::icons
