/*
 * Runs the bowling toy from swipe to score and from one set to the next. Start and every restart
 * go through againstart, which clears the pin count and has placeSet replace the ball and pins. A
 * swipe then launches the ball through the body handle cached there, and pinDown raises the
 * counts. When the ball ends its set it calls callagainstart, which schedules the next round.
 */
#include "games/toys/bowling/bowling_game_manager.h"

#include <cmath>
#include <string>

#include "engine/core/handle_codec.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"

namespace tb {

void BowlingGameManager::reflect(Reflection<BowlingGameManager>& r) {
    r.field("ballTemplate", &BowlingGameManager::ballTemplate);
    r.field("pinsTemplate", &BowlingGameManager::pinsTemplate);
    r.field("inspins", &BowlingGameManager::inspins);
    r.field("insball", &BowlingGameManager::insball);
    r.field("firstPoint", &BowlingGameManager::firstPoint);
    r.field("secondPoint", &BowlingGameManager::secondPoint);
    r.field("rigidBody", &BowlingGameManager::rigidBody);
    r.field("speed", &BowlingGameManager::speed);
    r.field("maingame", &BowlingGameManager::maingame);
    r.field("countpins", &BowlingGameManager::countpins);
    r.field("successcounter", &BowlingGameManager::successcounter);
    r.field("pinscounttext", &BowlingGameManager::pinscounttext);
    r.field("succestext", &BowlingGameManager::succestext);
    r.field("ballrolling", &BowlingGameManager::ballrolling);
    r.field("strikeReward", &BowlingGameManager::strikeReward);
    r.field("strikeSound", &BowlingGameManager::strikeSound);
    r.field("strikeBanner", &BowlingGameManager::strikeBanner);
    // The strings given to invoke match the names registered here, so a renamed method needs both
    // changed.
    r.method("againstart", &BowlingGameManager::againstart);
    r.method("callagainstart", &BowlingGameManager::callagainstart);
    r.method("SwipeControl", &BowlingGameManager::SwipeControl);
    r.method("hideStrike", &BowlingGameManager::hideStrike);
}

void BowlingGameManager::awake() { instance = this; }

void BowlingGameManager::onDestroy() {
    // Clears the shared handle only if it still points here, so a manager that woke later keeps
    // its place.
    if (instance.get() == this) instance = Handle<BowlingGameManager>{};
}

void BowlingGameManager::start() {
    successcounter = 0;
    againstart();
}

void BowlingGameManager::showCounts() {
    if (Text* t = pinscounttext.get()) t->text = "Pins: " + std::to_string(countpins);
    if (Text* t = succestext.get()) t->text = "Success: " + std::to_string(successcounter);
}

// A set still standing goes first: its pins would stand inside the new
// ones for a physics step and burst them apart.
void BowlingGameManager::placeSet() {
    if (SceneObject* old = insball.get()) scene().destroy(*old);
    if (SceneObject* old = inspins.get()) scene().destroy(*old);
    // The ball switches the rolling sound's object off when it ends a set, so each new set has to
    // switch it on again.
    if (ballrolling) ballrolling->object().setActive(true);
    SceneObject* parent = maingame ? &maingame->object() : nullptr;
    if (ballTemplate) insball = scene().spawn(ballTemplate, parent ? parent->transform().position() : Vec3{}, Quat{}, parent);
    if (pinsTemplate) inspins = scene().spawn(pinsTemplate, parent ? parent->transform().position() : Vec3{}, Quat{}, parent);
    // Swipes act on this handle, so it must be taken anew from each spawned ball.
    rigidBody = insball ? insball->getInChildren<Rigidbody>() : nullptr;
}

void BowlingGameManager::againstart() {
    countpins = 0;
    showCounts();
    placeSet();
}

// The pin count is cleared only when the delay runs out, so pins falling meanwhile still count for
// the old set.
void BowlingGameManager::callagainstart() { invoke("againstart", kNextSetDelay); }

void BowlingGameManager::update() { SwipeControl(); }

void BowlingGameManager::SwipeControl() {
    Input& in = input();
    if (in.getMouseButtonDown(0)) firstPoint = in.mousePosition();
    if (!in.getMouseButtonUp(0)) return;
    secondPoint = in.mousePosition();
    const float dy = secondPoint.y - firstPoint.y;
    const float dx = secondPoint.x - firstPoint.x;
    if (std::fabs(dy) <= kSwipeThreshold) return;
    Rigidbody* ball = rigidBody.get();
    if (!ball) return;
    // This has to come before the push, because a kinematic body doesn't respond to forces.
    ball->isKinematic = false;
    // The sign of dy is dropped, so a swipe down the screen also bowls forward. For dx = 100 and
    // dy = 200 this is (15, 0, 200); normalised and multiplied by a speed of 7 it gives about
    // (0.52, 0, 6.98). The swipe's length thus affects only the direction.
    Vec3 direction{dx * kSideways, 0.0f, std::fabs(dy)};
    const float len = length(direction);
    direction = len > 0.00001f ? direction / len : Vec3{};
    ball->addForce(direction * speed, ForceMode::VelocityChange);
    ball->maxAngularVelocity = kBowledSpin;
}

void BowlingGameManager::pinDown() {
    ++countpins;
    // The ninth pin fails this test (9 > 9) and the tenth passes. Further calls in the same set
    // would pass too, so each pin should report its fall once.
    if (countpins > kPins - 1) {
        ++successcounter;
        setActive(strikeReward, false);  // a burst plays each time it is shown
        setActive(strikeReward, true);
        if (AudioSource* cheer = strikeSound.get()) cheer->play();
        if (SceneObject* banner = strikeBanner.get()) {
            banner->setActive(true);
            invoke("hideStrike", 2.0f);
        }
    }
    showCounts();
}

void BowlingGameManager::hideStrike() { setActive(strikeBanner, false); }

}  // namespace tb
