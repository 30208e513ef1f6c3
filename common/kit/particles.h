#pragma once
// Particle presets: the one-shot burst of a touch or a hit, and confetti
// for a finished round (a quick shower or a steady rain). Each returns the
// system so a game can tune it further.
#include <string>

#include "engine/math/color.h"
#include "engine/math/vec.h"

namespace tb {

class ParticleSystem;
class SceneObject;

// The kit's confetti piece: a small white rounded card tinted per particle
// (material name), defined on first use of a preset below.
inline constexpr const char* kConfettiMaterial = "kit-confetti";
// Registers the kit's own pictures and materials (done by the presets).
void defineKitAssets();

// A child `name` of `parent` that emits `count` particles at once when it
// becomes active, drawn with the registry material `material`; no rate over
// time, not looping, one cycle of `duration` seconds.
ParticleSystem& addParticleBurst(SceneObject& parent, const std::string& name, const std::string& material, int count,
                                 int sortingOrder = 0, float duration = 0.2f);

// A child `name` of `parent` that the game moves to where something happens
// and fires with emit(n) (a hit, a spark, a puff): it never plays by
// itself, throws its particles from a small ball of `radius` and leaves
// them in the world where they were thrown, drawn with the registry
// material `material`.
ParticleSystem& addWorldBurst(SceneObject& parent, const std::string& name, const std::string& material, float radius,
                              int sortingOrder = 20);

// Confetti pieces between colours `a` and `b`.
struct ConfettiLook {
    Color a{1.0f, 0.40f, 0.60f, 1.0f};
    Color b{0.35f, 0.75f, 1.0f, 1.0f};
    Vec3 at{};              // local position of the emitter
    float width = 3.2f;     // radius of the area it comes from
    int sortingOrder = 40;
};

// A shower thrown out all at once (two bursts half a second apart) that
// drifts down slowly; plays each time the object is activated.
ParticleSystem& addConfettiBurst(SceneObject& parent, const std::string& name, const ConfettiLook& look = {});
// Confetti raining down from a strip above `at` for as long as the object
// is active.
ParticleSystem& addConfettiRain(SceneObject& parent, const std::string& name, const ConfettiLook& look = {});

}  // namespace tb
