#pragma once
// The burst where a block breaks: a flash and a ring that grow and fade,
// and bright shards of the block's colour thrown out and falling, all drawn
// on the interface. It moves itself above the board's cells so neighbours
// never hide it, and removes itself when done.
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/ui/image.h"

namespace tb {

class BlockBreakEffect : public Behaviour {
public:
    float lifetime = 0.6f;        // seconds
    Handle<Image> flash;
    Handle<Image> ring;
    std::vector<Handle<Image>> shards;

    static void reflect(Reflection<BlockBreakEffect>& r);

    void start() override;
    void update() override;

private:
    struct Flight {
        Vec2 velocity;  // effect units per second
        float spin = 0; // degrees per second
    };
    std::vector<Flight> flights_;
    float age_ = 0;
};

}  // namespace tb
