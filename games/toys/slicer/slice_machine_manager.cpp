/*
 * Runs the slicer's round: brings a random vegetable, turns each segment that is cut into a slice,
 * and brings the next vegetable once enough slices are out. cutSegment does the counting and, at
 * the total, schedules startagain through invokestartagain; startagain raises the score and calls
 * bringVegetable, which resets the slice count. Segments and slices find the manager through the
 * static instance, and slices read the plate's place from targetposition.
 */
#include "games/toys/slicer/slice_machine_manager.h"

#include <string>

#include "common/cutting/piece_swap.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "games/toys/slicer/piece_destroy_script.h"

namespace tb {

void SliceMachineManager::reflect(Reflection<SliceMachineManager>& r) {
    using M = SliceMachineManager;
    r.field("vegetables", &M::vegetables);
    r.field("vegetablesPieces", &M::vegetablesPieces);
    r.field("totalPieces", &M::totalPieces);
    r.field("countpieces", &M::countpieces);
    r.field("asource", &M::asource);
    r.property<M, std::string>("aclip", [](const M& m) { return m.aclip ? m.aclip->name() : ""; });
    r.field("machineInstantiatePositions", &M::machineInstantiatePositions);
    r.field("targetposition", &M::targetposition);
    r.field("carrotPieceTemplate", &M::carrotPieceTemplate);
    r.field("cucumberPieceTemplate", &M::cucumberPieceTemplate);
    r.field("squashPieceTemplate", &M::squashPieceTemplate);
    r.field("reddishPieceTemplate", &M::reddishPieceTemplate);
    r.field("mainparent", &M::mainparent);
    r.field("veg", &M::veg);
    r.field("completeCounter", &M::completeCounter);
    r.field("com_count", &M::com_count);
    r.field("gravity", &M::gravity);
    r.method("invokestartagain", &M::invokestartagain);
    r.method("startagain", &M::startagain);
}

void SliceMachineManager::awake() { instance = this; }

void SliceMachineManager::start() {
    instance = this;
    com_count = 0;
    showCount();
    // This sets gravity for the whole scene, so it acts on other bodies as well as the slices.
    scene().environment().gravity = {0.0f, gravity, 0.0f};
    bringVegetable();
}

void SliceMachineManager::invokestartagain() { invoke("startagain", 2.0f); }

void SliceMachineManager::startagain() {
    ++com_count;
    showCount();
    if (ParticleSystem* sparkle = doneSparkle.get()) sparkle->play();
    if (AudioSource* chime = doneSound.get()) chime->play();
    bringVegetable();
}

void SliceMachineManager::bringVegetable() {
    if (vegetables.empty()) return;
    // What is left of the vegetable that went through goes with it.
    if (SceneObject* old = veg.get()) scene().destroy(*old);
    // The upper bound is left out of the range, so the result is a valid index; the empty list has
    // already returned.
    const int a = random().range(0, static_cast<int>(vegetables.size()));
    Transform* parent = mainparent.get();
    SceneObject* holder = parent ? &parent->object() : &object();
    veg = scene().spawn(vegetables[static_cast<std::size_t>(a)], holder->transform().position(), Quat{}, holder);
    countpieces = 0;
    // vegetablesPieces runs parallel to vegetables. A vegetable without an entry gets a total of
    // 0, so its first slice already completes it.
    totalPieces = a < static_cast<int>(vegetablesPieces.size()) ? vegetablesPieces[static_cast<std::size_t>(a)] : 0;
}

void SliceMachineManager::cutSegment(SceneObject& segment, const std::string& tag) {
    // The segment's tag must match one of these strings exactly; "raddish" is the spelling that
    // leads to reddishPieceTemplate. Another tag leaves the method with nothing cut or counted.
    const Template* slice = tag == "carrot"     ? &carrotPieceTemplate
                            : tag == "cucumber" ? &cucumberPieceTemplate
                            : tag == "squash"   ? &squashPieceTemplate
                            : tag == "raddish"  ? &reddishPieceTemplate
                                                : nullptr;
    // Tested before the sound, spray and count, so a segment that is refused has no effect on the
    // round.
    if (!slice || !isCuttable(segment)) return;
    if (AudioSource* source = asource.get(); source && aclip) source->playOneShot(aclip, 1.0f);
    if (ParticleSystem* spray = cutSpray.get()) {
        // The spray follows the segment sideways and in depth but keeps its own height, so the
        // juice stays at one level however the segment is placed.
        spray->transform().setPosition({segment.transform().position().x, spray->transform().position().y,
                                        segment.transform().position().z});
        spray->emit(16);
    }
    // The manager's own position serves as the exit when the list is empty or the chosen handle no
    // longer resolves.
    Vec3 exit = transform().position();
    if (!machineInstantiatePositions.empty()) {
        const int pick = random().range(0, static_cast<int>(machineInstantiatePositions.size()));
        if (Transform* at = machineInstantiatePositions[static_cast<std::size_t>(pick)].get()) exit = at->position();
    }
    Transform* parent = mainparent.get();
    SceneObject* piece = swapForPieces(segment, *slice, exit, Quat{}, parent ? &parent->object() : nullptr);
    if (PieceDestroyScript* flight = piece ? piece->get<PieceDestroyScript>() : nullptr) {
        // Exactly one flag becomes true, since the tag matched one kind above. The flag is what
        // makes the slice fly; without it update would leave the piece to physics.
        flight->iscarrot = tag == "carrot";
        flight->iscucumber = tag == "cucumber";
        flight->issquash = tag == "squash";
        flight->israddish = tag == "raddish";
    }
    ++countpieces;
    // With a total of 8, the eighth cut sets the count back to 0 and starts the wait for the next
    // vegetable.
    if (countpieces >= totalPieces) {
        countpieces = 0;
        invokestartagain();
    }
}

void SliceMachineManager::showCount() {
    Text* label = completeCounter.get();
    if (!label) return;
    label->text = std::to_string(com_count);
    // The label pops only for a real gain; the 0 shown at the start appears without it.
    if (com_count > 0) tweenScale(label->transform(), {1, 1, 1}, 0.35f).from({1.4f, 1.4f, 1.0f}).ease(Ease::OutBack);
}

}  // namespace tb
