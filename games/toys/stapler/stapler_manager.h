#pragma once
// The stapler: every accepted tap staples the sheet on the table. The
// stapler snaps down with a click, a staple shows in the sheet, the sheet
// slides away, the counter goes up and a fresh sheet in a random colour
// slides in; taps during that sequence are ignored.
//
// A sheet (a copy of `paperTemplate`) tints its own renderer and its first
// child's; its second child is the staple, hidden at first; its animator
// has the bool parameters "out" and "in".
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/math/color.h"
#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

namespace tb {

class StaplerManager : public Behaviour {
public:
    // The manager of the running stapler game; none outside it.
    inline static Handle<StaplerManager> instance;

    Template paperTemplate;              // the sheet
    Handle<SceneObject> inspaper;        // the current sheet
    Handle<SceneObject> stapler;         // carries the stapling animation
    bool enabletouch = false;            // a tap is accepted
    Handle<AudioSource> SoundSource;
    AudioClipPtr staplingClip;
    Handle<SceneObject> mainparent;      // parent of the sheet
    std::vector<Color> randomcolors;
    Handle<Text> CompeleteCounterText;
    int CompleteCounter = 0;             // sheets stapled since the game was launched

    // The glint where the staple goes in, and the confetti and chime every
    // `celebrateEvery` sheets.
    Handle<ParticleSystem> stapleGlint;
    Handle<ParticleSystem> celebration;
    Handle<AudioSource> celebrationSound;
    int celebrateEvery = 10;

    static void reflect(Reflection<StaplerManager>& r);

    void awake() override;
    void start() override;
    void update() override;
    void onDestroy() override;

    void HandleTap();
    void placepin();
    void removepaper();
    void destroyandinsnew();
    void enablemytouch();
    // True when the pointer is over an interface element.
    bool IsPointerOverUIObject();

private:
    void newSheet();
    void showCounter();
};

}  // namespace tb
