/*
 * Runs a round of the picture spin, from scrambling a picture to celebrating it. The picture
 * changes all pass through showPicture(), which sets the selected picture first, since
 * enableOnlyRing(), ringReleased() and celebrate() work on that handle. Whether the picture is
 * solved is checked only when a ring is released. The solved flag lives in the completion object:
 * celebrate() sets it and showPicture() clears it.
 */
#include "games/puzzle/photospin/photo_spin_manager.h"

#include <array>
#include <string>

#include "common/host/game_host.h"
#include "common/progress/item_cycler.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics2d/collider2d.h"
#include "games/puzzle/photospin/completephotospine.h"
#include "games/puzzle/photospin/rules/ring_angles.h"
#include "games/puzzle/photospin/sprite_rotator.h"

namespace tb {
namespace {

constexpr int kRings = 4;

// The selected ring turns, answers touches and shows its glowing edge.
void setRingEnabled(SceneObject& ring, bool enabled) {
    // Each part is optional: a ring without a rotator, collider or edge just skips that step.
    if (SpriteRotator* rotator = ring.get<SpriteRotator>()) rotator->setEnabled(enabled);
    if (Collider2D* collider = ring.get<Collider2D>()) collider->setEnabled(enabled);
    if (SceneObject* edge = ring.find("Edge")) edge->setActive(enabled);
}

void showOnly(const std::vector<Handle<SceneObject>>& objects, int shown) {
    for (std::size_t i = 0; i < objects.size(); ++i) setActive(objects[i], static_cast<int>(i) == shown);
}

}  // namespace

void PhotoSpinManager::awake() { instance = this; }

void PhotoSpinManager::start() {
    instance = this;
    // The extents are half sizes, so the width is twice the x extent.
    if (SpriteRenderer* board = sr.get()) Camera::fitMainCameraToWidth(scene(), 2.0f * board->worldBounds().extents.x);
    showPicture(0, false);
    logGameEvent(scene(), "picture1");
}

void PhotoSpinManager::selectSprite(int number) {
    if (number < 0 || number >= static_cast<int>(allSprites.size())) return;
    showPicture(number, true);
}

void PhotoSpinManager::nextpic() {
    if (allSprites.empty()) return;
    ItemCycler pictures(static_cast<int>(allSprites.size()), picnumber);
    showPicture(pictures.advance(), true);
}

void PhotoSpinManager::showPicture(int number, bool logIt) {
    if (number < 0 || number >= static_cast<int>(allSprites.size())) return;
    picnumber = number;
    showOnly(allSprites, number);
    showOnly(picturesSelectors, number);
    selectedSprite = allSprites[static_cast<std::size_t>(number)];
    if (SceneObject* picture = selectedSprite.get()) {
        for (int k = 0; k < kRings && k < picture->childCount(); ++k) {
            Transform& ring = picture->child(k).transform();
            const Vec3 euler = ring.localEulerAngles();
            // Only z is replaced. The rings are scrambled on each showing, so picking a solved
            // picture again starts it afresh.
            ring.setLocalEulerAngles({euler.x, euler.y, static_cast<float>(random().range(0, 361))});
        }
    }
    enableOnlyRing(0);
    setActive(confetti, false);
    // Left set, this flag would make ringReleased() ignore the new picture.
    if (Completephotospine* done = completion.get()) done->complt = false;
    if (AudioSource* pop = selectSound.get()) pop->play();
    if (logIt) logGameEvent(scene(), "picture" + std::to_string(number + 1));
}

void PhotoSpinManager::selectCircle(int number) {
    if (number < 0 || number >= kRings) return;
    enableOnlyRing(number);
    if (AudioSource* pop = selectSound.get()) pop->play();
}

void PhotoSpinManager::enableOnlyRing(int ring) {
    SceneObject* picture = selectedSprite.get();
    if (!picture) return;
    // All rings are switched off before one is switched on, so two can't answer the same touch,
    // whichever was selected before.
    for (int k = 0; k < kRings && k < picture->childCount(); ++k) setRingEnabled(picture->child(k), false);
    if (ring < picture->childCount()) setRingEnabled(picture->child(ring), true);
    showOnly(circleSelectors, ring);
}

bool PhotoSpinManager::anyRingFrozen() const {
    for (const Handle<SceneObject>& picture : allSprites) {
        const SceneObject* p = picture.get();
        if (!p) continue;
        // Looks through the hidden pictures as well as the shown one.
        for (int k = 0; k < p->childCount(); ++k)
            if (const SpriteRotator* rotator = p->child(k).get<SpriteRotator>(); rotator && rotator->check) return true;
    }
    return false;
}

void PhotoSpinManager::ringReleased() {
    setActive(hint, false);
    SceneObject* picture = selectedSprite.get();
    Completephotospine* done = completion.get();
    // A picture that is already solved is left alone, so a later touch doesn't set off the
    // celebration again.
    if (!picture || (done && done->complt)) return;
    std::array<float, kRings> angles{};
    const int rings = std::min(kRings, picture->childCount());
    for (int k = 0; k < rings; ++k) angles[static_cast<std::size_t>(k)] = picture->child(k).transform().localEulerAngles().z;
    // Missing rings would keep the angle 0 they were filled with and pass as upright, so a picture
    // with fewer than four can't be solved.
    if (rings < kRings || !photospin::allUpright(angles, uprightTolerance)) return;
    celebrate();
}

void PhotoSpinManager::celebrate() {
    if (Completephotospine* done = completion.get()) done->complt = true;
    if (SceneObject* picture = selectedSprite.get()) {
        for (int k = 0; k < picture->childCount(); ++k) {
            Transform& ring = picture->child(k).transform();
            const Vec3 euler = ring.localEulerAngles();
            // Brings the angle to the short way round: 355 becomes -5, so the relative tween turns
            // the ring by +5 degrees instead of back through 355.
            const float z = euler.z > 180.0f ? euler.z - 360.0f : euler.z;
            tweenRotateLocalEuler(ring, {0.0f, 0.0f, -z}, 0.25f).relative().ease(Ease::OutBack);
        }
    }
    setActive(confetti, true);
    if (AudioSource* chime = winSound.get()) chime->play();
}

}  // namespace tb
