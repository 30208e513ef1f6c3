/*
 * Turns a scene into a FramePlan: lists of draws and generated triangles that can be executed
 * without deciding visibility or order again. planFrame works out the lighting and the scale from
 * screen units to drawable pixels, runs planCamera for each camera by depth, then planOverlay.
 * planCamera culls against the camera's Frustum, puts opaque meshes straight into the pass and the
 * rest into a queue of TransparentEntry. Once sorted, the queue writes its triangles through
 * StreamWriter, so indices follow the drawing order and neighbours of equal state merge. The plan
 * holds plain pointers to renderers, meshes, materials and textures, which must stay in place
 * until it is drawn.
 */
#include "engine/render/render_plan.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/core/scene.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/overlay.h"
#include "engine/render/particle_system.h"
#include "engine/render/internal/render_world.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"

namespace tb {
namespace {

// ---- frustum culling -------------------------------------------------------

struct Frustum {
    // The normals are not scaled to unit length; intersects looks at the sign of a sum, which a
    // positive scale does not change.
    Vec4 planes[6];  // ax + by + cz + d >= 0 inside

    explicit Frustum(const Mat4& viewProjection) {
        const Vec4 r0 = viewProjection.row(0), r1 = viewProjection.row(1), r2 = viewProjection.row(2),
                   r3 = viewProjection.row(3);
        // A clip-space point is inside when -w <= x <= w, and likewise for y and z. Row 0 yields x
        // and row 3 yields w, so the left side reads (r3 + r0) dot p >= 0 and the right side (r3 -
        // r0) dot p >= 0, both in world space.
        planes[0] = r3 + r0;
        planes[1] = r3 - r0;
        planes[2] = r3 + r1;
        planes[3] = r3 - r1;
        planes[4] = r3 + r2;
        planes[5] = r3 - r2;
    }

    bool intersects(const Bounds& b) const {
        for (const Vec4& p : planes) {
            // How far the box reaches along the plane's normal, so one test stands for its eight
            // corners. For the plane x + 5 >= 0, a box centred at x = -6 with extent 2 gives -6 +
            // 5 + 2 = 1 and stays; centred at -8 it gives -1 and is culled.
            const float reach = std::fabs(p.x) * b.extents.x + std::fabs(p.y) * b.extents.y + std::fabs(p.z) * b.extents.z;
            if (p.x * b.center.x + p.y * b.center.y + p.z * b.center.z + p.w + reach < 0.0f) return false;
        }
        // A box near a corner of the frustum can lie outside it and still pass all six tests. That
        // costs a needless draw but drops nothing visible.
        return true;
    }
};

// ---- the camera's view of generated geometry ------------------------------

struct ViewBasis {
    Vec3 position;
    Vec3 forward;
    Vec3 right;
    Vec3 up;
    bool orthographic = false;

    // Distance along the forward axis, not straight to the point: negative behind the camera, and
    // equal for points on a plane parallel to the image.
    float depthOf(Vec3 p) const { return dot(p - position, forward); }
    // Towards the viewer from p.
    Vec3 toViewer(Vec3 p) const {
        // The rays of an orthographic camera are parallel, so the direction does not depend on p.
        if (orthographic) return -forward;
        const Vec3 d = position - p;
        // A point exactly at the camera has no direction to normalise and falls back to the view
        // axis.
        return sqrLength(d) > 0.0f ? normalized(d) : -forward;
    }
};

// Appends quads and ribbons to a vertex list and an index list it does not own. Indices are
// absolute within that vertex list, so the two lists belong together and must outlive the writer.
class StreamWriter {
public:
    StreamWriter(std::vector<StreamVertex>& v, std::vector<std::uint32_t>& i) : vertices_(v), indices_(i) {}

    // A quad from four corners (bottom-left, bottom-right, top-right, top-left).
    void quad(const Vec3 (&p)[4], const Vec2 (&uv)[4], Color c) {
        // Taken before the push, so the new corners are base to base + 3. With 8 vertices present
        // the triangles are 8, 11, 10 and 8, 10, 9.
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        for (int k = 0; k < 4; ++k) vertices_.push_back({p[k], uv[k], c});
        // Clockwise from the front (the viewer's side).
        indices_.insert(indices_.end(), {base, base + 3, base + 2, base, base + 2, base + 1});
    }

    // A camera-facing strip through points with a width and colour each.
    void ribbon(const std::vector<Vec3>& points, const std::function<float(std::size_t)>& widthAt,
                const std::function<Color(std::size_t)>& colorAt, const std::function<float(std::size_t)>& uAt,
                const ViewBasis& view) {
        // n points become 2n vertices and 6(n - 1) indices: three points give 6 vertices and 12
        // indices.
        const std::size_t n = points.size();
        if (n < 2) return;
        const auto base = static_cast<std::uint32_t>(vertices_.size());
        for (std::size_t i = 0; i < n; ++i) {
            // Inner points take their direction from the previous to the next point, so the two
            // segments meeting there share one edge. The ends use their single neighbour.
            const Vec3 prev = points[i > 0 ? i - 1 : i];
            const Vec3 next = points[i + 1 < n ? i + 1 : i];
            Vec3 tangent = next - prev;
            // The neighbours coincide, for instance where a line goes from A to B and back to A.
            // There is no direction to normalise, so the camera's right axis stands in.
            if (sqrLength(tangent) <= 0.0f) tangent = view.right;
            Vec3 side = cross(normalized(tangent), view.toViewer(points[i]));
            // The strip runs straight towards or away from the viewer, so the cross product
            // vanishes and gives no direction for the width.
            if (sqrLength(side) <= 1e-12f) side = view.up;
            side = normalized(side) * (widthAt(i) * 0.5f);
            const Color c = colorAt(i);
            const float u = uAt(i);
            vertices_.push_back({points[i] - side, {u, 0.0f}, c});
            vertices_.push_back({points[i] + side, {u, 1.0f}, c});
        }
        for (std::uint32_t i = 0; i + 1 < n; ++i) {
            // Each point owns two vertices, so segment i lies between the pairs at base + 2i and
            // base + 2i + 2.
            const std::uint32_t a = base + 2 * i;
            indices_.insert(indices_.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }

    std::uint32_t indexCount() const { return static_cast<std::uint32_t>(indices_.size()); }

private:
    std::vector<StreamVertex>& vertices_;
    std::vector<std::uint32_t>& indices_;
};

Color tint(Color a, Color b) { return a * b; }

// ---- the transparent queue -------------------------------------------------

struct TransparentEntry {
    int sortingOrder = 0;
    int renderQueue = 0;
    float depth = 0.0f;
    std::size_t sequence = 0;
    // Meshes draw themselves; the others write geometry.
    const MeshRenderer* mesh = nullptr;
    MeshDraw meshDraw;
    const Texture* texture = nullptr;
    bool softDisc = false;
    BlendMode blend = BlendMode::Transparent;
    // Runs after the sort, within the same planCamera call. The closures refer to live components
    // and materials instead of copying them.
    std::function<void(StreamWriter&, const ViewBasis&)> write;
};

// A light of zero intensity gives nothing that a shadow could take away, so it saves the whole
// shadow pass.
bool shadowsWanted(const RenderQuality& quality, const Light* light) {
    return quality.shadows && light && light->shadows && light->intensity > 0.0f;
}

// An orthographic light box around what the camera sees of the lit meshes.
std::optional<ShadowPlan> planShadows(const std::vector<MeshDraw>& casters, const Bounds& receivers, Vec3 lightDir) {
    // Without a plan there is no depth pass, and the meshes are drawn unshadowed.
    if (casters.empty()) return std::nullopt;
    const Vec3 dir = sqrLength(lightDir) > 0.0f ? normalized(lightDir) : Vec3::down();
    // The up vector must not be parallel to the direction. Within about 8 degrees of vertical the
    // up axis is too close, so forward takes its place.
    const Quat rot = lookRotation(dir, std::fabs(dir.y) > 0.99f ? Vec3::forward() : Vec3::up());
    const Vec3 centre = receivers.center;
    // The half diagonal covers the box from whatever direction the light comes: extents of 20 on
    // each axis give about 34.6. The floor of 0.01 keeps a box without size from collapsing the
    // projection.
    const float radius = std::max(length(receivers.extents), 0.01f);
    // Casters up to 50 units up-light of the box still reach into it.
    const Mat4 view = lookAtView(centre - dir * (radius + 50.0f), rot);
    // Depth counts from the eye, which sits radius + 50 before the centre, so the far plane lies
    // one radius behind the centre. With radius 10 the eye is 60 away and the range ends at 70.
    const Mat4 proj = orthographic(-radius, radius, -radius, radius, 0.01f, 2.0f * radius + 50.0f);
    ShadowPlan plan;
    plan.lightViewProjection = proj * view;
    plan.casters = casters;
    return plan;
}

void planCamera(Scene& scene, RenderWorld& world, const Camera& camera, FramePlan& frame, float sx, float sy,
                const RenderQuality& quality) {
    CameraPass pass;
    pass.camera = &camera;
    const Rect pr = camera.pixelRect();
    // Rounded to whole drawable pixels: with sx = 1.5, x = 100 and width 333 become 150 and 500.
    pass.viewport = {static_cast<int>(std::lround(pr.x * sx)), static_cast<int>(std::lround(pr.y * sy)),
                     static_cast<int>(std::lround(pr.width * sx)), static_cast<int>(std::lround(pr.height * sy))};
    // A camera without pixels adds no pass, and so no clear either.
    if (pass.viewport.empty()) return;
    pass.clearFlags = camera.clearFlags;
    pass.background = camera.backgroundColor;
    // When findSky yields nothing, pass.sky stays empty and the background colour is cleared
    // instead.
    if (camera.clearFlags == CameraClearFlags::Skybox) pass.sky = findSky(scene.environment().sky);
    pass.view = camera.viewMatrix();
    pass.projection = camera.projectionMatrix();
    pass.viewProjection = pass.projection * pass.view;
    pass.position = camera.transform().position();

    ViewBasis view{pass.position, camera.transform().forward(), camera.transform().right(), camera.transform().up(),
                   camera.orthographic};
    const Frustum frustum(pass.viewProjection);
    auto visible = [&](const Component& c) { return camera.drawsLayer(c.object().layer()); };

    std::vector<TransparentEntry> queue;
    std::vector<MeshDraw> casters;
    std::optional<Bounds> litBox;

    for (const MeshRenderer* r : world.meshRenderers()) {
        if (!visible(*r) || !r->mesh || r->mesh->vertices.empty() || r->mesh->indices.empty()) continue;
        const Material& m = r->drawnMaterial();
        MeshDraw d{r, r->mesh.get(), &m, r->transform().localToWorldMatrix(), 0.0f};
        const Bounds b = r->worldBounds();
        // Collected before the frustum test, because a mesh out of view can still throw its shadow
        // into it. This copy keeps viewDepth 0, which the shadow pass does not use.
        if (r->castShadows && m.blend == BlendMode::Opaque) casters.push_back(d);
        if (!frustum.intersects(b)) continue;
        d.viewDepth = view.depthOf(b.center);
        // Visible receivers alone shape the shadow box; lit transparent meshes count too.
        if (m.shading == Shading::Lit && r->receiveShadows) {
            if (litBox)
                litBox->encapsulate(b);
            else
                litBox = b;
        }
        if (m.blend == BlendMode::Opaque) {
            pass.opaque.push_back(d);
        } else {
            TransparentEntry e;
            e.sortingOrder = r->sortingOrder;
            e.renderQueue = m.renderQueue;
            e.depth = d.viewDepth;
            e.mesh = r;
            e.meshDraw = d;
            queue.push_back(std::move(e));
        }
    }
    // Near meshes first lets the depth test reject the fragments hidden behind them. renderQueue
    // outweighs distance.
    std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.material->renderQueue != b.material->renderQueue) return a.material->renderQueue < b.material->renderQueue;
        return a.viewDepth < b.viewDepth;
    });

    const Light* light = world.mainLight();
    if (shadowsWanted(quality, light) && litBox) {
        // Keep the map's texels useful: at most 40 units across around what is seen.
        Bounds box = *litBox;
        // The centre stays and the size is cut: extents of 60, 3, 60 become 20, 3, 20. Receivers
        // outside the resulting light box are drawn unshadowed.
        box.extents = min(box.extents, Vec3{20.0f, 20.0f, 20.0f});
        pass.shadows = planShadows(casters, box, light->direction());
    }

    for (const SpriteRenderer* s : world.spriteRenderers()) {
        if (!visible(*s) || !s->sprite) continue;
        const Bounds b = s->worldBounds();
        if (!frustum.intersects(b)) continue;
        const Material& m = s->drawnMaterial();
        TransparentEntry e;
        e.sortingOrder = s->sortingOrder;
        e.renderQueue = m.renderQueue;
        e.depth = view.depthOf(b.center);
        // A sprite without a texture of its own uses the material's; with neither it is plain
        // colour.
        e.texture = s->sprite->texture ? s->sprite->texture.get() : m.texture.get();
        // Sprites go through the blended queue whatever their material says, so Opaque is taken as
        // ordinary transparency.
        e.blend = m.blend == BlendMode::Opaque ? BlendMode::Transparent : m.blend;
        e.write = [s, &m](StreamWriter& w, const ViewBasis&) {
            const auto c = s->worldCorners();
            const Sprite& sp = *s->sprite;
            float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
            if (sp.texture) {
                const float tw = static_cast<float>(sp.texture->width()), th = static_cast<float>(sp.texture->height());
                // The sprite's rectangle is in texels: x = 32 and width 32 in a texture 128 wide
                // give u from 0.25 to 0.5.
                u0 = sp.rect.x / tw;
                v0 = sp.rect.y / th;
                u1 = (sp.rect.x + sp.rect.width) / tw;
                v1 = (sp.rect.y + sp.rect.height) / th;
            }
            // Swapping the coordinates mirrors the picture while the corners, and with them bounds
            // and winding, stay as they are.
            if (s->flipX) std::swap(u0, u1);
            if (s->flipY) std::swap(v0, v1);
            const Vec3 p[4] = {c[0], c[1], c[2], c[3]};
            const Vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
            w.quad(p, uv, tint(s->color, m.color));
        };
        queue.push_back(std::move(e));
    }

    // Shared by lines and trails. along holds a value from 0 to 1 for each point and must be as
    // long as points, since the closure indexes both with the same i.
    auto ribbonEntry = [&](const RenderComponent& r, std::vector<Vec3> points, float startWidth, float endWidth,
                           Color startColor, Color endColor, std::vector<float> along) {
        if (points.size() < 2) return;
        Bounds b{points.front(), {}};
        for (const Vec3& p : points) b.encapsulate(p);
        // The strip can turn any way to face the viewer, so half its width is added on all axes.
        b.extents += Vec3::one() * (std::max(startWidth, endWidth) * 0.5f);
        if (!frustum.intersects(b)) return;
        const Material& m = r.drawnMaterial();
        TransparentEntry e;
        e.sortingOrder = r.sortingOrder;
        e.renderQueue = m.renderQueue;
        e.depth = view.depthOf(b.center);
        e.texture = m.texture.get();
        e.blend = m.blend == BlendMode::Opaque ? BlendMode::Transparent : m.blend;
        e.write = [points = std::move(points), along = std::move(along), startWidth, endWidth, startColor, endColor,
                   &m](StreamWriter& w, const ViewBasis& v) {
            w.ribbon(
                points, [&](std::size_t i) { return lerp(startWidth, endWidth, along[i]); },
                [&](std::size_t i) { return tint(lerp(startColor, endColor, along[i]), m.color); },
                [&](std::size_t i) { return along[i]; }, v);
        };
        queue.push_back(std::move(e));
    };

    for (const LineRenderer* l : world.lineRenderers()) {
        if (!visible(*l)) continue;
        std::vector<Vec3> pts = l->worldPositions();
        // Colour and width follow the length travelled along the line.
        std::vector<float> along(pts.size(), 0.0f);
        float total = 0.0f;
        // Sums first, divides afterwards: segments of 3 and 1 give 0, 3, 4 and then 0, 0.75, 1. A
        // line of zero length keeps 0 throughout, and so its start width and colour.
        for (std::size_t i = 1; i < pts.size(); ++i) along[i] = total += distance(pts[i - 1], pts[i]);
        for (float& a : along) a = total > 0.0f ? a / total : 0.0f;
        ribbonEntry(*l, std::move(pts), l->startWidth, l->endWidth, l->startColor, l->endColor, std::move(along));
    }

    const double now = scene.clock().timeAsDouble();
    for (const TrailRenderer* t : world.trailRenderers()) {
        if (!visible(*t) || t->points().empty()) continue;
        // Newest first: the object itself, then the dropped points by age.
        std::vector<Vec3> pts{t->transform().position()};
        std::vector<float> along{0.0f};
        // Keeps the division below defined for a trail time of zero.
        const float life = std::max(t->time, 0.0001f);
        for (auto it = t->points().rbegin(); it != t->points().rend(); ++it) {
            // Repeated positions would make segments without length. An object that has not moved
            // from its dropped points ends with one point, which ribbonEntry drops.
            if (distance(it->position, pts.back()) <= 0.0f) continue;
            pts.push_back(it->position);
            // Subtracted in double and narrowed afterwards, so a large clock value does not cost
            // precision. A point dropped 0.5 s ago in a trail of 2 s gets 0.25.
            along.push_back(clamp01(static_cast<float>(now - it->born) / life));
        }
        ribbonEntry(*t, std::move(pts), t->startWidth, t->endWidth, t->startColor, t->endColor, std::move(along));
    }

    for (const ParticleSystem* ps : world.particleSystems()) {
        if (!visible(*ps) || ps->particles().empty()) continue;
        Bounds b{ps->worldPosition(ps->particles().front()), {}};
        float biggest = 0.0f;
        for (const Particle& p : ps->particles()) {
            b.encapsulate(ps->worldPosition(p));
            biggest = std::max(biggest, std::fabs(ps->currentSize(p)));
        }
        b.extents += Vec3::one() * (biggest * 0.5f);
        if (!frustum.intersects(b)) continue;
        const Material& m = ps->drawnMaterial();
        TransparentEntry e;
        e.sortingOrder = ps->sortingOrder;
        e.renderQueue = m.renderQueue;
        // The whole system has one depth in the queue, so particles of two overlapping systems do
        // not interleave.
        e.depth = view.depthOf(b.center);
        e.texture = m.texture.get();
        e.softDisc = !m.texture;
        e.blend = m.blend == BlendMode::Opaque ? BlendMode::Transparent : m.blend;
        e.write = [ps, &m](StreamWriter& w, const ViewBasis& v) {
            // Back to front within the system, so soft edges blend right.
            std::vector<std::pair<float, const Particle*>> order;
            order.reserve(ps->particles().size());
            for (const Particle& p : ps->particles()) order.push_back({v.depthOf(ps->worldPosition(p)), &p});
            std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
            static const Vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            for (const auto& [depth, p] : order) {
                const Vec3 c = ps->worldPosition(*p);
                const float half = ps->currentSize(*p) * 0.5f;
                const float rad = p->rotation * kDeg2Rad;
                // The camera's right and up axes, turned by rad within the image plane and scaled
                // to half the size. At 90 degrees rx is up and ry is minus right.
                const Vec3 rx = (v.right * std::cos(rad) + v.up * std::sin(rad)) * half;
                const Vec3 ry = (v.up * std::cos(rad) - v.right * std::sin(rad)) * half;
                const Vec3 q[4] = {c - rx - ry, c + rx - ry, c + rx + ry, c - rx + ry};
                w.quad(q, uv, tint(ps->currentColor(*p), m.color));
            }
        };
        queue.push_back(std::move(e));
    }

    for (std::size_t i = 0; i < queue.size(); ++i) queue[i].sequence = i;
    // Being stable, the sort leaves equal entries in the order they were queued: meshes, sprites,
    // lines, trails, particles. sortingOrder outweighs distance, so a far entry of order 1 is
    // drawn over a near one of order 0.
    std::stable_sort(queue.begin(), queue.end(), [](const TransparentEntry& a, const TransparentEntry& b) {
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        if (a.renderQueue != b.renderQueue) return a.renderQueue < b.renderQueue;
        return a.depth > b.depth;  // far first
    });

    StreamWriter writer(pass.vertices, pass.indices);
    for (TransparentEntry& e : queue) {
        if (e.mesh) {
            TransparentDraw d;
            d.isMesh = true;
            d.mesh = e.meshDraw;
            pass.transparent.push_back(d);
            continue;
        }
        const std::uint32_t first = writer.indexCount();
        e.write(writer, view);
        const std::uint32_t count = writer.indexCount() - first;
        if (count == 0) continue;
        TransparentDraw* last = pass.transparent.empty() ? nullptr : &pass.transparent.back();
        // Textures A, A, B, A make three draws, the first with 12 indices for two sprites. Joining
        // the last A to the first would draw it before B.
        if (last && !last->isMesh && last->stream.texture == e.texture && last->stream.softDisc == e.softDisc &&
            last->stream.blend == e.blend && last->stream.firstIndex + last->stream.indexCount == first) {
            last->stream.indexCount += count;
            ++last->stream.items;
            continue;
        }
        TransparentDraw d;
        d.stream = {e.texture, e.softDisc, e.blend, first, count, 1};
        pass.transparent.push_back(d);
    }
    frame.passes.push_back(std::move(pass));
}

PixelRect scaledClip(const PixelRect& clip, float sx, float sy) {
    if (clip.empty()) return {};
    // Rounds outwards so that no partly covered pixel is lost: x = 3 and width 5 at scale 1.5 span
    // 4.5 to 12 and become x = 4, width 8.
    const int x0 = static_cast<int>(std::floor(static_cast<float>(clip.x) * sx));
    const int y0 = static_cast<int>(std::floor(static_cast<float>(clip.y) * sy));
    const int x1 = static_cast<int>(std::ceil(static_cast<float>(clip.x + clip.width) * sx));
    const int y1 = static_cast<int>(std::ceil(static_cast<float>(clip.y + clip.height) * sy));
    // An empty rectangle tells the renderer not to clip, so a clip that shrinks to nothing must
    // still keep one pixel.
    return {x0, y0, std::max(x1 - x0, 1), std::max(y1 - y0, 1)};
}

void planOverlay(Scene& scene, FramePlan& frame, float sx, float sy) {
    OverlayList quads;
    overlayLayers(scene).collect(quads);
    StreamWriter writer(frame.overlayVertices, frame.overlayIndices);
    for (const OverlayQuad& q : quads) {
        if (q.color.a <= 0.0f) continue;
        const PixelRect clip = scaledClip(q.clip, sx, sy);
        const std::uint32_t first = writer.indexCount();
        Vec3 p[4];
        for (int k = 0; k < 4; ++k) p[k] = {q.corners[static_cast<std::size_t>(k)].x * sx,
                                            q.corners[static_cast<std::size_t>(k)].y * sy, 0.0f};
        const Vec2 uv[4] = {q.uv[0], q.uv[1], q.uv[2], q.uv[3]};
        writer.quad(p, uv, q.color);
        OverlayBatch* last = frame.overlay.empty() ? nullptr : &frame.overlay.back();
        // Compares with the last batch alone, because quads are drawn in list order and later ones
        // lie over earlier ones.
        if (last && last->texture == q.texture && last->scissor == clip) {
            last->indexCount += 6;
            ++last->quads;
            continue;
        }
        frame.overlay.push_back({q.texture, clip, first, 6, 1});
    }
}

}  // namespace

// Counts what is planned. The backend skips a mesh whose data it cannot use, so its own count can
// be lower.
int FramePlan::drawCalls() const {
    int calls = 0;
    for (const CameraPass& p : passes) {
        if (p.sky) ++calls;
        if (p.shadows) calls += static_cast<int>(p.shadows->casters.size());
        calls += static_cast<int>(p.opaque.size() + p.transparent.size());
    }
    return calls + static_cast<int>(overlay.size());
}

FramePlan planFrame(Scene& scene, int width, int height, const RenderQuality& quality) {
    FramePlan frame;
    frame.width = std::max(width, 0);
    frame.height = std::max(height, 0);
    RenderWorld& world = renderWorld(scene);
    frame.lighting.ambient = scene.environment().ambient;
    if (const Light* light = world.mainLight()) {
        frame.lighting.hasLight = true;
        frame.lighting.direction = light->direction();
        frame.lighting.color = light->color;
        frame.lighting.intensity = light->intensity;
    }
    const Screen& screen = scene.screen();
    // Cameras and overlay are laid out in screen units, the plan in drawable pixels. A screen 400
    // wide on a drawable of 800 gives 2; a screen without size gives 1 instead of a division by
    // zero.
    const float sx = screen.width > 0 ? static_cast<float>(frame.width) / static_cast<float>(screen.width) : 1.0f;
    const float sy = screen.height > 0 ? static_cast<float>(frame.height) / static_cast<float>(screen.height) : 1.0f;
    // Ascending depth, so a later camera draws over an earlier one where their viewports overlap.
    for (const Camera* camera : world.camerasByDepth()) planCamera(scene, world, *camera, frame, sx, sy, quality);
    planOverlay(scene, frame, sx, sy);
    return frame;
}

}  // namespace tb
