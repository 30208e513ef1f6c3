/*
 * Answers which way a piece's colours face and swaps sticker materials to mask colours. The
 * sticker table built by stickers() pairs each colour with its renderer and its saved material;
 * awake fills those materials through it, and mask later reads them back. Awake therefore has to
 * run before the first mask, or there is no saved material to restore.
 */
#include "games/puzzle/rubik/rubik_cube_item.h"

#include <algorithm>

#include "engine/core/scene_object.h"
#include "games/puzzle/rubik/rubixcube_utils.h"

namespace tb {

// The six materials are not registered here; awake takes them from the renderers.
void RubikCubeItem::reflect(Reflection<RubikCubeItem>& r) {
    using I = RubikCubeItem;
    r.field("yellowFace", &I::yellowFace);
    r.field("redFace", &I::redFace);
    r.field("greenFace", &I::greenFace);
    r.field("yellowQuad", &I::yellowQuad);
    r.field("whiteQuad", &I::whiteQuad);
    r.field("redQuad", &I::redQuad);
    r.field("orangeQuad", &I::orangeQuad);
    r.field("greenQuad", &I::greenQuad);
    r.field("blueQuad", &I::blueQuad);
    r.field("colorFace", &I::colorFace);
}

// Each entry points at this object's own material member, so writing through it changes the piece,
// and the table must not outlive the piece.
std::vector<RubikCubeItem::Sticker> RubikCubeItem::stickers() {
    return {{RubikColor::Yellow, yellowQuad, &yellowMaterial}, {RubikColor::White, whiteQuad, &whiteMaterial},
            {RubikColor::Red, redQuad, &redMaterial},          {RubikColor::Orange, orangeQuad, &orangeMaterial},
            {RubikColor::Green, greenQuad, &greenMaterial},    {RubikColor::Blue, blueQuad, &blueMaterial}};
}

void RubikCubeItem::awake() {
    for (Sticker& s : stickers())
        if (s.quad) *s.material = s.quad->sharedMaterial;
}

// Three stored axes are enough for six colours, since an opposite sticker faces the negated
// direction. The axes are resolved through the piece's transform, so the answer follows every
// turn.
Vec3 RubikCubeItem::GetColorFace(RubikColor color) const {
    using rubixcubeutils::Utils;
    switch (color) {
        case RubikColor::Yellow: return Utils::GetAxisByName(transform(), yellowFace);
        case RubikColor::White: return -Utils::GetAxisByName(transform(), yellowFace);
        case RubikColor::Red: return Utils::GetAxisByName(transform(), redFace);
        case RubikColor::Orange: return -Utils::GetAxisByName(transform(), redFace);
        case RubikColor::Green: return Utils::GetAxisByName(transform(), greenFace);
        case RubikColor::Blue: return -Utils::GetAxisByName(transform(), greenFace);
        default: return {};
    }
}

bool RubikCubeItem::HasColor(RubikColor color) const {
    return std::find(colorFace.begin(), colorFace.end(), color) != colorFace.end();
}

// An empty list gives true.
bool RubikCubeItem::HasColor(const std::vector<RubikColor>& colors) const {
    return std::all_of(colors.begin(), colors.end(), [this](RubikColor c) { return HasColor(c); });
}

void RubikCubeItem::mask(const std::vector<RubikColor>& colors, bool maskListed,
                         const std::shared_ptr<Material>& hideMaterial) {
    for (Sticker& s : stickers()) {
        if (!s.quad) continue;
        const bool listed = std::find(colors.begin(), colors.end(), s.color) != colors.end();
        // A sticker is masked when both flags agree. With Red listed, HideColor (true) masks red
        // alone, while ShowColor (false) masks the rest and gives red its own material back. An
        // empty list thus makes HideColor restore every sticker and ShowColor mask them all.
        s.quad->sharedMaterial = listed == maskListed ? hideMaterial : *s.material;
    }
}

void RubikCubeItem::HideColor(const std::vector<RubikColor>& colors, const std::shared_ptr<Material>& hideMaterial) {
    mask(colors, true, hideMaterial);
}

void RubikCubeItem::ShowColor(const std::vector<RubikColor>& colors, const std::shared_ptr<Material>& hideMaterial) {
    mask(colors, false, hideMaterial);
}

}  // namespace tb
