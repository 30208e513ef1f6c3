#include "hub/disabletoast.h"

#include "engine/core/scene_object.h"

namespace tb {

void disabletoast::reflect(Reflection<disabletoast>& r) { r.method("disableit", &disabletoast::disableit); }

void disabletoast::onEnable() {
    // A call left from an earlier showing would cut this one short.
    cancelInvoke("disableit");
    invoke("disableit", 2.0f);
}

void disabletoast::disableit() { object().setActive(false); }

}  // namespace tb
