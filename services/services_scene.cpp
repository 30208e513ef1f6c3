#include "services/services_scene.h"

#include "engine/core/scene.h"
#include "services/google_admob_controller.h"

namespace tb {

void buildServicesObjects(Scene& scene) {
    scene.createObject("GoogleAdMobController").add<GoogleAdMobController>();
}

}  // namespace tb
