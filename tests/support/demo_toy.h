#pragma once
// The demo's one behaviour. The spinner turns; every new touch outside the
// interface counts as a tap (kept in the settings store as "demoTaps"),
// tints the ambient light by where it lands and pops. The back key quits,
// as on the home screen of a phone.
#include <memory>
#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"

namespace tb {

class AudioSource;
class ParticleSystem;

class DemoToy : public Behaviour {
public:
    float spinSpeed = 45.0f;  // degrees per second
    int taps = 0;
    int drops = 0;            // shapes dropped so far
    Handle<SceneObject> spinner;
    Handle<ParticleSystem> burst;
    Handle<AudioSource> sound;
    Template shape;           // what drop() spawns
    int maxShapes = 24;       // the oldest shape goes when one more would pass this

    static void reflect(Reflection<DemoToy>& r);

    void start() override;
    void update() override;

    void resetTaps();
    // A burst of particles and a pop, and the spinner squashes and springs back.
    void pop();
    // One more shape falls from the top.
    void drop();

private:
    std::vector<Handle<SceneObject>> shapes_;
};

}  // namespace tb
