/*
 * Counts balls that enter a basket and runs the timed sequence that empties it. A catch raises the
 * game's shared count, moves the ball into the container of the basket in use and strips its
 * script. When the count reaches a multiple of 40, a chain of delayed calls, made by method name,
 * blocks throwing, sends the basket away, brings it back, clears its papers and unblocks throwing.
 * The game object, baskets and effects are reached through handles that are tested before use,
 * since any of them may be gone when a delayed call arrives.
 */
#include "games/throwing/papertoss/papper_detector.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "games/throwing/papertoss/papperscript.h"
#include "games/throwing/papertoss/throw_papper.h"

namespace tb {
namespace {

constexpr float kLeaveAfter = 0.5f;     // the full basket is carried away
// Counted from playAnim1, so repos runs 0.5 + 0.9 = 1.4 seconds after the catch. The basket's Away
// clip also lasts 0.9 seconds; a shorter wait here would cut it off.
constexpr float kComeBackAfter = 0.9f;  // ... and brought back this much later
// Just after repos at 1.4 seconds, so the papers leave with the basket and are removed once it has
// been moved.
constexpr float kEmptyAfter = 1.5f;
// Leaves 1.1 seconds after repos, longer than the 0.6 seconds of the clip that raises the basket.
constexpr float kAllowAfter = 2.5f;

// Gives null for an index outside the list. The sign is tested first because a negative index cast
// to size_t would become huge.
SceneObject* containerOf(const ThrowPapper& game, int index) {
    if (index < 0 || index >= static_cast<int>(game.papercontainers.size())) return nullptr;
    return game.papercontainers[static_cast<std::size_t>(index)].get();
}

}  // namespace

// The delayed calls below pass these names as strings, so renaming a method means changing those
// strings as well; the compiler will not notice a mismatch.
void PapperDetector::reflect(Reflection<PapperDetector>& r) {
    r.field("score", &PapperDetector::score);
    r.field("catchEffect", &PapperDetector::catchEffect);
    r.method("Restartit", &PapperDetector::Restartit);
    r.method("EmptyBasket", &PapperDetector::EmptyBasket);
    r.method("playAnim1", &PapperDetector::playAnim1);
    r.method("repos", &PapperDetector::repos);
    r.method("Emptyp21", &PapperDetector::Emptyp21);
    r.method("AllowShoot", &PapperDetector::AllowShoot);
    r.method("playAnim", &PapperDetector::playAnim);
    r.method("Emptyp2", &PapperDetector::Emptyp2);
}

void PapperDetector::start() {
    instance = this;
    score = 0;
    Dontshoot = false;
}

void PapperDetector::onDestroy() {
    // Each basket has its own detector, so only the registered one may clear the handle; another
    // one going away leaves it alone.
    if (instance.get() == this) instance.reset();
    // A game left while a basket emptied must not block the next one.
    if (!instance) Dontshoot = false;
}

void PapperDetector::onTriggerEnter(Collider& other) {
    SceneObject& ball = other.object();
    Papperscript* paper = ball.getInParent<Papperscript>();
    ThrowPapper* game = ThrowPapper::instance.get();
    // A disabled script marks a ball that was already counted, so a second entry of the same ball
    // stops here.
    if (!paper || !paper->enabled() || !game) return;
    game->scores += 1;
    // Copied from the game's count instead of being raised on its own, so after the reset button
    // sets that count to 0 the next catch gives 1 here too.
    score = game->scores;
    // Counted once: without its script the ball no longer leaves on the floor.
    paper->setEnabled(false);
    scene().destroy(*paper);
    game->showScore();
    SceneObject& root = paper->object();
    if (SceneObject* container = containerOf(*game, game->basketnum)) root.setParent(container);
    if (AudioSource* sound = game->catchSound.get()) sound->play();
    if (ParticleSystem* sparkle = catchEffect.get()) {
        sparkle->transform().setPosition(root.transform().position());
        sparkle->emit(24);
    }
    if (score % kBallsPerEmptying == 0) {
        if (AudioSource* cheer = game->fullSound.get()) cheer->play();
        if (ParticleSystem* sparkle = catchEffect.get()) sparkle->emit(60);
        setActive(game->winPanel, true);
        game->invoke("hideWinPanel", kAllowAfter);
        // Remembers the basket now, because basketnum may have changed by the time Emptyp21 runs
        // 1.5 seconds later.
        emptyingFor_.push_back(game->basketnum);
        scheduleEmptying("playAnim1", "Emptyp21");
    }
}

void PapperDetector::scheduleEmptying(const char* animation, const char* empty) {
    Dontshoot = true;
    invoke(animation, kLeaveAfter);
    invoke(empty, kEmptyAfter);
    invoke("AllowShoot", kAllowAfter);
}

void PapperDetector::Restartit() { score = 0; }

void PapperDetector::EmptyBasket() {
    if (score % kBallsPerEmptying == 0) scheduleEmptying("playAnim", "Emptyp2");
}

// Acts on the basket selected when the delay ends. The trigger name must match the parameter that
// basketMotion adds to the controller.
void PapperDetector::playAnim1() {
    ThrowPapper* game = ThrowPapper::instance.get();
    SceneObject* shown = game ? game->selectedbasket.get() : nullptr;
    if (Animator* animator = shown ? shown->get<Animator>() : nullptr) animator->setTrigger("forward");
    invoke("repos", kComeBackAfter);
}

// Hides the basket while it jumps home and holds the animator off until the basket is active
// again, so the old motion does not fight the new position.
void PapperDetector::repos() {
    ThrowPapper* game = ThrowPapper::instance.get();
    SceneObject* shown = game ? game->selectedbasket.get() : nullptr;
    if (!shown) return;
    shown->setActive(false);
    shown->transform().setPosition(kBasketHome);
    Animator* animator = shown->get<Animator>();
    if (animator) animator->setEnabled(false);
    shown->setActive(true);
    if (animator) animator->setEnabled(true);
}

void PapperDetector::Emptyp21() {
    if (emptyingFor_.empty()) return;
    const int index = emptyingFor_.front();
    // The entry is removed before the container is looked up, so one that cannot be found still
    // uses up its turn and later emptyings stay matched to their baskets.
    emptyingFor_.pop_front();
    ThrowPapper* game = ThrowPapper::instance.get();
    SceneObject* container = game ? containerOf(*game, index) : nullptr;
    if (!container) return;
    for (const auto& child : container->children()) scene().destroy(*child);
}

void PapperDetector::AllowShoot() { Dontshoot = false; }

void PapperDetector::playAnim() {
    ThrowPapper* game = ThrowPapper::instance.get();
    SceneObject* shown = game ? game->basket.get() : nullptr;
    if (Animator* animator = shown ? shown->get<Animator>() : nullptr) {
        animator->setEnabled(true);
        animator->rebind();
    }
}

// The single-basket variant hands this step to the game and leaves the emptyingFor_ queue alone,
// as EmptyBasket adds nothing to it.
void PapperDetector::Emptyp2() {
    if (ThrowPapper* game = ThrowPapper::instance.get()) game->ChangeBasketColor();
}

}  // namespace tb
