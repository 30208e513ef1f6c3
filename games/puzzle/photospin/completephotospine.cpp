/*
 * Hands the step to the next picture over to the manager, and clears the solved flag even when no
 * manager lives.
 */
#include "games/puzzle/photospin/completephotospine.h"

#include "games/puzzle/photospin/photo_spin_manager.h"

namespace tb {

void Completephotospine::next() {
    if (PhotoSpinManager* manager = PhotoSpinManager::instance.get()) {
        setActive(manager->confetti, false);
        manager->nextpic();
    }
    complt = false;
}

}  // namespace tb
