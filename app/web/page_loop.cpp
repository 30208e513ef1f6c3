// App::runInPage: the app on the page's canvas. SDL's window is the canvas
// (sized by the page's style, at the device's pixel density), its context
// is WebGL 2, and the browser calls one frame per display refresh. The
// browser's back gesture arrives as the back key (the page reports it,
// app/web/page_exports.cpp), and audio, which a browser keeps suspended
// until a touch or a click ends, resumes then.
#include <SDL.h>
#include <emscripten.h>
#include <emscripten/html5.h>

#include <algorithm>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/sdl_input.h"
#include "engine/render/renderer.h"
#include "platform/log.h"

namespace tb {
namespace {

// Phones show about 160 CSS pixels to the inch.
constexpr float kCssPixelsPerInch = 160.0f;
// A frame after the tab was hidden for a while counts as this long at most.
constexpr float kLongestFrame = 0.1f;

EM_JS(void, toyboxResumeAudioOnGesture, (), {
    const resume = function() {
        if (typeof AL === "undefined" || !AL.contexts) return;
        for (const id in AL.contexts) {
            const context = AL.contexts[id];
            if (context && context.audioCtx && context.audioCtx.state === "suspended") context.audioCtx.resume();
        }
    };
    for (const name of ["touchend", "mouseup", "keyup"]) document.addEventListener(name, resume, true);
});

struct PageLoop {
    App* app = nullptr;
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    std::unique_ptr<Renderer> renderer;
    double lastMs = 0.0;
};

// A page cannot close its own tab: after the app quits, the page says so.
EM_JS(void, toyboxShowQuit, (), {
    if (Module.onQuit) Module.onQuit();
});

void pageFrame(void* user) {
    auto* loop = static_cast<PageLoop*>(user);
    if (loop->app->device().quitRequested()) {
        emscripten_cancel_main_loop();
        toyboxShowQuit();
        return;
    }
    Scene& scene = loop->app->scene();
    Screen& screen = scene.screen();
    Input& input = scene.input();
    readDrawableScreen(loop->window, screen);
    screen.dpi = kCssPixelsPerInch * static_cast<float>(emscripten_get_device_pixel_ratio());
    SDL_Event e;
    while (SDL_PollEvent(&e)) applySdlEvent(e, loop->window, screen, input);

    const double nowMs = emscripten_get_now();
    const float delta = std::clamp(static_cast<float>((nowMs - loop->lastMs) / 1000.0), 0.0f, kLongestFrame);
    loop->lastMs = nowMs;
    loop->app->stepFrame(delta);
    loop->renderer->render(scene, screen.width, screen.height);
}

}  // namespace

int App::runInPage() {
    setSdlInputHints();
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        logError(std::string("cannot start video: ") + SDL_GetError());
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    static PageLoop loop;
    loop.app = this;
    loop.window = SDL_CreateWindow("Toybox", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 540, 960,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (loop.window) loop.context = SDL_GL_CreateContext(loop.window);
    if (!loop.context) {
        logError(std::string("cannot open a WebGL 2 context: ") + SDL_GetError());
        return 1;
    }
    loop.renderer = std::make_unique<Renderer>();
    windowRenderer_ = loop.renderer.get();
    toyboxResumeAudioOnGesture();
    loop.lastMs = emscripten_get_now();
    // The browser paces the frames; the page lives until the tab closes.
    emscripten_set_main_loop_arg(&pageFrame, &loop, 0, false);
    return 0;
}

}  // namespace tb
