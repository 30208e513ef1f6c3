// The engine's own asset names (listed in assets.h).
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/outlines.h"
#include "engine/assets/pictures.h"
#include "engine/audio/synth.h"

namespace tb {
namespace {

// Side, in pixels, of the outline, circle and ring pictures. The ring's second argument is derived
// from it, 256 * 0.12 = 30.72, so it follows a change of size.
constexpr int kShapePictureSize = 256;

Texture repeating(Texture t) {
    t.wrap = TextureWrapMode::Repeat;
    return t;
}

}  // namespace

// Registers a name together with a callable that builds the asset. Meshes, textures and sprites
// may share a name: each outline names both a mesh and a texture, and "rounded-rect" is both a
// texture and a sprite.
void Assets::defineBuiltins() {
    defineMesh("cube", [] { return cubeMesh(); });
    defineMesh("rounded-cube", [] { return cubeMesh({1, 1, 1}, 0.12f, 4); });
    defineMesh("sphere", [] { return sphereMesh(); });
    defineMesh("cylinder", [] { return cylinderMesh(); });
    defineMesh("capsule", [] { return capsuleMesh(); });
    defineMesh("cone", [] { return coneMesh(); });
    defineMesh("torus", [] { return torusMesh(); });
    defineMesh("plane", [] { return planeMesh(); });
    defineMesh("quad", [] { return quadMesh(); });

    const Color white = Color::white();
    for (std::string_view outline : outlineNames()) {
        // The callables outlive this loop pass, so each one captures its own copy of the name
        // instead of a view or a reference.
        const std::string name(outline);
        defineMesh(name, [name] { return extrudeMesh(outlineByName(name), 0.2f); });
        defineTexture(name, [name, white] {
            return outlinePicture(kShapePictureSize, kShapePictureSize, outlineByName(name), white);
        });
    }

    defineTexture("white", [] { return Texture(4, 4, Color32{255, 255, 255, 255}); });
    defineTexture("checker", [] {
        return repeating(checker(64, 64, Color{0.92f, 0.92f, 0.95f, 1}, Color{0.78f, 0.8f, 0.86f, 1}, 32));
    });
    defineTexture("noise", [] {
        return repeating(noiseTexture(256, 256, Color{0.35f, 0.35f, 0.35f, 1}, Color::white(), 64.0f));
    });
    defineTexture("circle", [] { return circlePicture(kShapePictureSize, Color::white()); });
    defineTexture("ring", [] { return ringPicture(kShapePictureSize, kShapePictureSize * 0.12f, Color::white()); });
    defineTexture("glow", [] { return glowPicture(128, Color::white()); });
    defineTexture("rounded-rect", [] { return roundedRectPicture(128, 128, 28.0f, Color::white()); });
    // Nine-sliced, so panels and buttons of any size keep round corners.
    defineSprite("rounded-rect", [this] {
        // Goes through this object's own texture lookup, so the sprite depends on the
        // "rounded-rect" texture defined above, and the captured `this` must outlive the callable.
        Sprite s = *Sprite::fromTexture(texture("rounded-rect"));
        // The picture is 128 pixels wide with 28 pixel corners. A 32 pixel border holds a whole
        // corner with 4 pixels to spare and leaves 128 - 2 * 32 = 64 pixels in the middle to
        // stretch. Raise it if the radius grows.
        s.borderLeft = s.borderBottom = s.borderRight = s.borderTop = 32.0f;
        return s;
    });

    defineMaterial("default", [] { return Material{}; });
    defineMaterial("unlit", [] {
        Material m;
        m.shading = Shading::Unlit;
        return m;
    });
    defineMaterial("transparent", [] {
        Material m;
        // Also unlit, so it differs from "unlit" in its blend mode alone.
        m.shading = Shading::Unlit;
        m.blend = BlendMode::Transparent;
        return m;
    });
    defineMaterial("additive", [] {
        Material m;
        m.shading = Shading::Unlit;
        m.blend = BlendMode::Additive;
        return m;
    });

    defineSound("pop", [] { return synthPop(); });
    defineSound("click", [] { return synthClick(); });
    defineSound("squelch", [] { return synthSquelch(); });
    defineSound("hum", [] { return synthHum(); });
    defineSound("scrape", [] { return synthScrape(); });
    defineSound("whoosh", [] { return synthWhoosh(); });
    defineSound("crunch", [] { return synthCrunch(); });
    defineSound("tick", [] { return synthTick(); });
    defineSound("chime", [] { return synthChime(); });
}

}  // namespace tb
