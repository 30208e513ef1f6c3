/*
 * Hands out the registry name of a gold frame picture, passing its definition to defineOnce before
 * the name is returned; the painting sits in a callback held by that definition.
 */
#include "common/staging/highlight_frame.h"

#include "common/kit/define_once.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"

namespace tb {
namespace {

constexpr const char* kHighlight = "staging-highlight";

Texture highlightPicture() {
    Texture picture(160, 160);
    paintRoundedRectBorder(picture, Rect{2, 2, 156, 156}, 34, 10, Color{1.0f, 0.86f, 0.20f, 1});
    // Painting changes only the pixels in memory; apply() sends them to the texture.
    picture.apply();
    return picture;
}

}  // namespace

const char* highlightFramePicture() {
    defineOnce("staging", [](Assets& a) { a.defineTexture(kHighlight, [] { return highlightPicture(); }); });
    return kHighlight;
}

}  // namespace tb
