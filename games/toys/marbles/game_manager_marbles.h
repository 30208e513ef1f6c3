#pragma once
// GameManagerMarbles: the ring-marbles toy. It fits the board's width to the
// screen, places the shooter marble on its spot and six target marbles in
// the ring, shows how many are still inside, and lays out a fresh six once
// none is left inside.
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace tb {

class GameManagerMarbles : public Behaviour {
public:
    static constexpr int kTargets = 6;

    inline static Handle<GameManagerMarbles> instance;

    Template ballTemplate;
    Template opponentsTemplate;
    Vec3 ballSpawnPos{0.0f, 0.75f, 3.5f};
    Handle<Image> powerBar;
    Handle<AudioSource> asource;
    AudioClipPtr aclip;
    int totalmarbles = 0;
    Handle<Text> marbleStatus;
    Handle<SceneObject> greenmarbles;
    Handle<Transform> maingame;
    Handle<SpriteRenderer> sr;
    Handle<Camera> marblescamera;
    Handle<SceneObject> clearedReward;  // confetti over the ring, played once every marble is out
    Handle<AudioSource> clearedSound;

    static void reflect(Reflection<GameManagerMarbles>& r);

    void awake() override;
    void start() override;
    void onDestroy() override;

    void againstart();
    void showCount();
    // Confetti and a chime over the ring: every marble is out.
    void celebrate();

private:
    void layOutTargets();
};

}  // namespace tb
