#pragma once
// Screen-space quads drawn after every camera, on top of the scene: the
// interface canvases and the toast layer fill them each frame. Collecting
// the quads needs no graphics context, so layout and hit tests run headless.
#include <array>
#include <vector>

#include "engine/core/scene_system.h"
#include "engine/math/color.h"
#include "engine/math/vec.h"
#include "engine/render/texture.h"

namespace tb {

class Scene;

struct OverlayQuad {
    // Pixels, origin bottom left: bottom-left, bottom-right, top-right, top-left.
    std::array<Vec2, 4> corners;
    std::array<Vec2, 4> uv{Vec2{0, 0}, Vec2{1, 0}, Vec2{1, 1}, Vec2{0, 1}};
    Color color = Color::white();
    const Texture* texture = nullptr;   // nullptr: plain colour; valid while drawing this frame
    PixelRect clip;                     // empty: no clipping (else a scissor rectangle)
};

using OverlayList = std::vector<OverlayQuad>;

// Something that draws into the overlay. Layers draw in ascending order
// (ties: the order they were added).
class OverlayLayer {
public:
    virtual ~OverlayLayer() = default;
    virtual int overlayOrder() const { return 0; }
    virtual void drawOverlay(OverlayList& out) = 0;
    // Whether what the last drawOverlay drew hides the whole screen behind
    // opaque pixels: the layers below it are then not drawn at all.
    virtual bool coveredScreen() const { return false; }
};

// The scene's overlay layers (a scene system, made on first use).
class OverlayLayers : public SceneSystem {
public:
    void add(OverlayLayer& layer);
    void remove(OverlayLayer& layer);
    // Every layer's quads, in drawing order. Layers are asked from the top
    // down, and those below one that covered the screen are skipped: what
    // cannot be seen is never laid out or painted.
    void collect(OverlayList& out) const;
    std::size_t size() const { return layers_.size(); }

private:
    std::vector<OverlayLayer*> layers_;
    mutable std::vector<OverlayList> drawn_;   // per layer, reused from frame to frame
};

OverlayLayers& overlayLayers(Scene& scene);

}  // namespace tb
