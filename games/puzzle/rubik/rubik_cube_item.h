#pragma once
// One visible piece of the cube: where its stickers lie (piece-local axes
// of the yellow, red and green sticker; white, orange and blue lie
// opposite), the renderer of each sticker it shows, its colours, and the
// stickers' own materials so that colours can be masked and shown again.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "games/puzzle/rubik/rules/rubik_axes.h"

namespace tb {

class RubikCubeItem : public Behaviour {
public:
    AxisName yellowFace = AxisName::X;
    AxisName redFace = AxisName::X;
    AxisName greenFace = AxisName::X;
    Handle<MeshRenderer> yellowQuad, whiteQuad, redQuad, orangeQuad, greenQuad, blueQuad;
    std::vector<RubikColor> colorFace;
    // Read from the stickers when the piece first runs.
    std::shared_ptr<Material> yellowMaterial, whiteMaterial, redMaterial, orangeMaterial, greenMaterial, blueMaterial;

    static void reflect(Reflection<RubikCubeItem>& r);

    void awake() override;

    // The world direction the sticker of that colour faces (zero for a
    // value that is no colour).
    Vec3 GetColorFace(RubikColor color) const;
    bool HasColor(RubikColor color) const;
    bool HasColor(const std::vector<RubikColor>& colors) const;
    // Masks every present sticker whose colour is listed; the others get
    // their own material back.
    void HideColor(const std::vector<RubikColor>& colors, const std::shared_ptr<Material>& hideMaterial);
    // Masks exactly the colours not listed.
    void ShowColor(const std::vector<RubikColor>& colors, const std::shared_ptr<Material>& hideMaterial);

private:
    struct Sticker {
        RubikColor color;
        Handle<MeshRenderer> quad;
        std::shared_ptr<Material>* material;
    };
    std::vector<Sticker> stickers();
    void mask(const std::vector<RubikColor>& colors, bool maskListed, const std::shared_ptr<Material>& hideMaterial);
};

}  // namespace tb
