/*
 * Steps the player through the toy shapes, with showShape as the single place where shapes, button
 * highlights and the event log change. start() opens shape 0, a button opens any other, and
 * Completed() picks the following one but leaves the finished toy in view until a delayed call to
 * AfterFailnonvid(). currentshapeint links these steps.
 */
#include "games/creative/popit/pop_selector.h"

#include <array>

#include "engine/audio/audio_source.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "common/host/game_host.h"

namespace tb {
namespace {

constexpr float kNextShapeDelay = 1.0f;

}  // namespace

void PopSelector::reflect(Reflection<PopSelector>& r) {
    r.field("pops", &PopSelector::pops);
    r.field("Buttons", &PopSelector::Buttons);
    r.field("currentshapeint", &PopSelector::currentshapeint);
    r.field("finished", &PopSelector::finished);
    r.field("rewardSound", &PopSelector::rewardSound);
    r.field("rewardBurst", &PopSelector::rewardBurst);
    r.method("SelectPopfrombutton", &PopSelector::SelectPopfrombutton);
    // The names of this and the next two are also used as strings: invoke() and startInputBlock()
    // are given the method to call by name, so a rename has to be made in both places.
    r.method("Completed", &PopSelector::Completed);
    r.method("AfterFailnonvid", &PopSelector::AfterFailnonvid);
    r.method("finishedtruee", &PopSelector::finishedtruee);
}

std::string PopSelector::shapeEvent(int index) {
    static constexpr std::array<const char*, 16> kEvents{
        "circle_pop",  "butterfly_pop", "icecream1_pop", "cartoon_pop",   "icecream1_pop", "hairband_pop",
        "heart_pop",   "fish_pop",      "pineapple_pop", "unicorn_pop",   "frenchfry_pop", "duck_pop",
        "star_pop",    "icecream3_pop", "kitty_pop",     "rainbowcrown_pop"};
    if (index < 0 || index >= static_cast<int>(kEvents.size())) return "";
    return kEvents[static_cast<std::size_t>(index)];
}

void PopSelector::start() {
    instance = this;
    currentshapeint = 0;
    showShape(0);
    // Holds the input state from the start; finishedtruee(), passed by name, is what sets it back
    // to false.
    finished = startInputBlock(*this, "finishedtruee", BlockWhile::CreditZeroOrBelow, /*spendCredit=*/true);
}

void PopSelector::onDestroy() {
    // If a newer selector has already put itself in `instance`, destroying this one must not clear
    // it.
    if (instance.get() == this) instance = nullptr;
}

void PopSelector::SelectPopfrombutton(int index) { showShape(index); }

void PopSelector::Completed() {
    ItemCycler shapes(static_cast<int>(pops.size()), currentshapeint);
    // The index moves on now, the display a second later. A button pressed in between overwrites
    // it, and the delayed call then shows the pressed shape again.
    currentshapeint = shapes.advance();
    if (AudioSource* bell = rewardSound.get()) bell->play();
    if (SceneObject* burst = rewardBurst.get()) {
        burst->setActive(false);  // thrown again from the start for every toy
        burst->setActive(true);
    }
    invoke("AfterFailnonvid", kNextShapeDelay);
}

void PopSelector::AfterFailnonvid() { showShape(currentshapeint); }

void PopSelector::finishedtruee() { finished = false; }

void PopSelector::showShape(int index) {
    // An index outside the list changes nothing: the present toy, highlight and index all stay.
    if (index < 0 || index >= static_cast<int>(pops.size())) return;
    // Hiding first and showing after makes a shape shown again start over fresh.
    for (Handle<SceneObject>& shape : pops)
        if (shape) shape->setActive(false);
    if (SceneObject* shape = pops[static_cast<std::size_t>(index)].get()) shape->setActive(true);
    currentshapeint = index;
    if (SceneObject* buttons = Buttons.get()) {
        const auto& children = buttons->children();
        for (std::size_t i = 0; i < children.size(); ++i) {
            const auto& parts = children[i]->children();
            // Buttons with fewer than two children have no highlight and are passed over.
            if (parts.size() > 1) parts[1]->setActive(static_cast<int>(i) == index);
        }
    }
    const std::string event = shapeEvent(currentshapeint);
    if (!event.empty()) logGameEvent(scene(), event);
}

}  // namespace tb
