#pragma once
// The size of the screen the scene is shown on, in pixels. The window loop
// keeps it current; headless runs take it from --screen.

namespace tb {

struct Screen {
    int width = 1080;
    int height = 1920;
    float dpi = 160.0f;

    float aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
};

}  // namespace tb
