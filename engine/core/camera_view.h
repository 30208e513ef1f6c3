#pragma once
// What modules other than the renderer need of a camera: projecting between
// screen pixels (origin bottom left) and the world. The renderer's Camera
// implements it; physics uses the main camera for pointer hooks on colliders.
#include "engine/math/geometry.h"
#include "engine/math/vec.h"

namespace tb {

class Scene;

// Layers every module agrees on.
namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kIgnoreRaycast = 2;
inline constexpr int kUI = 5;
}  // namespace layers

class CameraView {
public:
    virtual ~CameraView() = default;

    // The ray from the camera through a screen pixel.
    virtual Ray screenPointToRay(Vec2 screen) const = 0;
    // x, y in pixels; z is the distance in front of the camera along its
    // forward axis.
    virtual Vec3 screenToWorldPoint(Vec3 screen) const = 0;
    // x, y in pixels; z is the distance in front of the camera (negative
    // behind it).
    virtual Vec3 worldToScreenPoint(Vec3 world) const = 0;
    virtual bool isOrthographic() const = 0;
    // Layers this camera draws (bit n = layer n); pointer hooks use it too.
    virtual unsigned cullingMask() const = 0;
};

// The camera on the first active object tagged "MainCamera" whose
// CameraView component is enabled; nullptr when there is none.
CameraView* mainCamera(const Scene& scene);

}  // namespace tb
