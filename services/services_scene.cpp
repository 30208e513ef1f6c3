/*
 * Builds the ad objects first, then a separate object that carries the UIHandler.
 */
#include "services/services_scene.h"

#include "engine/core/scene.h"
#include "services/ad_objects.h"
#include "services/ui_handler.h"

namespace tb {

void buildServicesObjects(Scene& scene) {
    buildAdObjects(scene);
    scene.createObject("UIHandler").add<UIHandler>();
}

}  // namespace tb
