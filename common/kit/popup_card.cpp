/*
 * Builds a dimmed layer filling the parent and centres a rounded card on it as its child, then
 * hides both by deactivating the layer.
 */
#include "common/kit/popup_card.h"

#include "engine/core/scene_object.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"

namespace tb {

PopupCard addPopupCard(SceneObject& parent, const std::string& name, const PopupCardLook& look) {
    SceneObject& layer = ui::fill(parent, name);
    Image& dim = layer.add<Image>();
    dim.color = look.dim;
    // The dim and the card carry the same flag; otherwise one of them would still stop a press
    // meant to pass through.
    dim.raycastTarget = look.blocksTouches;
    SceneObject& card = layer.addChild("Card");
    ui::place(card, {0.5f, 0.5f}, {0.5f, 0.5f}, look.position, look.size);
    ui::roundedImage(card, look.card).raycastTarget = look.blocksTouches;
    layer.setActive(false);
    return {layer, card};
}

}  // namespace tb
