/*
 * Runs the dice game: it spawns the dice, turns a shake of the device or mouse into a throw, and
 * sums the values read for the dice. The dice are held only as handles, so each loop skips those
 * that no longer resolve. start must run before update, because it squares the shake threshold and
 * seeds the low-pass filter that update compares against.
 */
#include "games/toys/dice/game_manager.h"

#include <algorithm>
#include <string>

#include "common/impact/impact_volume.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/math/quat.h"
#include "games/toys/dice/dice_control.h"
#include "platform/settings_store.h"

namespace tb {

void GameManager::awake() { instance = this; }

void GameManager::start() {
    instance = this;
    hitSound = object().get<AudioSource>();
    if (SettingsStore* settings = services().settings) settings->setInt("diceCount", 5);

    // Squared once so that update can compare squared lengths without a root: 2 becomes 4. Running
    // start again would square it again.
    shakeDetectionThreshold *= shakeDetectionThreshold;
    lowPassFilterFactor = lowPassKernelWidthInSeconds != 0.0f ? accelerometerUpdateInterval / lowPassKernelWidthInSeconds
                                                              : 1.0f;
    // Seeding with the current reading keeps gravity from looking like a shake in the first frame.
    lowPassValue = input().acceleration();

    diceCount = 5;
    RecreateDice();
    fallMultiplierSpeed = 3.0f;
}

void GameManager::update() {
    const Vec3 acceleration = input().acceleration();
    const float t = std::clamp(lowPassFilterFactor, 0.0f, 1.0f);
    // The filtered value trails the reading, so the difference is the sudden part. With a factor
    // of 1/60, a jump from 0 to 3 moves the filter to 0.05 and leaves 2.95, whose square 8.7
    // exceeds 4 and throws.
    lowPassValue = lowPassValue + (acceleration - lowPassValue) * t;
    const Vec3 change = acceleration - lowPassValue;
    if (sqrLength(change) >= shakeDetectionThreshold) ThrowDice();

    // No key reaches the game on a desktop, so a quick shake of the mouse
    // stands in for the jump button.
    if (mouseShake_.feed(input().mousePosition(), scene().clock().unscaledDeltaTime(),
                         static_cast<float>(scene().screen().height)))
        ThrowDice();
}

void GameManager::onDestroy() {
    destroydices();
    // A manager that has since registered itself must not be cleared by the old one.
    if (instance.get() == this) instance.reset();
}

void GameManager::destroydices() {
    for (const Handle<SceneObject>& die : dice)
        if (SceneObject* object = die.get()) scene().destroy(*object);
    dice.clear();
}

void GameManager::ThrowDice() {
    if (SceneObject* hint = startanim.get()) hint->setActive(false);
    for (const Handle<SceneObject>& die : dice)
        if (SceneObject* object = die.get())
            if (DiceControl* control = object->get<DiceControl>()) control->ThrowDice();
}

void GameManager::RecreateDice() {
    destroydices();
    if (!selectedDice) return;
    const int count = std::max(diceCount, 0);
    for (int i = 0; i < count; ++i) {
        // Centres the row on selectedDicePosition: five dice at spacing 1.15 stand at -2.3, -1.15,
        // 0, 1.15 and 2.3.
        const float across = (static_cast<float>(i) - static_cast<float>(count - 1) * 0.5f) * selectedDiceSpacing;
        // A different quarter turn each, so the dice do not all show one face.
        const Quat turn = fromEuler(90.0f * static_cast<float>(i % 4), 90.0f * static_cast<float>(i % 3), 0.0f);
        dice.push_back(&scene().spawn(selectedDice, selectedDicePosition + Vec3{across, 0.0f, 0.0f}, turn, nullptr));
    }
}

void GameManager::UpdateDiceAmount() {
    diceCount = 5;
    RecreateDice();
}

void GameManager::UpdateScore() {
    int total = 0;
    for (const Handle<SceneObject>& die : dice)
        if (SceneObject* object = die.get())
            if (DiceControl* control = object->get<DiceControl>()) total += control->number;
    score = total;
    if (Text* label = scoreNumber.get()) label->text = std::to_string(score);
}

void GameManager::PlayCollision(Vec3 /*position*/, float volume) {
    // Sounds are flat here, so the point of impact changes nothing.
    AudioSource* source = hitSound.get();
    // A clack still playing is left to finish, so several dice landing together do not stack
    // sounds.
    if (!source || source->isPlaying() || !source->isActiveAndEnabled()) return;
    source->playOneShot(source->clip(), volumeForSpeed(volume, 1.0f));
}

}  // namespace tb
