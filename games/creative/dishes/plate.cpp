/*
 * Passes animation events on to DishWashManager::instance: plate, beside the dish's animator,
 * changes the dish and switches the sponge's collider, and pipe, beside the water's, ends the
 * rinse.
 */
#include "games/creative/dishes/plate.h"

#include "engine/core/scene_object.h"
#include "engine/physics3d/collider.h"
#include "games/creative/dishes/dish_wash_manager.h"

namespace tb {

void plate::reflect(Reflection<plate>& r) {
    r.method("Changeplate", &plate::Changeplate);
    r.method("spongecolliderfalse", &plate::spongecolliderfalse);
    r.method("spongecollidertrue", &plate::spongecollidertrue);
}

void plate::Changeplate() {
    if (DishWashManager* game = DishWashManager::instance.get()) game->ChangePlatebybutton();
}

void plate::spongecolliderfalse() { spongeCollider(false); }
void plate::spongecollidertrue() { spongeCollider(true); }

// Each lookup is tested, so an event without a manager, sponge or collider does nothing. The
// sponge itself stays visible and active.
void plate::spongeCollider(bool enabled) {
    if (DishWashManager* game = DishWashManager::instance.get())
        if (SceneObject* sponge = game->Spong.get())
            if (BoxCollider* box = sponge->get<BoxCollider>()) box->setEnabled(enabled);
}

void pipe::reflect(Reflection<pipe>& r) { r.method("AfterWatering", &pipe::AfterWatering); }

void pipe::AfterWatering() {
    if (DishWashManager* game = DishWashManager::instance.get()) game->AfterWatering();
}

}  // namespace tb
