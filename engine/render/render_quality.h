#pragma once
// The graphics quality the renderer draws at: a directional shadow map for
// lit meshes (or none), and how many mip levels textures with mipmaps skip
// (0 = full resolution, 1 = half, ...). The device services record what the
// app asked for; a renderer may also be given values directly.
namespace tb {

class Scene;

struct RenderQuality {
    bool shadows = true;
    int mipmapLimit = 0;
};

// What the scene's device services recorded (defaults without them).
RenderQuality qualityFromDevice(const Scene& scene);

}  // namespace tb
