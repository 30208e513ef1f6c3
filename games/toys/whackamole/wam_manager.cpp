/*
 * Runs the mole cycle on a repeating timer. start() schedules ActivateMole(), and each tick lowers
 * the mole remembered in previousrandom, settles on an index into moles, raises that one and
 * remembers it for the next tick. A handle that gives null is skipped and the cycle goes on.
 */
#include "games/toys/whackamole/wam_manager.h"

#include "engine/anim/animator.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"

namespace tb {

void WAMManager::reflect(Reflection<WAMManager>& r) {
    r.field("moles", &WAMManager::moles);
    r.field("previousrandom", &WAMManager::previousrandom);
    r.field("Randomnumber", &WAMManager::Randomnumber);
    r.field("popsound", &WAMManager::popsound);
    r.field("firstDelay", &WAMManager::firstDelay);
    r.field("interval", &WAMManager::interval);
    r.method("ActivateMole", &WAMManager::ActivateMole);
}

void sinkMole(SceneObject& mole) {
    // The Animator stops first, so its animation cannot lift the mole again once the height is
    // set.
    if (Animator* rise = mole.get<Animator>()) rise->setEnabled(false);
    Vec3 p = mole.transform().localPosition();
    p.y = WAMManager::kDownHeight;
    mole.transform().setLocalPosition(p);
}

void WAMManager::start() {
    // With -1 the first tick lowers nothing and uses Randomnumber as it stands, so by default mole
    // 0 comes first.
    previousrandom = -1;
    invokeRepeating("ActivateMole", firstDelay, interval);
}

void WAMManager::ActivateMole() {
    const int count = static_cast<int>(moles.size());
    if (count == 0) return;
    if (previousrandom >= 0 && previousrandom < count)
        if (SceneObject* up = moles[static_cast<std::size_t>(previousrandom)].get()) sinkMole(*up);
    // With a single mole there is nothing else to choose.
    if (Randomnumber == previousrandom && count > 1)
        while (Randomnumber == previousrandom) Randomnumber = random().range(0, count);
    if (Randomnumber < 0 || Randomnumber >= count) Randomnumber = 0;
    if (SceneObject* next = moles[static_cast<std::size_t>(Randomnumber)].get()) {
        if (Animator* rise = next->get<Animator>()) {
            rise->setEnabled(true);
            rise->rebind();
        }
    }
    if (AudioSource* pop = popsound.get()) pop->play();
    previousrandom = Randomnumber;
}

}  // namespace tb
