#pragma once
// Clicks when its object is hit: every collision that begins plays the audio
// source on the same object from the start, cutting off a sound still
// playing.
#include "engine/core/behaviour.h"

namespace tb {

class pinscript : public Behaviour {
public:
    void onCollisionEnter(const Collision& collision) override;
};

}  // namespace tb
