/*
 * Runs one stacking cycle after another. setUpCycle fills glasses over several frames, EnterStone
 * brings the copies into play in list order, and update() watches the newest one to decide when
 * the next may come. glassMass ties them together: it counts the glasses in play and is also the
 * index of the next. The gesture handlers share selectedStone, set by TakeStone and cleared by
 * LeaveStone, and steer the glass through its body's velocity. Resetit destroys the copies and
 * zeroes the count before it starts another set-up.
 */
#include "games/toys/glass/glass_balancing.h"

#include <cmath>
#include <string>

#include "common/host/game_host.h"
#include "engine/core/handle_codec.h"
#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "games/toys/glass/glass.h"
#include "platform/log.h"

namespace tb {
namespace {

// A null mesh gives an empty name instead of being skipped, so an index in the result still
// matches the index in the mesh list.
std::vector<std::string> meshNames(const std::vector<std::shared_ptr<Mesh>>& meshes) {
    std::vector<std::string> names;
    for (const auto& mesh : meshes) names.push_back(mesh ? mesh->name : "");
    return names;
}

}  // namespace

void GlassBalancing::reflect(Reflection<GlassBalancing>& r) {
    r.field("selectedStone", &GlassBalancing::selectedStone);
    r.field("dragPower", &GlassBalancing::dragPower);
    r.field("numberOfGlass", &GlassBalancing::numberOfGlass);
    r.field("glassMass", &GlassBalancing::glassMass);
    r.field("glasses", &GlassBalancing::glasses);
    r.field("glassPosition", &GlassBalancing::glassPosition);
    r.field("glassMainObject", &GlassBalancing::glassMainObject);
    r.property<GlassBalancing, std::vector<std::string>>("glassMeshes",
                                                         [](const GlassBalancing& g) { return meshNames(g.glassMeshes); });
    r.property<GlassBalancing, std::vector<std::string>>(
        "glassColliders", [](const GlassBalancing& g) { return meshNames(g.glassColliders); });
    r.field("glassTemplate", &GlassBalancing::glassTemplate);
    r.field("cycleReward", &GlassBalancing::cycleReward);
    r.field("touchOffset", &GlassBalancing::touchOffset);
    r.field("oldRandomglass", &GlassBalancing::oldRandomglass);
    r.field("initialDrag", &GlassBalancing::initialDrag);
    r.field("once", &GlassBalancing::once);
    r.field("takeSound", &GlassBalancing::takeSound);
    r.field("rewardSound", &GlassBalancing::rewardSound);
    r.method("EnterStone", &GlassBalancing::EnterStone);
    r.method("LeaveStone", &GlassBalancing::LeaveStone);
    // The same string is passed to invoke() in update() and to the restart button's binding, so a
    // rename has to change all three.
    r.method("Resetit", &GlassBalancing::Resetit);
}

void GlassBalancing::start() { setUp_ = startRoutine(setUpCycle()); }

// One hidden copy a frame, so that a cycle's set-up never stalls a frame;
// the first glass comes into play after the last copy.
Routine GlassBalancing::setUpCycle() {
    once = false;
    // The list gets its full length at once, with empty handles for copies still to be spawned; a
    // negative count is taken as zero.
    glasses.assign(static_cast<std::size_t>(std::max(numberOfGlass, 0)), Handle<SceneObject>{});
    for (auto& entry : glasses) {
        SceneObject* parent = glassMainObject ? &glassMainObject->object() : &object();
        SceneObject& copy = scene().spawn(glassTemplate, parent->transform().position(), Quat{}, parent);
        // entry refers into glasses across the wait below, so the list must not be resized or
        // cleared while this routine is suspended.
        entry = copy;
        if (Glass* glass = copy.get<Glass>()) wire(*glass);
        co_await nextFrame();
    }
    // update() does nothing for a new glass while glassMass is 0, so this call is what starts the
    // chain.
    EnterStone();
}

void GlassBalancing::wire(Glass& glass) {
    TouchableGlass* touch = glass.touchScript.get();
    if (!touch) return;
    // The listeners hold handles and test them, so an event that comes after the manager or the
    // glass is gone does nothing.
    const Handle<GlassBalancing> self = *this;
    const Handle<Glass> bottle = glass;
    touch->onPress.addListener([self, bottle](const TOUCH&) {
        if (self && bottle) self->TakeStone(*bottle.get());
    });
    touch->onBeginDrag.addListener([self](const TOUCH& t) {
        if (self) self->OnBeginDrag(t);
    });
    touch->onKeep.addListener([self](const TOUCH& t) {
        if (self) self->OnKeep(t);
    });
    touch->onRelease.addListener([self](const TOUCH&) {
        if (self) self->LeaveStone();
    });
}

void GlassBalancing::EnterStone() {
    // With numberOfGlass at 10, indices 0 to 8 come into play and the tenth copy stays hidden.
    if (glassMass >= numberOfGlass - 1) return;
    const auto index = static_cast<std::size_t>(glassMass);
    if (index >= glasses.size()) return;
    SceneObject* copy = glasses[index].get();
    Glass* glass = copy ? copy->get<Glass>() : nullptr;
    // Leaving before the count goes up means that update() tries the same index again while the
    // glass before it is still low enough.
    if (!glass) return;
    if (glassPosition) copy->transform().setPosition(glassPosition->position());
    copy->transform().setRotation(Quat{});
    copy->setActive(true);
    // Drawn again until it differs from the last shape, so two glasses in a row do not look alike.
    // The initial -1 matches no shape, and Resetit keeps the value, so the rule also holds across
    // a restart.
    int shape = random().range(0, 5);
    while (shape == oldRandomglass) shape = random().range(0, 5);
    oldRandomglass = shape;
    glass->CreateStone(shape, *this);
    ++glassMass;
}

void GlassBalancing::update() {
    if (glassMass > 0 && static_cast<std::size_t>(glassMass) <= glasses.size() && glassPosition) {
        const SceneObject* newest = glasses[static_cast<std::size_t>(glassMass - 1)].get();
        // With the spawn point at y 9.8 the next glass comes once the newest is below 6.55.
        if (newest && newest->transform().position().y < glassPosition->position().y - kNextGlassDrop) EnterStone();
    }
    // EnterStone above may have just raised the count, so the reward can start in the same frame
    // as the last glass appears. once keeps this to a single run until setUpCycle clears it.
    if (glassMass >= numberOfGlass - 1 && !once) {
        once = true;
        invoke("Resetit", kCycleEndDelay);
        setActive(cycleReward, false);  // a burst plays each time it is shown
        setActive(cycleReward, true);
        if (AudioSource* cheer = rewardSound.get()) cheer->play();
    }
}

void GlassBalancing::TakeStone(Glass& bottle) {
    Rigidbody* body = bottle.myRigid.get();
    if (!body) return;
    // The body was kinematic while the glass waited. Gravity goes off so that the glass hangs at
    // the finger, and LeaveStone turns it on again.
    body->isKinematic = false;
    selectedStone = bottle;
    body->useGravity = false;
    body->setAngularVelocity({});
    logInfo("Presa");
    if (AudioSource* tick = takeSound.get()) tick->play();
    // The glint sits on the second child, \"Top\"; the index depends on the order in which
    // glassTemplate adds the children.
    if (bottle.object().childCount() > 1)
        if (auto* glint = bottle.object().child(1).get<ParticleSystem>()) glint->play();
}

// Every glass's gesture component reports the followed finger; only the
// record of the glass in hand says where that glass is being led.
bool GlassBalancing::isHeld(const TOUCH& tocco) const {
    const Glass* held = selectedStone.get();
    return held && tocco.touchGO.get() == &held->object();
}

void GlassBalancing::OnBeginDrag(const TOUCH& tocco) {
    if (!isHeld(tocco)) return;
    const Vec3 p = selectedStone->transform().position();
    // Keeps the grip point: a finger at x 1.2 on a glass at 1.0 gives 0.2, and OnKeep takes that
    // off again so the glass does not jump to the finger.
    touchOffset = {tocco.worldPosition.x - p.x, tocco.worldPosition.y - p.y, 0.0f};
    initialDrag = true;
}

void GlassBalancing::OnKeep(const TOUCH& tocco) {
    if (!initialDrag || !isHeld(tocco)) return;
    Rigidbody* body = selectedStone->myRigid.get();
    if (!body) return;
    const Vec3 p = selectedStone->transform().position();
    const Vec3 t = tocco.worldPosition;
    const float dx = t.x - p.x, dy = t.y - p.y;
    if (std::sqrt(dx * dx + dy * dy) > 0.1f) {
        // The speed grows with the distance left. With offset 0.2, finger at 2.2, glass at 1.0 and
        // dragPower 25, x gets (2.2 - 0.2 - 1.0) * 25 = 25 units a second.
        body->setVelocity({(t.x - touchOffset.x - p.x) * dragPower, (t.y - touchOffset.y - p.y) * dragPower, 0.0f});
    } else {
        // Close to the finger the glass coasts down, losing 5% of its speed a call; after ten
        // calls about 60% is left.
        body->setVelocity(body->velocity() * 0.95f);
    }
}

void GlassBalancing::LeaveStone() {
    Glass* held = selectedStone.get();
    if (!held) return;
    // The velocity is left as it is, so a glass let go in mid-swing flies on with it.
    if (Rigidbody* body = held->myRigid.get()) body->useGravity = true;
    selectedStone = Handle<Glass>{};
    initialDrag = false;
}

// A restart while the set-up still runs stops it first, so that only one
// set-up ever fills the list.
void GlassBalancing::Resetit() {
    // This has to come before the list is cleared, because a suspended setUpCycle still holds a
    // reference into it.
    stopRoutine(setUp_);
    for (const auto& copy : glasses)
        if (SceneObject* o = copy.get()) scene().destroy(*o);
    glasses.clear();
    glassMass = 0;
    selectedStone = Handle<Glass>{};
    initialDrag = false;
    setUp_ = startRoutine(setUpCycle());
    logGameEvent(scene(), "gbottlebalance_btn_restart");
}

}  // namespace tb
