/*
 * Runs a game of pairing toys from a heap, level after level, with or without a clock. While
 * gameon and startgame are both up, update pulls a matching One and Two together, raises dest, and
 * then looks whether the heap is empty. destroyboth removes the pair, shows its popup and starts
 * the routine that scores if dest is up. A cleared level raises levelno at once; delayed calls by
 * name then bring the confetti and the next heap or level panel. After a time-out, restart builds
 * the level anew, while givereward keeps the heap.
 */
#include "games/puzzle/matching3d/d3_matching_game_manager.h"

#include <algorithm>

#include "common/host/game_host.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "platform/log.h"
#include "games/puzzle/matching3d/move_controller.h"
#include "games/puzzle/matching3d/rules/match_levels.h"
#include "games/puzzle/matching3d/timer.h"

namespace tb {
namespace {

constexpr float kPairRemovalDelay = 0.4f;
constexpr float kPopupSeconds = 0.5f;
constexpr float kCelebrationDelay = 1.0f;
// Counted from the clearing of the level, like the celebration's delay, so the confetti has 4
// seconds before the next step.
constexpr float kNextLevelDelay = 5.0f;

// A pair is two different objects with the same tag but different names; two toys that share both
// tag and name do not match. Null on either side is no pair.
bool samePair(const SceneObject* a, const SceneObject* b) {
    return a && b && a != b && a->tag() == b->tag() && a->name() != b->name();
}

void destroyIfAlive(Scene& scene, const Handle<SceneObject>& object) {
    if (SceneObject* o = object.get()) scene.destroy(*o);
}

// Moves `from` towards `to` by `fraction` of the way.
Vec3 towards(Vec3 from, Vec3 to, float fraction) { return from + (to - from) * fraction; }

}  // namespace

void D3MatchingGameManager::reflect(Reflection<D3MatchingGameManager>& r) {
    // The flag is static, so it has no member pointer for field() to take; two small functions
    // read and write it instead.
    r.property<D3MatchingGameManager, bool>(
        "is3dmatchingreward", [](const D3MatchingGameManager&) { return is3dmatchingreward; },
        [](D3MatchingGameManager&, bool raised) { is3dmatchingreward = raised; });
    r.field("One", &D3MatchingGameManager::One);
    r.field("Two", &D3MatchingGameManager::Two);
    r.field("dest", &D3MatchingGameManager::dest);
    r.field("firstpos", &D3MatchingGameManager::firstpos);
    r.field("secpos", &D3MatchingGameManager::secpos);
    r.field("finalpos", &D3MatchingGameManager::finalpos);
    r.field("effectpos", &D3MatchingGameManager::effectpos);
    r.field("scoretxt", &D3MatchingGameManager::scoretxt);
    r.field("score", &D3MatchingGameManager::score);
    r.field("objects", &D3MatchingGameManager::objects);
    r.field("levelno", &D3MatchingGameManager::levelno);
    r.field("obj", &D3MatchingGameManager::obj);
    r.field("parent", &D3MatchingGameManager::parent);
    r.field("anim1", &D3MatchingGameManager::anim1);
    r.field("anim2", &D3MatchingGameManager::anim2);
    r.field("newone", &D3MatchingGameManager::newone);
    r.field("newtwo", &D3MatchingGameManager::newtwo);
    r.field("objsarray", &D3MatchingGameManager::objsarray);
    r.field("temp", &D3MatchingGameManager::temp);
    r.field("temp2", &D3MatchingGameManager::temp2);
    r.field("temp3", &D3MatchingGameManager::temp3);
    r.field("sound", &D3MatchingGameManager::sound);
    r.field("effects", &D3MatchingGameManager::effects);
    r.field("eff", &D3MatchingGameManager::eff);
    r.field("newobj1", &D3MatchingGameManager::newobj1);
    r.field("newobj2", &D3MatchingGameManager::newobj2);
    r.field("checkcomp", &D3MatchingGameManager::checkcomp);
    r.field("hardeasypanel", &D3MatchingGameManager::hardeasypanel);
    r.field("instructionpanel", &D3MatchingGameManager::instructionpanel);
    r.field("insttimertxt", &D3MatchingGameManager::insttimertxt);
    r.field("howtoplay", &D3MatchingGameManager::howtoplay);
    r.field("Ishowtoplay", &D3MatchingGameManager::Ishowtoplay);
    r.field("failpanel", &D3MatchingGameManager::failpanel);
    r.field("confetti", &D3MatchingGameManager::confetti);
    r.field("HE", &D3MatchingGameManager::HE);
    r.field("timer", &D3MatchingGameManager::timer);
    r.field("timericon", &D3MatchingGameManager::timericon);
    r.field("timerobj", &D3MatchingGameManager::timerobj);
    r.field("startgame", &D3MatchingGameManager::startgame);
    r.field("gameon", &D3MatchingGameManager::gameon);
    r.field("complete", &D3MatchingGameManager::complete);
    // The strings given to invoke in this class are names from this list, so a renamed method must
    // change in both places.
    r.method("HardEasy", &D3MatchingGameManager::HardEasy);
    r.method("continuehardftn", &D3MatchingGameManager::continuehardftn);
    r.method("restart", &D3MatchingGameManager::restart);
    r.method("continueftn", &D3MatchingGameManager::continueftn);
    r.method("givereward", &D3MatchingGameManager::givereward);
    r.method("destroyboth", &D3MatchingGameManager::destroyboth);
    r.method("destrynewobjs", &D3MatchingGameManager::destrynewobjs);
    r.method("confettiftn", &D3MatchingGameManager::confettiftn);
    r.method("inspanel", &D3MatchingGameManager::inspanel);
    r.method("checking", &D3MatchingGameManager::checking);
    r.method("destroytmp", &D3MatchingGameManager::destroytmp);
    r.method("destroytmp2", &D3MatchingGameManager::destroytmp2);
    r.method("destroytmp3", &D3MatchingGameManager::destroytmp3);
    r.method("soundftn", &D3MatchingGameManager::soundftn);
}

void D3MatchingGameManager::awake() { instance = this; }

void D3MatchingGameManager::start() {
    setTimerShown(false);
    score = 0;
    if (Text* label = scoretxt.get()) label->text = "0";
    One.reset();
    Two.reset();
    instance = this;
    checkcomp = false;
    is3dmatchingreward = false;
    complete = false;
    Ishowtoplay = false;
    levelno = 0;
    // This alone does not set update going: startgame must be up too, and it is raised by the easy
    // mode or by continuehardftn.
    gameon = true;
}

void D3MatchingGameManager::onDestroy() {
    // A video still showing when the game closes pays nothing here.
    is3dmatchingreward = false;
    // Cleared only if it still points here, so a manager that has taken over in the meantime keeps
    // its place.
    if (instance.get() == this) instance.reset();
}

// ---- modes -----------------------------------------------------------------------

void D3MatchingGameManager::HardEasy(int indexHE) {
    // Easy play drops the heap at once and has no clock. Hard play only opens the level panel, and
    // continuehardftn starts the level from there. Other numbers do nothing.
    if (indexHE == 1) {
        HE = 1;
        setActive(timerobj, false);
        setTimerShown(false);
        startgame = true;
        setActive(hardeasypanel, false);
        showHint();
        spawnHeap();
        logGameEvent(scene(), "gmatch3d_btn_easymode");
    } else if (indexHE == 2) {
        HE = 2;
        setActive(hardeasypanel, false);
        inspanel();
        logGameEvent(scene(), "gmatch3d_btn_hardmode");
    }
}

void D3MatchingGameManager::inspanel() {
    if (Text* label = insttimertxt.get()) label->text = matching3d::introText(levelno);
    if (Text* label = levelLabel.get()) label->text = "Level " + std::to_string(levelno + 1);
    setActive(instructionpanel, true);
}

void D3MatchingGameManager::continuehardftn() {
    startgame = true;
    setActive(instructionpanel, false);
    setActive(timerobj, true);
    setTimerShown(true);
    showHint();
    complete = false;
    setActive(confetti, false);
    destroyHeap();
    dest = false;
    // Lowered only along with the old heap. Were it lowered while obj still held the emptied one,
    // the next update would count the level as cleared again and raise levelno twice.
    checkcomp = false;
    if (HE == 2)
        if (Timer* clock = timerobj ? timerobj->get<Timer>() : nullptr) clock->runFrom(matching3d::levelSeconds(levelno));
    spawnHeap();
    logGameEvent(scene(), "gmatch3d_hardmode_btn_start");
}

// ---- every frame -------------------------------------------------------------------

void D3MatchingGameManager::update() {
    if (!gameon || !startgame) return;
    flyPairTogether();
    checkLevelCleared();
}

void D3MatchingGameManager::flyPairTogether() {
    if (!One) Two.reset();
    SceneObject* first = One.get();
    SceneObject* second = Two.get();
    if (!samePair(first, second)) return;
    newobj1 = first;
    newobj2 = second;
    // Removal is asked for here as well as in destroyboth, so a pair that has flown goes even
    // without that call; it then scores nothing, since the scoring routine starts only there.
    invoke("destrynewobjs", kPairRemovalDelay);
    dest = true;
    const float fraction = std::min(1.0f, 10.0f * deltaTime());
    // Worked out once before either toy moves, so both head for the same point; without finalpos
    // that is the middle between them.
    const Vec3 meet = finalpos ? finalpos->transform().position() : (first->transform().position() + second->transform().position()) * 0.5f;
    SceneObject* grow[2] = {newone.get(), newtwo.get()};
    SceneObject* pair[2] = {first, second};
    for (int i = 0; i < 2; ++i) {
        if (MoveController* toy = pair[i]->get<MoveController>()) toy->setTriggers(true);
        Transform& t = pair[i]->transform();
        // The target moves along with the current scale, so growth does not level off. At 60
        // frames a second the fraction is 1/6: the scale gains about 0.083 a frame, some 5 a
        // second, while the position covers a sixth of the way left. From 0.1 seconds a frame the
        // fraction stays at 1 and the toy lands on the spot.
        const Vec3 target = t.localScale() + Vec3{0.5f, 0.5f, 0.5f};
        if (grow[i]) grow[i]->transform().setLocalScale(target);
        t.setLocalScale(towards(t.localScale(), target, fraction));
        t.setPosition(towards(t.position(), meet, fraction));
    }
}

void D3MatchingGameManager::checkLevelCleared() {
    SceneObject* heap = obj.get();
    if (!heap || checkcomp) return;
    // Toys already marked for destruction count as gone, so the level is cleared in the frame its
    // last pair is removed. One remaining child of another kind would hold it open.
    for (const auto& child : heap->children())
        if (!child->destroyPending()) return;
    complete = true;
    // Raised before the celebration, so the panel or heap that comes 5 seconds later already
    // belongs to the next level.
    levelno = matching3d::nextLevel(levelno);
    invoke("confettiftn", kCelebrationDelay);
    checkcomp = true;
    invoke(HE == 2 ? "inspanel" : "checking", kNextLevelDelay);
}

void D3MatchingGameManager::confettiftn() {
    setActive(confetti, true);
    if (AudioSource* fanfare = winSound.get()) fanfare->play();
}

void D3MatchingGameManager::checking() {
    setActive(confetti, false);
    complete = false;
    destroyHeap();
    spawnHeap();
    dest = false;
    checkcomp = false;
}

// ---- the match ---------------------------------------------------------------------

Template D3MatchingGameManager::popupFor(const std::string& tag) const {
    // Popups are found by a template name equal to the toy's tag. Without a match the answer is an
    // empty template, which tests as false.
    for (const Template& t : objsarray)
        if (t.name() == tag) return t;
    return {};
}

void D3MatchingGameManager::destroyboth() {
    SceneObject* first = One.get();
    SceneObject* second = Two.get();
    if (!samePair(first, second)) return;
    const Template popup = popupFor(first->tag());
    scene().destroy(*first);
    scene().destroy(*second);
    // With both handles empty, a second call finds no pair, so the same match cannot be taken
    // twice.
    One.reset();
    Two.reset();
    invoke("destrynewobjs", kPairRemovalDelay);
    if (!popup) {
        // A kind without its popup scores nothing: its pair just goes.
        dest = false;
        return;
    }
    startRoutine(WaitTime());
    SceneObject* holder = parent.get();
    if (effects) {
        const Vec3 at = effectpos ? effectpos->transform().position() : Vec3{};
        eff = &scene().spawn(effects, at, Quat{}, holder);
    }
    const Vec3 at = finalpos ? finalpos->transform().position() : Vec3{};
    const Quat turn = finalpos ? finalpos->transform().rotation() : Quat{};
    SceneObject& shown = scene().spawn(popup, at, turn, holder);
    // Three slots let popups of quick matches overlap, each with its own removal method because
    // invoke gets only a name. With matches at 0, 0.1, 0.2 and 0.3 seconds the first two slots are
    // still taken at the fourth, which therefore replaces the third popup.
    if (!temp) {
        temp = shown;
        invoke("destroytmp", kPopupSeconds);
    } else if (!temp2) {
        temp2 = shown;
        invoke("destroytmp2", kPopupSeconds);
    } else {
        destroyIfAlive(scene(), temp3);
        temp3 = shown;
        invoke("destroytmp3", kPopupSeconds);
    }
    invoke("soundftn", 0.2f);
}

Routine D3MatchingGameManager::WaitTime() {
    // dest is raised by the flight and lowered before the first wait, so one flight scores at most
    // once even when several of these routines overlap.
    if (dest) {
        ++score;
        if (Text* label = scoretxt.get()) label->text = std::to_string(score);
    }
    dest = false;
    co_await wait(0.2f);
    if (Animator* a = anim1.get()) a->setBool("sizedec", true);
    if (Animator* a = anim2.get()) a->setBool("sizedec2", true);
    // The animators are fetched again after each wait, since they may be gone by then.
    co_await wait(0.7f);
    if (Animator* a = anim1.get()) a->setBool("sizedec", false);
    if (Animator* a = anim2.get()) a->setBool("sizedec2", false);
}

void D3MatchingGameManager::destrynewobjs() {
    destroyIfAlive(scene(), newobj1);
    destroyIfAlive(scene(), newobj2);
}

void D3MatchingGameManager::destroytmp() { destroyIfAlive(scene(), temp); }
void D3MatchingGameManager::destroytmp2() { destroyIfAlive(scene(), temp2); }
void D3MatchingGameManager::destroytmp3() { destroyIfAlive(scene(), temp3); }

void D3MatchingGameManager::soundftn() {
    if (AudioSource* chime = sound.get()) chime->play();
    // The effect goes with the chime, which gives it a life of about 0.2 seconds.
    destroyIfAlive(scene(), eff);
}

// ---- after a time-out ----------------------------------------------------------------

void D3MatchingGameManager::restart() {
    // A continue asked for before this restart must not pay into the new try.
    is3dmatchingreward = false;
    complete = false;
    setActive(failpanel, false);
    setTimerShown(true);
    // The level starts over with a full heap and its full time, but levelno and score are kept.
    destroyHeap();
    gameon = true;
    logInfo("lvlno:" + std::to_string(levelno));
    if (Timer* clock = timerobj ? timerobj->get<Timer>() : nullptr) clock->runFrom(matching3d::levelSeconds(levelno));
    spawnHeap();
    if (!Ishowtoplay) setActive(howtoplay, true);
}

void D3MatchingGameManager::continueftn() {
    GameHost* host = gameHost(scene());
    if (!host) return;
    // Raised before the call, so it is already up while the host handles the request.
    is3dmatchingreward = true;
    // Offline the host shows the connect toast and asks for nothing.
    if (!host->showRewardedVideo()) is3dmatchingreward = false;
}

void D3MatchingGameManager::givereward() {
    if (object().destroyPending()) return;  // the game is closing
    setTimerShown(true);
    if (SceneObject* heap = obj.get())
        for (const auto& toy : heap->children()) toy->setLayer(layers::kDefault);
    // The clock runs from a fixed 30 seconds, whatever the level's own time, and the toys left in
    // the heap stay.
    if (Timer* clock = timerobj ? timerobj->get<Timer>() : nullptr) clock->runFrom(30.0f);
    setActive(failpanel, false);
    gameon = true;
    if (!Ishowtoplay) setActive(howtoplay, true);
    logGameEvent(scene(), "wvf_continue_3Dmatching");
}

// ---- helpers -----------------------------------------------------------------------

void D3MatchingGameManager::spawnHeap() {
    // A level number outside the list or an empty template spawns nothing and leaves obj as it
    // was; after destroyHeap that means no heap, and checkLevelCleared then waits.
    if (levelno < 0 || levelno >= static_cast<int>(objects.size()) || !objects[static_cast<std::size_t>(levelno)]) return;
    SceneObject* holder = parent.get();
    const Vec3 at = holder ? holder->transform().position() : Vec3{};
    obj = &scene().spawn(objects[static_cast<std::size_t>(levelno)], at, Quat{}, holder);
}

void D3MatchingGameManager::destroyHeap() {
    destroyIfAlive(scene(), obj);
    obj.reset();
    // The picked toys belong to the heap just destroyed, so they must not carry over into the next
    // one.
    One.reset();
    Two.reset();
}

void D3MatchingGameManager::setTimerShown(bool shown) {
    // timer is only the text label; the clock that counts is the Timer on timerobj, which this
    // does not touch.
    if (Text* label = timer.get()) label->object().setActive(shown);
    setActive(timericon, shown);
}

void D3MatchingGameManager::showHint() {
    if (!Ishowtoplay) setActive(howtoplay, true);
}

}  // namespace tb
