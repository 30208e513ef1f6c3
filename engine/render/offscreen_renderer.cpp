/*
 * Owns a hidden SDL window, its GL context and a Renderer, all created on demand by ensureContext.
 * Each picture request passes through ensureContext first, which makes an existing context current
 * again or builds one, and then draws at the size of the scene's screen. renderToPng adds only the
 * saving step to renderToTexture.
 */
#include "engine/render/offscreen_renderer.h"

#include <SDL.h>

#include <cstdlib>

#include "engine/core/scene.h"
#include "platform/gl_driver_residency.h"
#include "engine/render/png.h"

namespace tb {

OffscreenRenderer::OffscreenRenderer() = default;

OffscreenRenderer::~OffscreenRenderer() {
    if (context_) {
        // The renderer frees its GPU objects while its context is current.
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
        renderer_.reset();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    // Window and video are released separately from the context, since ensureContext can fail
    // after video has started.
    if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
    if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool OffscreenRenderer::ensureContext(std::string& error) {
    if (context_) {
        SDL_GL_MakeCurrent(static_cast<SDL_Window*>(window_), static_cast<SDL_GLContext>(context_));
        return true;
    }
    // No display is needed: Mesa renders through EGL without one.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    // The flag outlives a failed attempt, so a retry does not initialise the subsystem twice and
    // the destructor's single quit balances it.
    if (!videoStarted_) {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            error = std::string("cannot start video: ") + SDL_GetError();
            return false;
        }
        videoStarted_ = true;
    }
    // Attributes affect only windows and contexts created afterwards, so they must be set before
    // SDL_CreateWindow.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_Window* window = SDL_CreateWindow("Toybox offscreen", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!window) {
        error = std::string("cannot open an offscreen window: ") + SDL_GetError();
        return false;
    }
    SDL_GLContext context = SDL_GL_CreateContext(window);
    if (!context) {
        error = std::string("cannot create an OpenGL ES 3.0 context: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return false;
    }
    pinGlDriverLibraries();
    // The members are set only once both window and context exist; after a failure context_ stays
    // null and the next call tries again.
    window_ = window;
    context_ = context;
    renderer_ = std::make_unique<Renderer>();
    return true;
}

std::unique_ptr<Texture> OffscreenRenderer::renderToTexture(Scene& scene, std::string& error) {
    if (!ensureContext(error)) return nullptr;
    const Screen& s = scene.screen();
    auto picture = renderer_->renderToTexture(scene, s.width, s.height);
    if (!picture) error = "cannot render the frame offscreen";
    return picture;
}

bool OffscreenRenderer::renderToPng(Scene& scene, const std::filesystem::path& file, std::string& error) {
    auto picture = renderToTexture(scene, error);
    if (!picture) return false;
    return savePng(*picture, file, &error);
}

}  // namespace tb
