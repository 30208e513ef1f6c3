/*
 * Runs the toy as a cycle: spawn an animal, open its jaw, count tapped teeth, bite when a randomly
 * drawn target is reached, then swap in the next animal. update() takes the taps and detects the
 * bite; the rest is a chain of delayed calls by method name, from complete() or Sharktoybutton()
 * through againStart() to spawnAnimal(). toy numbers the animal in play and indexes the templates,
 * event names and highlights, so these lists must share one order.
 */
#include "games/creative/shark_toy/shark_toy_manager.h"

#include <array>
#include <string>

#include "common/host/game_host.h"
#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/transform.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/ui/event_system.h"

namespace tb {
namespace {

constexpr std::array<const char*, SharkToyManager::kAnimalCount> kAnimalEvents{
    "gsharktoy_btn_crocodile", "gsharktoy_btn_dog", "gsharktoy_btn_fish"};
constexpr float kRayLength = 1000.0f;

}  // namespace

void SharkToyManager::reflect(Reflection<SharkToyManager>& r) {
    r.field("counter", &SharkToyManager::counter);
    r.field("mainToyTemplate", &SharkToyManager::mainToyTemplate);
    r.field("mainToy", &SharkToyManager::mainToy);
    r.field("mainParent", &SharkToyManager::mainParent);
    r.field("asource", &SharkToyManager::asource);
    r.field("biteSource", &SharkToyManager::biteSource);
    r.field("target", &SharkToyManager::target);
    r.field("completeCounter", &SharkToyManager::completeCounter);
    r.field("com_count", &SharkToyManager::com_count);
    r.field("pos", &SharkToyManager::pos);
    r.field("rotation", &SharkToyManager::rotation);
    r.field("anim", &SharkToyManager::anim);
    r.field("selected", &SharkToyManager::selected);
    r.field("toy", &SharkToyManager::toy);
    r.field("img", &SharkToyManager::img);
    // These names match the strings passed to invoke() and to the animal buttons, so a rename has
    // to cover both.
    r.method("Sharktoybutton", &SharkToyManager::Sharktoybutton);
    r.method("sharktoyanimation", &SharkToyManager::sharktoyanimation);
    r.method("complete", &SharkToyManager::complete);
    r.method("compltanimtrue", &SharkToyManager::compltanimtrue);
    r.method("againStart", &SharkToyManager::againStart);
    r.method("imgfalseftn", &SharkToyManager::imgfalseftn);
}

void SharkToyManager::awake() { instance = this; }

void SharkToyManager::start() {
    instance = this;
    com_count = 0;
    counter = 0;
    pos = {-300.0f, 0.0f, 0.0f};
    // Half turns about all three axes cancel out, so the animal keeps its template's own
    // orientation.
    rotation = fromEuler(180.0f, 180.0f, 180.0f);
    setActive(img, false);
    if (Text* label = completeCounter.get()) label->text = "0";
    toy = 0;
    spawnAnimal();
    showSelected(toy);
}

void SharkToyManager::update() {
    Input& in = input();
    if (in.touchCount() > 0) {
        const Touch first = in.getTouch(0);
        CameraView* camera = mainCamera(scene());
        // A finger counts on the frame it lands and not while over UI, so choosing an animal
        // cannot also press a tooth behind the button.
        if (first.phase == TouchPhase::Began && camera && !isPointerOverUi(scene(), first.fingerId)) {
            RaycastHit hit;
            if (Physics::raycast(scene(), camera->screenPointToRay(first.position), hit, kRayLength) &&
                hit.collider->object().compareTag("teeth"))
                pressTooth(hit.collider->object());
        }
    }
    if (counter >= target) {
        // Zeroed at once so that one bite queues one complete(); left at the target, it would
        // queue another every frame.
        counter = 0;
        setActive(img, true);
        invoke("complete", 0.5f);
    }
}

void SharkToyManager::pressTooth(SceneObject& tooth) {
    if (Animator* press = tooth.get<Animator>()) press->setEnabled(true);
    ++counter;
    // update() accepts only the tag "teeth", so dropping it lets a tooth count once.
    tooth.setTag("noname");
    if (AudioSource* source = asource.get(); source && aclip) {
        source->pitch = random().range(0.92f, 1.1f);
        source->playOneShot(aclip);
    }
}

void SharkToyManager::sharktoyanimation() { setJaw(true); }

// Runs 0.5 s after the deciding press. Counted from that press, the bounce comes at 1.5 s, the
// next animal at 3 s, the picture goes at 3.5 s and the new jaw opens at 4 s.
void SharkToyManager::complete() {
    setJaw(false);
    if (AudioSource* source = biteSource.get(); source && biteClip) source->playOneShot(biteClip);
    invoke("compltanimtrue", 1.0f);
    ++com_count;
    if (Text* label = completeCounter.get()) label->text = std::to_string(com_count);
    // againStart() wraps this: after the fish, 2 becomes 3 and 3 % 3 gives 0, the crocodile.
    ++toy;
    invoke("againStart", 2.5f);
    invoke("imgfalseftn", 3.0f);
}

void SharkToyManager::compltanimtrue() {
    if (Animator* body = anim.get()) body->setTrigger("cmplt");
}

void SharkToyManager::againStart() {
    if (SceneObject* animal = mainToy.get()) scene().destroy(*animal);
    counter = 0;
    // Two bites before a spawn count two animals on: the index wraps, whatever it reached.
    toy = ((toy % kAnimalCount) + kAnimalCount) % kAnimalCount;
    logAnimal();
    showSelected(toy);
    spawnAnimal();
}

// Closes like a bite, but without the snap sound or a higher bite count. The old animal stays in
// place until againStart() replaces it 2 s later.
void SharkToyManager::Sharktoybutton(int index) {
    if (index < 0 || index >= kAnimalCount) return;
    setActive(img, true);
    toy = index;
    // The teeth pressed so far belong to the animal that goes: left counted,
    // they would bite at once and skip the chosen animal.
    counter = 0;
    drawTarget();
    logAnimal();
    showSelected(index);
    setJaw(false);
    invoke("compltanimtrue", 1.0f);
    invoke("againStart", 2.0f);
    invoke("imgfalseftn", 3.0f);
}

void SharkToyManager::imgfalseftn() { setActive(img, false); }

void SharkToyManager::spawnAnimal() {
    if (toy < 0 || toy >= static_cast<int>(mainToyTemplate.size())) return;
    SceneObject& animal =
        scene().spawn(mainToyTemplate[static_cast<std::size_t>(toy)], pos, rotation, mainParent.get());
    // Both handles must follow the new animal: jaw() goes through mainToy, the bounce through
    // anim.
    mainToy = animal;
    anim = animal.get<Animator>();
    invoke("sharktoyanimation", 1.0f);
    drawTarget();
}

// The fish (2) draws from a lower range, so it tends to bite after fewer presses.
void SharkToyManager::drawTarget() { target = toy == 2 ? random().range(4, 9) : random().range(6, 13); }

void SharkToyManager::showSelected(int index) {
    for (std::size_t i = 0; i < selected.size(); ++i) setActive(selected[i], static_cast<int>(i) == index);
}

void SharkToyManager::logAnimal() const {
    if (toy >= 0 && toy < kAnimalCount) logGameEvent(scene(), kAnimalEvents[static_cast<std::size_t>(toy)]);
}

// Finds the upper jaw by its place as second child; with no animal or fewer children the result is
// null and setJaw() does nothing.
Animator* SharkToyManager::jaw() const {
    SceneObject* animal = mainToy.get();
    if (!animal || animal->childCount() < 2) return nullptr;
    return animal->child(1).get<Animator>();
}

void SharkToyManager::setJaw(bool open) {
    if (Animator* a = jaw()) {
        // Both flags are written together, so they stay opposite.
        a->setBool("open", open);
        a->setBool("close", !open);
    }
}

}  // namespace tb
