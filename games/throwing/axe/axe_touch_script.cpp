/*
 * Turns a tap into an axe swing and keeps the score and the supply of logs. update casts a ray
 * from the touch, moves the axe over the object hit, starts the animation and schedules two calls:
 * the miss check, then the end of the swing. A cut is reported through PlaceCuttedlog, which
 * scores, plays a chop, spawns the halves and schedules the next log. Iscutsound has to be set
 * before the miss check for a swing to count as a hit. Two gates hold back new taps: click for the
 * pause and Isanimating for the swing.
 */
#include "games/throwing/axe/axe_touch_script.h"

#include <string>

#include "common/cutting/piece_swap.h"
#include "engine/anim/tween.h"
#include "engine/core/camera_view.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/ui/event_system.h"

namespace tb {
namespace {

constexpr float kTapPause = 1.0f;      // seconds between accepted taps
constexpr float kMissCheck = 0.3f;     // into the swing: the blade has struck by now
constexpr float kSwingLength = 0.5f;
constexpr float kNextLogDelay = 0.6f;
constexpr float kGroundHeight = -1.0f; // where a miss leaves its mark
constexpr int kLogsPerCheer = 10;

std::vector<std::string> clipNames(const std::vector<AudioClipPtr>& clips) {
    std::vector<std::string> names;
    // A missing clip still gets an entry, so positions in the list match the clips.
    for (const AudioClipPtr& clip : clips) names.push_back(clip ? clip->name() : "");
    return names;
}

}  // namespace

void AxeTouchScript::reflect(Reflection<AxeTouchScript>& r) {
    using A = AxeTouchScript;
    r.field("ScoreText", &A::ScoreText);
    r.field("Scoreint", &A::Scoreint);
    r.field("Axe", &A::Axe);
    r.field("AxeAnimation", &A::AxeAnimation);
    r.field("Isanimating", &A::Isanimating);
    r.field("Iscutsound", &A::Iscutsound);
    r.field("logTemplate", &A::logTemplate);
    r.field("Cuttedlog", &A::Cuttedlog);
    r.field("hitgroundTemplate", &A::hitgroundTemplate);
    r.field("Randomplaces", &A::Randomplaces);
    r.property<A, std::vector<std::string>>("AxeCuttingClips", [](const A& a) { return clipNames(a.AxeCuttingClips); });
    r.field("Soundsource", &A::Soundsource);
    r.field("temp1", &A::temp1);
    r.field("temp2", &A::temp2);
    r.field("temp3", &A::temp3);
    r.field("Hittransform", &A::Hittransform);
    r.field("s", &A::s);
    r.field("click", &A::click);
    r.field("swingSound", &A::swingSound);
    // The delayed calls name these methods as strings, so the names here and in the invoke calls
    // must stay the same.
    r.method("PlaceLogOnRandomPos", &A::PlaceLogOnRandomPos);
    r.method("clicktrue", &A::clicktrue);
    r.method("PlayMissSound", &A::PlayMissSound);
    r.method("Axestopped", &A::Axestopped);
}

void AxeTouchScript::awake() { instance = this; }

void AxeTouchScript::start() {
    instance = this;
    PlaceLogOnRandomPos();
    Scoreint = 0;
    showScore();
    click = true;
}

void AxeTouchScript::update() {
    // Only the first touch is read, and a finger still held down counts again once both gates
    // open.
    if (Isanimating || input().touchCount() == 0 || !click) return;
    const Touch touch = input().getTouch(0);
    if (isPointerOverUi(scene(), touch.fingerId)) return;
    // Closed before the ray is cast, so a tap that hits nothing also costs the one-second pause. A
    // tap on the interface returned earlier and costs nothing.
    click = false;
    invoke("clicktrue", kTapPause);

    CameraView* camera = mainCamera(scene());
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::raycast(scene(), camera->screenPointToRay(touch.position), hit, Physics::kInfinity, Physics::kAllLayers))
        return;
    Transform& target = hit.collider->transform();
    Hittransform = target;
    // Takes the position of the object hit, not the point touched, so the blade comes down on its
    // middle wherever it was tapped.
    hitPosition_ = target.position();
    hitRotation_ = target.rotation();
    if (SceneObject* axe = Axe.get()) {
        Transform& t = axe->transform();
        // Keeps the axe's own height and moves it only across the ground.
        t.setPosition({hitPosition_.x, t.position().y, hitPosition_.z});
        // The swing comes from the side nearer the middle, so the raised axe stays in view.
        t.setRotation(hitPosition_.x < 0.0f ? fromEuler(0.0f, 180.0f, 0.0f) : Quat{});
    }

    Isanimating = true;
    if (Animator* swing = AxeAnimation.get()) {
        swing->setEnabled(true);
        // Puts the animation back to its beginning, so each swing plays in full.
        swing->rebind();
    }
    if (AudioSource* whoosh = swingSound.get()) whoosh->play();
    // The miss check at 0.3 seconds must run before Axestopped at 0.5, which clears the Iscutsound
    // flag it reads.
    invoke("PlayMissSound", kMissCheck);
    invoke("Axestopped", kSwingLength);
}

void AxeTouchScript::PlaceLogOnRandomPos() {
    if (Randomplaces.empty() || !logTemplate) return;
    const int index = random().range(0, static_cast<int>(Randomplaces.size()));
    Transform* place = Randomplaces[static_cast<std::size_t>(index)].get();
    if (!place) return;
    // Spawned under the root of this copy of the game, as are the halves and the ground mark.
    SceneObject& log = scene().spawn(logTemplate, place->position(), place->rotation(), &copyRootOf(object()));
    temp1 = log;
}

void AxeTouchScript::PlaceCuttedlog(Transform& t) {
    ++Scoreint;
    showScore();
    if (!AxeCuttingClips.empty()) {
        const int pick = random().range(0, static_cast<int>(AxeCuttingClips.size()));
        if (AudioSource* source = Soundsource.get()) source->playOneShot(AxeCuttingClips[static_cast<std::size_t>(pick)], 1.0f);
    }
    // The score has already gone up, so it is at least 1 here and the shower plays at 10, 20, 30
    // and so on.
    if (ParticleSystem* shower = confetti.get(); shower && Scoreint % kLogsPerCheer == 0) shower->play();
    if (Cuttedlog) temp2 = scene().spawn(Cuttedlog, t.position(), t.rotation(), &copyRootOf(object()));
    invoke("PlaceLogOnRandomPos", kNextLogDelay);
}

void AxeTouchScript::clicktrue() { click = true; }

void AxeTouchScript::PlayMissSound() {
    // The swing cut something, so there is neither a miss sound nor a ground mark.
    if (Iscutsound) return;
    if (AudioSource* miss = s.get()) {
        miss->stop();
        miss->object().setActive(false);
        miss->object().setActive(true);
        miss->play();
    }
    // The old mark goes first, so at most one is kept at a time.
    if (SceneObject* previous = temp3.get()) scene().destroy(*previous);
    if (!hitgroundTemplate) return;
    // The mark lies at ground height under the middle of the object hit, whatever that object's
    // own height.
    temp3 = scene().spawn(hitgroundTemplate, {hitPosition_.x, kGroundHeight, hitPosition_.z}, hitRotation_,
                          &copyRootOf(object()));
}

void AxeTouchScript::Axestopped() {
    Isanimating = false;
    Iscutsound = false;
}

void AxeTouchScript::showScore() {
    Text* label = ScoreText.get();
    if (!label) return;
    label->text = std::to_string(Scoreint);
    // The number jumps to 1.35 times its size and settles back. A score of zero is only written,
    // so the reset in start does not animate.
    if (Scoreint > 0) tweenScale(label->transform(), {1, 1, 1}, 0.3f).from({1.35f, 1.35f, 1.0f}).ease(Ease::OutBack);
}

}  // namespace tb
