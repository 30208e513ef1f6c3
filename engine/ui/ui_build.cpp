/*
 * Builds interface objects in code from steps that rest on each other: place sets a rectangle,
 * fill stretches a child over its parent, label puts text on such a child, and button joins a
 * placed child, a rounded image and a label. References to what was made are returned, so callers
 * can go on changing it.
 */
#include "engine/ui/ui_build.h"

#include "engine/assets/assets.h"
#include "engine/core/scene_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace tb::ui {

// With both anchors at one point the span is zero and size is the exact size; with anchors 0 to 1
// and zero size the object matches its parent.
RectTransform& place(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 position, Vec2 size) {
    RectTransform& r = RectTransform::of(object);
    r.anchorMin = anchorMin;
    r.anchorMax = anchorMax;
    r.anchoredPosition = position;
    r.sizeDelta = size;
    return r;
}

SceneObject& fill(SceneObject& parent, const std::string& name) {
    SceneObject& o = parent.addChild(name);
    place(o, {0, 0}, {1, 1});
    return o;
}

Text& label(SceneObject& parent, const std::string& name, const std::string& text, int fontSize, Color color,
            TextAnchor alignment, bool bold) {
    Text& t = fill(parent, name).add<Text>();
    t.text = text;
    t.fontSize = fontSize;
    t.color = color;
    t.alignment = alignment;
    t.bold = bold;
    // The text takes no presses, so a label over a button does not cover it.
    t.raycastTarget = false;
    return t;
}

Image& assetImage(SceneObject& object, const std::string& asset, Color tint) {
    Image& image = object.add<Image>();
    image.spriteAsset = asset;
    image.color = tint;
    image.preserveAspect = true;
    return image;
}

Image& roundedImage(SceneObject& object, Color color) {
    Image& image = object.add<Image>();
    image.sprite = assets().sprite("rounded-rect");
    image.type = ImageType::Sliced;
    image.color = color;
    return image;
}

Button& button(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 anchor, Vec2 position,
               Vec2 size, Color color, int fontSize) {
    SceneObject& o = parent.addChild(name);
    place(o, anchor, anchor, position, size);
    roundedImage(o, color);
    Button& b = o.add<Button>();
    if (!caption.empty()) label(o, "Text", caption, fontSize, Color::white(), TextAnchor::MiddleCenter, true);
    return b;
}

}  // namespace tb::ui
