#pragma once
// How a surface is drawn: a colour times an optional texture, unlit or lit
// by the scene's one directional light plus the ambient colour, opaque or
// blended. Renderers share a material by pointer; a renderer that needs its
// own copy (to tint one object) clones it.
#include <memory>
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

enum class Shading { Unlit, Lit };
enum class BlendMode { Opaque, Transparent, Additive };
enum class CullMode { Back, Front, None };

struct Material {
    std::string name;
    Color color = Color::white();
    std::shared_ptr<Texture> texture;   // none: plain colour
    Vec2 textureScale{1, 1};
    Vec2 textureOffset{0, 0};
    Shading shading = Shading::Lit;
    BlendMode blend = BlendMode::Opaque;
    CullMode cull = CullMode::Back;
    bool vertexColors = true;           // multiply by the mesh's vertex colours
    float specular = 0.0f;              // 0..1, a soft highlight from the light
    Color emission = Color::clear();    // added after lighting
    // Draw order among transparent materials (higher later); opaque first.
    int renderQueue = 0;
    // With `clipping` on, mesh pixels on the positive side of the world plane
    // (n.x, n.y, n.z, d), where n · p + d > 0, are not drawn: a part cut away
    // by a moving plane.
    bool clipping = false;
    Vec4 clipPlane{0, 1, 0, 0};

    std::shared_ptr<Material> clone() const { return std::make_shared<Material>(*this); }
};

}  // namespace tb
