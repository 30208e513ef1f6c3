/*
 * Makes the smiley toy's assets in code: a dome mesh with a blend shape that raises it, a rim,
 * eight painted faces, materials and sounds. Faces are drawn by FacePainter, whose shapes mostly
 * describe themselves as a signed distance that one shared routine turns into smooth-edged pixels.
 * Shapes blend over what is already there, so the order of calls in facePicture decides what lies
 * on top. The mesh's first blend shape is the one SmileySquish drives, and the manager picks among
 * the faces at run time.
 */
#include "games/toys/smiley/smiley_assets.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/kit/define_once.h"
#include "common/kit/materials.h"
#include "common/kit/sounds.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/assets/pictures.h"
#include "engine/math/mathf.h"

namespace tb {
namespace {

constexpr int kFacePixels = 256;
const Color kInk{0.30f, 0.16f, 0.08f, 1.0f};
// Partly transparent, so the cheeks tint the button's own colour instead of covering it.
const Color kBlush{1.0f, 0.45f, 0.45f, 0.55f};
const Color kTongue{0.95f, 0.35f, 0.45f, 1.0f};
const Color kHeart{0.92f, 0.12f, 0.28f, 1.0f};

// A dome standing on the xy plane, bulging towards -z; its blend shape
// raises it from kDomeRest to kDomeOut.
Mesh buttonMesh() {
    // A quarter ellipse from the edge (1, 0) to the top (0, kDomeRest), in pairs of radius and
    // height.
    std::vector<Vec2> profile;
    constexpr int kSteps = 16;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = static_cast<float>(i) / kSteps * kPi * 0.5f;
        profile.push_back({std::cos(a), std::sin(a) * kDomeRest});
    }
    // In floating point cos(pi / 2) is not exactly zero, so the tip is added again right on the
    // axis. The point put in front, at the base's centre, closes the flat back.
    profile.push_back({0.0f, kDomeRest});
    profile.insert(profile.begin(), Vec2{0.0f, 0.0f});
    Mesh dome = latheMesh(profile, 48, 60.0f);
    // Turn the lathe's +y towards -z: (x, y, z) -> (x, z, -y).
    for (Vec3& v : dome.vertices) v = {v.x, v.z, -v.y};
    // The normals must take the same turn as the vertices. It is a pure rotation, not a mirroring,
    // so the triangles keep their facing.
    for (Vec3& n : dome.normals) n = {n.x, n.z, -n.y};
    const float rise = kDomeOut / kDomeRest;
    BlendShape out{"out", {}, {}};
    for (std::size_t i = 0; i < dome.vertices.size(); ++i) {
        const Vec3 v = dome.vertices[i];
        // Blend shapes store offsets, not positions. With rise = 0.75 / 0.22, about 3.41, the tip
        // at z = -0.22 gets -0.53 and lands on -0.75 at full weight, while the edge at z = 0 stays
        // put.
        out.deltaVertices.push_back({0.0f, 0.0f, v.z * (rise - 1.0f)});
        if (i < dome.normals.size()) {
            const Vec3 n = dome.normals[i];
            // Stretching a surface along z shrinks its normals' z by the same factor, hence the
            // division before normalising. The resting normal is subtracted because this too is an
            // offset.
            out.deltaNormals.push_back(normalized(Vec3{n.x, n.y, n.z / rise}) - n);
        }
    }
    dome.blendShapes.push_back(std::move(out));
    dome.changed();
    return dome;
}

// Painting on a face picture in units of its size (0..1, y up), smooth edged.
class FacePainter {
public:
    // The width serves as the scale for both axes, so the picture has to be square. The painter
    // keeps a reference, so the picture must outlive it.
    explicit FacePainter(Texture& picture) : picture_(picture), size_(static_cast<float>(picture.width())) {}

    void ellipse(Vec2 centre, Vec2 radii, Color colour) {
        paint(centre, std::max(radii.x, radii.y), colour, [&](Vec2 p) {
            const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
            // Exact for circles, an approximation for other ellipses: with radii 0.045 and 0.075,
            // a point 0.01 beyond the long end measures 0.006, which makes the edge slightly
            // softer there.
            return (std::sqrt(q.x * q.x + q.y * q.y) - 1.0f) * std::min(radii.x, radii.y);
        });
    }
    // A stroke along the circle round `centre` between two angles (degrees,
    // counter-clockwise from +x), with round ends.
    void arc(Vec2 centre, float radius, float thickness, float fromDegrees, float toDegrees, Color colour) {
        const float from = fromDegrees * kDeg2Rad, to = toDegrees * kDeg2Rad;
        const Vec2 a = centre + Vec2{std::cos(from), std::sin(from)} * radius;
        const Vec2 b = centre + Vec2{std::cos(to), std::sin(to)} * radius;
        paint(centre, radius + thickness, colour, [&](Vec2 p) {
            const Vec2 d = p - centre;
            // atan2 gives -180 to 180 degrees, so the angle is raised by full turns until it is
            // not below the start. For the smile, 205 to 335, straight down comes as -90 and
            // becomes 270, on the arc; straight up becomes 450, off it. The end angle must
            // therefore be the larger and at most one turn past the start.
            float angle = std::atan2(d.y, d.x);
            while (angle < from) angle += 2.0f * kPi;
            // Off the arc the circle's distance is made huge, so only the distances to the two end
            // points count, and these give the round ends.
            const float onArc = angle <= to ? std::fabs(length(d) - radius) : 1e9f;
            return std::min({onArc, length(p - a), length(p - b)}) - thickness * 0.5f;
        });
    }
    // A filled half disc below (or above) the centre line: an open mouth.
    void halfDisc(Vec2 centre, float radius, bool below, Color colour) {
        paint(centre, radius, colour, [&](Vec2 p) {
            // Positive on the side to be cut away. Taking the larger of this and the disc's
            // distance keeps only points inside both.
            const float side = below ? p.y - centre.y : centre.y - p.y;
            return std::max(length(p - centre) - radius, side);
        });
    }
    void heart(Vec2 centre, float size, Color colour) {
        std::vector<Vec2> outline;
        for (int i = 0; i < 48; ++i) {
            const float t = static_cast<float>(i) / 48.0f * 2.0f * kPi;
            const float x = 16.0f * std::pow(std::sin(t), 3.0f);
            const float y = 13.0f * std::cos(t) - 5.0f * std::cos(2 * t) - 2.0f * std::cos(3 * t) - std::cos(4 * t);
            // The curve spans -16 to 16 across and about -17 to 12 in height. Adding 2.5 centres
            // it vertically, and dividing by 34 fits it between -0.5 and 0.5.
            outline.push_back({x / 34.0f, (y + 2.5f) / 34.0f});  // into the unit square
        }
        const float half = size * size_ * 0.5f;
        paintOutline(picture_, outline,
                     Rect{centre.x * size_ - half, centre.y * size_ - half, 2.0f * half, 2.0f * half}, colour);
    }

private:
    // Expects a distance in picture units, negative inside the shape. Only the square of the given
    // reach round the centre is visited, with two pixels to spare for the soft edge and clipped to
    // the picture, so too small a reach would cut a shape off.
    template <class Distance>
    void paint(Vec2 centre, float reach, Color colour, Distance distance) {
        const int x0 = std::max(0, static_cast<int>((centre.x - reach) * size_) - 2);
        const int x1 = std::min(picture_.width() - 1, static_cast<int>((centre.x + reach) * size_) + 2);
        const int y0 = std::max(0, static_cast<int>((centre.y - reach) * size_) - 2);
        const int y1 = std::min(picture_.height() - 1, static_cast<int>((centre.y + reach) * size_) + 2);
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                const Vec2 p{(static_cast<float>(x) + 0.5f) / size_, (static_cast<float>(y) + 0.5f) / size_};
                // Coverage fades over one pixel across the outline: 1 from half a pixel inside,
                // 0.5 on the line, 0 from half a pixel outside.
                const float coverage = clamp01(0.5f - distance(p) * size_);
                if (coverage <= 0.0f) continue;
                picture_.setPixel(x, y, blendOver(picture_.getPixel(x, y), Color{colour.r, colour.g, colour.b,
                                                                                  colour.a * coverage}));
            }
    }

    Texture& picture_;
    float size_;
};

void eyes(FacePainter& p) {
    p.ellipse({0.36f, 0.62f}, {0.045f, 0.075f}, kInk);
    p.ellipse({0.64f, 0.62f}, {0.045f, 0.075f}, kInk);
}
void cheeks(FacePainter& p) {
    p.ellipse({0.24f, 0.46f}, {0.07f, 0.045f}, kBlush);
    p.ellipse({0.76f, 0.46f}, {0.07f, 0.045f}, kBlush);
}
void smile(FacePainter& p) { p.arc({0.5f, 0.5f}, 0.2f, 0.045f, 205.0f, 335.0f, kInk); }

// Kinds run from 0 to kSmileyFaceCount - 1, the last one falling to the default; a higher count
// would repeat the sleepy face until cases are added. The picture starts fully clear, so the
// button shows between the features.
Texture facePicture(int kind) {
    Texture picture(kFacePixels, kFacePixels, Color32{0, 0, 0, 0});
    FacePainter p(picture);
    switch (kind) {
        case 0:  // a plain happy face
            eyes(p);
            cheeks(p);
            smile(p);
            break;
        case 1:  // a wink
            p.ellipse({0.36f, 0.62f}, {0.045f, 0.075f}, kInk);
            p.arc({0.64f, 0.58f}, 0.07f, 0.035f, 20.0f, 160.0f, kInk);
            cheeks(p);
            smile(p);
            break;
        case 2:  // surprised
            p.ellipse({0.36f, 0.63f}, {0.06f, 0.06f}, kInk);
            p.ellipse({0.64f, 0.63f}, {0.06f, 0.06f}, kInk);
            p.ellipse({0.5f, 0.33f}, {0.08f, 0.1f}, kInk);
            break;
        case 3:  // tongue out
            eyes(p);
            cheeks(p);
            // Painted before the smile, so the mouth's stroke runs over the top of the tongue.
            p.ellipse({0.56f, 0.27f}, {0.07f, 0.09f}, kTongue);
            smile(p);
            break;
        case 4:  // in love
            p.heart({0.35f, 0.62f}, 0.17f, kHeart);
            p.heart({0.65f, 0.62f}, 0.17f, kHeart);
            smile(p);
            break;
        case 5:  // cool shades and a smirk
            p.ellipse({0.35f, 0.6f}, {0.12f, 0.08f}, kInk);
            p.ellipse({0.65f, 0.6f}, {0.12f, 0.08f}, kInk);
            p.arc({0.5f, 0.62f}, 0.1f, 0.03f, 30.0f, 150.0f, kInk);
            p.arc({0.56f, 0.5f}, 0.15f, 0.04f, 230.0f, 320.0f, kInk);
            break;
        case 6:  // laughing
            p.arc({0.36f, 0.58f}, 0.065f, 0.035f, 20.0f, 160.0f, kInk);
            p.arc({0.64f, 0.58f}, 0.065f, 0.035f, 20.0f, 160.0f, kInk);
            p.halfDisc({0.5f, 0.42f}, 0.18f, true, kInk);
            // Here the tongue must follow the mouth, since it lies inside the filled half disc and
            // would be hidden under it.
            p.ellipse({0.5f, 0.3f}, {0.08f, 0.04f}, kTongue);
            cheeks(p);
            break;
        default:  // sleepy
            p.arc({0.36f, 0.64f}, 0.065f, 0.03f, 200.0f, 340.0f, kInk);
            p.arc({0.64f, 0.64f}, 0.065f, 0.03f, 200.0f, 340.0f, kInk);
            p.ellipse({0.5f, 0.35f}, {0.05f, 0.05f}, kInk);
            cheeks(p);
            break;
    }
    picture.apply();
    return picture;
}

}  // namespace

void defineSmileyAssets() {
    defineOnce("smiley", [](Assets& a) {
        a.defineMesh("smiley-button", [] { return buttonMesh(); });
        a.defineMesh("smiley-rim", [] { return torusMesh(1.16f, 0.16f, 64, 24); });
        for (int i = 0; i < kSmileyFaceCount; ++i)
            a.defineTexture("smiley-face-" + std::to_string(i), [i] { return facePicture(i); });
        defineLitMaterial(a, "smiley-button", {1.0f, 0.84f, 0.20f, 1}, 0.55f);
        defineLitMaterial(a, "smiley-board", {0.62f, 0.80f, 1.0f, 1}, 0.35f);
        defineLitMaterial(a, "smiley-rim", {0.45f, 0.62f, 0.95f, 1}, 0.45f);
        a.defineMaterial("smiley-face", [] {
            Material face = unlitMaterial("smiley-face", "smiley-face-0");
            face.renderQueue = 1;
            return face;
        });
        defineUnlitMaterial(a, "smiley-sparkle", "glow", BlendMode::Additive);
        defineSound(a, "smiley-squeak", SquelchParams{.pitch = 1500.0f, .length = 0.16f, .brightness = 0.7f,
                                                       .noise = 0.15f, .wobble = 18.0f, .bubbles = 2.0f, .peak = 0.6f});
        // Sized by the shared count: raising kSmileyPopCount without adding a pitch would leave
        // the new entry at zero.
        const float pitches[kSmileyPopCount] = {520.0f, 640.0f, 760.0f};
        for (int i = 0; i < kSmileyPopCount; ++i)
            defineSound(a, "smiley-pop-" + std::to_string(i),
                        PopParams{.pitch = pitches[i], .length = 0.14f, .brightness = 0.6f, .noise = 0.4f,
                                  .seed = static_cast<std::uint64_t>(11 + i)});
    });
}

// Defined from the start, so the splash makes them before the game first opens.
[[maybe_unused]] const bool kDefinedAtStart = Assets::defineAtStart(defineSmileyAssets);

}  // namespace tb
