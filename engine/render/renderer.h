#pragma once
// The OpenGL ES 3.0 renderer. It draws a planned frame (every camera, then
// the overlay) into the current framebuffer or an offscreen one, uploading
// textures (whole or their dirty rectangle) and meshes on first use and on
// change, and writes the frame's draw calls to environment().drawCalls.
//
// Colours are straight (not premultiplied) alpha everywhere: textures,
// vertex colours and the overlay's quads.
//
// GPU objects live in the `gpu` slots of textures, meshes and renderers.
// Destroying the Renderer (with its context still current) releases every
// one it made; a slot that outlives its Renderer is an empty shell that the
// next Renderer replaces, and frees nothing.
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/render/render_plan.h"
#include "engine/render/render_quality.h"
#include "engine/render/texture.h"

namespace tb {

class Scene;

struct RendererStats {
    std::uint64_t textureUploads = 0;   // glTexImage2D + glTexSubImage2D calls
    std::uint64_t texelsUploaded = 0;
    std::uint64_t meshUploads = 0;
};

class Renderer {
public:
    // Needs a current OpenGL ES 3.0 context.
    Renderer();
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Draws the scene into the current framebuffer (0 = the window).
    void render(Scene& scene, int width, int height);
    // Draws into an offscreen framebuffer (multisampled where available)
    // and reads it back; rows bottom-up like every Texture.
    std::unique_ptr<Texture> renderToTexture(Scene& scene, int width, int height);

    // Quality: the device's recorded values unless set here.
    void setQuality(RenderQuality quality) { override_ = quality; }
    void useDeviceQuality() { override_.reset(); }
    RenderQuality quality(const Scene& scene) const;
    // Samples of the offscreen framebuffer (clamped to what the driver has).
    void setOffscreenSamples(int samples) { samples_ = samples; }

    int lastDrawCalls() const { return lastDrawCalls_; }
    const RendererStats& stats() const;
    // Uploads a texture's pending pixels now (what drawing does on first use).
    void upload(const Texture& texture);

    struct Backend;

private:
    std::unique_ptr<Backend> backend_;
    std::optional<RenderQuality> override_;
    int samples_ = 4;
    int lastDrawCalls_ = 0;
};

}  // namespace tb
