#pragma once
// The bubble game's manager: the burst effect, the pop sound and the rink
// picture whose width the main camera fits to the screen. Bubbles reach it
// through `instance`.
#include <cstdint>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/render/sprite_renderer.h"

namespace tb {

class BubbleBrustManager : public Behaviour {
public:
    // The manager of the running bubble game; none outside it.
    inline static Handle<BubbleBrustManager> instance;

    Template pts;                             // the burst effect spawned where a bubble bursts
    Handle<AudioSource> BubblebrustSound;     // the pop
    Handle<SpriteRenderer> rink;              // the background the camera fits to the screen width

    static void reflect(Reflection<BubbleBrustManager>& r) {
        r.field("pts", &BubbleBrustManager::pts);
        r.field("BubblebrustSound", &BubbleBrustManager::BubblebrustSound);
        r.field("rink", &BubbleBrustManager::rink);
    }

    void awake() override;
    // Sizes the main camera so that the rink's width exactly fills the screen.
    void start() override;

    // One finger bursts at most one bubble a frame: the one on top when the
    // finger reached it. True the first time a finger asks in a frame.
    bool claimTouch(int fingerId);

private:
    std::int64_t claimFrame_ = -1;
    std::vector<int> claimedFingers_;
};

}  // namespace tb
