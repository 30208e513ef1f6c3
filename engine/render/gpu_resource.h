#pragma once
// The GPU side of a texture or mesh, owned by the CPU object and created by
// the renderer on first draw. The CPU object never knows the graphics API.
namespace tb {

class GpuResource {
public:
    virtual ~GpuResource() = default;
};

}  // namespace tb
