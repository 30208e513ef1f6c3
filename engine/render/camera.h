#pragma once
// A camera: projects the layers in its culling mask into its viewport
// rectangle of the screen. Cameras draw in ascending depth; each clears as
// its clearFlags say (the scene's sky, a solid colour, depth only, nothing).
// Projection maths reads only the transform and the scene's screen, so it
// works headless without a graphics context.
#include "engine/core/behaviour.h"
#include "engine/core/camera_view.h"
#include "engine/math/color.h"
#include "engine/math/mat4.h"
#include "engine/math/rect.h"

namespace tb {

enum class CameraClearFlags { Skybox, SolidColor, DepthOnly, Nothing };

class Camera : public Behaviour, public CameraView {
public:
    static constexpr unsigned kEverything = 0xFFFFFFFFu;

    bool orthographic = false;
    float orthographicSize = 5.0f;   // half the view height, world units
    float fieldOfView = 60.0f;       // vertical, degrees
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    float depth = 0.0f;              // cameras draw in ascending depth
    Rect rect{0.0f, 0.0f, 1.0f, 1.0f};  // viewport, normalised to the screen

    static void reflect(Reflection<Camera>& r);

    // The main camera of the scene (core's mainCamera), or nullptr.
    static Camera* main(const Scene& scene);
    // Sizes the scene's main orthographic camera so that exactly `worldWidth`
    // spans the screen's width (a board picture filling the phone across).
    // False, changing nothing, without a main camera, a screen or a width.
    static bool fitMainCameraToWidth(const Scene& scene, float worldWidth);
    // Sizes it so that a `worldSize` area centred in the view fits the screen
    // whole: the width fills the screen on narrow screens, the height on
    // wide ones. False, changing nothing, without a camera, screen or size.
    static bool fitMainCameraToArea(const Scene& scene, Vec2 worldSize);
    // Sets the main perspective camera's vertical field of view so that it
    // sees at least `degrees.x` across and `degrees.y` up and down on this
    // screen: tall narrow screens open the view up to keep the width. False,
    // changing nothing, without a camera, screen or positive angles.
    static bool fitMainCameraAngles(const Scene& scene, Vec2 degrees);
    // A game's own flat camera: the child "Main Camera" of `parent`, tagged
    // "MainCamera", orthographic, ten units in front of the parent looking
    // along +Z and clearing to `background`.
    static Camera& addOrthographicMain(SceneObject& parent, Color background, float orthographicSize = 5.0f);
    // A game's own 3D camera: the child "Main Camera" of `parent`, tagged
    // "MainCamera", at `position` (local) looking at `target` with a
    // vertical field of view of `fieldOfView` degrees, clearing to
    // `background`.
    static Camera& addPerspectiveMain(SceneObject& parent, Vec3 position, Vec3 target, float fieldOfView,
                                      Color background);

    unsigned cullingMask() const override { return cullingMask_; }
    void setCullingMask(unsigned mask) { cullingMask_ = mask; }
    bool drawsLayer(int layer) const { return layer >= 0 && layer < 32 && ((cullingMask_ >> layer) & 1u) != 0; }
    bool isOrthographic() const override { return orthographic; }

    // The viewport in screen pixels and its width / height.
    Rect pixelRect() const;
    float aspect() const;

    Mat4 viewMatrix() const;        // world -> camera (+Z forward)
    Mat4 projectionMatrix() const;  // camera -> GL clip space
    Mat4 viewProjectionMatrix() const { return projectionMatrix() * viewMatrix(); }

    Ray screenPointToRay(Vec2 screen) const override;
    Vec3 screenToWorldPoint(Vec3 screen) const override;
    Vec3 worldToScreenPoint(Vec3 world) const override;
    // Viewport positions: x, y in 0..1 across the camera's rectangle; z as above.
    Vec3 viewportToWorldPoint(Vec3 viewport) const;
    Vec3 worldToViewportPoint(Vec3 world) const;
    Vec3 screenToViewportPoint(Vec3 screen) const;
    Vec3 viewportToScreenPoint(Vec3 viewport) const;

    void onEnable() override;
    void onDisable() override;

private:
    unsigned cullingMask_ = kEverything;
};

}  // namespace tb
