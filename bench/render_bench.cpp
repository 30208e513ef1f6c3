// Cost of the GL renderer on Mesa's software rasteriser (llvmpipe): one
// frame of a demo-like scene at 720x1280, a thousand sprites of one texture
// (one batch), and a whole 1024x1024 texture upload against a 64x64 dirty
// rectangle of the same texture.
#include <benchmark/benchmark.h>

#include <GLES3/gl3.h>

#include <cmath>
#include <memory>

#include "bench/bench_scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace tb::bench {
namespace {

// One renderer for the whole process, built on the first call and shared by the three benchmarks,
// so a setting changed by one carries over to the next. Each of them calls ensureContext() before
// it asks for renderer().
OffscreenRenderer& offscreen() {
    static OffscreenRenderer renderer;
    return renderer;
}

// A cube of side 1 around the origin. Corners are not shared between faces: each face adds its own
// four vertices so that they can carry its flat normal, which makes 24 vertices and 36 indices.
std::shared_ptr<Mesh> boxMesh() {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Vec3& n : normals) {
        // u must be a unit vector at right angles to n. {n.z, 0, -n.x} gives that for the four
        // side faces, for example (0, 0, -1) for n = (1, 0, 0), but would be zero for the top and
        // bottom, which take the x axis instead.
        const Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{1, 0, 0} : Vec3{n.z, 0, -n.x};
        const Vec3 v = cross(u, n);
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec2 k : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            mesh->vertices.push_back(n * 0.5f + u * (0.5f * k.x) + v * (0.5f * k.y));
            mesh->normals.push_back(n);
        }
        const Vec3 a = mesh->vertices[base], b = mesh->vertices[base + 1], c = mesh->vertices[base + 2];
        // Both branches leave cross(second - first, third - first) pointing along n, so all faces
        // wind the same way seen from outside. For n = (0, 0, 1), u is (1, 0, 0) and v is (0, -1,
        // 0); the product is (0, 0, -1), against n, and the order is swapped.
        if (dot(cross(b - a, c - a), n) > 0)
            mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            mesh->indices.insert(mesh->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->changed();
    return mesh;
}

// The colour is the same in every pixel and only alpha draws the disc. The alpha of `c` is not
// used.
std::shared_ptr<Texture> discTexture(int size, Color32 c) {
    auto t = std::make_shared<Texture>(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            // Pixel centres mapped to -1..1: with size 64, x = 0 gives -0.984 and x = 63 gives
            // 0.984, so the disc is symmetric.
            const float dx = (static_cast<float>(x) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            const float dy = (static_cast<float>(y) + 0.5f) / static_cast<float>(size) * 2.0f - 1.0f;
            // The distance to the rim in pixels, clamped, which makes an edge one pixel wide. With
            // size 64, a point half a pixel inside the rim gets 0.5 and is stored as 127; the
            // corners come out negative and become 0.
            const float a = clamp01((1.0f - std::sqrt(dx * dx + dy * dy)) * static_cast<float>(size) * 0.5f);
            t->setPixel(x, y, {c.r, c.g, c.b, static_cast<std::uint8_t>(a * 255.0f)});
        }
    t->apply();
    return t;
}

class PanelLayer : public OverlayLayer {
public:
    std::vector<OverlayQuad> quads;
    // Appends, so quads already in the list stay in front of these.
    void drawOverlay(OverlayList& out) override { out.insert(out.end(), quads.begin(), quads.end()); }
};

// A sky, a lit table of boxes with shadows, a fountain of particles, a
// trail, a line, sprites and an interface bar of a dozen quads.
struct DemoScene {
    Scene scene;
    PanelLayer panel;
    std::shared_ptr<Texture> bubble = discTexture(64, {120, 200, 255, 255});

    DemoScene() {
        scene.screen().width = 720;
        scene.screen().height = 1280;
        scene.environment().sky = "default";
        SceneObject& cam = scene.createObject("Main Camera");
        cam.setTag("MainCamera");
        cam.transform().setPosition({0, 6, -9});
        cam.transform().setEulerAngles({30, 0, 0});
        cam.add<Camera>();
        SceneObject& sun = scene.createObject("Sun");
        sun.transform().setEulerAngles({50, -30, 0});
        sun.add<Light>();

        auto mesh = boxMesh();
        auto table = std::make_shared<Material>();
        table->color = {0.93f, 0.86f, 0.76f, 1};
        SceneObject& ground = scene.createObject("Table");
        // The mesh has side 1, so the scale is the size in units. At a thickness of 0.2 and a
        // centre at -0.1 the table top lies at y = 0.
        ground.transform().setLocalScale({12, 0.2f, 12});
        ground.transform().setPosition({0, -0.1f, 0});
        ground.add<MeshRenderer>(mesh, table);
        // Four columns by three rows that share one mesh, each box with its own material and hue.
        // Box 7 is column 3, row 1: position (2.7, 0.5, 0.8), turned by 119 degrees, height 1.0.
        for (int i = 0; i < 12; ++i) {
            auto m = std::make_shared<Material>();
            m->color = fromHSV(static_cast<float>(i) / 12.0f, 0.5f, 0.95f);
            m->specular = 0.4f;
            SceneObject& box = scene.createObject("Box");
            box.transform().setPosition({static_cast<float>(i % 4) * 1.8f - 2.7f, 0.5f, static_cast<float>(i / 4) * 1.8f - 1.0f});
            box.transform().setEulerAngles({0, static_cast<float>(i) * 17.0f, 0});
            box.transform().setLocalScale({0.9f, 0.9f + 0.1f * static_cast<float>(i % 3), 0.9f});
            box.add<MeshRenderer>(mesh, m);
        }
        SceneObject& fountain = scene.createObject("Fountain");
        fountain.transform().setPosition({0, 0.2f, -2.5f});
        fountain.transform().setEulerAngles({-90, 0, 0});
        auto& ps = fountain.add<ParticleSystem>();
        // With lifetimes of 1.0 to 1.6 seconds this settles at roughly 120 * 1.3 = 156 living
        // particles.
        ps.rateOverTime = 120.0f;
        ps.startLifetime = {1.0f, 1.6f};
        ps.startSpeed = {3.0f, 4.5f};
        ps.startSize = {0.15f, 0.35f};
        ps.startColor = ColorRange{{1.0f, 0.8f, 0.4f, 1.0f}, {1.0f, 0.5f, 0.7f, 1.0f}};
        ps.gravityModifier = 0.6f;
        ps.simulationSpace = SimulationSpace::World;
        ps.colorOverLifetime = Gradient::between(Color::white(), {1, 1, 1, 0});
        ps.sizeOverLifetime = Curve::linear(1.0f, 0.4f);

        SceneObject& comet = scene.createObject("Comet");
        comet.transform().setPosition({2, 2, 0});
        auto& trail = comet.add<TrailRenderer>();
        trail.startColor = {0.6f, 0.9f, 1.0f, 1.0f};
        trail.startWidth = 0.3f;
        SceneObject& rope = scene.createObject("Rope");
        auto& line = rope.add<LineRenderer>();
        line.positions = {{-3, 3, 1}, {-1, 3.6f, 1}, {1, 3.4f, 1}, {3, 3.9f, 1}};
        line.startColor = {1.0f, 0.4f, 0.4f, 1.0f};
        line.endColor = {1.0f, 0.9f, 0.3f, 1.0f};
        line.startWidth = line.endWidth = 0.08f;
        for (int i = 0; i < 20; ++i) {
            SceneObject& s = scene.createObject("Bubble");
            // Five columns by four rows: sprite 13 is column 3, row 2, at x = 1.2 and y = 4.8.
            s.transform().setPosition({static_cast<float>(i % 5) * 1.2f - 2.4f, 3.0f + static_cast<float>(i / 5) * 0.9f, 2.0f});
            s.add<SpriteRenderer>(Sprite::fromTexture(bubble, 96.0f));
        }
        overlayLayers(scene).add(panel);
        for (int i = 0; i < 12; ++i) {
            OverlayQuad q;
            // Four columns by three rows of 160 x 60 quads, 15 apart across and 10 apart down. The
            // last column starts at 545 and ends at 705, inside the 720 wide screen.
            const float x = 20.0f + static_cast<float>(i % 4) * 175.0f, y = 1180.0f - static_cast<float>(i / 4) * 70.0f;
            q.corners = {Vec2{x, y}, Vec2{x + 160, y}, Vec2{x + 160, y + 60}, Vec2{x, y + 60}};
            q.color = {1.0f, 1.0f, 1.0f, 0.85f};
            // A raw pointer: the quad does not keep the texture alive, the `bubble` member does.
            q.texture = bubble.get();
            panel.quads.push_back(q);
        }
    }

    // Advances the scene first and then places the comet for the time just reached, so the scene's
    // own frame work meets the new position in the next step. The lookup relies on the name given
    // in the constructor.
    void step() {
        scene.frame(kFrame);
        SceneObject* comet = scene.find("Comet");
        const float t = scene.clock().time();
        // A circle of radius 2.5 at 2 radians per second, one lap in about 3.14 seconds, while the
        // height swings between 1.5 and 2.5.
        comet->transform().setPosition({2.5f * std::cos(t * 2.0f), 2.0f + 0.5f * std::sin(t * 3.0f), 2.5f * std::sin(t * 2.0f)});
    }
};

void BM_RenderDemoFrame(benchmark::State& state) {
    std::string error;
    if (!offscreen().ensureContext(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    DemoScene demo;
    // Warm-up outside the timing, so that the first measured frame already has particles and a
    // trail to draw.
    for (int i = 0; i < 60; ++i) demo.step();
    Renderer& r = *offscreen().renderer();
    r.setQuality({state.range(0) != 0, 0});
    // The measured time covers the simulation step as well as the drawing.
    for (auto _ : state) {
        demo.step();
        auto frame = r.renderToTexture(demo.scene, 720, 1280);  // the read-back waits for the frame
        benchmark::DoNotOptimize(frame);
    }
    // The renderer is shared, so the forced quality must not leak into the benchmarks that run
    // after this one.
    r.useDeviceQuality();
    state.counters["drawCalls"] = demo.scene.environment().drawCalls;
}
BENCHMARK(BM_RenderDemoFrame)->Arg(0)->Arg(1)->ArgName("shadows")->Unit(benchmark::kMillisecond);

void BM_ThousandSpritesOneBatch(benchmark::State& state) {
    std::string error;
    if (!offscreen().ensureContext(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Scene scene;
    scene.screen().width = 720;
    scene.screen().height = 1280;
    SceneObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -10});
    Camera& camera = cam.add<Camera>();
    camera.orthographic = true;
    camera.clearFlags = CameraClearFlags::SolidColor;
    auto texture = discTexture(32, {255, 200, 120, 255});
    // 25 columns by 40 rows, from (-5, -5) to (4.6, 4.75). All sprites use the one texture, which
    // is what lets them share a batch.
    for (int i = 0; i < 1000; ++i) {
        SceneObject& s = scene.createObject("Sprite");
        s.transform().setPosition({static_cast<float>(i % 25) * 0.4f - 5.0f, static_cast<float>(i / 25) * 0.25f - 5.0f, 0});
        s.add<SpriteRenderer>(Sprite::fromTexture(texture, 64.0f));
    }
    Renderer& r = *offscreen().renderer();
    // The scene is never stepped here, so only the drawing and the read-back are timed.
    for (auto _ : state) {
        auto frame = r.renderToTexture(scene, 720, 1280);
        benchmark::DoNotOptimize(frame);
    }
    // Shows whether batching holds: a value near 1000 would mean a call for each sprite.
    state.counters["drawCalls"] = scene.environment().drawCalls;
}
BENCHMARK(BM_ThousandSpritesOneBatch)->Unit(benchmark::kMillisecond);

// state.range(0): the side of the square sent (1024 = the whole texture).
void BM_TextureUpload(benchmark::State& state) {
    std::string error;
    if (!offscreen().ensureContext(error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    Texture texture(1024, 1024, {200, 100, 50, 255});
    Renderer& r = *offscreen().renderer();
    // The first upload happens before the loop, so the timed ones send changes to a texture the
    // renderer has already seen.
    r.upload(texture);
    const int side = static_cast<int>(state.range(0));
    // Wraps from 255 to 0, so two blocks in a row never have the same colour.
    std::uint8_t shade = 0;
    for (auto _ : state) {
        // A brush stroke: change the block, then send it.
        const std::vector<Color32> block(static_cast<std::size_t>(side * side), Color32{shade++, 0, 0, 255});
        texture.setPixels({100, 200, side, side}, block);
        // The smaller case marks just the square written above, and the two rectangles must agree.
        // At side 64 that is 4,096 pixels.
        if (side >= 1024)
            texture.apply();
        else
            texture.apply({100, 200, side, side});
        r.upload(texture);
        // GL may queue the upload and return at once; waiting here puts the transfer itself inside
        // the measured time.
        glFinish();
    }
    // Items are pixels. The product starts from the 64-bit iteration count, so it does not
    // overflow an int.
    state.SetItemsProcessed(state.iterations() * side * side);
}
BENCHMARK(BM_TextureUpload)->Arg(1024)->Arg(64)->ArgName("side")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace tb::bench
