/*
 * Builds a template whose callback fills a root object with a camera and a canvas holding an icon,
 * a heading and a fixed second line.
 */
#include "catalogue/placeholder_template.h"

#include "engine/core/scene_object.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_build.h"

namespace tb {

Template placeholderTemplate(std::string name, std::string title, std::string icon, Color tile) {
    // The strings are moved into the callback, which may run long after the parameters are gone;
    // capturing them by reference would leave it with dead strings.
    return Template(std::move(name), [title = std::move(title), icon = std::move(icon), tile](SceneObject& root) {
        // Mixes 40% of a dark violet into the tile colour, so a red channel of 1 becomes 0.664.
        Camera::addOrthographicMain(root, lerp(tile, Color{0.16f, 0.14f, 0.3f, 1.0f}, 0.4f));

        SceneObject& canvasObject = root.addChild("Canvas");
        canvasObject.add<Canvas>();
        SceneObject& picture = canvasObject.addChild("Icon");
        ui::place(picture, {0.5f, 0.5f}, {0.5f, 0.5f}, {0.0f, 180.0f}, {520.0f, 520.0f});
        ui::assetImage(picture, icon).raycastTarget = false;
        Text& heading = ui::label(canvasObject, "Title", title, 84, Color::white(), TextAnchor::MiddleCenter, true);
        ui::place(heading.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, -190.0f}, {-80.0f, 140.0f});
        Text& soon = ui::label(canvasObject, "ComingSoon", "coming soon", 56, {1, 1, 1, 0.8f});
        ui::place(soon.object(), {0, 0.5f}, {1, 0.5f}, {0.0f, -300.0f}, {-80.0f, 90.0f});
    });
}

}  // namespace tb
