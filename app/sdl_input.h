#pragma once
// SDL's events to the scene's input, the same in a desktop window and in
// the browser's page: touches as touches and the mouse as the mouse (each
// event once, never translated into the other), Escape and the Android back
// key as the back key, and a lost focus lifts every finger.
#include <SDL.h>

namespace tb {

class Input;
struct Screen;

// Before SDL_Init: touches and the mouse stay apart.
void setSdlInputHints();

// The drawable's size (pixels) and density into `screen`: fingers arrive as
// fractions of it.
void readDrawableScreen(SDL_Window* window, Screen& screen);

// Returns false for SDL_QUIT, true for every other event.
bool applySdlEvent(const SDL_Event& e, SDL_Window* window, const Screen& screen, Input& input);

}  // namespace tb
