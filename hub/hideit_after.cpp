#include "hub/hideit_after.h"

#include "engine/core/scene_object.h"

namespace tb {

void HideitAfter::reflect(Reflection<HideitAfter>& r) {
    r.field("interval", &HideitAfter::interval);
    r.method("hideit", &HideitAfter::hideit);
}

void HideitAfter::onEnable() {
    // A call left from an earlier showing would cut this one short.
    cancelInvoke("hideit");
    invoke("hideit", interval);
}

void HideitAfter::hideit() { object().setActive(false); }

}  // namespace tb
