#pragma once
// The pump handle: it follows the first finger up and down. Moving it up
// inflates the balloon, moving it down lets air out, and the balloon leaks
// slowly on its own. At half its full size the balloon bursts with a pop
// and a burst of its colour, and half a second later a new balloon of
// random shape and colour is tied on.
#include <memory>
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/scene_object.h"
#include "engine/core/template.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"

namespace tb {

class BaloonPumpingControl : public Behaviour {
public:
    static constexpr float kLowest = 2.5f, kHighest = 12.5f;  // the handle's travel in world y
    static constexpr float kBurstScale = 0.5f, kFullScale = 0.55f, kRestScale = 0.2f;

    float speed = 0.01f;                 // handle travel per screen pixel
    Touch touch;                         // the first touch of the frame
    Handle<SceneObject> baloon;          // the balloon
    std::vector<Template> allBalloons;   // balloon shapes
    AnimationCurve animCurve;            // inflation per step, by deltaTime x 0.1
    float currentXPosition = 0.0f;       // the handle's height at the last comparison
    Handle<AudioSource> inflate, deflate, popup;  // play while their objects are shown
    Template burstparticle;              // the burst, tinted with the balloon's colour
    Color burstColor = Color::white();
    bool burst = false;                  // the balloon has burst
    Handle<SceneObject> tutorial;        // the hint, until the first burst
    Handle<SceneObject> main;            // parent of balloon and burst
    std::vector<Color> allcolors;
    std::shared_ptr<Material> baloonmaterail;  // shared by every balloon shape
    Handle<ParticleSystem> airpuff;      // a breath of air at the nozzle while pumping

    static void reflect(Reflection<BaloonPumpingControl>& r);

    void start() override;
    void update() override;

    void againStart();
    bool IsPointerOverUIObject();

private:
    void newBalloon(bool first);
    void burstBalloon(SceneObject& balloon);
    void play(const Handle<AudioSource>& sound);
    void stop(const Handle<AudioSource>& sound);
    int ignoredFinger_ = -1;  // a finger that went down on the interface
};

}  // namespace tb
