/*
 * Runs the soap game's progress. The manager publishes itself through instance, which destroysoap
 * and move read; layOut spawns a bar and tagLayer makes one layer of it cuttable. Each cut comes
 * back through pieceCut, which opens the next layer or, after the last, calls startroutine. From
 * there a timer leads through dsftn to delayrestart, which swaps the bar; selectionbutton goes to
 * delayrestart directly. soapno is the bar to lay out and counter the number finished.
 */
#include "games/creative/soap/manager.h"

#include <string>

#include "common/host/game_host.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/render/camera.h"

namespace tb {
namespace {

// Index 0 is logged as soap1; an index outside 0 to 4 logs nothing.
void logSoap(const Scene& scene, int soap) {
    if (soap >= 0 && soap < manager::kSoaps) logGameEvent(scene, "gsoapcutting_btn_soap" + std::to_string(soap + 1));
}

}  // namespace

void manager::reflect(Reflection<manager>& r) {
    using M = manager;
    r.field("soaps", &M::soaps);
    r.field("knifeparent", &M::knifeparent);
    r.field("knifeparenttransform", &M::knifeparenttransform);
    r.field("activeSoap", &M::activeSoap);
    r.field("soap_layer", &M::soap_layer);
    r.field("count_layer_elements", &M::count_layer_elements);
    r.field("total_layer_elements", &M::total_layer_elements);
    r.field("countertext", &M::countertext);
    r.field("counter", &M::counter);
    r.field("generatedSoap", &M::generatedSoap);
    r.field("MainParent", &M::MainParent);
    r.field("selected", &M::selected);
    r.field("soapno", &M::soapno);
    r.field("img", &M::img);
    r.field("finished", &M::finished);
    r.field("celebration", &M::celebration);
    r.field("doneSound", &M::doneSound);
    r.field("hint", &M::hint);
    r.field("view", &M::view);
    r.method("selectionbutton", &M::selectionbutton);
    r.method("startroutine", &M::startroutine);
    r.method("dsftn", &M::dsftn);
    r.method("finishedtruee", &M::finishedtruee);
    r.method("pieceCut", &M::pieceCut);
}

void manager::awake() { instance = this; }

void manager::onDestroy() {
    // Cleared only while it still points here, so an old manager destroyed late does not wipe out
    // its successor.
    if (instance.get() == this) instance = nullptr;
}

void manager::start() {
    instance = this;
    Camera::fitMainCameraAngles(scene(), view);
    setActive(img, false);
    soap_layer = counter = soapno = 0;
    if (SceneObject* holder = knifeparent.get(); holder && knifeparenttransform) {
        holder->transform().setPosition(knifeparenttransform->position());
        holder->transform().setRotation(knifeparenttransform->rotation());
    }
    layOut(0);
    // While finished is set, move::update ignores the fingers; finishedtruee, passed by name,
    // clears it.
    finished = startInputBlock(*this, "finishedtruee", BlockWhile::CreditZero);
}

void manager::finishedtruee() { finished = false; }

SceneObject* manager::layer(int index) const {
    SceneObject* soap = generatedSoap.get();
    if (!soap || index < 0 || index >= static_cast<int>(soap->children().size())) return nullptr;
    return soap->children()[static_cast<std::size_t>(index)].get();
}

// Only pieces tagged "soap" pass destroysoap::cut, so the tag is what makes a layer cuttable. A
// missing layer leaves both counts at 0.
void manager::tagLayer(int index) {
    count_layer_elements = 0;
    total_layer_elements = 0;
    if (SceneObject* pieces = layer(index)) {
        total_layer_elements = static_cast<int>(pieces->children().size());
        for (const auto& piece : pieces->children()) piece->setTag("soap");
    }
}

void manager::layOut(int soap) {
    if (soap < 0 || soap >= static_cast<int>(soaps.size()) || !soaps[static_cast<std::size_t>(soap)]) return;
    SceneObject* parent = MainParent ? &MainParent->object() : nullptr;
    SceneObject& copy = parent ? scene().spawn(soaps[static_cast<std::size_t>(soap)], *parent)
                               : scene().spawn(soaps[static_cast<std::size_t>(soap)]);
    copy.setActive(true);
    generatedSoap = &copy;
    activeSoap = &copy;
    for (int i = 0; i < 2; ++i)
        if (SceneObject* l = layer(i)) l->setActive(true);
    tagLayer(0);
}

void manager::pieceCut() {
    setActive(hint, false);
    count_layer_elements += 1;
    // With 18 pieces, cuts 1 to 17 stop here and the 18th goes on.
    if (count_layer_elements < total_layer_elements) return;
    if (soap_layer >= kLayers - 1) {
        count_layer_elements = 0;
        startroutine();
        return;
    }
    soap_layer += 1;
    tagLayer(soap_layer);
    if (SceneObject* holder = knifeparent.get()) {
        Vec3 at = holder->transform().position();
        // Five drops of 0.15 bring the knife 0.75 down by the last layer; delayrestart puts it
        // back.
        at.y -= kLayerDrop;
        holder->transform().setPosition(at);
    }
}

void manager::startroutine() {
    counter += 1;
    soapno += 1;
    // The finished bar gets its moment before it is replaced.
    setActive(img, true);
    // Off first, so that switching it on is a fresh activation even when the last celebration was
    // left on.
    setActive(celebration, false);
    setActive(celebration, true);
    if (AudioSource* chime = doneSound.get()) chime->play();
    // The 2.5 s here and the 0.5 s in delayrestart put about 3 s between the last cut and the new
    // bar.
    invoke("dsftn", kFinishedPause);
}

void manager::dsftn() { startRoutine(delayrestart()); }

Routine manager::delayrestart() {
    if (Text* label = countertext.get()) label->text = std::to_string(counter);
    co_await wait(kReplaceDelay);
    if (SceneObject* old = generatedSoap.get()) {
        old->setActive(false);  // gone at once, so nothing of it is cut meanwhile
        scene().destroy(*old);
    }
    generatedSoap = nullptr;
    soap_layer = 0;
    if (SceneObject* holder = knifeparent.get(); holder && knifeparenttransform) {
        holder->transform().setPosition(knifeparenttransform->position());
        holder->transform().setRotation(knifeparenttransform->rotation());
    }
    // After the fifth soap soapno is 5 and wraps to 0. This must come before the three calls
    // below, which use it as an index.
    if (soapno >= kSoaps) soapno = 0;
    logSoap(scene(), soapno);
    showSelected(soapno);
    layOut(soapno);
    setActive(img, false);
}

void manager::showSelected(int index) {
    for (std::size_t i = 0; i < selected.size(); ++i) setActive(selected[i], static_cast<int>(i) == index);
}

// soapno is set at once but read only after the delay in delayrestart. counter stays as it is,
// since no bar was finished.
void manager::selectionbutton(int index) {
    if (index < 0 || index >= kSoaps) return;
    soapno = index;
    logSoap(scene(), index);
    showSelected(index);
    startRoutine(delayrestart());
}

}  // namespace tb
