/*
 * Draws small 64 x 64 scenes without a window and checks single pixels, whole pictures and the
 * renderer's counters. Each test first makes sure there is a GL context and skips itself if there
 * is none, then builds its own scene and renders it to a texture or a PNG. Most tests share one
 * renderer, so quality settings and counters carry over between them: a test that sets the quality
 * hands it back at the end, and counters are compared with a copy taken just before the render.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/offscreen_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/png.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/temp_folder.h"

namespace tb {
namespace {

// A unit cube, clockwise from the front (outside), with flat normals.
std::shared_ptr<Mesh> cube() {
    auto mesh = std::make_shared<Mesh>();
    const Vec3 normals[6] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, -1, 0}};
    for (const Vec3& n : normals) {
        // Two axes across the face, chosen so that cross(u, v) = n.
        const Vec3 u = std::fabs(n.y) > 0.5f ? Vec3{n.y, 0, 0} : Vec3{n.z, 0, -n.x};
        // u and v are perpendicular unit vectors lying in the face, so the four corners below form
        // a square of side 1.
        const Vec3 v = cross(n, u) * -1.0f;
        const Vec3 c = n * 0.5f;
        // Each face gets four vertices of its own, 24 in all. Shared corners would have to share a
        // normal, and the faces would no longer be flat.
        const auto base = static_cast<std::uint32_t>(mesh->vertices.size());
        for (const Vec2 k : {Vec2{-1, -1}, Vec2{1, -1}, Vec2{1, 1}, Vec2{-1, 1}}) {
            // The face centre lies 0.5 from the origin and the corners half a unit along u and v,
            // so the cube runs from -0.5 to 0.5 on each axis.
            mesh->vertices.push_back(c + u * (0.5f * k.x) + v * (0.5f * k.y));
            mesh->normals.push_back(n);
        }
        const Vec3 a = mesh->vertices[base], b = mesh->vertices[base + 1], d = mesh->vertices[base + 2];
        // The winding is measured instead of assumed. If the cross product of the edges points
        // against n, the last two corners of each triangle are swapped, which flips its sign.
        // Either way both triangles of a face end up facing outwards.
        if (dot(cross(b - a, d - a), n) > 0)
            mesh->indices.insert(mesh->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        else
            mesh->indices.insert(mesh->indices.end(), {base, base + 2, base + 1, base, base + 3, base + 2});
    }
    mesh->changed();
    return mesh;
}

class QuadLayer : public OverlayLayer {
public:
    std::vector<OverlayQuad> quads;
    // Appends to the list, so quads that other layers put there stay. The layer keeps its own
    // quads and hands them out again for each render.
    void drawOverlay(OverlayList& out) override { out.insert(out.end(), quads.begin(), quads.end()); }
};

OverlayQuad quadAt(float x0, float y0, float x1, float y1) {
    OverlayQuad q;
    // The corners go round the rectangle starting at (x0, y0), in screen pixels. The texture is
    // left unset; such a quad comes out plain white.
    q.corners = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    return q;
}

Scene& sized(Scene& scene, int w, int h) {
    scene.screen().width = w;
    scene.screen().height = h;
    return scene;
}

// One context for the whole program: contexts are costly on llvmpipe.
OffscreenRenderer& gl() {
    // Built on the first call and kept until the program ends.
    static OffscreenRenderer renderer;
    return renderer;
}

// GTEST_SKIP returns from the function it stands in, so this has to be used directly in a test
// body, before the renderer is needed. The do-while makes the macro a single statement.
#define REQUIRE_GL()                                              \
    do {                                                          \
        std::string why;                                          \
        if (!gl().ensureContext(why)) GTEST_SKIP() << why;        \
    } while (0)

TEST(OffscreenRender, LitCubeSpriteAndOverlayLandWhereExpected) {
    REQUIRE_GL();
    Scene scene;
    sized(scene, 64, 64);
    SceneObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -5});
    Camera& camera = cam.add<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = {0.0f, 0.0f, 0.25f, 1.0f};
    camera.fieldOfView = 40.0f;

    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({30, 20, 0});
    sun.add<Light>();

    auto red = std::make_shared<Material>();
    red->color = Color::red();
    SceneObject& box = scene.createObject("Cube");
    box.transform().setEulerAngles({20, 30, 0});
    box.add<MeshRenderer>(cube(), red);

    auto green = std::make_shared<Texture>(8, 8, Color32{0, 255, 0, 255});
    SceneObject& leaf = scene.createObject("Leaf");
    leaf.transform().setPosition({-1.2f, -1.2f, 0});
    leaf.add<SpriteRenderer>(Sprite::fromTexture(green, 16.0f));  // half a unit wide

    QuadLayer ui;
    overlayLayers(scene).add(ui);
    ui.quads = {quadAt(48, 48, 60, 60)};

    // The first value switches shadows. It is off here so that the draw count below covers the
    // three visible things alone.
    gl().renderer()->setQuality({false, 0});
    std::string error;
    auto frame = gl().renderToTexture(scene, error);
    ASSERT_TRUE(frame) << error;
    ASSERT_EQ(frame->width(), 64);
    const Color32 centre = frame->getPixel(32, 32);
    // The light changes how bright the red is, so the centre is checked against loose bounds,
    // unlike the unlit background, overlay and sprite.
    EXPECT_GT(centre.r, 80);
    EXPECT_LT(centre.g, 40);
    EXPECT_LT(centre.b, 40);
    // A corner that nothing covers shows the background: 0.25 x 255 = 63.75, which rounds to 64.
    EXPECT_EQ(frame->getPixel(2, 2), (Color32{0, 0, 64, 255}));
    EXPECT_EQ(frame->getPixel(54, 54), (Color32{255, 255, 255, 255}));
    // The sprite sits down and to the left of the cube.
    const Vec3 leafOnScreen = camera.worldToScreenPoint({-1.2f, -1.2f, 0});
    // Screen points and getPixel count from the same corner, so the point needs only truncating.
    // At distance 5 the half height is 5 x tan(20°) = 1.82, so x is 32 - 1.2 / 1.82 x 32 = 10.9,
    // or pixel 10.
    const Color32 leafPixel = frame->getPixel(static_cast<int>(leafOnScreen.x), static_cast<int>(leafOnScreen.y));
    EXPECT_EQ(leafPixel, (Color32{0, 255, 0, 255}));
    // Cube, sprite, overlay.
    EXPECT_EQ(scene.environment().drawCalls, 3);

    // With shadows the cube is drawn once more, into the shadow map.
    gl().renderer()->setQuality({true, 0});
    ASSERT_TRUE(gl().renderToTexture(scene, error));
    EXPECT_EQ(scene.environment().drawCalls, 4);
    // The renderer is shared, so the forced quality must not reach the next test.
    gl().renderer()->useDeviceQuality();
}

// A clipping material leaves out what lies on the positive side of its
// world plane: here the right half of a cube, where x > 0.
TEST(OffscreenRender, AClippingPlaneCutsAwayOneSideOfAMesh) {
    REQUIRE_GL();
    Scene scene;
    sized(scene, 64, 64);
    SceneObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 0, -5});
    Camera& camera = cam.add<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = Color::black();
    camera.fieldOfView = 40.0f;
    auto cut = std::make_shared<Material>();
    // Unlit, so the cube shows its exact colour although the scene has no light.
    cut->shading = Shading::Unlit;
    cut->color = Color::white();
    SceneObject& box = scene.createObject("Cube");
    box.transform().setLocalScale({1.6f, 1.6f, 1.6f});
    box.add<MeshRenderer>(cube(), cut);

    gl().renderer()->setQuality({false, 0});
    std::string error;
    auto whole = gl().renderToTexture(scene, error);
    ASSERT_TRUE(whole) << error;
    // The uncut cube is the control: it covers about pixels 15 to 48 across, so both 24 and 40 lie
    // on it and a black pixel later can only come from the cut.
    EXPECT_EQ(whole->getPixel(40, 32), (Color32{255, 255, 255, 255}));
    cut->clipping = true;
    // The plane's normal is +X and it passes through the origin. The camera looks along x = 0,
    // which is pixel column 32, so column 40 is on the side that is cut away and column 24 on the
    // side that stays. Everything behind column 40 also has x > 0, so the background shows
    // through.
    cut->clipPlane = {1, 0, 0, 0};
    auto clipped = gl().renderToTexture(scene, error);
    ASSERT_TRUE(clipped) << error;
    EXPECT_EQ(clipped->getPixel(24, 32), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(clipped->getPixel(40, 32), (Color32{0, 0, 0, 255}));
    gl().renderer()->useDeviceQuality();
}

TEST(OffscreenRender, ShadowsDarkenTheGroundBesideACube) {
    REQUIRE_GL();
    Scene scene;
    sized(scene, 64, 64);
    SceneObject& cam = scene.createObject("Main Camera");
    cam.setTag("MainCamera");
    cam.transform().setPosition({0, 6, 0});
    cam.transform().setEulerAngles({90, 0, 0});  // looking straight down
    Camera& camera = cam.add<Camera>();
    camera.clearFlags = CameraClearFlags::SolidColor;
    SceneObject& sun = scene.createObject("Sun");
    sun.transform().setEulerAngles({60, 90, 0});  // slanting down towards +X
    sun.add<Light>();
    auto grey = std::make_shared<Material>();
    grey->color = Color::gray();
    SceneObject& ground = scene.createObject("Ground");
    ground.transform().setLocalScale({8, 0.1f, 8});
    // Half the slab's thickness of 0.1 down, which puts its top at y = 0, where the points below
    // are measured.
    ground.transform().setPosition({0, -0.05f, 0});
    ground.add<MeshRenderer>(cube(), grey);
    SceneObject& box = scene.createObject("Box");
    box.transform().setPosition({0, 2.0f, 0});
    box.transform().setLocalScale({0.5f, 0.5f, 0.5f});
    box.add<MeshRenderer>(cube(), grey);

    std::string error;
    gl().renderer()->setQuality({true, 0});
    // The same scene is drawn twice with only the shadow switch changed, so a difference at a
    // point comes from the shadow and not from the lighting.
    auto shadowed = gl().renderToTexture(scene, error);
    gl().renderer()->setQuality({false, 0});
    auto plain = gl().renderToTexture(scene, error);
    gl().renderer()->useDeviceQuality();
    ASSERT_TRUE(shadowed && plain) << error;
    // The material is grey, so the red channel alone can stand for brightness.
    auto red = [](const Texture& t, Vec3 p) { return static_cast<int>(t.getPixel(static_cast<int>(p.x), static_cast<int>(p.y)).r); };
    // The box at height 2 throws its shadow 2 / tan(60) = 1.15 units towards +X.
    const Vec3 shade = camera.worldToScreenPoint({2.0f / std::tan(60.0f * kDeg2Rad), 0.0f, 0.0f});
    // The shaded point must be more than 20 levels darker than without shadows.
    EXPECT_LT(red(*shadowed, shade) + 20, red(*plain, shade));
    // This point lies on the side the light comes from, away from the box's shadow, so both
    // renders should agree there within 3 levels.
    const Vec3 open = camera.worldToScreenPoint({-2.0f, 0.0f, -2.0f});
    EXPECT_NEAR(red(*shadowed, open), red(*plain, open), 3);
}

// A picture whose every pixel differs, drawn 1:1 over the whole screen.
struct PictureOnScreen {
    Scene scene;
    QuadLayer ui;
    std::shared_ptr<Texture> picture = std::make_shared<Texture>(64, 64);

    PictureOnScreen() {
        sized(scene, 64, 64);
        // Without blending between neighbours, each texel reaches its screen pixel unchanged,
        // which lets mismatches() compare exactly.
        picture->filter = FilterMode::Point;
        // Red encodes x and green encodes y, so a shifted, flipped or swapped picture shows up.
        // The largest value is 63 x 4 = 252, which still fits a byte.
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                picture->setPixel(x, y, {static_cast<std::uint8_t>(x * 4), static_cast<std::uint8_t>(y * 4), 200, 255});
        picture->apply();
        overlayLayers(scene).add(ui);
        OverlayQuad q = quadAt(0, 0, 64, 64);
        // The quad holds a plain pointer; the picture member keeps the texture alive while the
        // scene is drawn.
        q.texture = picture.get();
        ui.quads = {q};
    }

    // Counts pixels that differ in any channel. The frame must be at least 64 x 64.
    int mismatches(const Texture& frame) const {
        int bad = 0;
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x)
                if (frame.getPixel(x, y) != picture->getPixel(x, y)) ++bad;
        return bad;
    }
};

TEST(TextureUpload, DirtyRectangleSendsOnlyItsPixelsAndLandsInPlace) {
    REQUIRE_GL();
    PictureOnScreen s;
    std::string error;
    auto first = gl().renderToTexture(s.scene, error);
    ASSERT_TRUE(first) << error;
    EXPECT_EQ(s.mismatches(*first), 0);
    EXPECT_TRUE(s.picture->pendingUpload().empty());

    // Change a block off the picture's origin and upload just that block.
    for (int y = 24; y < 32; ++y)
        for (int x = 16; x < 28; ++x) s.picture->setPixel(x, y, {255, 0, static_cast<std::uint8_t>(x + y), 255});
    // The rectangle is x, y, width and height: columns 16 to 27 and rows 24 to 31, just the pixels
    // changed above.
    s.picture->apply({16, 24, 12, 8});
    // A copy, since the counters keep growing; the difference after the render belongs to that
    // render alone.
    const RendererStats before = gl().renderer()->stats();
    auto second = gl().renderToTexture(s.scene, error);
    ASSERT_TRUE(second) << error;
    // 96 texels instead of the picture's 4096.
    EXPECT_EQ(gl().renderer()->stats().texelsUploaded - before.texelsUploaded, 12u * 8u);
    // Comparing the whole frame shows both that the block landed in its place and that the texels
    // around it were kept.
    EXPECT_EQ(s.mismatches(*second), 0);
    // Blue was set to x + y, so 20 + 26 = 46.
    EXPECT_EQ(second->getPixel(20, 26), (Color32{255, 0, 46, 255}));

    // Nothing pending: nothing sent.
    const RendererStats idle = gl().renderer()->stats();
    ASSERT_TRUE(gl().renderToTexture(s.scene, error));
    EXPECT_EQ(gl().renderer()->stats().textureUploads, idle.textureUploads);
}

TEST(TextureUpload, ATextureOutlivesItsRendererAndUploadsAgainOnTheNext) {
    REQUIRE_GL();
    PictureOnScreen s;
    std::string error;
    {
        // The inner scope ends this renderer's life before the second one is created, while the
        // picture and its gpu slot live on.
        OffscreenRenderer first;
        ASSERT_TRUE(first.renderToTexture(s.scene, error)) << error;
        ASSERT_TRUE(s.picture->gpu);
    }
    // The slot now belongs to a renderer that is gone: the next one replaces it.
    OffscreenRenderer second;
    auto frame = second.renderToTexture(s.scene, error);
    ASSERT_TRUE(frame) << error;
    // A full match means the whole picture was sent again, although nothing was changed or applied
    // since the first render.
    EXPECT_EQ(s.mismatches(*frame), 0);
}

TEST(Screenshot, RenderToPngWritesTheSceneSizedPicture) {
    REQUIRE_GL();
    PictureOnScreen s;
    test::TempFolder folder;
    const auto file = folder / "shot.png";
    std::string error;
    ASSERT_TRUE(gl().renderToPng(s.scene, file, error)) << error;
    auto back = loadPng(file);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width(), 64);
    // The file is read back and compared with the source picture, so row order and colours must
    // survive both writing and loading.
    EXPECT_EQ(s.mismatches(*back), 0);
}

}  // namespace
}  // namespace tb
