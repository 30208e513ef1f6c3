#pragma once
// Building blocks of the scenes flick throws play in: the camera the throw
// is tuned to, solid boxes with a look, trigger volumes, lit materials and a
// one-shot particle burst. The throwing games' templates share them.
#include <cstdint>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/physics3d/physic_material.h"
#include "engine/render/material.h"
#include "engine/render/texture.h"

namespace tb {

class Button;
class Camera;
class Light;
class ParticleSystem;
class SceneObject;
class Text;

// Registers the pictures the throwing games share (once):
//   textures  toss-reset (a white circling arrow, the reset buttons' icon)
void defineTossAssets();

// The main camera at `position`, turned to the horizontal `heading` and
// tipped `pitch` degrees down, with a vertical field of view and a clear
// colour. A throw's aim point lies on the camera's depth planes, so its pose
// is part of the game's tuning (the field of view is not: on screens
// narrower than 9:16 it opens to keep the view as wide, CameraWidthFit).
Camera& addTossCamera(SceneObject& parent, Vec3 position, Vec3 heading, float pitch, float fieldOfView,
                      Color background);
// The scene's one directional light, shining along `direction`.
Light& addSun(SceneObject& parent, const std::string& name, Vec3 direction, float intensity);

// A static box collider of `size` centred at `centre`, drawn by the
// registry's `mesh` (a rounded cube unless told) in `material` ("" for an
// invisible one).
SceneObject& addSolidBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size,
                         const std::string& material, PhysicMaterial surface = {}, const std::string& tag = "",
                         const std::string& mesh = "rounded-cube");

// A trigger box on the Ignore Raycast layer, so presses pass through it.
SceneObject& addTriggerBox(SceneObject& parent, const std::string& name, Vec3 centre, Vec3 size,
                           const std::string& tag = "");

// Wooden boards: rows `boardWidth` pixels apart running along x, each board
// `boardLength` long with its joints staggered from row to row, fine grain
// between `light` and `dark`, and dark gaps. It repeats without a seam when
// the sizes divide the picture.
struct Boards {
    int width = 256;
    int height = 256;
    int boardWidth = 32;
    int boardLength = 128;
    Color light{0.86f, 0.66f, 0.44f, 1.0f};
    Color dark{0.62f, 0.42f, 0.25f, 1.0f};
    Color gap{0.30f, 0.18f, 0.10f, 1.0f};
    int gapPixels = 3;
    std::uint32_t seed = 1;
};
Texture boardsPicture(const Boards& boards);

// The picture set to repeat across a surface (with mipmaps, so that it
// stays calm in the distance), for textures drawn with a textureScale.
Texture tiled(Texture picture);

// A lit material showing a texture of the registry `scale` times across.
Material texturedMaterial(const std::string& name, const std::string& texture, Vec2 scale, float specular = 0.1f,
                          Color tint = Color::white());
// An unlit one for effects drawn over the scene (sparks, stars, splashes),
// seen from both sides.
Material effectMaterial(const std::string& name, const std::string& texture, BlendMode blend, int renderQueue = 10);

// The score at the top of the screen, under the control bar: a cream pill
// "ScorePanel" with a bold caption on its left and the number, a label
// named `numberName`, on its right; `at` is its offset from the top centre.
Text& addScorePill(SceneObject& hud, const std::string& numberName, const std::string& caption, Color captionColor,
                   Vec2 at, Vec2 size);
// A line on how to throw, low on the screen over a soft dark band (the
// object "hint", for FlickThrower::hint).
SceneObject& addFlickHint(SceneObject& hud, const std::string& text);
// The kit's win panel `name` with a title of up to about 13 letters (set a
// size below the kit's own so it stays on one line), hidden until shown.
SceneObject& addRewardPanel(SceneObject& hud, const std::string& name, const std::string& title,
                            const std::string& message);
// A round "ResetButton" showing the circling arrow, at an offset from the
// top centre.
Button& addResetButton(SceneObject& hud, Vec2 at, Color color);

// The kit's world-space burst, fired by play() (its bursts) or emit(n),
// tinted between `from` and `to` and fading out over its life.
ParticleSystem& addBurst(SceneObject& parent, const std::string& name, const std::string& material, Color from,
                         Color to);

}  // namespace tb
