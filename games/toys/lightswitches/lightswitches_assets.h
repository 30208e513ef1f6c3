#pragma once
// The room's materials, the glow and spark pictures' materials and the
// switch's click, registered once under "lightswitches-...".

namespace tb {

void defineLightSwitchesAssets();

}  // namespace tb
