// App::runWindow: an SDL window with an OpenGL ES 3.0 context. Its events
// go to the scene's input (app/sdl_input.h); closing the window quits.
#include <SDL.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/app.h"
#include "app/sdl_input.h"
#include "engine/audio/audio_output.h"
#include "platform/gl_driver_residency.h"
#include "engine/render/renderer.h"
#include "platform/log.h"

namespace tb {
namespace {

constexpr int kWindowWidth = 540;
constexpr int kWindowHeight = 960;
constexpr double kFrameSeconds = 1.0 / 60.0;

// As early as the program's own code runs (after the dynamic loader), so the
// start-up report below covers every library and scene built before frame one.
const std::chrono::steady_clock::time_point kProgramStart = std::chrono::steady_clock::now();

// With TOYBOX_FIRST_FRAME_TIME set, one line on standard error once the first
// frame is presented: the milliseconds since the program started, and the
// steady clock's reading then (nanoseconds), which a launcher compares with
// its own reading taken before it started the process.
void reportFirstFrame() {
    const char* wanted = std::getenv("TOYBOX_FIRST_FRAME_TIME");
    if (!wanted || !*wanted) return;
    const auto now = std::chrono::steady_clock::now();
    const double ms = std::chrono::duration<double, std::milli>(now - kProgramStart).count();
    const long long ns = std::chrono::duration_cast<std::chrono::nanoseconds>(now.time_since_epoch()).count();
    std::fprintf(stderr, "first frame: %.1f ms since start, steady clock %lld ns\n", ms, ns);
    std::fflush(stderr);
}

struct SdlVideo {
    bool ok = false;
    SdlVideo() {
        setSdlInputHints();
        ok = SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) == 0;
    }
    ~SdlVideo() { SDL_Quit(); }
};

}  // namespace

int App::runWindow() {
    SdlVideo video;
    if (!video.ok) {
        logError(std::string("cannot open the display: ") + SDL_GetError() + " (use --headless)");
        return 1;
    }
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

    // Smooth edges with 4x multisampling where the driver offers it; without.
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    for (const int samples : {4, 0}) {
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
        SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples);
        window = SDL_CreateWindow("Toybox", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWindowWidth, kWindowHeight,
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        if (!window) continue;
        context = SDL_GL_CreateContext(window);
        if (context) {
            pinGlDriverLibraries();
            break;
        }
        SDL_DestroyWindow(window);
        window = nullptr;
    }
    if (!window) {
        logError(std::string("cannot open a window with an OpenGL ES 3.0 context: ") + SDL_GetError());
        return 1;
    }
    // Adaptive vsync where the driver has it, else plain vsync.
    // Without either, frames are paced to 60 a second by sleeping.
    const bool vsync = SDL_GL_SetSwapInterval(-1) == 0 || SDL_GL_SetSwapInterval(1) == 0;

    // A window with no sound would otherwise be silent without a word.
    if (audioDeviceMissing()) logWarning("no sound device was found: the app plays without sound");

    auto renderer = std::make_unique<Renderer>();
    Input& input = scene_->input();
    Screen& screen = scene_->screen();
    std::uint64_t last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    bool running = true;
    for (int frame = 0; running && !device_->quitRequested(); ++frame) {
        if (options_.frames && frame >= *options_.frames) break;
        // The drawable's size first: fingers arrive as fractions of it.
        readDrawableScreen(window, screen);
        SDL_Event e;
        while (SDL_PollEvent(&e)) running = applySdlEvent(e, window, screen, input) && running;
        const std::uint64_t now = SDL_GetPerformanceCounter();
        const float delta = static_cast<float>(static_cast<double>(now - last) / frequency);
        last = now;
        stepFrame(delta);

        renderer->render(*scene_, screen.width, screen.height);
        SDL_GL_SwapWindow(window);
        if (frame == 0) reportFirstFrame();
        if (!vsync) {
            const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency;
            if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
        }
    }
    // GPU objects go while their context is still current.
    renderer.reset();
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    return 0;
}

}  // namespace tb
