/*
 * Colour helpers, shape builders and a few painted parts, in coordinates where y grows upward. The
 * builders return a ShapePath or a list of points and paint nothing, so callers can rotate or
 * extend a shape before filling it; the painted parts take the canvas and fill at once. What is
 * filled later covers what was filled earlier, so the order of calls is the depth order. No
 * function keeps state between calls, and solid shapes get their depth from iso() and from shading
 * one base colour with darker() and lighter().
 */
#include "catalogue/icons/icon_kit.h"

#include <cmath>

#include "engine/assets/outlines.h"
#include "engine/math/mathf.h"

namespace tb::icons {

// Each byte is divided by 255, so 0xFF gives exactly 1.0 and, for example, 0x1c gives 28 / 255,
// about 0.11.
Color hex(std::uint32_t rgb, float alpha) {
    return {static_cast<float>((rgb >> 16) & 0xFF) / 255.0f, static_cast<float>((rgb >> 8) & 0xFF) / 255.0f,
            static_cast<float>(rgb & 0xFF) / 255.0f, alpha};
}

Color darker(Color c, float k) { return {c.r * k, c.g * k, c.b * k, c.a}; }
Color lighter(Color c, float towardsWhite) {
    // Mixing with white moves the alpha as well, so the next line takes only r, g and b from the
    // mix and keeps the alpha of `c`. A channel of 0.5 moved 0.2 towards white becomes 0.6.
    const Color w = lerp(c, Color::white(), towardsWhite);
    return {w.r, w.g, w.b, c.a};
}

ShapePath circle(Vec2 centre, float radius) { return ShapePath().circle(centre, radius); }
ShapePath ellipse(Vec2 centre, Vec2 radii, float rotationDegrees) {
    return ShapePath().ellipse(centre, radii, rotationDegrees);
}
ShapePath box(const Rect& r, float radius) { return ShapePath().roundedRect(r, radius); }
ShapePath poly(std::initializer_list<Vec2> points) { return ShapePath().polygon(points); }
ShapePath stroke(std::initializer_list<Vec2> points, float width) { return ShapePath().polyline(points, width); }
ShapePath arc(Vec2 centre, float radius, float fromDegrees, float toDegrees, float width) {
    return ShapePath().arc(centre, radius, fromDegrees, toDegrees, width);
}

ShapePath ellipseRing(Vec2 centre, Vec2 radii, float thickness) {
    // Half the thickness goes to each side, so `radii` is the middle of the band: {20, 6} with
    // thickness 2 runs from {19, 5} to {21, 7}. Thickness must stay below twice the smaller
    // radius, or an inner radius goes negative.
    const Vec2 half{thickness * 0.5f, thickness * 0.5f};
    return ShapePath().ellipse(centre, radii + half).ellipse(centre, radii - half, 0.0f, true);
}

ShapePath annularSector(Vec2 centre, float inner, float outer, float fromDegrees, float toDegrees) {
    std::vector<Vec2> pts;
    // One step per 5 degrees or less, and at least two: a 90 degree sweep takes 18 steps and gives
    // 38 points. fabs lets the sweep run either way.
    const int steps = std::max(2, static_cast<int>(std::ceil(std::fabs(toDegrees - fromDegrees) / 5.0f)));
    for (int i = 0; i <= steps; ++i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
        pts.push_back(centre + Vec2{std::cos(a), std::sin(a)} * outer);
    }
    // The inner edge is walked backwards so that the contour turns round at the end of the outer
    // edge instead of crossing itself.
    for (int i = steps; i >= 0; --i) {
        const float a = (fromDegrees + (toDegrees - fromDegrees) * static_cast<float>(i) / static_cast<float>(steps)) * kDeg2Rad;
        pts.push_back(centre + Vec2{std::cos(a), std::sin(a)} * inner);
    }
    return ShapePath().polygon(pts);
}

ShapePath outline(std::string_view name, Vec2 centre, float size, float rotationDegrees) {
    std::vector<Vec2> pts;
    for (Vec2 p : outlineByName(name)) pts.push_back(centre + p * size);
    ShapePath path;
    path.polygon(pts);
    // The points are already placed around `centre`, so turning about that same point leaves the
    // position unchanged.
    if (rotationDegrees != 0.0f) path.rotate(centre, rotationDegrees);
    return path;
}

std::vector<Vec2> band(std::span<const Vec2> line, float width) {
    std::vector<Vec2> left, right;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The end points stand in for their own missing neighbour, so an end uses its single
        // segment and an inner point the chord between its two neighbours. The line needs two
        // distinct points to have a direction.
        const Vec2 prev = line[i > 0 ? i - 1 : i], next = line[i + 1 < line.size() ? i + 1 : i];
        const Vec2 d = normalized(next - prev);
        const Vec2 n = Vec2{-d.y, d.x} * (width * 0.5f);
        left.push_back(line[i] + n);
        right.push_back(line[i] - n);
    }
    // The right side is appended in reverse to close the loop. For (0,0), (10,0) and width 4 the
    // result is (0,2), (10,2), (10,-2), (0,-2).
    left.insert(left.end(), right.rbegin(), right.rend());
    return left;
}

std::vector<Vec2> onFace(Vec2 centre, Vec2 u, Vec2 v, int points) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points; ++i) {
        // The fraction stops short of 1, so the first point isn't repeated at the end.
        const float a = static_cast<float>(i) / static_cast<float>(points) * 2.0f * kPi;
        pts.push_back(centre + u * std::cos(a) + v * std::sin(a));
    }
    return pts;
}

ShapePath hills(const Rect& area, float height) {
    // These are the bottom right and bottom left corners; the crest then runs left to right and
    // closes the shape. `area.height` cancels out here, so it doesn't limit the crest.
    std::vector<Vec2> pts{area.max() - Vec2{0.0f, area.height}, area.min()};
    for (int i = 0; i <= 24; ++i) {
        const float t = static_cast<float>(i) / 24.0f;
        pts.push_back({area.x + area.width * t,
                       area.y + height * (0.8f + 0.25f * std::sin(t * 6.3f + 0.6f) + 0.1f * std::sin(t * 17.0f))});
    }
    return ShapePath().polygon(pts);
}

ShapePath star(Vec2 centre, float outer, float inner, int points, float rotationDegrees) {
    std::vector<Vec2> pts;
    for (int i = 0; i < points * 2; ++i) {
        // Tips and notches alternate, with even i on the outer radius. Five points give ten
        // corners 36 degrees apart.
        const float a = (rotationDegrees + 180.0f * static_cast<float>(i) / static_cast<float>(points)) * kDeg2Rad;
        pts.push_back(centre + Vec2{std::cos(a), std::sin(a)} * (i % 2 == 0 ? outer : inner));
    }
    return ShapePath().polygon(pts);
}

Vec2 iso(Vec2 origin, float x, float y, float z) {
    // 0.866 and 0.5 are the cosine and sine of 30 degrees, so both ground axes climb at that
    // angle.
    return origin + Vec2{0.866f, 0.5f} * x + Vec2{-0.866f, 0.5f} * z + Vec2{0.0f, y};
}

ShapePath heart(Vec2 centre, float size) { return outline("heart", centre, size); }

ShapePath spade(Vec2 centre, float size) {
    ShapePath p = outline("heart", centre + Vec2{0.0f, size * 0.08f}, size * 0.86f, 180.0f);
    p.polygon({centre + Vec2{-size * 0.2f, -size * 0.5f}, centre + Vec2{size * 0.2f, -size * 0.5f},
               centre + Vec2{0.0f, -size * 0.05f}});
    return p;
}

ShapePath diamond(Vec2 centre, float size) {
    const float w = size * 0.36f, h = size * 0.5f;
    return poly({centre + Vec2{0, -h}, centre + Vec2{w, 0}, centre + Vec2{0, h}, centre + Vec2{-w, 0}});
}

void ball(Canvas& c, Vec2 centre, float radius, Color base) {
    // The gradient box is centred up and to the left, where the light falls. Its half side is 1.5
    // radii, just past the farthest rim point at about 1.49.
    c.fill(circle(centre, radius), Fill::radial(lighter(base, 0.25f), darker(base, 0.62f)),
           Rect::fromCenterSize(centre + Vec2{-radius * 0.35f, radius * 0.35f}, Vec2{radius, radius} * 3.0f));
    glint(c, centre + Vec2{-radius * 0.38f, radius * 0.4f}, radius * 0.42f);
}

void glint(Canvas& c, Vec2 centre, float radius) { c.glow(centre, radius, Color{1, 1, 1, 0.85f}); }

void isoBox(Canvas& c, Vec2 o, Vec3 s, Color color) {
    // Right face, left face and top, in that order. They meet only along shared edges, so none
    // hides another.
    c.fill(poly({iso(o, 0, 0, 0), iso(o, s.x, 0, 0), iso(o, s.x, s.y, 0), iso(o, 0, s.y, 0)}), darker(color, 0.72f));
    c.fill(poly({iso(o, 0, 0, 0), iso(o, 0, 0, s.z), iso(o, 0, s.y, s.z), iso(o, 0, s.y, 0)}), darker(color, 0.86f));
    c.fill(poly({iso(o, 0, s.y, 0), iso(o, s.x, s.y, 0), iso(o, s.x, s.y, s.z), iso(o, 0, s.y, s.z)}),
           lighter(color, 0.12f));
}

void cylinder(Canvas& c, Vec2 base, float radius, float height, Color side, Color top) {
    const float squash = 0.32f;
    ShapePath body;
    body.ellipse(base, {radius, radius * squash});
    body.rect({base.x - radius, base.y, 2 * radius, height});
    c.fill(body, Fill::linear(lighter(side, 0.18f), darker(side, 0.66f), 0.0f));
    // Painted after the body so that the ellipse hides the straight upper edge of the rectangle.
    c.fill(ellipse(base + Vec2{0.0f, height}, {radius, radius * squash}), top);
}

void burst(Canvas& c, Vec2 centre, float inner, float outer, int rays, Color color, float width) {
    ShapePath p;
    for (int i = 0; i < rays; ++i) {
        // The first ray points straight up and the rest follow at equal angles.
        const float a = (90.0f + 360.0f * static_cast<float>(i) / static_cast<float>(rays)) * kDeg2Rad;
        const Vec2 d{std::cos(a), std::sin(a)};
        p.line(centre + d * inner, centre + d * outer, width);
    }
    c.fill(p, color);
}

}  // namespace tb::icons
