/*
 * Draws the pictures of a mute button in code and assembles the button from them. The two pictures
 * are registered behind defineOnce, and this must happen before the interface images ask for them
 * by name. The button object carries the image, the volume manager and the click binding, and its
 * child holds the red bar.
 */
#include "common/kit/volume_button.h"

#include <algorithm>
#include <cmath>

#include "common/behaviours/volume_manager.h"
#include "common/kit/define_once.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_build.h"

namespace tb {
namespace {

// A speaker with two sound waves on a dark round face.
Texture soundPicture() {
    constexpr int kSize = 256;
    Texture picture = circlePicture(kSize, Color{0.2f, 0.18f, 0.35f, 0.72f});
    const Color white = Color::white();
    paintRect(picture, {58.0f, 106.0f, 36.0f, 44.0f}, white);
    const Vec2 cone[] = {{-0.3f, -0.2f}, {0.3f, -0.5f}, {0.3f, 0.5f}, {-0.3f, 0.2f}};
    paintOutline(picture, cone, {63.0f, 73.0f, 110.0f, 110.0f}, white);
    // Two waves: arcs of rings round the cone's mouth, within 50 degrees of level.
    for (int y = 0; y < kSize; ++y) {
        // Starting at column 150 keeps dx at 4.5 or more, so the waves appear to the right of the
        // centre (146, 128) and nowhere else.
        for (int x = 150; x < kSize; ++x) {
            const float dx = static_cast<float>(x) + 0.5f - 146.0f, dy = static_cast<float>(y) + 0.5f - 128.0f;
            if (std::fabs(dy) > dx * 1.2f) continue;
            const float r = std::sqrt(dx * dx + dy * dy);
            // Each ring, of radius 30 or 56, is solid up to 4 pixels either side of its line and
            // fades out by 5. At r = 34.4 the ink is 5 - 4.4 = 0.6.
            const float ink = std::max(clamp01(5.0f - std::fabs(r - 30.0f)), clamp01(5.0f - std::fabs(r - 56.0f)));
            if (ink > 0.0f) picture.setPixel(x, y, blendOver(picture.getPixel(x, y), Color{1, 1, 1, ink}));
        }
    }
    picture.apply();
    return picture;
}

// A red bar across the button, outlined in white.
Texture mutedPicture() {
    constexpr int kSize = 256;
    Texture picture(kSize, kSize);
    const Vec2 bar[] = {{-0.5f, -0.42f}, {-0.42f, -0.5f}, {0.5f, 0.42f}, {0.42f, 0.5f}};
    paintOutline(picture, bar, {28.0f, 28.0f, 200.0f, 200.0f}, Color::white());
    // The same bar in a square inset by 12 on each side, painted second so that the white one
    // stays visible as a rim.
    paintOutline(picture, bar, {40.0f, 40.0f, 176.0f, 176.0f}, Color{0.95f, 0.25f, 0.30f, 1.0f});
    picture.apply();
    return picture;
}

void defineVolumePictures() {
    defineOnce("kit-volume", [](Assets& a) {
        a.defineTextureSprite("kit-sound", [] { return soundPicture(); }, 100.0f);
        a.defineTextureSprite("kit-muted", [] { return mutedPicture(); }, 100.0f);
    });
}

}  // namespace

VolumeManager& addVolumeButton(SceneObject& canvas, Vec2 offset, float size) {
    defineVolumePictures();
    SceneObject& button = canvas.addChild("VolumeButton");
    ui::place(button, {1, 1}, {1, 1}, offset, {size, size});
    ui::assetImage(button, "kit-sound");
    VolumeManager& volume = button.add<VolumeManager>();
    // The binding refers to the manager, so the manager has to be added before it.
    button.add<Button>().onClick.addBinding(volume, "btnSound");
    SceneObject& muted = button.addChild("Muted");
    ui::place(muted, {0, 0}, {1, 1});
    // The mark is stretched over the whole button and would otherwise take the presses meant for
    // it.
    ui::assetImage(muted, "kit-muted").raycastTarget = false;
    muted.setActive(false);
    return volume;
}

}  // namespace tb
