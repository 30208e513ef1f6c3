#pragma once
// Headless screenshots. Nothing graphical happens until the first request:
// then an offscreen SDL window (SDL_VIDEODRIVER=offscreen unless already
// set) with an OpenGL ES 3.0 context on Mesa's EGL is made, and a Renderer
// on it draws the frame at the scene's screen size. A run that never asks
// needs no GL at all.
#include <filesystem>
#include <memory>
#include <string>

#include "engine/render/renderer.h"
#include "engine/render/texture.h"

namespace tb {

class Scene;

class OffscreenRenderer {
public:
    OffscreenRenderer();
    ~OffscreenRenderer();
    OffscreenRenderer(const OffscreenRenderer&) = delete;
    OffscreenRenderer& operator=(const OffscreenRenderer&) = delete;

    // The current frame as a picture (rows bottom-up); nullptr and `error`
    // when no context can be made.
    std::unique_ptr<Texture> renderToTexture(Scene& scene, std::string& error);
    // The current frame saved as a PNG (written beside and renamed).
    bool renderToPng(Scene& scene, const std::filesystem::path& file, std::string& error);

    // Makes the context now; false (and why) when it cannot.
    bool ensureContext(std::string& error);
    bool hasContext() const { return context_ != nullptr; }
    // The renderer on the context (nullptr before ensureContext succeeded).
    Renderer* renderer() { return renderer_.get(); }

private:
    void* window_ = nullptr;
    void* context_ = nullptr;
    bool videoStarted_ = false;
    std::unique_ptr<Renderer> renderer_;
};

}  // namespace tb
