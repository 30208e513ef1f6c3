#pragma once
// The magnets' field and the pole button: every physics step each magnetic
// body with a rigid body is pushed or pulled by every other strong enough
// one under another parent, capped at MaxForce. The button flips the
// player's magnet between north (pushing the north nails away) and south
// (pulling them); "startmode" in the settings says which, 0 for north.
#include <vector>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/math/vec.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"
#include "games/toys/magnets/magnet.h"

namespace tb {

class MagnetWorld : public Behaviour {
public:
    // Magnets weaker than this feel the field but move nothing.
    static constexpr float kWeakestActing = 5.0f;

    std::vector<Handle<Magnet>> magnets;
    float Permeability = 0.05f;
    float MaxForce = 10000.0f;
    Handle<SceneObject> magnet;  // the player's magnet, animated by the bools "minus" and "plus"
    Handle<SpriteRenderer> sr;   // the tray picture, whose width fills the screen
    Handle<AudioSource> nailscattering;
    Handle<Text> modeText;  // says whether the magnet pushes or pulls

    static void reflect(Reflection<MagnetWorld>& r);

    // Fits the tray to the screen, starts north and scatters the nails.
    void start() override;
    void fixedUpdate() override;

    // Bound to the pole button: flips the pole.
    void buttonclicked();
    // The force on `magnet1` from `magnet2`: along the line between them,
    // towards magnet2 for opposite poles and away for equal ones.
    Vec3 CalculateGilbertForce(const Magnet& magnet1, const Magnet& magnet2) const;

private:
    void showMode(int startmode);
};

}  // namespace tb
