/*
 * Paints the throwing scenes' pictures in code and assembles their physical, visual and HUD parts.
 * The scene builders hang what they make under the object they are given and return a reference to
 * the part a game goes on to use, such as the number of a score pill or the whole hint band. The
 * picture and material functions return plain values instead, and touch no scene. The two sides
 * meet through registry names: a box, burst or icon asks for its look by name, so the spelling
 * must match what was registered.
 */
#include "common/throw/toss_stage.h"

#include <algorithm>
#include <cmath>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/particles.h"
#include "common/kit/win_panel.h"
#include "common/staging/stage.h"
#include "engine/assets/assets.h"
#include "engine/assets/pictures.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene_object.h"
#include "engine/math/mathf.h"
#include "engine/math/quat.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_build.h"

namespace tb {
namespace {

// Most of a ring, and an arrowhead at its open end pointing on round it.
Texture resetPicture() {
    constexpr int kS = 128;
    Texture picture(kS, kS);
    const Vec2 centre{64.0f, 64.0f};
    constexpr float kRadius = 40.0f, kHalfWidth = 9.0f, kGap = 0.9f;  // radians left open
    for (int y = 0; y < kS; ++y)
        for (int x = 0; x < kS; ++x) {
            const Vec2 d = Vec2{x + 0.5f, y + 0.5f} - centre;
            const float r = length(d);
            float angle = std::atan2(d.y, d.x);  // the gap sits just above the rightward axis
            // atan2 gives -pi to pi; moving the negative half up makes the gap the single range 0
            // to kGap.
            if (angle < 0.0f) angle += 2.0f * kPi;
            // The first term is the distance in pixels inside the ring's rim, so adding 0.5 below
            // smooths one pixel. The second rises by 4 per radian, about 0.1 per pixel at radius
            // 40, so the ring's start fades in over some ten pixels.
            const float edge = std::min(kHalfWidth - std::fabs(r - kRadius), 4.0f * (angle - kGap));
            const float cover = std::clamp(edge + 0.5f, 0.0f, 1.0f);
            if (cover > 0.0f) picture.setPixel(x, y, toColor32({1, 1, 1, cover}));
        }
    // The arrowhead at the ring's start, pointing anticlockwise.
    const Vec2 tip = centre + Vec2{std::cos(kGap), std::sin(kGap)} * kRadius;
    const Vec2 along{-std::sin(kGap), std::cos(kGap)};
    const Vec2 out{std::cos(kGap), std::sin(kGap)};
    const Vec2 head[] = {tip - along * 22.0f + out * 20.0f, tip - along * 22.0f - out * 20.0f, tip + along * 8.0f};
    Vec2 unit[3];  // the painter takes outlines in the unit square round the area's centre
    for (int i = 0; i < 3; ++i) unit[i] = head[i] / static_cast<float>(kS) - Vec2{0.5f, 0.5f};
    paintOutline(picture, unit, {0, 0, kS, kS}, Color::white());
    picture.apply();
    return picture;
}

}  // namespace

void defineTossAssets() {
    // addResetButton asks for this picture by the same name, so rename both together.
    defineOnce("toss", [](Assets& a) { a.defineTexture("toss-reset", [] { return resetPicture(); }); });
}

Camera& addTossCamera(SceneObject& parent, Vec3 position, Vec3 heading, float pitch, float fieldOfView,
                      Color background) {
    // Any tilt in the heading is dropped so that pitch alone sets the slope; the heading therefore
    // needs a horizontal part. With `level` of unit length, `forward` is too: heading +z and pitch
    // 30 give (0, -0.5, 0.87).
    const Vec3 level = normalized(Vec3{heading.x, 0.0f, heading.z});
    const float down = pitch * kDeg2Rad;
    const Vec3 forward{level.x * std::cos(down), -std::sin(down), level.z * std::cos(down)};
    // On screens narrower than 9:16 the view opens to keep what 9:16 shows across.
    constexpr float kDepth = 10.0f;
    // Width of the 9:16 view at kDepth, the same distance at which the look-at point is set. A
    // field of view of 60 gives 20 * 0.577 * 9 / 16, about 6.5 units.
    const float across = 2.0f * kDepth * std::tan(fieldOfView * 0.5f * kDeg2Rad) * 9.0f / 16.0f;
    Camera& camera = addStageCamera(parent, {.at = position,
                                             .lookAt = position + forward * kDepth,
                                             .background = background,
                                             .fieldOfView = fieldOfView,
                                             .fitWidth = across,
                                             .farClip = 200.0f});
    camera.nearClipPlane = 0.2f;
    return camera;
}

Light& addSun(SceneObject& parent, const std::string& name, Vec3 direction, float intensity) {
    SceneObject& o = parent.addChild(name);
    // Only the rotation is set, as a directional light shines the same from any position.
    o.transform().setRotation(lookRotation(direction));
    Light& light = o.add<Light>();
    light.intensity = intensity;
    return light;
}

// The collider sits on the returned object, which stays unscaled, and only the child that draws it
// is stretched. Objects added under the box later thus keep their proportions. The tag goes on the
// collider's object, where contact code finds it.
SceneObject& addSolidBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size,
                         const std::string& material, PhysicMaterial surface, const std::string& tag,
                         const std::string& mesh) {
    SceneObject& o = parent.addChild(name);
    if (!tag.empty()) o.setTag(tag);
    o.transform().setLocalPosition(centre);
    o.add<BoxCollider>(size).material = surface;
    if (!material.empty()) {
        SceneObject& look = o.addChild(name + " Look");
        look.setLayer(layers::kIgnoreRaycast);
        // Scaling by `size` matches the collider only for a mesh one unit across.
        look.transform().setLocalScale(size);
        look.add<MeshRenderer>(assets().mesh(mesh), assets().material(material));
    }
    return o;
}

SceneObject& addTriggerBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size,
                           const std::string& tag) {
    SceneObject& o = parent.addChild(name);
    if (!tag.empty()) o.setTag(tag);
    o.setLayer(layers::kIgnoreRaycast);
    o.transform().setLocalPosition(centre);
    // A trigger reports overlaps but stops nothing, so a ball flies on through it.
    o.add<BoxCollider>(size).isTrigger = true;
    return o;
}

Texture boardsPicture(const Boards& b) {
    Texture picture(b.width, b.height);
    constexpr float kTurn = 2.0f * kPi;
    for (int y = 0; y < b.height; ++y) {
        const int row = y / std::max(b.boardWidth, 1);
        // Staggers the joints by 3/7 of a board per row. With boards of 128, row 1 shifts by 54,
        // so a joint falls at x = 74, where x + shift reaches 128.
        const int shift = (row * b.boardLength * 3 / 7) % std::max(b.width, 1);
        for (int x = 0; x < b.width; ++x) {
            const int along = (x + shift) % std::max(b.boardLength, 1);
            // The multipliers give neighbouring boards different numbers: the second board of row
            // 1 is 31 + 17 = 48. The number feeds the sines below instead of a random source, so
            // equal settings paint equal pictures. The seed alters the tone only, not the grain.
            const int board = ((x + shift) / std::max(b.boardLength, 1)) * 31 + row * 17;
            // Each board its own tone, with grain lines wavering along it.
            const float tone = 0.5f + 0.35f * std::sin(static_cast<float>(board) * 1.7f + static_cast<float>(b.seed));
            // Grain lines repeat every 6 pixels across a board, and the inner sine bends them by
            // up to 1.5 radians, one full wave per board length.
            const float grain = 0.5f + 0.5f * std::sin(kTurn * (static_cast<float>(y % b.boardWidth) / 6.0f) +
                                                       1.5f * std::sin(kTurn * along / b.boardLength + board));
            // Tone runs from 0.15 to 0.85, so the blend stays between about 0.32 and 0.93 and
            // never reaches pure `dark` or `light`. Squaring the grain narrows its light streaks.
            Color c = lerp(b.dark, b.light, clamp01(0.25f + 0.45f * tone + 0.3f * grain * grain));
            // The gap takes the first pixels of each row and of each board; 15 percent of the wood
            // colour still shows through it.
            const bool seam = y % b.boardWidth < b.gapPixels || along < b.gapPixels;
            if (seam) c = lerp(c, b.gap, 0.85f);
            picture.setPixel(x, y, toColor32(c));
        }
    }
    picture.apply();
    return picture;
}

Texture tiled(Texture picture) {
    // A textureScale above 1 samples beyond the picture's edge, which needs Repeat to show further
    // copies.
    picture.wrap = TextureWrapMode::Repeat;
    picture.mipmaps = true;
    return picture;
}

Material texturedMaterial(const std::string& name, const std::string& texture, Vec2 scale, float specular, Color tint) {
    Material m = litMaterial(name, tint, specular, texture);
    m.textureScale = scale;
    return m;
}

Material effectMaterial(const std::string& name, const std::string& texture, BlendMode blend, int renderQueue) {
    Material m = unlitMaterial(name, texture, blend);
    m.cull = CullMode::None;
    m.renderQueue = renderQueue;
    return m;
}

Text& addScorePill(SceneObject& hud, const std::string& numberName, const std::string& caption, Color captionColor,
                   Vec2 at, Vec2 size) {
    SceneObject& box = hud.addChild("ScorePanel");
    ui::place(box, {0.5f, 1.0f}, {0.5f, 1.0f}, at, size);
    ui::roundedImage(box, {1.0f, 0.97f, 0.90f, 0.95f}).raycastTarget = false;
    Text& title = ui::label(box, "Caption", caption, 40, captionColor, TextAnchor::MiddleLeft, true);
    // Caption and number both stretch over the pill, 72 units narrower than it, and are kept apart
    // by their opposite alignment alone, so a long caption can run into a long number.
    ui::place(title.object(), {0, 0}, {1, 1}, {36.0f, 0.0f}, {-72.0f, 0.0f});
    title.raycastTarget = false;
    Text& number = ui::label(box, numberName, "0", 76, {0.16f, 0.13f, 0.20f, 1.0f}, TextAnchor::MiddleRight, true);
    ui::place(number.object(), {0, 0}, {1, 1}, {-36.0f, 0.0f}, {-72.0f, 0.0f});
    number.raycastTarget = false;
    return number;
}

SceneObject& addFlickHint(SceneObject& hud, const std::string& text) {
    SceneObject& band = hud.addChild("hint");
    ui::place(band, {0.5f, 0.0f}, {0.5f, 0.0f}, {0.0f, 760.0f}, {900.0f, 120.0f});
    // Neither the band nor its text takes pointer hits, so the hint does not block a flick that
    // crosses it.
    ui::roundedImage(band, {0.08f, 0.06f, 0.10f, 0.55f}).raycastTarget = false;
    Text& line = ui::label(band, "Line", text, 50, {1.0f, 0.97f, 0.90f, 1.0f}, TextAnchor::MiddleCenter, true);
    line.raycastTarget = false;
    return band;
}

SceneObject& addRewardPanel(SceneObject& hud, const std::string& name, const std::string& title,
                            const std::string& message) {
    SceneObject& panel = addWinPanel(hud, name, {.title = title, .message = message});
    // The heading is looked up by its object name; if it is not found, the panel keeps its own
    // title size.
    if (SceneObject* heading = panel.find("Title"))
        if (Text* text = heading->get<Text>()) text->fontSize = 88;
    panel.setActive(false);
    return panel;
}

Button& addResetButton(SceneObject& hud, Vec2 at, Color color) {
    Button& reset = ui::button(hud, "ResetButton", "", {0.5f, 1.0f}, at, {130.0f, 130.0f}, color);
    SceneObject& icon = reset.object().addChild("Icon");
    ui::place(icon, {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {84.0f, 84.0f});
    // The icon ignores the pointer so that a press on it lands on the button's face behind.
    ui::assetImage(icon, "toss-reset").raycastTarget = false;
    return reset;
}

ParticleSystem& addBurst(SceneObject& parent, const std::string& name, const std::string& material, Color from,
                         Color to) {
    ParticleSystem& particles = addWorldBurst(parent, name, material, 0.1f);
    particles.startColor = ColorRange{from, to};
    // This gradient multiplies the start colour, so white keeps each particle's tint while the
    // alpha runs out.
    particles.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});
    return particles;
}

}  // namespace tb
