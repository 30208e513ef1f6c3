#pragma once
// The dice game's manager: it keeps the dice (spawned at the top level of
// the scene, outside the game's copy), throws them all when the phone is
// shaken (or, on a desktop, when the mouse is shaken), adds up the faces the
// counting zone reads and plays the clack. Dice and the zone reach it
// through `instance`; the hub calls destroydices() before it removes the
// game.
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/behaviour.h"
#include "engine/core/handle.h"
#include "engine/core/handle_codec.h"
#include "engine/core/template.h"
#include "engine/math/vec.h"
#include "engine/render/camera.h"
#include "engine/ui/text.h"
#include "games/toys/dice/mouse_shake.h"

namespace tb {

class GameManager : public Behaviour {
public:
    // The manager of the running dice game; none outside it.
    inline static Handle<GameManager> instance;

    Handle<Text> scoreNumber;            // shows the total
    Handle<Camera> mainCamera;           // thrown dice are pulled towards it
    Handle<AudioSource> hitSound;        // the clack, taken from this object when it first runs
    int diceCount = 5;
    float fallMultiplierSpeed = 3.0f;    // extra pull on falling dice
    Template selectedDice;               // the die
    Vec3 selectedDicePosition;           // where the die template stands (world)
    float selectedDiceSpacing = 1.3f;    // the dice stand this far apart in a row across x
    float maxSpeed = 14.0f;              // speed cap of every die
    float accelerometerUpdateInterval = 1.0f / 60.0f;
    float lowPassKernelWidthInSeconds = 1.0f;
    float shakeDetectionThreshold = 2.0f;  // in g; squared when the game starts
    float lowPassFilterFactor = 1.0f / 60.0f;
    Vec3 lowPassValue;
    int score = 0;
    std::vector<Handle<SceneObject>> dice;
    Handle<SceneObject> startanim;       // the hint, hidden at the first throw

    static void reflect(Reflection<GameManager>& r) {
        r.field("scoreNumber", &GameManager::scoreNumber);
        r.field("mainCamera", &GameManager::mainCamera);
        r.field("hitSound", &GameManager::hitSound);
        r.field("diceCount", &GameManager::diceCount);
        r.field("fallMultiplierSpeed", &GameManager::fallMultiplierSpeed);
        r.field("selectedDice", &GameManager::selectedDice);
        r.field("selectedDicePosition", &GameManager::selectedDicePosition);
        r.field("selectedDiceSpacing", &GameManager::selectedDiceSpacing);
        r.field("maxSpeed", &GameManager::maxSpeed);
        r.field("accelerometerUpdateInterval", &GameManager::accelerometerUpdateInterval);
        r.field("lowPassKernelWidthInSeconds", &GameManager::lowPassKernelWidthInSeconds);
        r.field("shakeDetectionThreshold", &GameManager::shakeDetectionThreshold);
        r.field("lowPassFilterFactor", &GameManager::lowPassFilterFactor);
        r.field("lowPassValue", &GameManager::lowPassValue);
        r.field("score", &GameManager::score);
        r.field("dice", &GameManager::dice);
        r.field("startanim", &GameManager::startanim);
        r.method("destroydices", &GameManager::destroydices);
        r.method("ThrowDice", &GameManager::ThrowDice);
        r.method("RecreateDice", &GameManager::RecreateDice);
        r.method("UpdateDiceAmount", &GameManager::UpdateDiceAmount);
        r.method("UpdateScore", &GameManager::UpdateScore);
    }

    void awake() override;
    // Registers, stores "diceCount", sets up the shake filter and lays out
    // the dice.
    void start() override;
    // Shake detection: the filtered device acceleration, and the mouse shake.
    void update() override;
    // Dice live outside the copy: they go with the manager whatever removes it.
    void onDestroy() override;

    void destroydices();
    void ThrowDice();
    void RecreateDice();
    void UpdateDiceAmount();
    void UpdateScore();
    // The clack at a world point; volume follows the impact speed.
    void PlayCollision(Vec3 position, float volume);

private:
    MouseShake mouseShake_;
};

}  // namespace tb
