/*
 * Supplies the shared meshes and pop sounds of the balloons and a template for the burst. The
 * meshes come from one outline that is scaled, smoothed and turned about its axis, and the sounds
 * from one set of parameters varied by index. Registration hands over callbacks that make each
 * asset under a fixed name. The burst template does not register anything itself; it assembles
 * three short particle systems and a timer that removes them.
 */
#include "common/balloon/balloon_look.h"

#include <algorithm>
#include <array>
#include <vector>

#include "common/behaviours/destroyit_after_interval.h"
#include "common/kit/define_once.h"
#include "engine/assets/assets.h"
#include "engine/assets/meshes.h"
#include "engine/audio/synth.h"
#include "engine/core/scene_object.h"
#include "engine/render/particle_system.h"

namespace tb {
namespace {

// Up the outside from the knot to the crown; `stretch` scales the height, `top` widens the crown.
Mesh balloonMesh(const std::string& name, float width, float height, float top) {
    const std::array<Vec2, 10> shape{{{0.0f, -0.62f},
                                      {0.08f, -0.60f},
                                      {0.22f, -0.50f},
                                      {0.38f, -0.30f},
                                      {0.48f, -0.06f},
                                      {0.50f + 0.02f * top, 0.16f},
                                      {0.46f + 0.04f * top, 0.36f},
                                      {0.34f + 0.04f * top, 0.54f},
                                      {0.17f, 0.64f},
                                      {0.0f, 0.67f}}};
    std::array<Vec2, 10> keys{};
    for (std::size_t i = 0; i < shape.size(); ++i) {
        // Only the part above y = 0 is stretched, so the knot end stays at -0.62 for every shape.
        // With a height of 1.55 the crown moves from 0.67 to about 1.04.
        const float y = shape[i].y < 0 ? shape[i].y : shape[i].y * height;
        keys[i] = {shape[i].x * width, y};
    }
    // A smooth outline through the keys (Catmull-Rom), so the silhouette shows no corners.
    constexpr int kSteps = 5;
    std::vector<Vec2> profile;
    for (std::size_t i = 0; i + 1 < keys.size(); ++i) {
        // The curve needs a neighbour on each side of the segment from p1 to p2. At the two ends
        // the end key stands in for the missing one, which keeps the indices in range.
        const Vec2 p0 = keys[i == 0 ? 0 : i - 1], p1 = keys[i], p2 = keys[i + 1];
        const Vec2 p3 = keys[std::min(i + 2, keys.size() - 1)];
        // Each segment gives five points from t = 0 up to 0.8 and leaves out its end, which the
        // next segment adds as its start. Nine segments make 45 points, and the last key, added
        // after the loop, closes the crown.
        for (int k = 0; k < kSteps; ++k) {
            const float t = static_cast<float>(k) / kSteps, t2 = t * t, t3 = t2 * t;
            profile.push_back((p1 * 2.0f + (p2 - p0) * t + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * t2 +
                               (p1 * 3.0f - p0 - p2 * 3.0f + p3) * t3) *
                              0.5f);
        }
    }
    profile.push_back(keys.back());
    // The smoothing can overshoot past the axis near the ends, and a negative radius would fold
    // the surface through itself.
    for (Vec2& p : profile) p.x = std::max(p.x, 0.0f);
    profile.front().x = 0.0f;
    Mesh mesh = latheMesh(profile, 48, 80.0f);
    mesh.name = name;
    return mesh;
}

AudioClipPtr popSound(int index) {
    PopParams pop;
    // Indices 0, 1 and 2 give 300, 390 and 480; the seed changes as well, so the noise differs
    // between the pops.
    pop.pitch = 300.0f + 90.0f * static_cast<float>(index);
    pop.length = 0.2f;
    pop.brightness = 0.75f;
    pop.noise = 0.7f;
    pop.decay = 0.03f;
    pop.peak = 0.85f;
    pop.seed = 350 + static_cast<std::uint64_t>(index);
    return synthPop(pop, "balloon-pop-" + std::to_string(index));
}

// Adds a child that emits count particles at once at time 0 and nothing afterwards. The system
// belongs to the new child, and the caller sets shape, speed and colours through the returned
// reference.
ParticleSystem& burst(SceneObject& root, const std::string& name, int count, int order) {
    ParticleSystem& p = root.addChild(name).add<ParticleSystem>();
    p.looping = false;
    p.duration = 0.2f;
    p.rateOverTime = 0.0f;
    p.bursts = {{0.0f, count}};
    p.sortingOrder = order;
    return p;
}

}  // namespace

void defineBalloonAssets() {
    defineOnce("balloon", [](Assets& a) {
        a.defineMesh("balloon-round", [] { return balloonMesh("balloon-round", 1.0f, 1.0f, 0.0f); });
        a.defineMesh("balloon-long", [] { return balloonMesh("balloon-long", 0.72f, 1.55f, 0.0f); });
        a.defineMesh("balloon-pear", [] { return balloonMesh("balloon-pear", 1.0f, 1.15f, 1.0f); });
        a.defineMesh("balloon-knot", [] {
            Mesh knot = coneMesh(0.09f, 0.14f, 16);
            knot.name = "balloon-knot";
            return knot;
        });
        // i is captured by value, as each callback needs its own index even if it runs after the
        // loop has ended.
        for (int i = 0; i < kBalloonPopSounds; ++i)
            a.defineSound("balloon-pop-" + std::to_string(i), [i] { return popSound(i); });
    });
}

const std::vector<std::string>& balloonShapeMeshes() {
    // Built on the first call and kept for the whole run, so the reference stays valid. The names
    // must match those registered above; the knot is left out because it is not a balloon shape.
    static const std::vector<std::string> names{"balloon-round", "balloon-long", "balloon-pear"};
    return names;
}

Template balloonBurstTemplate(std::string name, Color color, float size) {
    return Template(std::move(name), [color, size](SceneObject& root) {
        // Longer than any particle lasts: emission takes at most 0.2 s and the longest life is 0.9
        // s.
        root.add<DestroyitAfterInterval>().Interval = 1.5f;

        // The cast drops the fraction: size 1 gives 23 shreds, size 1.5 gives 25. The sorting
        // orders 39, 40 and 41 put the puff behind the shreds and the glints in front.
        ParticleSystem& shreds = burst(root, "Shreds", static_cast<int>(18.0f + 5.0f * size), 40);
        shreds.shape = ParticleShape::Circle;
        shreds.radius = 0.3f * size;
        shreds.startSpeed = {2.0f * size, 5.0f * size};
        shreds.startLifetime = {0.5f, 0.9f};
        shreds.startSize = {0.12f * size, 0.3f * size};
        shreds.startColor = {color, lerp(color, Color::white(), 0.3f)};
        shreds.gravityModifier = 0.8f;
        shreds.sizeOverLifetime = Curve::linear(1.0f, 0.4f);
        shreds.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});

        ParticleSystem& puff = burst(root, "Puff", 1, 39);
        puff.shape = ParticleShape::Point;
        puff.startSpeed = 0.0f;
        puff.startLifetime = 0.25f;
        puff.startSize = 1.2f * size;
        puff.startColor = Color{1, 1, 1, 0.55f};
        puff.sizeOverLifetime = Curve::linear(0.5f, 1.6f);
        puff.colorOverLifetime = Gradient::between(Color::white(), Color{1, 1, 1, 0});

        ParticleSystem& glints = burst(root, "Glints", 8, 41);
        glints.shape = ParticleShape::Circle;
        glints.radius = 0.4f * size;
        glints.startSpeed = {0.8f * size, 2.0f * size};
        glints.startLifetime = {0.25f, 0.45f};
        glints.startSize = {0.08f * size, 0.16f * size};
        glints.startColor = Color{1.0f, 0.98f, 0.85f, 1};
        glints.sizeOverLifetime = Curve{{{0.0f, 0.4f}, {0.3f, 1.0f}, {1.0f, 0.0f}}};
    });
}

}  // namespace tb
