#include "hub/loadingoff.h"

#include "engine/core/scene_object.h"

namespace tb {

void Loadingoff::reflect(Reflection<Loadingoff>& r) { r.method("Deactivateit", &Loadingoff::Deactivateit); }

void Loadingoff::onEnable() {
    // A call left from an earlier showing would cut this one short.
    cancelInvoke("Deactivateit");
    invoke("Deactivateit", kDelay);
}

void Loadingoff::Deactivateit() { object().setActive(false); }

}  // namespace tb
