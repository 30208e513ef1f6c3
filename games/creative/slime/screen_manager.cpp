/*
 * Simulates the slime as a grid of points joined by springs and draws it as one mesh.
 * InitializeScreen() sizes the grid, places the points, connects the springs and builds the mesh;
 * after that each update() runs the springs, moves the points and copies them into the mesh, in
 * that order. Fingers come in through AddScreenForces(), which changes the points' acceleration,
 * damping and target colour and leaves moving them to UpdateScreen(). Points, vertices and colours
 * share one layout, column after column with index column * rows_ + row, and code that walks any
 * of them relies on it.
 */
#include "games/creative/slime/screen_manager.h"

#include <algorithm>
#include <cstdint>
#include <cmath>
#include <limits>
#include <string>

#include "common/host/game_host.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "games/creative/slime/slime_manager.h"

namespace tb {
namespace {

// A null texture gives an empty name, so the reflected list keeps one entry per slot.
std::string nameOf(const std::shared_ptr<Texture>& texture) { return texture ? texture->name : std::string(); }

// The smallest grid whose texture coordinates are defined (they divide by
// the columns and rows minus one).
constexpr int kMinimumGridSide = 2;
constexpr int kMaximumGridSide = 512;  // points along a side; the app uses 128

// The sheet is drawn with its dents shallower than the points sit: the
// spring grid presses a finger in deep and steep, which lit as it stands
// turns the walls of the dent edge-on to the light (a dark tube with a
// jagged rim). Drawn at a fraction of the depth, with the last shallow
// remnant of a dent dropped, it reads as the glossy surface pressed in
// and springs back flat without a lingering shadow.
constexpr float kShownDepth = 0.1f;
constexpr float kFlatDepth = 0.04f;

// Changes the depth alone and keeps its sign. A point at z = -2.04 is drawn at -(2.04 - 0.04) *
// 0.1 = -0.2, and one at z = 0.03 is drawn flat at 0.
Vec3 shownPosition(Vec3 at) {
    const float depth = std::max(std::abs(at.z) - kFlatDepth, 0.0f) * kShownDepth;
    return {at.x, at.y, at.z < 0.0f ? -depth : depth};
}

}  // namespace

void ScreenManager::reflect(Reflection<ScreenManager>& r) {
    r.field("screenWidth", &ScreenManager::screenWidth);
    r.field("screenHeight", &ScreenManager::screenHeight);
    r.field("screenScaling", &ScreenManager::screenScaling);
    r.field("screenRenderMode", &ScreenManager::screenRenderMode);
    r.field("screenPointsWeight", &ScreenManager::screenPointsWeight);
    r.field("speedDamping", &ScreenManager::speedDamping);
    r.field("wideLineColor", &ScreenManager::wideLineColor);
    r.field("narrowLineColor", &ScreenManager::narrowLineColor);
    r.field("wideLineHorSpace", &ScreenManager::wideLineHorSpace);
    r.field("wideLineVerSpace", &ScreenManager::wideLineVerSpace);
    r.field("springHardness", &ScreenManager::springHardness);
    r.field("springDamping", &ScreenManager::springDamping);
    r.field("springCornerHardness", &ScreenManager::springCornerHardness);
    r.field("springCornerDamping", &ScreenManager::springCornerDamping);
    r.field("limitCorners", &ScreenManager::limitCorners);
    r.field("weakSpringHardness", &ScreenManager::weakSpringHardness);
    r.field("weakSpringDamping", &ScreenManager::weakSpringDamping);
    r.field("weakSpringDuration", &ScreenManager::weakSpringDuration);
    r.field("ScalerQuatityforDistance", &ScreenManager::ScalerQuatityforDistance);
    r.field("normalCalculation", &ScreenManager::normalCalculation);
    r.field("backToPreviousColor", &ScreenManager::backToPreviousColor);
    r.field("backToPreviousColorDelay", &ScreenManager::backToPreviousColorDelay);
    r.field("backToPreviousColorSpeed", &ScreenManager::backToPreviousColorSpeed);
    r.property<ScreenManager, std::vector<std::string>>("minetextures", [](const ScreenManager& s) {
        std::vector<std::string> names;
        for (const auto& t : s.minetextures) names.push_back(nameOf(t));
        return names;
    });
    r.property<ScreenManager, std::string>(
        "minemat", [](const ScreenManager& s) { return s.minemat ? s.minemat->name : std::string(); });
    r.property<ScreenManager, int>("gridColumns", [](const ScreenManager& s) { return s.columns_; });
    r.property<ScreenManager, int>("gridRows", [](const ScreenManager& s) { return s.rows_; });
    r.method("InitializeScreen", &ScreenManager::InitializeScreen);
    r.method("ChangeMaterial", &ScreenManager::ChangeMaterial);
}

// The mesh must exist before InitializeScreen(), because changemeshofslime() returns at once
// without one. It is marked dynamic since its vertices are rewritten during play.
void ScreenManager::start() {
    instance = this;
    renderer_ = object().get<MeshRenderer>();
    mesh_ = std::make_shared<Mesh>();
    mesh_->name = object().name() + " Mesh";
    mesh_->dynamic = true;
    if (MeshRenderer* r = renderer_.get()) r->mesh = mesh_;
    InitializeScreen();
    logGameEvent(scene(), "slime1");
}

void ScreenManager::update() {
    // InitializeScreen() writes the corrected sizes back to both fields, so after a rebuild they
    // equal columns_ and rows_ and the check falls quiet; otherwise a value out of range would
    // rebuild the grid every frame.
    if (screenWidth != columns_ || screenHeight != rows_) InitializeScreen();
    UpdateScreen();
    UpdateSlime();
}

void ScreenManager::onDestroy() {
    // If another manager has taken over as the instance, destroying this one leaves that entry
    // alone.
    if (instance.get() == this) instance = nullptr;
}

// Centres the sheet on the object's origin, in the plane z = 0. With 128 columns and a scaling of
// 1, column 0 lies at -64, column 64 at 0 and column 127 at 63.
Vec3 ScreenManager::restPosition(int column, int row) const {
    const float s = screenScaling;
    return {s * static_cast<float>(column) - s * static_cast<float>(columns_) * 0.5f,
            s * static_cast<float>(row) - s * static_cast<float>(rows_) * 0.5f, 0.0f};
}

void ScreenManager::InitializeScreen() {
    // Both spacings are divisors in the modulo below, so they must not be zero.
    wideLineHorSpace = std::max(wideLineHorSpace, 1);
    wideLineVerSpace = std::max(wideLineVerSpace, 1);
    // The grid's sides size its allocation and every frame's loops: a value
    // set from outside is held to what a screen can show.
    screenHeight = std::clamp(screenHeight, kMinimumGridSide, kMaximumGridSide);
    const Screen& display = scene().screen();
    // The width follows the display's shape and replaces any value set from outside: 128 rows on a
    // 1080 by 1920 display give 128 * 1080 / 1920 = 72 columns. The product is taken in 64 bits so
    // that it cannot overflow before the clamp. Without a display height the field keeps its own
    // value, clamped below.
    if (display.height > 0)
        screenWidth = static_cast<int>(std::clamp<std::int64_t>(
            std::int64_t{screenHeight} * display.width / display.height, kMinimumGridSide, kMaximumGridSide));
    screenWidth = std::clamp(screenWidth, kMinimumGridSide, kMaximumGridSide);

    columns_ = screenWidth;
    rows_ = screenHeight;
    // Drops all points along with their motion and colours. The springs are connected through
    // addresses of points in this vector, so InitializeSprings() must follow whenever it is
    // refilled.
    grid_.assign(static_cast<std::size_t>(columns_) * static_cast<std::size_t>(rows_), screenPoints{});
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            // Either direction is enough: with both spacings at 4, the points of columns 0, 4, 8
            // and of rows 0, 4, 8 take the wide colour.
            const bool wide = c % wideLineHorSpace == 0 || r % wideLineVerSpace == 0;
            screenPoints& p = at(c, r);
            p.Initialization(restPosition(c, r), screenPointsWeight, speedDamping,
                             wide ? wideLineColor : narrowLineColor);
            p.Color = Color::red();  // fades in towards its line colour
        }
    }
    InitializeSprings();
    changemeshofslime();
}

// Ties the border to its place, ties some inner points weakly to theirs, and joins every point to
// its right and upper neighbour. Needs the points already placed by Initialization().
void ScreenManager::InitializeSprings() {
    // Used as a spacing in grid steps, not as a time. With 3, the inner point (3, 5) gets a weak
    // spring to its own place and (4, 5) does not; with 1, every inner point gets one.
    const int weakEvery = std::max(weakSpringDuration, 1);
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            screenPoints& p = at(c, r);
            for (screenSpring& spring : p.m_GridSpring) spring.Reset();
            p.Clamped = false;
            const bool border = c == 0 || r == 0 || c == columns_ - 1 || r == rows_ - 1;
            if (border) {
                // The border is either marked as clamped or held by a spring to its original
                // position, never both.
                if (limitCorners)
                    p.Clamped = true;
                else
                    p.ConnectTo(&p, screenSpringType::OriginalPosition, springCornerHardness, springCornerDamping,
                                ScalerQuatityforDistance);
            } else if (c % weakEvery == 0 || r % weakEvery == 0) {
                p.ConnectTo(&p, screenSpringType::OriginalPosition, weakSpringHardness, weakSpringDamping,
                            ScalerQuatityforDistance);
            }
            // Links are made backwards, from a neighbour already visited to this point. Each pair
            // is joined once, and the neighbour's Reset() above has already run; a link to a point
            // still to come, stored there, would be wiped.
            if (c > 0)
                at(c - 1, r).ConnectTo(&p, screenSpringType::Right, springHardness, springDamping,
                                       ScalerQuatityforDistance);
            if (r > 0)
                at(c, r - 1).ConnectTo(&p, screenSpringType::Up, springHardness, springDamping,
                                       ScalerQuatityforDistance);
        }
    }
}

// Rebuilds the whole mesh from the grid. In a mode other than Plane, or without a grid, the mesh
// is left empty.
void ScreenManager::changemeshofslime() {
    if (!mesh_) return;
    Mesh& m = *mesh_;
    m.vertices.clear();
    m.colors.clear();
    m.uv.clear();
    m.normals.clear();
    m.indices.clear();
    if (screenRenderMode == ScreenMode::Plane && hasGrid()) {
        const std::size_t count = grid_.size();
        m.vertices.reserve(count);
        m.colors.reserve(count);
        m.uv.reserve(count);
        // Dividing by the count minus one puts the last column exactly at 1: with 72 columns the
        // step is 1/71 and column 71 gets 71/71.
        const float uStep = 1.0f / static_cast<float>(columns_ - 1);
        const float vStep = 1.0f / static_cast<float>(rows_ - 1);
        for (int c = 0; c < columns_; ++c) {
            for (int r = 0; r < rows_; ++r) {
                const screenPoints& p = at(c, r);
                m.vertices.push_back(shownPosition(p.Position));
                m.colors.push_back(p.Color);
                m.uv.push_back({static_cast<float>(c) * uStep, static_cast<float>(r) * vStep});
            }
        }
        // Two triangles of three indices per cell: 72 by 128 points make 71 * 127 cells and 54102
        // indices.
        m.indices.reserve(static_cast<std::size_t>((columns_ - 1) * (rows_ - 1) * 6));
        // Must number the vertices in the order they were pushed above, rows running inside
        // columns.
        const auto vertex = [this](int c, int r) { return static_cast<std::uint32_t>(c * rows_ + r); };
        for (int c = 1; c < columns_; ++c) {
            for (int r = 1; r < rows_; ++r) {
                const std::uint32_t a = vertex(c - 1, r - 1), b = vertex(c - 1, r), cc = vertex(c, r),
                                    d = vertex(c, r - 1);
                // Both triangles share the diagonal from lower left to upper right and run the
                // same way round, so they face the same side.
                m.indices.insert(m.indices.end(), {a, b, cc, cc, d, a});
            }
        }
        normals_.recalculate(columns_, rows_, m.vertices, m.normals);
        normalsStale_ = false;
    }
    m.changed();
}

// The springs work while the slime is touched and for as long after release as releaseTime stays
// above zero; both values are static state of SlimeManager.
bool ScreenManager::springsActive() const { return SlimeManager::touchCheck || SlimeManager::releaseTime > 0.0f; }

// Two loops rather than one, so that every spring is worked out before any point moves; merged,
// later points would see neighbours already shifted. The second loop runs even with the springs
// off, so motion and colour still progress.
void ScreenManager::UpdateScreen() {
    if (springsActive())
        for (screenPoints& p : grid_) p.UpdateSprings();
    const float now = time();
    for (screenPoints& p : grid_)
        p.UpdatePositionAndColor(backToPreviousColor, backToPreviousColorDelay, backToPreviousColorSpeed, now);
}

void ScreenManager::UpdateSlime() {
    if (screenRenderMode != ScreenMode::Plane || !mesh_) return;
    Mesh& m = *mesh_;
    if (m.vertices.size() != grid_.size()) changemeshofslime();  // switched to Plane after the build
    normals_.begin();
    for (int c = 0; c < columns_; ++c) {
        for (int r = 0; r < rows_; ++r) {
            const std::size_t k = static_cast<std::size_t>(c * rows_ + r);
            const Vec3 shown = shownPosition(grid_[k].Position);
            // Compares the drawn positions, not the simulated ones: a change of depth within
            // kFlatDepth leaves the vertex as it was and costs no new normals.
            if (shown != m.vertices[k]) {
                m.vertices[k] = shown;
                normals_.moved(c, r);
            }
            m.colors[k] = grid_[k].Color;
        }
    }
    // The normals change only around the vertices that moved: a still sheet,
    // or the still part of one, keeps the normals it has.
    if (!normalCalculation) {
        // With normals switched off, moves are only remembered. The partial update knows just this
        // frame's moved vertices, so the first frame after switching back on needs a full
        // recalculation.
        normalsStale_ = normalsStale_ || normals_.anyMoved();
    } else if (normalsStale_) {
        normals_.recalculate(columns_, rows_, m.vertices, m.normals);
        normalsStale_ = false;
    } else {
        normals_.update(m.vertices, m.normals);
    }
    m.changed();
}

// Puts every point back in its rest place with one colour, ignoring the wide and narrow lines. The
// mesh is not touched here; UpdateSlime() copies the result on its next pass.
void ScreenManager::Reset(Color color) {
    for (int c = 0; c < columns_; ++c)
        for (int r = 0; r < rows_; ++r) at(c, r).Initialization(restPosition(c, r), screenPointsWeight, speedDamping, color);
}

void ScreenManager::AddScreenForce(bool hasColor, Vec3 cur, Vec3 prev, float force, float reach, Color color) {
    const ScreenForce finger{cur, prev};
    AddScreenForces(hasColor, {&finger, 1}, force, reach, color);
}

// reach is a squared distance in the sheet's local units, compared with q below. With reach 4 a
// finger acts within 2 units, and a point 1 unit away gets the weight 4 - 1 = 3. Weights are not
// shared out between fingers: a point within reach of two is pushed by both.
void ScreenManager::AddScreenForces(bool hasColor, std::span<const ScreenForce> fingers, float force, float reach,
                                    Color color) {
    if (!hasGrid() || fingers.empty()) return;
    const Transform& t = object().transform();
    fingers_.clear();
    // The box around every finger's reach (with a hair to spare for
    // rounding): points outside it are skipped without looking at each finger.
    const float radius = std::sqrt(std::max(reach, 0.0f)) * 1.01f;
    // Starting inside out at infinity lets the first finger set both corners; the early return
    // above guarantees there is one.
    Vec2 lo{std::numeric_limits<float>::infinity(), std::numeric_limits<float>::infinity()};
    Vec2 hi = -lo;
    for (const ScreenForce& finger : fingers) {
        const Vec3 c = t.inverseTransformPoint(finger.cur);
        const Vec3 p = t.inverseTransformPoint(finger.prev);
        // The motion runs from the current position back to the previous one, and its depth is
        // dropped.
        fingers_.push_back({{c.x, c.y}, {p.x - c.x, p.y - c.y}});
        lo = {std::min(lo.x, c.x - radius), std::min(lo.y, c.y - radius)};
        hi = {std::max(hi.x, c.x + radius), std::max(hi.y, c.y + radius)};
    }
    const float now = time();
    for (screenPoints& point : grid_) {
        const Vec3 at = point.Position;
        if (at.x < lo.x || at.x > hi.x || at.y < lo.y || at.y > hi.y) continue;
        for (const LocalFinger& finger : fingers_) {
            const float dx = finger.at.x - at.x;
            const float dy = finger.at.y - at.y;
            const float q = dx * dx + dy * dy;
            if (q >= reach) continue;
            const float w = reach - q;
            // A point deeper than 2 is pushed no further in and just follows the motion sideways.
            // For weight 3 and motion (4, 0) the push is (4, 0, -3) with length 5, so the
            // direction is (0.8, 0, -0.6).
            const Vec3 push{finger.motion.x, finger.motion.y, std::abs(at.z) > 2.0f ? 0.0f : -w};
            const float n = length(push);
            // A resting finger over a deep point gives a zero push, which must not be divided by
            // its length.
            const Vec3 dir = n > 0.00001f ? push / n : Vec3{};
            point.Acceleration += dir * w * force * point.InverseMass;
            // Applied once per finger in reach, so two fingers multiply the damping by 0.36.
            point.Damping *= 0.6f;
            point.LastForceTime = now;
            if (hasColor) {
                // The pull moves the colour at most all the way to `color` in
                // one frame: a larger step would overshoot and grow without bound.
                const float pull = std::min(w * 7.0f, 1.0f);
                // With w = 0.05 the colour goes 35 percent of the way; from w = 1/7 upwards it is
                // taken over whole. Alpha stays as it was.
                point.TargetColor.r += (color.r - point.TargetColor.r) * pull;
                point.TargetColor.g += (color.g - point.TargetColor.g) * pull;
                point.TargetColor.b += (color.b - point.TargetColor.b) * pull;
            }
        }
    }
}

void ScreenManager::ChangeTexture(std::shared_ptr<Texture> texture) {
    if (MeshRenderer* r = renderer_.get()) r->material().texture = std::move(texture);
}

void ScreenManager::ChangeMaterial() {
    if (MeshRenderer* r = renderer_.get()) r->setMaterial(minemat);
}

// Returns null outside the grid. The pointer leads into grid_, so it must not be kept across
// InitializeScreen(), which refills that vector.
const screenPoints* ScreenManager::point(int column, int row) const {
    if (column < 0 || row < 0 || column >= columns_ || row >= rows_) return nullptr;
    return &grid_[static_cast<std::size_t>(column * rows_ + row)];
}

}  // namespace tb
