/*
 * Emits particles, ages and moves them, and removes them when their lifetime is over. simulate
 * first advances the living particles, then walks the emission clock through the step, cycle by
 * cycle; rate, bursts and direct calls all go through emit, which enforces maxParticles, and
 * emitOne, which draws the random start values. Positions and velocities are stored in the chosen
 * simulation space, so gravity, box tests and worldPosition each convert when that space is local.
 */
#include "engine/render/particle_system.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/render/internal/render_world.h"

namespace tb {

void ParticleSystem::reflect(Reflection<ParticleSystem>& r) {
    r.property<ParticleSystem, bool>(
        "enabled", [](const ParticleSystem& p) { return p.enabled(); },
        [](ParticleSystem& p, bool on) { p.setEnabled(on); });
    r.field("duration", &ParticleSystem::duration);
    r.field("looping", &ParticleSystem::looping);
    r.field("playOnAwake", &ParticleSystem::playOnAwake);
    r.field("gravityModifier", &ParticleSystem::gravityModifier);
    r.field("simulationSpace", &ParticleSystem::simulationSpace);
    r.field("maxParticles", &ParticleSystem::maxParticles);
    r.field("emissionEnabled", &ParticleSystem::emissionEnabled);
    r.field("rateOverTime", &ParticleSystem::rateOverTime);
    r.field("shape", &ParticleSystem::shape);
    r.field("radius", &ParticleSystem::radius);
    r.field("angle", &ParticleSystem::angle);
    r.field("sortingOrder", &ParticleSystem::sortingOrder);
    // Ranges are exposed as a Vec2, with x as the minimum and y as the maximum.
    r.property<ParticleSystem, Vec2>(
        "startLifetime", [](const ParticleSystem& p) { return Vec2{p.startLifetime.min, p.startLifetime.max}; },
        [](ParticleSystem& p, Vec2 v) { p.startLifetime = {v.x, v.y}; });
    r.property<ParticleSystem, Vec2>(
        "startSpeed", [](const ParticleSystem& p) { return Vec2{p.startSpeed.min, p.startSpeed.max}; },
        [](ParticleSystem& p, Vec2 v) { p.startSpeed = {v.x, v.y}; });
    r.property<ParticleSystem, Vec2>(
        "startSize", [](const ParticleSystem& p) { return Vec2{p.startSize.min, p.startSize.max}; },
        [](ParticleSystem& p, Vec2 v) { p.startSize = {v.x, v.y}; });
    r.property<ParticleSystem, Color>(
        "startColor", [](const ParticleSystem& p) { return p.startColor.min; },
        [](ParticleSystem& p, Color c) { p.startColor = c; });
    r.property<ParticleSystem, bool>("isPlaying", &ParticleSystem::isPlaying);
    r.property<ParticleSystem, bool>("isEmitting", &ParticleSystem::isEmitting);
    r.property<ParticleSystem, int>("particleCount", &ParticleSystem::particleCount);
    r.property<ParticleSystem, float>("time", &ParticleSystem::playbackTime);
    r.method("play", &ParticleSystem::play);
    r.method("stop", &ParticleSystem::stop);
    r.method("clear", &ParticleSystem::clear);
    r.method("emit", &ParticleSystem::emit);
}

void ParticleSystem::play() {
    // Calling play on a playing system changes nothing; only a stopped one starts again from time
    // 0.
    if (playing_) return;
    playing_ = true;
    time_ = 0.0;
    emittedInCycle_ = 0;
    // Bursts at time 0 go off at once, not a frame late.
    if (emissionEnabled)
        for (const ParticleBurst& b : bursts)
            if (b.time <= 0.0f) emit(b.count);
}

void ParticleSystem::stop() { playing_ = false; }

void ParticleSystem::emit(int count) {
    // The limit is tested before each particle, so whatever exceeds it is dropped, and a negative
    // count or limit emits nothing.
    for (int i = 0; i < count && particleCount() < std::max(maxParticles, 0); ++i) emitOne();
}

void ParticleSystem::emitOne() {
    Random& rng = random();
    Vec3 pos, dir;
    switch (shape) {
        case ParticleShape::Point:
            dir = rng.onUnitSphere();
            break;
        case ParticleShape::Sphere:
            pos = rng.insideUnitSphere() * radius;
            // A point exactly at the centre has no outward direction, so a random one stands in.
            dir = sqrLength(pos) > 0.0f ? normalized(pos) : rng.onUnitSphere();
            break;
        case ParticleShape::Circle: {
            const Vec2 d = rng.insideUnitCircle();
            pos = Vec3{d.x, d.y, 0.0f} * radius;
            const Vec2 out = sqrLength(d) > 0.0f ? normalized(d) : Vec2{1.0f, 0.0f};
            dir = {out.x, out.y, 0.0f};
            break;
        }
        case ParticleShape::Cone: {
            // The farther out on the base disc, the more the direction leans out.
            const Vec2 d = rng.insideUnitCircle();
            pos = Vec3{d.x, d.y, 0.0f} * radius;
            const float lean = clamp(angle, 0.0f, 90.0f) * kDeg2Rad;
            const float s = std::sin(lean), c = std::cos(lean);
            // At the centre of the disc this gives (0, 0, 1). At the rim, with d = (1, 0) and
            // angle 25, it gives about (0.42, 0, 0.91), which leans 25 degrees from Z.
            dir = normalized(Vec3{d.x * s, d.y * s, 1.0f - (1.0f - c) * length(d)});
            break;
        }
    }
    Particle p;
    // The lower limit keeps age / lifetime from dividing by zero in currentSize and currentColor.
    p.lifetime = std::max(startLifetime.pick(rng), 0.0001f);
    const float speed = startSpeed.pick(rng);
    p.startSize = startSize.pick(rng);
    p.startColor = startColor.pick(rng);
    p.rotation = startRotation.pick(rng);
    // World particles take the transform once, at birth, and do not follow the object later. Their
    // direction is only rotated, so the object's scale does not alter their speed.
    if (simulationSpace == SimulationSpace::World) {
        const Mat4 m = transform().localToWorldMatrix();
        p.position = transformPoint(m, pos);
        p.velocity = transform().rotation() * dir * speed;
    } else {
        p.position = pos;
        p.velocity = dir * speed;
    }
    particles_.push_back(p);
}

void ParticleSystem::simulate(float dt) {
    // Written as a negated test so that NaN also becomes 0.
    if (!(dt > 0.0f)) dt = 0.0f;
    // Age and move what lives.
    Vec3 gravity = scene().environment().gravity * gravityModifier;
    // Gravity is given in world space, while local particles keep their velocity in the object's
    // space.
    if (simulationSpace == SimulationSpace::Local) gravity = transform().inverseTransformDirection(gravity);
    for (Particle& p : particles_) {
        p.age += dt;
        // Velocity is updated before position, so the move already uses this step's gravity.
        p.velocity += gravity * dt;
        p.position += p.velocity * dt;
    }
    // Removing the dead before emitting frees their places under maxParticles within the same
    // step. Particles emitted below start at age 0 and first move in the next step.
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (!playing_) return;

    // Emission counts from the time into the cycle (in double), so the
    // number emitted never drifts with the frame length.
    const double cycle = std::max(static_cast<double>(duration), 0.0001);
    double remaining = dt;
    // A step may cross the end of a cycle: with duration 5, time 4.9 and dt 0.3, the first pass
    // runs to 5 and the second covers the remaining 0.2 of a new cycle.
    while (playing_ && remaining > 0.0) {
        const double from = time_;
        const double to = std::min(from + remaining, cycle);
        remaining -= to - from;
        if (emissionEnabled) {
            const auto due = static_cast<long long>(std::floor(static_cast<double>(rateOverTime) * to));
            // At rate 10, a step from 0.95 to 1.02 has 10 due and 9 counted, so one is emitted.
            // The upper limit keeps the cast to int in range.
            if (due > emittedInCycle_) emit(static_cast<int>(std::min<long long>(due - emittedInCycle_, 1 << 20)));
            // Counts what was due, not what fitted, so particles dropped at the limit are not made
            // up later. The maximum keeps the count from falling when the rate is lowered
            // mid-cycle.
            emittedInCycle_ = std::max(emittedInCycle_, due);
            // The interval excludes its start and includes its end, so a burst on a step boundary
            // goes off once. It therefore misses bursts at time 0, which play and the wrap below
            // emit themselves.
            for (const ParticleBurst& b : bursts)
                if (b.time > from && b.time <= to) emit(b.count);
        }
        time_ = to;
        if (to >= cycle) {
            if (!looping) {
                playing_ = false;
                break;
            }
            time_ = 0.0;
            emittedInCycle_ = 0;
            if (emissionEnabled)
                for (const ParticleBurst& b : bursts)
                    if (b.time <= 0.0f) emit(b.count);
        }
    }
}

float ParticleSystem::currentSize(const Particle& p) const {
    return p.startSize * sizeOverLifetime.evaluate(p.age / p.lifetime);
}

Color ParticleSystem::currentColor(const Particle& p) const {
    return p.startColor * colorOverLifetime.evaluate(p.age / p.lifetime);
}

int ParticleSystem::removeInside(const Bounds& box) {
    const std::size_t before = particles_.size();
    if (simulationSpace == SimulationSpace::World) {
        std::erase_if(particles_, [&](const Particle& p) { return box.contains(p.position); });
    } else {
        // The matrix is fetched once for all particles instead of calling worldPosition for each.
        const Mat4 toWorld = transform().localToWorldMatrix();
        std::erase_if(particles_, [&](const Particle& p) { return box.contains(transformPoint(toWorld, p.position)); });
    }
    return static_cast<int>(before - particles_.size());
}

Vec3 ParticleSystem::worldPosition(const Particle& p) const {
    if (simulationSpace == SimulationSpace::World) return p.position;
    return transform().transformPoint(p.position);
}

void ParticleSystem::onEnable() {
    renderWorld(scene()).add(*this);
    // onDisable leaves playing_ as it is, so a system enabled again while playing continues its
    // cycle.
    if (playOnAwake) play();
}

void ParticleSystem::onDisable() {
    if (auto* world = scene().findSystem<RenderWorld>()) world->remove(*this);
}

std::shared_ptr<Material> ParticleSystem::makeDefaultMaterial() const {
    return defaultUnlitTransparentMaterial("Default-Particle");
}

}  // namespace tb
