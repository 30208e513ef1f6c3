/*
 * Shuffles the numbers shown on the sliding blocks and answers touches with sound and effects. A
 * shuffle permutes Numbers in place, copies them to the labels, then celebrates and logs; start
 * runs it once, and it can be called again by its reflected name. The blocks are not moved here.
 */
#include "games/puzzle/slidingtiles/puzzle_manger.h"

#include <algorithm>
#include <string>

#include "common/host/game_host.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/anim/tween.h"
#include "engine/core/camera_view.h"
#include "engine/physics2d/physics2d.h"
#include "engine/render/camera.h"
#include "games/puzzle/slidingtiles/rules/tile_board.h"
#include "games/puzzle/slidingtiles/sound_manager.h"

namespace tb {

void puzzleManger::start() {
    if (GameHost* host = gameHost(scene())) host->spendInterstitialCredit();
    if (Camera::fitMainCameraToWidth(scene(), viewWidth)) {
        Camera* camera = Camera::main(scene());
        // The width is fitted first and the half height only ever raised to the minimum, so a
        // fitted 3.8 becomes 4.5 while 6 stays.
        camera->orthographicSize = std::max(camera->orthographicSize, viewHalfHeight);
    }
    RandomNumberAssign();
}

void puzzleManger::update() {
    const CameraView* camera = mainCamera(scene());
    // The layer becomes a bit in a 32-bit mask below, and a shift outside 0 to 31 is undefined.
    if (!camera || blockLayer < 0 || blockLayer > 31) return;
    for (const Touch& touch : input().touches()) {
        if (touch.phase != TouchPhase::Began) continue;
        const Vec3 at = camera->screenToWorldPoint({touch.position.x, touch.position.y, 10.0f});
        Collider2D* hit = Physics2D::overlapPoint(scene(), {at.x, at.y}, 1u << blockLayer);
        if (!hit) continue;
        SceneObject& block = hit->object();
        if (SoundManager* sounds = SoundManager::Instance.get()) sounds->Play(touchSound, 1.0f, 0.1f, 0.5f, 0, false);
        if (touchEffect) scene().spawn(touchEffect, {at.x, at.y, block.transform().position().z - 0.5f}, Quat{}, block.parent());
        Transform& look = block.transform();
        tweenScale(look, {1.04f, 1.04f, 1.0f}, 0.08f).loops(2, LoopType::Yoyo).ease(Ease::OutQuad);
    }
}

void puzzleManger::RandomNumberAssign() {
    ShuffleArray(Numbers);
    AssignNumbers();
    celebrateShuffle();
    logGameEvent(scene(), "gslidepuzzle_btn_shuffle");
}

void puzzleManger::ShuffleArray(std::vector<int>& numbers) {
    // Fifteen numbers take 14 swaps, an even permutation, so a solvable arrangement stays
    // solvable. Numbers starts as fifteen zeros, so real values must be filled in before the
    // shuffle can show anything useful.
    slidingtiles::shuffleIntoOneCycle(numbers, random());
}

void puzzleManger::AssignNumbers() {
    // Stops at the shorter list and skips labels that no longer exist.
    for (std::size_t i = 0; i < SliderBlockTexts.size() && i < Numbers.size(); ++i)
        if (TileLabel* label = SliderBlockTexts[i].get()) label->setText(std::to_string(Numbers[i]));
}

void puzzleManger::celebrateShuffle() {
    if (SoundManager* sounds = SoundManager::Instance.get()) sounds->Play(shuffleSound, 1.0f, 0.05f, 0.6f, 1, false);
    // The sound comes before this test, so it plays even when no effect is set.
    if (!shuffleEffect) return;
    for (const Handle<SceneObject>& block : SliderBlockes)
        if (SceneObject* b = block.get()) {
            const Vec3 at = b->transform().position();
            scene().spawn(shuffleEffect, {at.x, at.y, at.z - 0.5f}, Quat{}, b->parent());
        }
}

}  // namespace tb
