/*
 * Checks the frame plan, the list of passes, batches and overlay quads worked out from a scene
 * before anything is drawn, so no graphics context is needed. Most tests fill a small scene, plan
 * it, and read the passes back; several then change one setting and plan again to see only that
 * effect. The draw call count is the common measure of whether batching worked. A few tests at the
 * end look at renderer state that feeds a plan, such as material instances and blend shape bounds.
 */
#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/render_plan.h"
#include "engine/render/sprite_renderer.h"
#include "platform/device_services.h"

namespace tb {
namespace {

// A scene with an orthographic camera looking along +Z from z = -10.
struct PlanScene {
    Scene scene;
    // Borrowed from the scene, which owns the component.
    Camera* camera = nullptr;

    PlanScene() {
        scene.screen().width = 100;
        scene.screen().height = 100;
        SceneObject& o = scene.createObject("Main Camera");
        o.setTag("MainCamera");
        o.transform().setPosition({0, 0, -10});
        camera = &o.add<Camera>();
        camera->orthographic = true;
        // Clearing to a colour costs no draw call, so the counts in the tests come from what they
        // add themselves.
        camera->clearFlags = CameraClearFlags::SolidColor;
    }

    // At 16 pixels to a unit, the default 16 pixel texture gives a sprite one unit across.
    SpriteRenderer& sprite(std::shared_ptr<Texture> texture, Vec3 at, int layer = 0) {
        SceneObject& o = scene.createObject("Sprite");
        o.setLayer(layer);
        o.transform().setPosition(at);
        return o.add<SpriteRenderer>(Sprite::fromTexture(std::move(texture), 16.0f));
    }

    // A one unit square, wound clockwise as seen from the camera's side at -Z. Every call makes
    // its own mesh and material, so a test can alter one quad without touching another.
    MeshRenderer& quad(Vec3 at, BlendMode blend = BlendMode::Opaque) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
        mesh->indices = {0, 1, 2, 0, 2, 3};
        // The vertex and index arrays are filled in directly, so the mesh has to be told
        // afterwards.
        mesh->changed();
        auto material = std::make_shared<Material>();
        material->blend = blend;
        SceneObject& o = scene.createObject("Quad");
        o.transform().setPosition(at);
        return o.add<MeshRenderer>(mesh, material);
    }

    // Plans from the scene's state at the time of the call; calling it again picks up whatever a
    // test changed in between.
    FramePlan plan(RenderQuality quality = {}) { return planFrame(scene, 100, 100, quality); }
};

// A plain white square. Each call gives a separate texture, and batches are split by texture
// object and not by its pixels, so two calls give two batches.
std::shared_ptr<Texture> texture(int size = 16) { return std::make_shared<Texture>(size, size, Color32{255, 255, 255, 255}); }

TEST(SpriteBatching, SpritesSharingATextureDrawInOneCall) {
    PlanScene s;
    auto atlas = texture();
    // Ten columns by five rows, x from -5 to 4 and y from 0 to 4, all inside the view so that
    // culling removes none.
    for (int i = 0; i < 50; ++i) s.sprite(atlas, {static_cast<float>(i % 10) - 5.0f, static_cast<float>(i / 10), 0});
    FramePlan plan = s.plan();
    ASSERT_EQ(plan.passes.size(), 1u);
    ASSERT_EQ(plan.passes[0].transparent.size(), 1u);
    EXPECT_EQ(plan.passes[0].transparent[0].stream.items, 50);
    // One quad per sprite, drawn as two triangles of three indices.
    EXPECT_EQ(plan.passes[0].transparent[0].stream.indexCount, 50u * 6u);
    EXPECT_EQ(plan.drawCalls(), 1);
}

// Animations switch sprites through the reflected `frame`, as the driver can.
TEST(SpriteFrames, TheReflectedFrameShowsAPictureOfTheListAndIgnoresOthers) {
    Scene scene;
    auto& renderer = scene.createObject("S").add<SpriteRenderer>();
    auto texture = std::make_shared<Texture>(4, 4);
    renderer.frames = {Sprite::fromTexture(texture), Sprite::fromTexture(texture)};
    const FieldInfo* frame = renderer.typeInfo().field("frame");
    ASSERT_NE(frame, nullptr);
    const ReflectContext context{&scene};
    // With no picture of the list shown yet, the index reads -1.
    EXPECT_EQ(frame->get(renderer, context), -1);
    // Pairs of the value written and the index shown afterwards. 5 and -2 lie outside the list of
    // two, so the picture chosen by the first write stays; the last pair shows that 0 is still
    // accepted.
    for (const auto& [value, shown] : {std::pair{1, 1}, {5, 1}, {-2, 1}, {0, 0}}) {
        frame->set(renderer, value, context);
        EXPECT_EQ(renderer.frame(), shown) << value;
        EXPECT_EQ(renderer.sprite, renderer.frames[static_cast<std::size_t>(shown)]);
    }
}

TEST(SpriteBatching, ATextureChangeBreaksTheBatchAndSortingOrderRegroups) {
    PlanScene s;
    auto a = texture(), b = texture();
    std::vector<SpriteRenderer*> sprites;
    // Textures alternate a, b, a, b at equal depth, so no two neighbours in drawing order share
    // one and each sprite needs its own call.
    for (int i = 0; i < 6; ++i) sprites.push_back(&s.sprite(i % 2 ? b : a, {static_cast<float>(i) - 3.0f, 0, 0}));
    EXPECT_EQ(s.plan().drawCalls(), 6);
    // Even sprites, all with texture a, get order 0 and odd ones order 1. That leaves two runs of
    // three, the lower order first.
    for (int i = 0; i < 6; ++i) sprites[static_cast<std::size_t>(i)]->sortingOrder = i % 2;
    FramePlan plan = s.plan();
    EXPECT_EQ(plan.drawCalls(), 2);
    EXPECT_EQ(plan.passes[0].transparent[0].stream.texture, a.get());
}

TEST(Culling, LayersOutsideTheMaskAndThingsOutsideTheViewAreSkipped) {
    PlanScene s;
    auto t = texture();
    s.sprite(t, {0, 0, 0}, 0);
    s.sprite(t, {1, 0, 0}, 3);
    s.sprite(t, {500, 0, 0}, 0);  // far to the side
    s.sprite(t, {0, 0, -20}, 0);  // behind the camera
    EXPECT_EQ(s.plan().passes[0].transparent[0].stream.items, 2);
    // Clearing bit 3 drops the sprite at x = 1 and keeps the one in the middle. With a mask of 0
    // the camera still gets its pass, only an empty one.
    s.camera->setCullingMask(Camera::kEverything & ~(1u << 3));
    EXPECT_EQ(s.plan().passes[0].transparent[0].stream.items, 1);
    s.camera->setCullingMask(0);
    EXPECT_TRUE(s.plan().passes[0].transparent.empty());
}

// Solid surfaces go nearest first, so the depth test can reject what they hide. Blended ones go
// farthest first, because each is mixed with what is already there. From the camera at z = -10 the
// opaque quads are 20 and 12 away, the glass ones 11 and 18, and both pairs are created so that at
// least the opaque one needs reordering.
TEST(DrawOrder, OpaqueFrontToBackTransparentBackToFront) {
    PlanScene s;
    MeshRenderer& farOpaque = s.quad({0, 0, 10});
    MeshRenderer& nearOpaque = s.quad({0, 0, 2});
    MeshRenderer& nearGlass = s.quad({0, 0, 1}, BlendMode::Transparent);
    MeshRenderer& farGlass = s.quad({0, 0, 8}, BlendMode::Transparent);
    FramePlan plan = s.plan();
    const CameraPass& pass = plan.passes[0];
    ASSERT_EQ(pass.opaque.size(), 2u);
    EXPECT_EQ(pass.opaque[0].renderer, &nearOpaque);
    EXPECT_EQ(pass.opaque[1].renderer, &farOpaque);
    ASSERT_EQ(pass.transparent.size(), 2u);
    EXPECT_EQ(pass.transparent[0].mesh.renderer, &farGlass);
    EXPECT_EQ(pass.transparent[1].mesh.renderer, &nearGlass);
    // sortingOrder outranks distance.
    farGlass.sortingOrder = 1;
    EXPECT_EQ(s.plan().passes[0].transparent[1].mesh.renderer, &farGlass);
}

TEST(Cameras, DrawInDepthOrderAndSkyCostsADraw) {
    PlanScene s;
    // Untagged and created second, this camera still gets a pass, and its lower depth puts that
    // pass first.
    SceneObject& o = s.scene.createObject("Back Camera");
    Camera& back = o.add<Camera>();
    back.depth = -1.0f;
    back.clearFlags = CameraClearFlags::Skybox;
    s.scene.environment().sky = "night";
    FramePlan plan = s.plan();
    ASSERT_EQ(plan.passes.size(), 2u);
    EXPECT_EQ(plan.passes[0].camera, &back);
    ASSERT_TRUE(plan.passes[0].sky.has_value());
    EXPECT_GT(plan.passes[0].sky->stars, 0.0f);
    // The scene holds no renderers, so the single call is the sky of the back camera.
    EXPECT_EQ(plan.drawCalls(), 1);
    s.scene.environment().sky = "";  // no sky: the background colour, no draw
    EXPECT_EQ(s.plan().drawCalls(), 0);
}

TEST(Shadows, FollowTheDeviceQualityAndTheRendererOverride) {
    PlanScene s;
    SceneObject& sun = s.scene.createObject("Sun");
    sun.transform().setEulerAngles({50, 30, 0});
    sun.add<Light>();
    s.quad({0, 0, 0});
    DeviceServices device;
    s.scene.services().device = &device;
    // Shadows need both the light above and a quality that allows them. The device's settings are
    // read when qualityFromDevice is called, so it is called again after they change.
    EXPECT_TRUE(s.plan(qualityFromDevice(s.scene)).passes[0].shadows.has_value());
    device.setShadows(false);
    device.setMipmapLimit(2);
    const RenderQuality q = qualityFromDevice(s.scene);
    EXPECT_FALSE(q.shadows);
    EXPECT_EQ(q.mipmapLimit, 2);
    EXPECT_FALSE(s.plan(q).passes[0].shadows.has_value());
}

TEST(Lines, RibbonHasTwoVerticesPerPointAndFacesTheCamera) {
    PlanScene s;
    SceneObject& o = s.scene.createObject("Line");
    auto& line = o.add<LineRenderer>();
    line.positions = {{-1, 0, 0}, {0, 0, 0}, {1, 0, 0}};
    line.startWidth = 0.2f;
    line.endWidth = 0.0f;
    FramePlan plan = s.plan();
    const CameraPass& pass = plan.passes[0];
    // Three points give three pairs of vertices: 0 and 1 at the start, 4 and 5 at the end. Two
    // segments between them take 6 indices each, 12 in all.
    ASSERT_EQ(pass.vertices.size(), 6u);
    EXPECT_EQ(pass.transparent[0].stream.indexCount, 12u);
    // Widths across the screen's Y (facing the camera on -Z): 0.2 at the start.
    EXPECT_NEAR(distance(pass.vertices[0].position, pass.vertices[1].position), 0.2f, 1e-5f);
    EXPECT_NEAR(pass.vertices[0].position.z, 0.0f, 1e-6f);
    EXPECT_NEAR(distance(pass.vertices[4].position, pass.vertices[5].position), 0.0f, 1e-5f);
}

// Adds its quads to the end of the list it is given, leaving entries already there in place.
class QuadLayer : public OverlayLayer {
public:
    std::vector<OverlayQuad> quads;
    void drawOverlay(OverlayList& out) override { out.insert(out.end(), quads.begin(), quads.end()); }
};

TEST(Overlay, QuadsBatchByTextureAndClip) {
    Scene scene;
    scene.screen().width = 50;
    scene.screen().height = 50;
    QuadLayer layer;
    // Registered by reference, so quads set on the layer later are still seen when the frame is
    // planned.
    overlayLayers(scene).add(layer);
    Texture font(8, 8);
    OverlayQuad q;
    q.corners = {Vec2{0, 0}, Vec2{10, 0}, Vec2{10, 10}, Vec2{0, 10}};
    q.texture = &font;
    layer.quads = {q, q, q};
    // All three quads share a texture, so the clip alone splits the third from the first two.
    layer.quads[2].clip = {0, 0, 20, 20};
    // Drawn at twice the screen's size: pixels and clips scale.
    FramePlan plan = planFrame(scene, 100, 100, {});
    ASSERT_EQ(plan.overlay.size(), 2u);
    EXPECT_EQ(plan.overlay[0].quads, 2);
    EXPECT_EQ(plan.overlay[1].scissor, (PixelRect{0, 0, 40, 40}));
    // Vertex 2 is the corner at {10, 10} of the first quad, doubled because the target is 100 wide
    // and the screen 50.
    EXPECT_FLOAT_EQ(plan.overlayVertices[2].position.x, 20.0f);
    EXPECT_EQ(plan.drawCalls(), 2);
}

TEST(MaterialInstances, MaterialClonesOnceAndFollowsASwap) {
    Scene scene;
    auto red = std::make_shared<Material>();
    red->name = "Red";
    SceneObject& a = scene.createObject("A");
    SceneObject& b = scene.createObject("B");
    auto& ra = a.add<MeshRenderer>(nullptr, red);
    auto& rb = b.add<MeshRenderer>(nullptr, red);
    // Asking for material() gives this renderer its own copy, so the blue must reach neither the
    // shared red nor the other renderer. Later calls return the same copy: the name carries
    // "(Instance)" once.
    ra.material().color = Color::blue();
    EXPECT_EQ(ra.material().name, "Red (Instance)");
    EXPECT_EQ(&ra.material(), ra.sharedMaterial.get());
    EXPECT_EQ(red->color, Color::white());
    EXPECT_EQ(rb.sharedMaterial, red);
    auto green = std::make_shared<Material>();
    green->name = "Green";
    // Assigning a shared material replaces the copy, and the next material() call clones the new
    // one.
    ra.sharedMaterial = green;
    EXPECT_EQ(ra.material().name, "Green (Instance)");
}

TEST(BlendShapes, WeightsClampAndBoundsGrow) {
    Scene scene;
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->indices = {0, 2, 1};
    // A shape holds one offset per vertex, added to the base position in proportion to the weight.
    // Only the third vertex moves here, by 4 up; the second list is left empty.
    mesh->blendShapes = {{"Up", {{0, 0, 0}, {0, 0, 0}, {0, 4, 0}}, {}}};
    mesh->changed();
    SceneObject& o = scene.createObject("Blob");
    auto& r = o.add<MeshRenderer>(mesh);
    r.setBlendShapeWeight(0, 150.0f);
    r.setBlendShapeWeight(3, 50.0f);  // no such shape
    EXPECT_FLOAT_EQ(r.getBlendShapeWeight(0), 100.0f);
    EXPECT_FLOAT_EQ(r.getBlendShapeWeight(3), 0.0f);
    EXPECT_TRUE(r.hasActiveBlendShapes());
    // The weight was clamped from 150 to 100, so the top is 1 + 4 = 5. Unclamped it would be 7.
    EXPECT_NEAR(r.worldBounds().max().y, 5.0f, 1e-5f);

    // Two shapes moving one vertex add up; the box follows the weights.
    mesh->blendShapes.push_back({"Up again", {{0, 0, 0}, {0, 0, 0}, {0, 2, 0}}, {}});
    mesh->changed();
    r.setBlendShapeWeight(1, 100.0f);
    // Both shapes at full weight: 1 + 4 + 2.
    EXPECT_NEAR(r.worldBounds().max().y, 7.0f, 1e-5f);
    r.setBlendShapeWeight(0, 50.0f);
    // Half of the first and all of the second: 1 + 2 + 2.
    EXPECT_NEAR(r.worldBounds().max().y, 5.0f, 1e-5f);
}

}  // namespace
}  // namespace tb
