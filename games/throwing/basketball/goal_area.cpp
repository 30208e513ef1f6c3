/*
 * Turns a ball entering the trigger into a point, stars, a cheer and a swish; an effect whose
 * handle is empty is skipped.
 */
#include "games/throwing/basketball/goal_area.h"

#include "engine/anim/tween.h"
#include "engine/audio/audio_source.h"
#include "engine/physics3d/collider.h"
#include "games/throwing/basketball/ballscript.h"

namespace tb {

void GoalArea::onTriggerEnter(Collider& other) {
    if (!other.object().getInParent<Ballscript>()) return;
    score += 1;
    if (ParticleSystem* stars = psStar.get()) stars->play();
    if (SceneObject* cheer = win.get()) {
        cheer->setActive(true);
        if (AudioSource* sound = cheer->get<AudioSource>()) sound->play();
    }
    swishNet();
}

void GoalArea::swishNet() {
    SceneObject* mesh = net.get();
    if (!mesh) return;
    Transform& t = mesh->transform();
    t.setLocalScale({1, 1, 1});
    // Two yoyo loops of 0.16 s: out to the stretched shape and back to rest in 0.32 s.
    tweenScale(t, {0.86f, 1.3f, 0.86f}, 0.16f).loops(2, LoopType::Yoyo).ease(Ease::OutQuad);
}

}  // namespace tb
