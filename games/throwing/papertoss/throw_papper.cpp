/*
 * Runs the paper toss on top of the flick thrower: it supplies the ball, says when a shot is held
 * back, and keeps the score and the basket in use. A press of a basket button starts a change that
 * is spread over delayed calls by name, so that the old basket can leave and the new one's balls
 * can go while a cover is shown. During the change basketnum already names the new basket while
 * selectedbasket still points to the old one, and the later steps rely on that difference.
 */
#include "games/throwing/papertoss/throw_papper.h"

#include <string>

#include "common/host/game_host.h"
#include "engine/anim/animator.h"
#include "engine/core/scene.h"
#include "engine/render/mesh_renderer.h"
#include "games/throwing/papertoss/papper_detector.h"
#include "games/throwing/papertoss/papperscript.h"

namespace tb {
namespace {

// A null material gives an empty name instead of being skipped, so the names keep the same indexes
// as the list.
std::vector<std::string> materialNames(const std::vector<std::shared_ptr<Material>>& list) {
    std::vector<std::string> names;
    for (const auto& m : list) names.push_back(m ? m->name : "");
    return names;
}

// An index that is negative or past the end gives null, so callers can pass a stored number and
// need only test the result.
SceneObject* at(const std::vector<Handle<SceneObject>>& list, int index) {
    if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
    return list[static_cast<std::size_t>(index)].get();
}

void destroyChildren(Scene& scene, SceneObject* container) {
    if (!container) return;
    for (const auto& child : container->children()) scene.destroy(*child);
}

}  // namespace

ThrowPapper::ThrowPapper() : FlickThrower(FlickStyle{1.0f, 1.0f, 1.0f, true}) {}

void ThrowPapper::reflect(Reflection<ThrowPapper>& r) {
    r.field("papercontainers", &ThrowPapper::papercontainers);
    r.field("baskets", &ThrowPapper::baskets);
    reflectShot(r, "ballRigidbody");
    r.field("parentobj", &ThrowPapper::parentobj);
    r.field("offsetZShotPoint", &ThrowPapper::offsetZShotPoint);
    r.field("powerToRoll", &ThrowPapper::powerToRoll);
    r.field("basketnum", &ThrowPapper::basketnum);
    r.field("selected", &ThrowPapper::selected);
    r.field("selectedbasket", &ThrowPapper::selectedbasket);
    r.field("scores", &ThrowPapper::scores);
    r.field("img", &ThrowPapper::img);
    r.field("textScore", &ThrowPapper::textScore);
    r.field("finished", &ThrowPapper::finished);
    r.field("basket", &ThrowPapper::basket);
    r.field("papercontainer", &ThrowPapper::papercontainer);
    r.property<ThrowPapper, std::vector<std::string>>(
        "BasketMaterials", [](const ThrowPapper& t) { return materialNames(t.BasketMaterials); });
    r.field("colorcounter", &ThrowPapper::colorcounter);
    r.field("throwSound", &ThrowPapper::throwSound);
    r.field("catchSound", &ThrowPapper::catchSound);
    r.field("fullSound", &ThrowPapper::fullSound);
    r.field("winPanel", &ThrowPapper::winPanel);
    // The names passed to invoke and startInputBlock in this file match the ones registered here;
    // a renamed method has to change in both places.
    r.method("basketsbutton", &ThrowPapper::basketsbutton);
    r.method("imgdestroy", &ThrowPapper::imgdestroy);
    r.method("papersdstroy", &ThrowPapper::papersdstroy);
    r.method("basketftn", &ThrowPapper::basketftn);
    r.method("finishedtruee", &ThrowPapper::finishedtruee);
    r.method("ChangeBasketColor", &ThrowPapper::ChangeBasketColor);
    r.method("hideWinPanel", &ThrowPapper::hideWinPanel);
}

void ThrowPapper::awake() { instance = this; }

void ThrowPapper::start() {
    instance = this;
    touchPos.x = -1.0f;
    basketnum = 0;
    scores = 0;
    for (std::size_t i = 0; i < baskets.size(); ++i) setActive(baskets[i], i == 0);
    selectedbasket = at(baskets, 0);
    finished = startInputBlock(*this, "finishedtruee", BlockWhile::CreditZero);
}

void ThrowPapper::onDestroy() {
    // Another thrower may have taken over instance by now, so it is cleared only while it still
    // points to this one.
    if (instance.get() == this) instance.reset();
}

SceneObject* ThrowPapper::makeBall() {
    SceneObject* ball = spawnRollingBall(parentobj ? &parentobj->object() : nullptr, offsetZShotPoint, powerToRoll);
    // The base class spawns and rolls the ball; the game's own behaviour is added here, and a
    // failed spawn is passed on as null.
    if (ball) ball->add<Papperscript>();
    return ball;
}

bool ThrowPapper::shotBlocked() const { return PapperDetector::Dontshoot; }

void ThrowPapper::beforeShot() {
    if (AudioSource* sound = throwSound.get()) sound->play();
}

void ThrowPapper::showScore() {
    if (Text* label = textScore.get()) label->text = std::to_string(scores);
}

void ThrowPapper::basketsbutton(int index) {
    if (index < 0 || index >= static_cast<int>(baskets.size())) return;
    setActive(img, true);
    // The delays order the change: the container is emptied at 0.6 s, the outgoing basket is
    // hidden at 0.8 s and the cover goes at 1.0 s, so both steps happen behind it.
    invoke("imgdestroy", kCoverTime);
    scores = 0;
    showScore();
    SceneObject* outgoing = selectedbasket.get();
    SceneObject* incoming = at(baskets, index);
    // The basket in use, chosen again, is emptied and comes back in; it
    // does not leave first.
    if (outgoing && outgoing != incoming)
        if (Animator* animator = outgoing->get<Animator>()) animator->setTrigger("forward");
    // papersdstroy reads basketnum when it fires, not now. By then the next line has set it to the
    // incoming basket, so that basket's old balls are the ones cleared.
    invoke("papersdstroy", kClearTime);
    basketnum = index;
    // The incoming basket is shown from inside this loop, so selected needs an entry for each
    // basket, in the same order.
    for (std::size_t i = 0; i < selected.size(); ++i) {
        const bool chosen = static_cast<int>(i) == index;
        setActive(selected[i], chosen);
        if (!chosen || !incoming) continue;
        incoming->setActive(true);
        // Resets the animator, so a basket that was sent off earlier by "forward" starts from its
        // initial state again.
        if (Animator* animator = incoming->get<Animator>()) animator->rebind();
        invoke("basketftn", kSwapTime);
    }
}

void ThrowPapper::imgdestroy() { setActive(img, false); }

void ThrowPapper::papersdstroy() { clearContainer(basketnum); }

void ThrowPapper::clearContainer(int index) { destroyChildren(scene(), at(papercontainers, index)); }

void ThrowPapper::basketftn() {
    SceneObject* incoming = at(baskets, basketnum);
    // A basket chosen again is both outgoing and incoming; without the comparison it would be
    // hidden at the end of its own change.
    if (SceneObject* outgoing = selectedbasket.get(); outgoing && outgoing != incoming) outgoing->setActive(false);
    selectedbasket = incoming;
}

void ThrowPapper::finishedtruee() { finished = false; }

void ThrowPapper::hideWinPanel() { setActive(winPanel, false); }

void ThrowPapper::ChangeBasketColor() {
    // The counter runs from 0 to 5: after 4 comes 5, and after 5 comes 0. An index past the end of
    // BasketMaterials keeps the present material, but the container is emptied all the same.
    colorcounter = colorcounter >= 5 ? 0 : colorcounter + 1;
    if (SceneObject* shown = basket.get()) {
        const std::size_t index = static_cast<std::size_t>(colorcounter);
        if (MeshRenderer* look = shown->getInChildren<MeshRenderer>(true); look && index < BasketMaterials.size())
            look->sharedMaterial = BasketMaterials[index];
    }
    destroyChildren(scene(), papercontainer.get());
}

}  // namespace tb
