#pragma once
// CoinsController: the coin search game's manager. It deals a pile of loose
// coins over the board with one coin that can be searched for lying deepest,
// under all the others, and shows a copy of that coin apart. When the
// player has uncovered and tapped it (Found), or pressed reset, the pile is
// shuffled 2.5 s later with a new coin to search for. Coins and the drag
// reach it through `instance`.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/routine.h"
#include "engine/core/template.h"
#include "engine/core/transform.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/text.h"

namespace tb {

class CoinsController : public Behaviour {
public:
    // Seconds of real time between a find (or reset) and the shuffle.
    static constexpr float kShuffleDelay = 2.5f;
    static constexpr float kDepthStep = 0.1f;  // depth between the coins of the first deal

    // The manager of the running game; none outside it.
    inline static Handle<CoinsController> instance;

    std::vector<Template> coinTemplates;
    std::vector<Template> hiddenCoinTemplates;
    std::vector<Handle<SceneObject>> coinsListObject;  // the pile; the last entry is the coin to find
    int coinChoice = 0;
    Handle<Transform> limitUp, limitDown, limitRight, limitLeft;
    int coinsToCreate = 100;
    Handle<Transform> placeHiddenCoin;
    Handle<SceneObject> coinToSearch;
    Handle<AudioSource> foundSound, shakeSound, dragCoinSound;
    Handle<Transform> container;
    Handle<SceneObject> blocksReset;
    float z = 0.0f;
    Handle<SpriteRenderer> sr;
    Handle<Camera> mycam;
    Template confetti;
    Handle<Text> blocksResetText;  // the cover's words: a find or a shuffle

    static void reflect(Reflection<CoinsController>& r);

    void awake() override;
    // Fits the board's width to the screen, then deals.
    void start() override;
    void onDestroy() override;

    void Create();
    void Found();
    void Reset();
    void ShakeNoise();
    Routine ResetRoutine();

private:
    Vec3 randomSpot(float depth);
    SceneObject* spawnHidden(Vec3 at, float angle);
    void showCoinToSearch();
};

}  // namespace tb
