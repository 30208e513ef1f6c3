#pragma once
// Short helpers for building interface trees in code (scene templates, the
// menu): a rectangle placed by anchors, a label, a rounded panel, a button.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/ui/text.h"

namespace tb {

class Button;
class Image;
class RectTransform;
class SceneObject;

namespace ui {

// Anchors (0..1 of the parent), the offset from the anchors and the size
// beyond the anchors' span; the pivot sits at the middle unless changed.
RectTransform& place(SceneObject& object, Vec2 anchorMin, Vec2 anchorMax, Vec2 position = {}, Vec2 size = {});
// A child that fills its parent.
SceneObject& fill(SceneObject& parent, const std::string& name);
// A child label filling its parent.
Text& label(SceneObject& parent, const std::string& name, const std::string& text, int fontSize, Color color,
            TextAnchor alignment = TextAnchor::MiddleCenter, bool bold = false);
// A picture of the asset registry by name (made when first drawn), tinted,
// at its own aspect ratio.
Image& assetImage(SceneObject& object, const std::string& asset, Color tint = Color::white());
// The built-in nine-sliced rounded rectangle, tinted.
Image& roundedImage(SceneObject& object, Color color);
// A rounded, tinted button with a bold caption ("" for none) of that size at
// point anchors `anchor`.
Button& button(SceneObject& parent, const std::string& name, const std::string& caption, Vec2 anchor, Vec2 position,
               Vec2 size, Color color, int fontSize = 48);

}  // namespace ui
}  // namespace tb
