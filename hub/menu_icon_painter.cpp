#include "hub/menu_icon_painter.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "hub/loader.h"
#include "hub/quelora_manager.h"

namespace tb {

void MenuIconPainter::reflect(Reflection<MenuIconPainter>& r) { r.field("painted", &MenuIconPainter::painted); }

void MenuIconPainter::update() {
    const QueloraManager* hub = QueloraManager::instance;
    if (!hub || painted >= static_cast<int>(hub->gameicons.size()) || !menuShowing()) return;
    // A picture already made is only looked up: the frame stays light.
    assets().texture(hub->gameicons[static_cast<std::size_t>(painted++)]);
}

// The menu is on screen, with nothing over it and no game running.
bool MenuIconPainter::menuShowing() const {
    const QueloraManager& hub = *QueloraManager::instance;
    const auto shown = [](const Handle<SceneObject>& panel) { return panel && panel->activeInHierarchy(); };
    const bool splash = loader::instance != nullptr && loader::instance->object().activeInHierarchy();
    return shown(hub.MenuPanel) && !shown(hub.StartPanel) && !splash && !hub.CurrentGame;
}

}  // namespace tb
