/*
 * Runs the stapling cycle as a chain of delayed calls. A tap starts HandleTap, which leads to
 * placepin after 0.25 s, removepaper 0.5 s later and destroyandinsnew another 0.5 s later; that
 * one counts the sheet and spawns the next, and enablemytouch accepts taps again after a last 0.5
 * s. A full cycle thus takes about 1.75 s. The flag enabletouch keeps two chains from overlapping,
 * which matters because they all work on the one current sheet in inspaper.
 */
#include "games/toys/stapler/stapler_manager.h"

#include "engine/anim/animator.h"
#include "engine/anim/tween.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/event_system.h"

namespace tb {
namespace {

constexpr float kTouchBackDelay = 0.5f;
constexpr float kStepDelay = 0.5f;
constexpr float kPinDelay = 0.25f;
constexpr const char* kStaplingState = "Staple";

void tint(SceneObject& o, Color colour) {
    if (MeshRenderer* look = o.get<MeshRenderer>()) look->material().color = colour;
}

}  // namespace

// The strings given to invoke in this class are the method names registered here, so keep the two
// in step. The clip is exposed only as its name, empty when there is none.
void StaplerManager::reflect(Reflection<StaplerManager>& r) {
    r.field("paperTemplate", &StaplerManager::paperTemplate);
    r.field("inspaper", &StaplerManager::inspaper);
    r.field("stapler", &StaplerManager::stapler);
    r.field("enabletouch", &StaplerManager::enabletouch);
    r.field("SoundSource", &StaplerManager::SoundSource);
    r.property<StaplerManager, std::string>(
        "staplingClip", [](const StaplerManager& m) { return m.staplingClip ? m.staplingClip->name() : std::string(); });
    r.field("mainparent", &StaplerManager::mainparent);
    r.field("randomcolors", &StaplerManager::randomcolors);
    r.field("CompeleteCounterText", &StaplerManager::CompeleteCounterText);
    r.field("CompleteCounter", &StaplerManager::CompleteCounter);
    r.field("stapleGlint", &StaplerManager::stapleGlint);
    r.field("celebration", &StaplerManager::celebration);
    r.field("celebrationSound", &StaplerManager::celebrationSound);
    r.field("celebrateEvery", &StaplerManager::celebrateEvery);
    r.method("HandleTap", &StaplerManager::HandleTap);
    r.method("placepin", &StaplerManager::placepin);
    r.method("removepaper", &StaplerManager::removepaper);
    r.method("destroyandinsnew", &StaplerManager::destroyandinsnew);
    r.method("enablemytouch", &StaplerManager::enablemytouch);
    r.method("IsPointerOverUIObject", &StaplerManager::IsPointerOverUIObject);
}

void StaplerManager::awake() { instance = this; }

// Clears the handle only if it still points here, so a newer manager that has already registered
// itself is kept.
void StaplerManager::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void StaplerManager::start() {
    CompleteCounter = 0;
    showCounter();
    newSheet();
}

void StaplerManager::update() {
    const Input& in = input();
    // Only the first finger counts, and only in the frame it lands. A tap that comes while touch
    // is off is dropped, not queued.
    if (in.touchCount() == 0 || in.getTouch(0).phase != TouchPhase::Began) return;
    if (!enabletouch || IsPointerOverUIObject()) return;
    HandleTap();
    enabletouch = false;
}

bool StaplerManager::IsPointerOverUIObject() { return isPointerOverUi(scene()); }

void StaplerManager::HandleTap() {
    if (AudioSource* sound = SoundSource.get())
        if (staplingClip) sound->playOneShot(staplingClip);
    if (SceneObject* machine = stapler.get())
        if (Animator* press = machine->get<Animator>()) {
            // Rewinds to time 0 so that every tap shows the whole press; the template leaves the
            // animator disabled until the first one.
            press->play(kStaplingState, 0.0f);
            press->setEnabled(true);
        }
    invoke("placepin", kPinDelay);
}

void StaplerManager::placepin() {
    SceneObject* sheet = inspaper.get();
    // Index 1 is the staple, so the order in which the sheet template adds its children matters.
    if (sheet && sheet->children().size() > 1) sheet->children()[1]->setActive(true);
    if (ParticleSystem* glint = stapleGlint.get()) glint->play();
    invoke("removepaper", kStepDelay);
}

void StaplerManager::removepaper() {
    if (SceneObject* sheet = inspaper.get())
        if (Animator* slide = sheet->get<Animator>()) {
            // Both flags change together: were "in" left true, the sheet's controller could go
            // straight back from Out to In.
            slide->setBool("out", true);
            slide->setBool("in", false);
        }
    // The wait must outlast the slide out, which lasts 0.45 s, or the sheet would vanish while
    // still moving.
    invoke("destroyandinsnew", kStepDelay);
}

void StaplerManager::destroyandinsnew() {
    ++CompleteCounter;
    showCounter();
    // The first test also prevents a modulo by zero; 0 or less turns celebrations off. With 10,
    // they come at sheets 10, 20, 30.
    if (celebrateEvery > 0 && CompleteCounter % celebrateEvery == 0) {
        if (ParticleSystem* confetti = celebration.get()) confetti->play();
        if (AudioSource* chime = celebrationSound.get()) chime->play();
    }
    if (SceneObject* sheet = inspaper.get()) scene().destroy(*sheet);
    newSheet();
}

void StaplerManager::enablemytouch() { enabletouch = true; }

// Without a template nothing is spawned and enablemytouch is not scheduled, so taps stay ignored.
// Without a parent the sheet appears at the world origin.
void StaplerManager::newSheet() {
    if (!paperTemplate) return;
    SceneObject* parent = mainparent.get();
    const Vec3 at = parent ? parent->transform().position() : Vec3{};
    SceneObject& sheet = scene().spawn(paperTemplate, at, parent ? parent->transform().rotation() : Quat{}, parent);
    inspaper = &sheet;
    if (!randomcolors.empty()) {
        const int pick = random().range(0, static_cast<int>(randomcolors.size()));
        const Color colour = randomcolors[static_cast<std::size_t>(pick)];
        tint(sheet, colour);
        if (!sheet.children().empty()) tint(*sheet.children().front(), colour);
    }
    // Touch returns after the 0.4 s slide in has ended, so a staple cannot land on a moving sheet.
    invoke("enablemytouch", kTouchBackDelay);
}

void StaplerManager::showCounter() {
    Text* label = CompeleteCounterText.get();
    if (!label) return;
    label->text = std::to_string(CompleteCounter);
    // Jumps to 1.3 times the size and eases back in 0.25 s; OutBack dips slightly below 1 before
    // it settles.
    Transform& t = label->object().transform();
    t.setLocalScale({1.3f, 1.3f, 1.0f});
    tweenScale(t, {1.0f, 1.0f, 1.0f}, 0.25f).ease(Ease::OutBack);
}

}  // namespace tb
