/*
 * Projects between world, viewport and screen space, and sizes or creates a scene's main camera.
 * Conversions all start from pixelRect, which turns the normalised viewport into pixels; aspect
 * comes from it and feeds both the projection matrix and the viewport maths. Screen conversions
 * are chained through viewport space, so the orthographic and perspective cases are handled in
 * only two places. The z of a screen or viewport point is its distance along the camera's forward
 * axis. Enabling a camera registers it with the scene's render world, and disabling takes it out.
 */
#include "engine/render/camera.h"

#include "engine/core/scene_object.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/math/mathf.h"
#include "engine/render/internal/render_world.h"

namespace tb {

void Camera::reflect(Reflection<Camera>& r) {
    r.field("orthographic", &Camera::orthographic);
    r.field("orthographicSize", &Camera::orthographicSize);
    r.field("fieldOfView", &Camera::fieldOfView);
    r.field("nearClipPlane", &Camera::nearClipPlane);
    r.field("farClipPlane", &Camera::farClipPlane);
    r.field("clearFlags", &Camera::clearFlags);
    r.field("backgroundColor", &Camera::backgroundColor);
    r.field("depth", &Camera::depth);
    r.property<Camera, unsigned>("cullingMask", &Camera::cullingMask, &Camera::setCullingMask);
    // Rect is exposed as a Vec4 packed as x, y, width, height; the getter and setter must keep the
    // same order.
    r.property<Camera, Vec4>(
        "rect", [](const Camera& c) { return Vec4{c.rect.x, c.rect.y, c.rect.width, c.rect.height}; },
        [](Camera& c, Vec4 v) { c.rect = {v.x, v.y, v.z, v.w}; });
    // Only a getter is given, since aspect is derived from the viewport and screen.
    r.property<Camera, float>("aspect", &Camera::aspect);
}

// The cast gives nullptr both when the scene has no main camera and when that camera is not a
// Camera.
Camera* Camera::main(const Scene& scene) { return dynamic_cast<Camera*>(mainCamera(scene)); }

Camera& Camera::addOrthographicMain(SceneObject& parent, Color background, float orthographicSize) {
    SceneObject& object = parent.addChild("Main Camera");
    object.setTag("MainCamera");
    object.transform().setLocalPosition({0.0f, 0.0f, -10.0f});
    Camera& camera = object.add<Camera>();
    camera.orthographic = true;
    camera.orthographicSize = orthographicSize;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = background;
    // From local z = -10, a far plane at 100 reaches local z = 90.
    camera.farClipPlane = 100.0f;
    return camera;
}

Camera& Camera::addPerspectiveMain(SceneObject& parent, Vec3 position, Vec3 target, float fieldOfView,
                                   Color background) {
    SceneObject& object = parent.addChild("Main Camera");
    object.setTag("MainCamera");
    object.transform().setLocalPosition(position);
    // Both points are in the parent's space, so their difference suits a local rotation; they must
    // differ to give a direction.
    object.transform().setLocalRotation(lookRotation(target - position));
    Camera& camera = object.add<Camera>();
    camera.fieldOfView = fieldOfView;
    camera.clearFlags = CameraClearFlags::SolidColor;
    camera.backgroundColor = background;
    return camera;
}

bool Camera::fitMainCameraToWidth(const Scene& scene, float worldWidth) {
    Camera* camera = main(scene);
    const Screen& screen = scene.screen();
    // Written as a negated comparison so that a NaN width is refused too.
    if (!camera || screen.width <= 0 || screen.height <= 0 || !(worldWidth > 0.0f)) return false;
    // Half the width times height / width gives the half height: 9 units on a 1080 x 1920 screen
    // give 4.5 * 1920 / 1080 = 8.
    camera->orthographicSize = worldWidth * 0.5f * static_cast<float>(screen.height) / static_cast<float>(screen.width);
    return true;
}

bool Camera::fitMainCameraToArea(const Scene& scene, Vec2 worldSize) {
    Camera* camera = main(scene);
    const Screen& screen = scene.screen();
    if (!camera || screen.width <= 0 || screen.height <= 0 || !(worldSize.x > 0.0f) || !(worldSize.y > 0.0f))
        return false;
    const float aspect = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    // The larger half height wins so neither side is cut. A 10 x 10 area needs max(5, 8.89) = 8.89
    // on 1080 x 1920, but max(5, 2.81) = 5 on 1920 x 1080.
    camera->orthographicSize = std::max(worldSize.y * 0.5f, worldSize.x * 0.5f * aspect);
    return true;
}

bool Camera::fitMainCameraAngles(const Scene& scene, Vec2 degrees) {
    Camera* camera = main(scene);
    const Screen& screen = scene.screen();
    if (!camera || screen.width <= 0 || screen.height <= 0 || !(degrees.x > 0.0f) || !(degrees.y > 0.0f)) return false;
    const float tallness = static_cast<float>(screen.height) / static_cast<float>(screen.width);
    // Angles don't scale linearly with the screen's shape, but their half-angle tangents do. For
    // 60 degrees across on 1080 x 1920, tan(30) * 1.78 = 1.03, or about 91.5 degrees vertically.
    const float forWidth = 2.0f * std::atan(std::tan(degrees.x * 0.5f * kDeg2Rad) * tallness) * kRad2Deg;
    // The cap stays below 180 degrees, where the half-angle tangent grows without bound.
    camera->fieldOfView = std::min(std::max(degrees.y, forWidth), 170.0f);
    return true;
}

Rect Camera::pixelRect() const {
    const Screen& s = scene().screen();
    const float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
    const float x0 = clamp01(rect.x), y0 = clamp01(rect.y);
    // Edges are clamped rather than the size, so a viewport partly off screen keeps just its
    // visible part: x = -0.25 with width 0.5 becomes 0 to 0.25.
    const float x1 = clamp01(rect.x + rect.width), y1 = clamp01(rect.y + rect.height);
    return {x0 * w, y0 * h, std::max(x1 - x0, 0.0f) * w, std::max(y1 - y0, 0.0f) * h};
}

float Camera::aspect() const {
    const Rect r = pixelRect();
    // An empty viewport reads as square, which avoids a division by zero.
    return r.height > 0.0f && r.width > 0.0f ? r.width / r.height : 1.0f;
}

// Built from position and rotation alone, so the transform's scale has no effect on the view.
Mat4 Camera::viewMatrix() const { return lookAtView(transform().position(), transform().rotation()); }

Mat4 Camera::projectionMatrix() const {
    const float a = aspect();
    // The tb:: qualifier is needed because the member flag of the same name hides the function.
    if (orthographic)
        return tb::orthographic(-orthographicSize * a, orthographicSize * a, -orthographicSize, orthographicSize,
                                nearClipPlane, farClipPlane);
    return perspective(fieldOfView, a, nearClipPlane, farClipPlane);
}

Vec3 Camera::screenToViewportPoint(Vec3 screen) const {
    const Rect r = pixelRect();
    return {r.width > 0 ? (screen.x - r.x) / r.width : 0.0f, r.height > 0 ? (screen.y - r.y) / r.height : 0.0f,
            screen.z};
}

Vec3 Camera::viewportToScreenPoint(Vec3 viewport) const {
    const Rect r = pixelRect();
    return {r.x + viewport.x * r.width, r.y + viewport.y * r.height, viewport.z};
}

Vec3 Camera::viewportToWorldPoint(Vec3 viewport) const {
    // Camera space: x and y scale with the distance for a perspective camera.
    const float nx = viewport.x * 2.0f - 1.0f, ny = viewport.y * 2.0f - 1.0f;
    float halfHeight = orthographicSize;
    // With a 90 degree field of view and z = 10 the half height is tan(45) * 10 = 10, so the top
    // edge lies 10 units above the axis.
    if (!orthographic) halfHeight = std::tan(fieldOfView * 0.5f * kDeg2Rad) * viewport.z;
    const Vec3 local{nx * halfHeight * aspect(), ny * halfHeight, viewport.z};
    return transform().position() + transform().rotation() * local;
}

Vec3 Camera::worldToViewportPoint(Vec3 world) const {
    // Undoes viewportToWorldPoint: subtract the position first, then rotate back.
    const Vec3 local = inverse(transform().rotation()) * (world - transform().position());
    float halfHeight = orthographicSize;
    // Behind a perspective camera z is negative, which mirrors x and y; callers must check the
    // returned z.
    if (!orthographic) halfHeight = std::tan(fieldOfView * 0.5f * kDeg2Rad) * local.z;
    const float halfWidth = halfHeight * aspect();
    // A point in the camera's plane has no projection; it maps to the centre.
    const float nx = halfWidth != 0.0f ? local.x / halfWidth : 0.0f;
    const float ny = halfHeight != 0.0f ? local.y / halfHeight : 0.0f;
    return {(nx + 1.0f) * 0.5f, (ny + 1.0f) * 0.5f, local.z};
}

Vec3 Camera::screenToWorldPoint(Vec3 screen) const { return viewportToWorldPoint(screenToViewportPoint(screen)); }

Vec3 Camera::worldToScreenPoint(Vec3 world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Ray Camera::screenPointToRay(Vec2 screen) const {
    const Vec3 onNear = screenToWorldPoint({screen.x, screen.y, nearClipPlane});
    if (orthographic) return Ray(onNear, transform().forward());
    // Perspective rays fan out from the camera position but start on the near plane, so
    // nearClipPlane must not be zero or the direction vanishes.
    return Ray(onNear, onNear - transform().position());
}

void Camera::onEnable() { renderWorld(scene()).add(*this); }

void Camera::onDisable() {
    // Uses findSystem because renderWorld would create a world merely to remove from it.
    if (auto* world = scene().findSystem<RenderWorld>()) world->remove(*this);
}

}  // namespace tb
