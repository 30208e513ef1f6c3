/*
 * Deals the pile, then reshuffles it in place. The start step fits the camera and calls Create,
 * which fills the list with plain coins, each deeper than the one before, and gives the last slot
 * to the coin to find. Found and Reset set the cover's words and start the same ResetRoutine,
 * which swaps the coin to find and its copy and scatters the rest. Both paths draw coinChoice
 * first, because the coin in the pile and its copy are each spawned from it.
 */
#include "games/toys/coins/coins_controller.h"

#include <string>

#include "common/impact/limit_speed.h"
#include "engine/core/handle_codec.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "games/toys/gestures/touchable_coins.h"

namespace tb {
void CoinsController::reflect(Reflection<CoinsController>& r) {
    r.field("coinTemplates", &CoinsController::coinTemplates);
    r.field("hiddenCoinTemplates", &CoinsController::hiddenCoinTemplates);
    r.field("coinsListObject", &CoinsController::coinsListObject);
    r.field("coinChoice", &CoinsController::coinChoice);
    r.field("limitUp", &CoinsController::limitUp);
    r.field("limitDown", &CoinsController::limitDown);
    r.field("limitRight", &CoinsController::limitRight);
    r.field("limitLeft", &CoinsController::limitLeft);
    r.field("coinsToCreate", &CoinsController::coinsToCreate);
    r.field("placeHiddenCoin", &CoinsController::placeHiddenCoin);
    r.field("coinToSearch", &CoinsController::coinToSearch);
    r.field("foundSound", &CoinsController::foundSound);
    r.field("shakeSound", &CoinsController::shakeSound);
    r.field("dragCoinSound", &CoinsController::dragCoinSound);
    r.field("container", &CoinsController::container);
    r.field("blocksReset", &CoinsController::blocksReset);
    r.field("z", &CoinsController::z);
    r.field("sr", &CoinsController::sr);
    r.field("mycam", &CoinsController::mycam);
    r.field("confetti", &CoinsController::confetti);
    r.field("blocksResetText", &CoinsController::blocksResetText);
    r.method("Create", &CoinsController::Create);
    r.method("Found", &CoinsController::Found);
    r.method("Reset", &CoinsController::Reset);
    r.method("ShakeNoise", &CoinsController::ShakeNoise);
}

void CoinsController::awake() { instance = this; }

void CoinsController::onDestroy() {
    // Clears the shared handle only if it still points here, so a manager that has since
    // registered itself in awake keeps its place.
    if (instance.get() == this) instance = Handle<CoinsController>{};
}

void CoinsController::start() {
    Camera* camera = mycam.get();
    const Screen& screen = scene().screen();
    // An orthographic size is half the visible height, so the board's half width is multiplied by
    // height over width. A half width of 4 on a 1080 x 1920 screen gives 4 * 1920 / 1080, about
    // 7.1. The size checks keep a zero width out of the division.
    if (camera && sr && screen.width > 0 && screen.height > 0)
        camera->orthographicSize = sr->worldBounds().extents.x * static_cast<float>(screen.height) /
                                   static_cast<float>(screen.width);
    Create();
}

// Picks a point inside the four limit markers at the given depth. A marker that is not set counts
// as 0 on its axis.
Vec3 CoinsController::randomSpot(float depth) {
    const float left = limitLeft ? limitLeft->position().x : 0.0f;
    const float right = limitRight ? limitRight->position().x : 0.0f;
    const float down = limitDown ? limitDown->position().y : 0.0f;
    const float up = limitUp ? limitUp->position().y : 0.0f;
    const float x = random().range(left, right);
    const float y = random().range(down, up);
    return {x, y, depth};
}

SceneObject* CoinsController::spawnHidden(Vec3 at, float angle) {
    // No coinChoice is a valid index into an empty list, so this check has to come before the
    // lookup.
    if (hiddenCoinTemplates.empty()) return nullptr;
    const Template& chosen = hiddenCoinTemplates[static_cast<std::size_t>(coinChoice)];
    SceneObject* parent = container ? &container->object() : nullptr;
    return &scene().spawn(chosen, at, angleAxis(angle, Vec3::forward()), parent);
}

// The copy shown apart: it stays where it is put and cannot be tapped.
void CoinsController::showCoinToSearch() {
    if (hiddenCoinTemplates.empty() || !placeHiddenCoin) return;
    const Template& chosen = hiddenCoinTemplates[static_cast<std::size_t>(coinChoice)];
    SceneObject& shown = scene().spawn(chosen, placeHiddenCoin->position(), Quat{}, &placeHiddenCoin->object());
    // Kinematic, so that bumps and forces do not move it; with touch disabled, a tap on the copy
    // does not count as a find.
    if (auto* body = shown.get<Rigidbody>()) body->isKinematic = true;
    if (auto* touch = shown.get<TouchableCoins>()) touch->setEnabled(false);
    if (auto* limit = shown.get<LimitSpeed>()) limit->setEnabled(false);
    coinToSearch = shown;
}

void CoinsController::Create() {
    ShakeNoise();
    coinChoice = random().range(0, static_cast<int>(hiddenCoinTemplates.size()));
    // A negative count becomes an empty pile. Slots start as empty handles and stay so when there
    // is no template to spawn from, which is why ResetRoutine tests each one.
    coinsListObject.assign(static_cast<std::size_t>(std::max(coinsToCreate, 0)), Handle<SceneObject>{});
    SceneObject* parent = container ? &container->object() : nullptr;
    for (std::size_t i = 0; i < coinsListObject.size(); ++i) {
        const int kind = random().range(0, static_cast<int>(coinTemplates.size()));
        // The depth grows before each coin: from z = 0, 100 coins lie at 0.1, 0.2 and so on to
        // about 10.0, and z is left at the depth of the last.
        z += kDepthStep;
        const Vec3 at = randomSpot(z);
        const float angle = random().range(0.0f, 360.0f);
        SceneObject* coin = nullptr;
        // True for all but the last slot; a pile of one is therefore just the coin to find.
        if (i + 1 < coinsListObject.size()) {
            if (!coinTemplates.empty())
                coin = &scene().spawn(coinTemplates[static_cast<std::size_t>(kind)], at, angleAxis(angle, Vec3::forward()),
                                      parent);
        } else {
            coin = spawnHidden(at, angle);
            showCoinToSearch();
        }
        if (coin) coinsListObject[i] = *coin;
    }
}

void CoinsController::Found() {
    if (AudioSource* sound = foundSound.get()) sound->play();
    if (Text* words = blocksResetText.get()) words->text = "You found it!";
    startRoutine(ResetRoutine());
}

void CoinsController::Reset() {
    if (Text* words = blocksResetText.get()) words->text = "Shuffling...";
    startRoutine(ResetRoutine());
}

void CoinsController::ShakeNoise() {
    if (AudioSource* sound = shakeSound.get()) sound->play();
}

Routine CoinsController::ResetRoutine() {
    setActive(blocksReset, true);
    co_await waitRealtime(kShuffleDelay);
    ShakeNoise();
    // A pile dealt empty has no coin to find; there is nothing to shuffle.
    if (coinsListObject.empty()) {
        setActive(blocksReset, false);
        co_return;
    }
    // The last slot holds the old coin to find. It and its copy go before coinChoice is redrawn
    // and their handles are overwritten.
    if (SceneObject* old = coinsListObject.back().get()) scene().destroy(*old);
    if (SceneObject* shown = coinToSearch.get()) scene().destroy(*shown);

    coinChoice = random().range(0, static_cast<int>(hiddenCoinTemplates.size()));
    // Since Create, z is still the depth of the deepest coin, so the new coin to find again lies
    // under the others.
    const Vec3 at = randomSpot(z);
    const float angle = random().range(0.0f, 360.0f);
    SceneObject* hidden = spawnHidden(at, angle);
    coinsListObject.back() = hidden ? Handle<SceneObject>(*hidden) : Handle<SceneObject>{};
    showCoinToSearch();
    setActive(coinToSearch, true);
    setActive(coinsListObject.back(), true);

    // Stops short of the last slot, which has just been filled.
    for (std::size_t i = 0; i + 1 < coinsListObject.size(); ++i) {
        SceneObject* coin = coinsListObject[i].get();
        if (!coin) continue;
        const Vec3 was = coin->transform().position();
        // Only x and y change. Keeping each coin's own depth preserves the spacing and the
        // covering order of the first deal.
        const Vec3 spot = randomSpot(was.z);
        coin->transform().setPosition(spot);
        if (auto* body = coin->get<Rigidbody>()) {
            // Without this a coin pushed just before the shuffle would go on sliding and turning
            // from its new spot.
            body->setAngularVelocity({});
            body->setVelocity({});
        }
    }
    setActive(blocksReset, false);
}

}  // namespace tb
