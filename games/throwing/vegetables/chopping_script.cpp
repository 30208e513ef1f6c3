/*
 * Drives the chopping game as a loop of press, cut and slide, with a routine that swaps in the
 * next vegetable. Two counters run down together from the last slice: no picks the slice to cut,
 * and indexno picks where the board goes afterwards. A press cuts at once and leaves the slide to
 * a delayed call; the slide that uses position 0 also starts the swap. While a swap runs, Iscut
 * and changing_ keep out further presses and a second swap. The swap sets both counters and the
 * board positions again for the new vegetable.
 */
#include "games/throwing/vegetables/chopping_script.h"

#include <string>

#include "common/cutting/piece_swap.h"
#include "common/host/game_host.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"

namespace tb {
namespace {

constexpr int kVegetableChild = 2;   // the board's two fixed parts come first
constexpr float kBoardStep = 1.0f;   // seconds of the board's slide after a chop
constexpr float kBoardReturn = 2.0f;
constexpr float kPush = 0.8f;

// Choices 0 and 2 push along one axis with 0.8; choice 1 pushes along both, which makes it
// stronger, about 1.13 in length.
Vec3 pushFor(int choice) {
    switch (choice) {
        case 0: return {0.0f, 0.0f, kPush};
        case 1: return {kPush, 0.0f, kPush};
        default: return {kPush, 0.0f, 0.0f};
    }
}

}  // namespace

void ChoppingScript::reflect(Reflection<ChoppingScript>& r) {
    using C = ChoppingScript;
    r.field("VegitablesGravity", &C::VegitablesGravity);
    r.field("NoOfCutText", &C::NoOfCutText);
    r.field("Cuttingboard", &C::Cuttingboard);
    r.field("indexno", &C::indexno);
    r.field("no", &C::no);
    r.field("knife", &C::knife);
    r.field("RandomNumber", &C::RandomNumber);
    r.field("SoundSource", &C::SoundSource);
    r.property<C, std::string>("CuttingAudio", [](const C& c) { return c.CuttingAudio ? c.CuttingAudio->name() : ""; });
    r.field("CurrentVegitable", &C::CurrentVegitable);
    r.field("Iscut", &C::Iscut);
    r.field("VegitablesObjs", &C::VegitablesObjs);
    r.field("positionsForKnife", &C::positionsForKnife);
    r.field("poitioofknifeforcarrot", &C::poitioofknifeforcarrot);
    r.field("poitioofknifeforcucumber", &C::poitioofknifeforcucumber);
    r.field("poitioofknifeforRaddish", &C::poitioofknifeforRaddish);
    r.field("positionsForKnifeOfBringal", &C::positionsForKnifeOfBringal);
    r.field("positionsForKnifeOfLadyFinger", &C::positionsForKnifeOfLadyFinger);
    r.field("positionsForKnifeOfChilli", &C::positionsForKnifeOfChilli);
    r.field("instantiatedPosition", &C::instantiatedPosition);
    r.field("instantiatedPosition_Carrot", &C::instantiatedPosition_Carrot);
    r.field("instantiatedPosition_Raddish", &C::instantiatedPosition_Raddish);
    r.field("instantiatedPosition_Bringal", &C::instantiatedPosition_Bringal);
    r.field("instantiatedPosition_ladyFinger", &C::instantiatedPosition_ladyFinger);
    r.field("instantiatedPosition_chilli", &C::instantiatedPosition_chilli);
    r.field("vegetableIndex", &C::vegetableIndex);
    r.field("finished", &C::finished);
    r.field("buttoncut", &C::buttoncut);
    r.method("startCuttingFun", &C::startCuttingFun);
    r.method("Cuttingboard_pos", &C::Cuttingboard_pos);
    r.method("AllowCutting", &C::AllowCutting);
    r.method("finishedtruee", &C::finishedtruee);
}

void ChoppingScript::awake() {
    // Without a template or a board nothing is spawned, and spawnVegetable below may rely on both.
    if (VegitablesObjs.empty() || !Cuttingboard) return;
    // The result is used as an index, so the upper bound of range has to be exclusive: six
    // templates give 0 to 5.
    vegetableIndex = random().range(0, static_cast<int>(VegitablesObjs.size()));
    SceneObject& vegetable = spawnVegetable(vegetableIndex);
    // The vegetable's direct children are its slices. Sixteen of them give 15 for both counters;
    // none gives -1, which start handles.
    no = indexno = vegetable.childCount() - 1;
    showCount(0);
    if (placeByTag(vegetable) && !positionsForKnife.empty()) Cuttingboard->transform().setPosition(positionsForKnife[0]);
}

void ChoppingScript::start() {
    scene().environment().gravity = {0.0f, VegitablesGravity, 0.0f};
    // awake spawned the vegetable under the board after the two fixed parts, so it is found at
    // child index 2.
    if (SceneObject* board = Cuttingboard.get(); board && board->childCount() > kVegetableChild)
        CurrentVegitable = board->child(kVegetableChild);
    finished = startInputBlock(*this, "finishedtruee", BlockWhile::CreditZero);
    // A vegetable without slices has nothing to cut: the next one comes.
    if (no < 0 && CurrentVegitable) startNextVegetable(false);
}

void ChoppingScript::startCuttingFun() {
    if (finished || !Iscut || no < 0) return;
    SceneObject* vegetable = CurrentVegitable.get();
    if (!vegetable || no >= vegetable->childCount()) return;

    if (Animator* k = knife.get()) {
        // The animator may be switched off until the first chop. Playing from 0.5 skips the part
        // of the knife's clip where it only waits at the top.
        k->setEnabled(true);
        k->play("KnifeAnimator", 0.5f);
    }
    if (AudioSource* source = SoundSource.get(); source && CuttingAudio) source->playOneShot(CuttingAudio, 1.0f);

    SceneObject& slice = vegetable->child(no);
    // A slice gets its body only when it is cut; until then it has to move with the board. With a
    // mass of 1 the impulse equals the change in speed.
    Rigidbody& body = slice.get<Rigidbody>() ? *slice.get<Rigidbody>() : slice.add<Rigidbody>();
    body.mass = 1.0f;
    RandomNumber = random().range(0, 3);
    body.addForce(pushFor(RandomNumber), ForceMode::Impulse);
    if (ParticleSystem* spray = juice.get()) spray->emit(14);
    // A cut slice lies on the board from now on: it leaves the vegetable, so
    // it stays when the rest of the vegetable is taken away.
    slice.setParent(&copyRootOf(object()), true);

    // Slices are taken from the end, so removing one does not shift the indexes of the rest. Three
    // slices are cut as 2, 1, 0, and no then stays at -1, which refuses further presses.
    --no;
    invoke("Cuttingboard_pos", 2e-5f);
}

// Slides the board for the next cut. With three slices the calls use positions 2, 1 and 0: the
// first two bring up slices 1 and 0, and the third comes after the last cut and starts the swap.
void ChoppingScript::Cuttingboard_pos() {
    if (indexno < 0) return;
    const int at = indexno;
    SceneObject* board = Cuttingboard.get();
    if (board && at < static_cast<int>(positionsForKnife.size()))
        tweenMove(board->transform(), positionsForKnife[static_cast<std::size_t>(at)], kBoardStep);
    --indexno;
    if (at == 0) {
        indexno = 0;
        startNextVegetable(true);
    }
}

void ChoppingScript::startNextVegetable(bool oneFinished) {
    // A swap already under way must finish first, or two routines would both replace
    // CurrentVegitable and move the counters.
    if (changing_ || !Cuttingboard) return;
    changing_ = true;
    Iscut = false;
    setActive(buttoncut, false);
    startRoutine(nextVegetable(oneFinished));
}

Routine ChoppingScript::nextVegetable(bool oneFinished) {
    if (oneFinished) {
        showCount(++finishedCount_);
        if (ParticleSystem* shower = sparkle.get()) shower->play();
        if (AudioSource* chime = doneSound.get()) chime->play();
    }
    // Vegetables without slices are passed over, at most once round the cycle.
    for (std::size_t tries = 0; tries < VegitablesObjs.size() && Cuttingboard; ++tries) {
        // Wraps round the list: with six templates, index 5 is followed by 0.
        vegetableIndex = (vegetableIndex + 1) % static_cast<int>(VegitablesObjs.size());
        SceneObject& fresh = spawnVegetable(vegetableIndex);
        no = indexno = fresh.childCount() - 1;
        // The old vegetable is found through its handle, not as the board's third child, because
        // the new one already hangs on the board beside it.
        if (SceneObject* old = CurrentVegitable.get()) {
            old->setActive(false);
            scene().destroy(*old);
        }
        // This has to come before the glide below, since it loads the new vegetable's positions
        // and the glide goes to the first of them.
        placeByTag(fresh);
        CurrentVegitable = fresh;
        co_await wait(0.2f);
        // The board is looked up again because it may have been destroyed during the wait.
        SceneObject* board = Cuttingboard.get();
        if (board && !positionsForKnife.empty()) tweenMove(board->transform(), positionsForKnife[0], kBoardReturn);
        if (no >= 0) break;
    }
    changing_ = false;
    // Runs even if no vegetable had slices; the button then returns, but startCuttingFun ignores
    // presses while no is negative.
    invoke("AllowCutting", 0.3f);
}

void ChoppingScript::AllowCutting() {
    setActive(buttoncut, true);
    Iscut = true;
}

void ChoppingScript::finishedtruee() { finished = false; }

// The caller must have checked that the board exists and that the index is in range; neither is
// tested here.
SceneObject& ChoppingScript::spawnVegetable(int index) {
    SceneObject& board = *Cuttingboard.get();
    SceneObject& vegetable = scene().spawn(VegitablesObjs[static_cast<std::size_t>(index)], board);
    vegetable.transform().setLocalScale({kVegetableLocalScale, kVegetableLocalScale, kVegetableLocalScale});
    return vegetable;
}

bool ChoppingScript::placeByTag(SceneObject& vegetable) {
    struct Kind {
        const char* tag;
        Vec3 ChoppingScript::*local;
        std::vector<Vec3> ChoppingScript::*positions;
    };
    static const Kind kinds[] = {
        {"cucumber", &ChoppingScript::instantiatedPosition, &ChoppingScript::poitioofknifeforcucumber},
        {"carrot", &ChoppingScript::instantiatedPosition_Carrot, &ChoppingScript::poitioofknifeforcarrot},
        {"raddish", &ChoppingScript::instantiatedPosition_Raddish, &ChoppingScript::poitioofknifeforRaddish},
        {"bringal", &ChoppingScript::instantiatedPosition_Bringal, &ChoppingScript::positionsForKnifeOfBringal},
        {"ladyFinger", &ChoppingScript::instantiatedPosition_ladyFinger, &ChoppingScript::positionsForKnifeOfLadyFinger},
        {"chilli", &ChoppingScript::instantiatedPosition_chilli, &ChoppingScript::positionsForKnifeOfChilli},
    };
    for (const Kind& kind : kinds) {
        if (!vegetable.compareTag(kind.tag)) continue;
        vegetable.transform().setLocalPosition(this->*kind.local);
        // The list is copied, so the per-kind lists stay untouched. An unknown tag leaves the
        // previous place and positions as they were.
        positionsForKnife = this->*kind.positions;
        return true;
    }
    return false;
}

void ChoppingScript::showCount(int count) {
    Text* label = NoOfCutText.get();
    if (!label) return;
    label->text = std::to_string(count);
    // The number pops from 1.4 times its size back to normal. The 0 shown at the start is set
    // without this.
    if (count > 0) tweenScale(label->transform(), {1, 1, 1}, 0.35f).from({1.4f, 1.4f, 1.0f}).ease(Ease::OutBack);
}

}  // namespace tb
