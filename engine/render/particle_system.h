#pragma once
// Particles: emitted by rate over time, by bursts and by emit(n) from a
// shape, moving with a start speed under scaled gravity, growing or
// shrinking and changing colour over their life, drawn as soft round quads
// facing the camera (one draw per system). Simulation runs in the animate
// phase of the frame with the engine's random generator, so a seeded run
// repeats exactly, headless or not.
#include <memory>
#include <vector>

#include "engine/math/color.h"
#include "engine/math/geometry.h"
#include "engine/render/gradient.h"
#include "engine/render/render_component.h"

namespace tb {

enum class ParticleShape { Point, Sphere, Cone, Circle };
enum class SimulationSpace { Local, World };

struct ParticleBurst {
    float time = 0.0f;   // seconds into each cycle of the system
    int count = 10;
};

struct Particle {
    Vec3 position;        // in the simulation space
    Vec3 velocity;
    float startSize = 1.0f;
    Color startColor = Color::white();
    float lifetime = 1.0f;
    float age = 0.0f;
    float rotation = 0.0f;  // degrees about the view axis
};

class ParticleSystem : public RenderComponent {
public:
    // Main
    float duration = 5.0f;
    bool looping = true;
    bool playOnAwake = true;
    FloatRange startLifetime{5.0f};
    FloatRange startSpeed{5.0f};
    FloatRange startSize{1.0f};
    FloatRange startRotation{0.0f};
    ColorRange startColor{Color::white()};
    float gravityModifier = 0.0f;
    SimulationSpace simulationSpace = SimulationSpace::Local;
    int maxParticles = 1000;
    // Emission
    bool emissionEnabled = true;
    float rateOverTime = 10.0f;  // particles per second
    std::vector<ParticleBurst> bursts;
    // Shape: Cone emits along +Z from a disc of `radius` opening by `angle`
    // degrees; Circle emits outwards in the XY plane; Sphere outwards from
    // inside a ball; Point in every direction from the origin.
    ParticleShape shape = ParticleShape::Cone;
    float radius = 1.0f;
    float angle = 25.0f;
    // Over the lifetime (0 = birth, 1 = death).
    Curve sizeOverLifetime;        // no keys: constant 1
    Gradient colorOverLifetime;    // no keys: white

    static void reflect(Reflection<ParticleSystem>& r);

    void play();
    // Stops emitting; living particles finish their lives.
    void stop();
    void clear() { particles_.clear(); }
    // Removes the living particles whose world position lies inside `box`
    // (faces included), as a volume that kills what enters it; returns how
    // many went.
    int removeInside(const Bounds& box);
    // Emits `count` particles at once (even when stopped).
    void emit(int count);
    bool isPlaying() const { return playing_; }
    bool isEmitting() const { return playing_ && emissionEnabled; }
    // True while playing or while particles live.
    bool isAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    float playbackTime() const { return static_cast<float>(time_); }
    const std::vector<Particle>& particles() const { return particles_; }

    // One step of `dt` seconds (the render world calls it in the animate phase).
    void simulate(float dt);

    // Size and colour of a living particle now.
    float currentSize(const Particle& p) const;
    Color currentColor(const Particle& p) const;
    // A particle's position in world space.
    Vec3 worldPosition(const Particle& p) const;

    void onEnable() override;
    void onDisable() override;

protected:
    std::shared_ptr<Material> makeDefaultMaterial() const override;

private:
    void emitOne();

    std::vector<Particle> particles_;
    bool playing_ = false;
    double time_ = 0.0;            // into the current cycle
    long long emittedInCycle_ = 0; // by the rate over time
};

}  // namespace tb
