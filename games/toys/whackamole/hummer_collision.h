#pragma once
// The hammer's head: a mole it strikes is knocked back into its hole and
// scores; the bare board, struck while no mole was hit in this swing, is a
// miss. Each swing clears the hit flag as it starts (the swing animation
// calls Turnoffbool), so misses keep counting after a hit.
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/ui/text.h"

namespace tb {

class HummerCollision : public Behaviour {
public:
    bool ismolehit = false;         // this swing has struck a mole
    Handle<SceneObject> ptshit;     // the "hit" marker
    Handle<SceneObject> ptsmissed;  // the "missed" marker
    Handle<Text> score;
    int scoreint = 0;  // moles struck since the game was launched
    Handle<AudioSource> hitsound;
    Handle<AudioSource> misssound;
    Template hitEffect;   // spawned where a mole is struck
    Template missEffect;  // spawned where the board is struck

    static void reflect(Reflection<HummerCollision>& r);

    void onTriggerEnter(Collider& other) override;

    // Clears the hit flag; the swing animation calls it as each swing starts.
    void Turnoffbool();
    void turnoffhitpts();
    void turnoffmissedpts();

private:
    void spawnAt(const Template& effect, Vec3 at);
};

}  // namespace tb
