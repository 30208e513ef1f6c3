#pragma once
// The finger-painting game's scene: its camera, and one canvas with the
// drawing board, the palette and tools, the frames, the save popup, the
// gallery and a drawing's options popup.
#include <string>

#include "engine/core/template.h"

namespace tb {

Template fingerPaintingTemplate(std::string name);

}  // namespace tb
