#pragma once
// One frame as lists of draws, built on the CPU without a graphics context:
// per camera (ascending depth) the clear, the opaque meshes front to back,
// then the transparent meshes, sprites, lines, trails and particles back to
// front (by sortingOrder, then render queue, then distance), with camera-
// facing geometry already generated and merged into batches; then the
// overlay quads batched by texture and clip rectangle. The GL renderer
// executes a plan; tests read it to check culling, order and batching.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/render/material.h"
#include "engine/render/render_quality.h"
#include "engine/render/sky.h"
#include "engine/render/texture.h"

namespace tb {

class Camera;
class Mesh;
class MeshRenderer;
class Scene;
enum class CameraClearFlags;

// Vertex of generated geometry (sprites, lines, trails, particles, overlay).
struct StreamVertex {
    Vec3 position;
    Vec2 uv;
    Color color;
};

struct MeshDraw {
    const MeshRenderer* renderer = nullptr;
    const Mesh* mesh = nullptr;
    const Material* material = nullptr;
    Mat4 model = Mat4::identity();
    float viewDepth = 0.0f;  // distance of the bounds' centre along the camera's forward axis
};

// A run of generated triangles sharing texture and state: one draw call.
struct StreamDraw {
    const Texture* texture = nullptr;  // nullptr: plain colour, or the soft disc
    bool softDisc = false;             // round, soft-edged (particles)
    BlendMode blend = BlendMode::Transparent;
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int items = 0;                     // sprites / systems / ribbons merged into it
};

struct TransparentDraw {
    bool isMesh = false;
    MeshDraw mesh;
    StreamDraw stream;
};

struct ShadowPlan {
    Mat4 lightViewProjection = Mat4::identity();
    std::vector<MeshDraw> casters;
};

struct CameraPass {
    const Camera* camera = nullptr;
    PixelRect viewport;  // drawable pixels
    CameraClearFlags clearFlags{};
    Color background;
    std::optional<Sky> sky;  // set when clearing to a known sky
    Mat4 view = Mat4::identity();
    Mat4 projection = Mat4::identity();
    Mat4 viewProjection = Mat4::identity();
    Vec3 position;
    std::vector<MeshDraw> opaque;             // front to back
    std::vector<TransparentDraw> transparent; // back to front, batched
    std::vector<StreamVertex> vertices;       // geometry of the stream draws
    std::vector<std::uint32_t> indices;
    std::optional<ShadowPlan> shadows;
};

struct OverlayBatch {
    const Texture* texture = nullptr;
    PixelRect scissor;  // drawable pixels; empty: none
    std::uint32_t firstIndex = 0;
    std::uint32_t indexCount = 0;
    int quads = 0;
};

struct SceneLighting {
    bool hasLight = false;
    Vec3 direction{0.0f, -1.0f, 0.0f};  // where the light travels
    Color color = Color::white();
    float intensity = 0.0f;
    Color ambient;
};

struct FramePlan {
    int width = 0;
    int height = 0;
    SceneLighting lighting;
    std::vector<CameraPass> passes;
    std::vector<StreamVertex> overlayVertices;  // pixels of the drawable
    std::vector<std::uint32_t> overlayIndices;
    std::vector<OverlayBatch> overlay;

    // What executing the plan costs: sky draws, shadow casters, meshes,
    // stream batches and overlay batches.
    int drawCalls() const;
};

// Plans the frame of `scene` for a drawable of width x height pixels.
FramePlan planFrame(Scene& scene, int width, int height, const RenderQuality& quality);

}  // namespace tb
