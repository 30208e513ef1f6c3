/*
 * Feeds SDL events to the scene's input, with positions in drawable pixels from the bottom left.
 * Mouse positions are scaled from window points, finger positions from fractions of the Screen, so
 * readDrawableScreen must have filled it before applySdlEvent runs.
 */
#include "app/sdl_input.h"

#include <cstdint>

#include "engine/core/screen.h"
#include "engine/input/input.h"

namespace tb {
namespace {

// Window coordinates (top-left origin, in points) to drawable pixels with
// the origin at the bottom left.
Vec2 toPixels(SDL_Window* window, int x, int y) {
    int w = 0, h = 0, pw = 0, ph = 0;
    SDL_GetWindowSize(window, &w, &h);
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    // A window of zero size falls back to a scale of 1 instead of dividing by zero.
    const float sx = w > 0 ? static_cast<float>(pw) / static_cast<float>(w) : 1.0f;
    const float sy = h > 0 ? static_cast<float>(ph) / static_cast<float>(h) : 1.0f;
    // In a 540x960 window with a 1080x1920 drawable, the point (100, 200) becomes (200, 1520).
    return {static_cast<float>(x) * sx, static_cast<float>(ph) - static_cast<float>(y) * sy};
}

// Pixels per inch of the drawable: the display's density times the
// drawable's pixels per window point (2 on a high-density screen).
float drawableDpi(SDL_Window* window, int drawableWidth) {
    float ddpi = 0.0f;
    // A failed query or a density of zero falls back to 96.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window), &ddpi, nullptr, nullptr) != 0 || ddpi <= 0.0f)
        ddpi = 96.0f;
    int w = 0, h = 0;
    SDL_GetWindowSize(window, &w, &h);
    // At 96 per inch, a drawable 1080 wide in a 540-point window gives 192.
    return w > 0 ? ddpi * static_cast<float>(drawableWidth) / static_cast<float>(w) : ddpi;
}

// Mixes the device into the finger's id, since two touch devices may both report the same finger
// number.
std::int64_t touchSource(const SDL_TouchFingerEvent& e) {
    return static_cast<std::int64_t>((static_cast<std::uint64_t>(e.touchId) << 32) ^
                                     static_cast<std::uint64_t>(e.fingerId));
}

}  // namespace

void setSdlInputHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    // Makes Android's back button arrive as the SDLK_AC_BACK key instead of closing the activity.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
}

void readDrawableScreen(SDL_Window* window, Screen& screen) {
    int pw = 0, ph = 0;
    SDL_GL_GetDrawableSize(window, &pw, &ph);
    screen.width = pw;
    screen.height = ph;
    screen.dpi = drawableDpi(window, pw);
}

bool applySdlEvent(const SDL_Event& e, SDL_Window* window, const Screen& screen, Input& input) {
    switch (e.type) {
        case SDL_QUIT:
            return false;
        case SDL_KEYDOWN:
            // Key repeats are skipped, so holding the key counts as one press.
            if (!e.key.repeat && (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK))
                input.pressBack();
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT)
                input.mouseButton(e.type == SDL_MOUSEBUTTONDOWN, toPixels(window, e.button.x, e.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID) input.mouseMove(toPixels(window, e.motion.x, e.motion.y));
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            // SDL measures fingers from the top, so y is flipped: 0.25 on a height of 1920 becomes
            // 1440.
            const Vec2 p{e.tfinger.x * static_cast<float>(screen.width),
                         (1.0f - e.tfinger.y) * static_cast<float>(screen.height)};
            const std::int64_t id = touchSource(e.tfinger);
            if (e.type == SDL_FINGERDOWN)
                input.touchDown(id, p);
            else if (e.type == SDL_FINGERMOTION)
                input.touchMove(id, p);
            else
                input.touchUp(id, p);
            break;
        }
        case SDL_WINDOWEVENT:
            // Releases that happen while another window has the focus may never arrive, which
            // would leave touches held down.
            if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) input.reset();
            break;
        default:
            break;
    }
    return true;
}

}  // namespace tb
