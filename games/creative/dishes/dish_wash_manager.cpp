/*
 * Runs the round of one dish after another. update() counts the dirt particles; when none are left
 * while Iswashing is set, AfterCleaning starts the rinse, and the rest follows through timers and
 * animation events: the water's clip calls AfterWatering, which starts the dish's swap after 2.5
 * seconds, and the swap's event comes back to ChangePlatebybutton. palatenum holds the chosen
 * dish, and its look is derived from it. Iswashing is the gate: it closes when a dish is laid out
 * that way or found clean, and AllowWashing opens it again.
 */
#include "games/creative/dishes/dish_wash_manager.h"

#include <cmath>
#include <string>

#include "common/drag/object_drag_handler_3d.h"
#include "common/host/game_host.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace tb {
namespace {

std::vector<std::string> materialNames(const std::vector<std::shared_ptr<Material>>& materials) {
    std::vector<std::string> out;
    for (const auto& m : materials) out.push_back(m ? m->name : "");
    return out;
}

void logDish(const Scene& scene, int dish) { logGameEvent(scene, "gdishwash_btn_dish" + std::to_string(dish + 1)); }

}  // namespace

// Timers and buttons reach the methods by the strings registered here, so a string that changes
// must change in the invoke() calls and the template too.
void DishWashManager::reflect(Reflection<DishWashManager>& r) {
    using M = DishWashManager;
    r.field("plate", &M::plate);
    r.field("plateDesign", &M::plateDesign);
    r.property<M, std::vector<std::string>>("PlateMaterials", [](const M& m) { return materialNames(m.PlateMaterials); });
    r.property<M, std::vector<std::string>>("DesignMaterials", [](const M& m) { return materialNames(m.DesignMaterials); });
    r.field("DishWashedPts", &M::DishWashedPts);
    r.field("Waterpipe", &M::Waterpipe);
    r.field("DishAnimator", &M::DishAnimator);
    r.field("platecounter", &M::platecounter);
    r.field("Designcounter", &M::Designcounter);
    r.field("myParticleSys1", &M::myParticleSys1);
    r.field("myParticleSys2", &M::myParticleSys2);
    r.field("Spong", &M::Spong);
    r.field("Spongrefpos", &M::Spongrefpos);
    r.field("Iswashing", &M::Iswashing);
    r.field("Cleaningtext", &M::Cleaningtext);
    r.field("OpenTap", &M::OpenTap);
    r.field("CloseTap", &M::CloseTap);
    r.field("selected", &M::selected);
    r.field("palatenum", &M::palatenum);
    r.field("img", &M::img);
    r.field("plan", &M::plan);
    r.field("cleanSound", &M::cleanSound);
    r.property<M, int>("dirtLeft", &M::dirtLeft);
    r.field("view", &M::view);
    r.method("palatesbutton", &M::palatesbutton);
    r.method("ChangePlatebybutton", &M::ChangePlatebybutton);
    r.method("ChangePlate", &M::ChangePlate);
    r.method("AfterWatering", &M::AfterWatering);
    r.method("PlayDishAnimator", &M::PlayDishAnimator);
    r.method("AllowWashing", &M::AllowWashing);
    r.method("RestartFunctionality", &M::RestartFunctionality);
    r.method("imgdisable", &M::imgdisable);
    r.method("AfterCleaning", &M::AfterCleaning);
}

void DishWashManager::awake() { instance = this; }

void DishWashManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void DishWashManager::start() {
    instance = this;
    Camera::fitMainCameraAngles(scene(), view);
    setActive(plan, false);
    setActive(img, false);
    platecounter = Designcounter = palatenum = 0;
    Iswashing = false;
    // Needed here because the play() below enters the swap at 0.72 of its 2.3 seconds, about 1.66,
    // which is already past the Changeplate event at 1.6.
    ChangePlatebybutton();
    // The first dish arrives: the dish animation from where it slides in.
    if (Animator* dish = DishAnimator.get()) dish->play(dish->currentStateName(), kArrivalPoint);
}

int DishWashManager::dirtLeft() const {
    int left = 0;
    if (const ParticleSystem* dirt = myParticleSys1.get()) left += dirt->particleCount();
    if (const ParticleSystem* dirt = myParticleSys2.get()) left += dirt->particleCount();
    return left;
}

void DishWashManager::applyLook(int body, int design) {
    if (MeshRenderer* look = plate.get(); look && body >= 0 && body < static_cast<int>(PlateMaterials.size()))
        look->sharedMaterial = PlateMaterials[static_cast<std::size_t>(body)];
    if (MeshRenderer* look = plateDesign.get(); look && design >= 0 && design < static_cast<int>(DesignMaterials.size()))
        look->sharedMaterial = DesignMaterials[static_cast<std::size_t>(design)];
}

void DishWashManager::restartDirt() {
    // A fresh dish carries exactly its full dirt: what was left on the one
    // before goes first, so the dirt never piles up past the full amount.
    for (const Handle<ParticleSystem>& handle : {myParticleSys1, myParticleSys2}) {
        if (ParticleSystem* dirt = handle.get()) {
            dirt->stop();
            dirt->clear();
            // The dirt is a single burst that does not loop; switching the object off and on makes
            // it play once more.
            dirt->object().setActive(false);
            dirt->object().setActive(true);
        }
    }
}

void DishWashManager::ChangePlatebybutton() {
    platecounter = Designcounter = palatenum;
    if (palatenum > 4) platecounter = 0;
    if (palatenum > 9) Designcounter = 0;
    applyLook(platecounter, Designcounter);
    restartDirt();
    // No completion test until the new dirt has settled.
    Iswashing = false;
    // After a rinse this method runs twice, from RestartFunctionality and from the swap's event
    // about 0.1 seconds later. Without the cancel, the first timer would open the gate before the
    // second dirt has had its full second.
    cancelInvoke("AllowWashing");
    invoke("AllowWashing", kAllowWashingDelay);
}

// Shows the counters' look first and steps them afterwards, so they are left on the next dish:
// from 4 and 4 it shows body 4 with design 4 and leaves 0 and 5.
void DishWashManager::ChangePlate() {
    applyLook(platecounter, Designcounter);
    platecounter = platecounter >= 4 ? 0 : platecounter + 1;
    Designcounter = Designcounter >= 9 ? 0 : Designcounter + 1;
    restartDirt();
    invoke("AllowWashing", 0.5f);
}

void DishWashManager::AllowWashing() { Iswashing = true; }

void DishWashManager::update() {
    const int left = dirtLeft();
    if (left == 0 && Iswashing) {
        // Cleared at once, so the next frame, still without dirt, does not start a second rinse.
        Iswashing = false;
        setActive(img, true);
        AfterCleaning();
    }
    // 380 particles over 3.8 make 100: with 190 left the label reads 50%. Rounding down keeps it
    // at 99% with one particle left, so 100% needs an empty dish.
    if (Text* label = Cleaningtext.get())
        label->text = std::to_string(static_cast<int>(std::floor(static_cast<float>(kFullDirt - left) / 3.8f))) + "%";
}

// Besides moving the sponge, this switches off the foam objects the drag handler holds, which
// would otherwise stay active on a sponge that was put back.
void DishWashManager::spongeHome() {
    if (SceneObject* sponge = Spong.get(); sponge && Spongrefpos) sponge->transform().setPosition(Spongrefpos->position());
    if (SceneObject* sponge = Spong.get())
        if (ObjectDragHandler3D* handler = sponge->get<ObjectDragHandler3D>()) {
            setActive(handler->pts, false);
            setActive(handler->pts2, false);
        }
}

void DishWashManager::AfterCleaning() {
    setActive(OpenTap, true);
    setActive(CloseTap, false);
    spongeHome();
    setActive(Waterpipe, true);
    if (AudioSource* chime = cleanSound.get()) chime->play();
    // Counted from the clean dish: the water ends at 3.0 seconds, and the swap starts at 5.5 and
    // has the dish out of sight from 6.8 to 7.1, so the change at 7.0 goes unseen.
    invoke("RestartFunctionality", kNextDishDelay);
}

void DishWashManager::AfterWatering() {
    setActive(OpenTap, false);
    if (SceneObject* tap = CloseTap.get()) {
        // Enabled before the tap is shown, so the closing turn plays; the template builds it
        // disabled to keep the lever still until the first rinse.
        if (Animator* turn = tap->get<Animator>()) turn->setEnabled(true);
        tap->setActive(true);
    }
    setActive(DishWashedPts, true);
    setActive(Waterpipe, false);
    invoke("PlayDishAnimator", kDishAnimatorDelay);
}

void DishWashManager::PlayDishAnimator() {
    setActive(DishWashedPts, false);
    if (Animator* dish = DishAnimator.get()) dish->rebind();
}

void DishWashManager::showSelected(int index) {
    for (std::size_t i = 0; i < selected.size(); ++i) setActive(selected[i], static_cast<int>(i) == index);
}

void DishWashManager::RestartFunctionality() {
    palatenum = palatenum >= kDishes - 1 ? 0 : palatenum + 1;
    logDish(scene(), palatenum);
    ChangePlatebybutton();
    showSelected(palatenum);
    invoke("imgdisable", 1.0f);
    logGameEvent(scene(), "clicked_restart_dishwash");
}

void DishWashManager::imgdisable() { setActive(img, false); }

void DishWashManager::palatesbutton(int index) {
    if (index < 0 || index >= kDishes) return;
    // Set before the swap starts: the look changes later, when the clip's event at 1.6 seconds
    // reads palatenum with the old dish out of sight.
    palatenum = index;
    PlayDishAnimator();
    logDish(scene(), palatenum);
    showSelected(index);
    spongeHome();
}

}  // namespace tb
