/*
 * Turns touches into hammer strikes and keeps the sets of nails going. update closes the
 * starthammering gate, starts the swing, casts a ray through the touch and hands what it hits to
 * strike, which sinks the nail and raises the counters. The gate opens again when the swing's end
 * reaches enabletouch. Once restartcounter matches the set size, update schedules restartgame,
 * which destroys the nails and calls placeSet.
 */
#include "games/toys/nails/nailand_hammer.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/event_system.h"

namespace tb {

void NailandHammer::reflect(Reflection<NailandHammer>& r) {
    r.field("cam", &NailandHammer::cam);
    r.field("NailandHammerMAinOBJ", &NailandHammer::NailandHammerMAinOBJ);
    r.field("hammer", &NailandHammer::hammer);
    r.field("lm", &NailandHammer::lm);
    r.field("nailhit", &NailandHammer::nailhit);
    r.field("wallhit", &NailandHammer::wallhit);
    r.field("pressednailhit", &NailandHammer::pressednailhit);
    r.field("setdonesound", &NailandHammer::setdonesound);
    r.field("naileffect", &NailandHammer::naileffect);
    r.field("walleffect", &NailandHammer::walleffect);
    r.field("setdoneeffect", &NailandHammer::setdoneeffect);
    r.field("leftrot", &NailandHammer::leftrot);
    r.field("rightrot", &NailandHammer::rightrot);
    r.field("restartonce", &NailandHammer::restartonce);
    r.field("positions", &NailandHammer::positions);
    r.field("generatednailsarray", &NailandHammer::generatednailsarray);
    r.field("nailTemplate", &NailandHammer::nailTemplate);
    using N = NailandHammer;
    // These two are static, so a member pointer can't reach them as with the fields above; the
    // accessors ignore the object they are given.
    r.property<N, int>(
        "counter", [](const N&) { return counter; }, [](N&, int v) { counter = v; });
    r.property<N, int>(
        "restartcounter", [](const N&) { return restartcounter; }, [](N&, int v) { restartcounter = v; });
    r.field("counterText", &NailandHammer::counterText);
    r.field("starthammering", &NailandHammer::starthammering);
    r.method("restartgame", &NailandHammer::restartgame);
    r.method("enabletouch", &NailandHammer::enabletouch);
    r.method("IsPointerOverUIObject", &NailandHammer::IsPointerOverUIObject);
}

void NailandHammer::awake() { instance = this; }

void NailandHammer::onDestroy() {
    // Cleared only while it still points here, so a manager that has since taken over keeps its
    // place.
    if (instance.get() == this) instance.reset();
}

void NailandHammer::start() {
    instance = this;
    restartonce = false;
    starthammering = true;
    // The counters are static and outlive the object, so a newly opened game has to zero them
    // itself.
    counter = 0;
    restartcounter = 0;
    placeSet();
}

void NailandHammer::placeSet() {
    // Each nail takes a different spot; with fewer spots than nails the set
    // is as large as the spots allow.
    const int spots = static_cast<int>(positions.size());
    const int count = std::min(kNailsPerSet, spots);
    std::vector<int> chosen;
    // Repeats are drawn again. The loop ends because count never exceeds the number of spots, and
    // with no spots it draws nothing.
    while (static_cast<int>(chosen.size()) < count) {
        const int index = random().range(0, spots);
        if (std::find(chosen.begin(), chosen.end(), index) == chosen.end()) chosen.push_back(index);
    }
    generatednailsarray.clear();
    SceneObject* parent = NailandHammerMAinOBJ.get();
    for (int index : chosen) {
        const Transform* spot = positions[static_cast<std::size_t>(index)].get();
        // Skipped spots make the set smaller, which still completes because update compares with
        // the array's size.
        if (!spot || !nailTemplate) continue;
        SceneObject& nail = scene().spawn(nailTemplate, spot->position(), spot->rotation(), nullptr);
        if (parent) nail.setParent(parent, true);
        generatednailsarray.push_back(&nail);
    }
}

void NailandHammer::restartgame() {
    for (const Handle<SceneObject>& nail : generatednailsarray)
        if (SceneObject* o = nail.get()) scene().destroy(*o);
    restartonce = false;
    // Without this reset the old total would finish the new set at once.
    restartcounter = 0;
    placeSet();
}

void NailandHammer::enabletouch() {
    if (Animator* swing = hammer.get()) {
        swing->rebind();
        swing->setEnabled(false);
    }
    starthammering = true;
}

bool NailandHammer::IsPointerOverUIObject() { return eventSystem(scene()).raycast(input().mousePosition()) != nullptr; }

void NailandHammer::update() {
    if (Text* label = counterText.get()) label->text = std::to_string(counter);

    const int setSize = static_cast<int>(generatednailsarray.size());
    // Without the size test an empty set would pass as 0 >= 0 and celebrate. restartonce keeps the
    // one-second wait from scheduling a second restart.
    if (setSize > 0 && restartcounter >= setSize && !restartonce) {
        restartonce = true;
        if (ParticleSystem* cheer = setdoneeffect.get()) cheer->play();
        if (AudioSource* sound = setdonesound.get()) sound->play();
        invoke("restartgame", 1.0f);
    }

    if (input().touchCount() == 0 || !starthammering || IsPointerOverUIObject()) return;
    if (Animator* swing = hammer.get()) {
        swing->setEnabled(true);
        swing->rebind();
    }
    // A touch in any phase swings the hammer and closes the gate; only one that has just begun
    // goes on to aim and strike.
    starthammering = false;

    const Touch touch = input().getTouch(0);
    if (touch.phase != TouchPhase::Began) return;
    const bool rightHalf = touch.position.x >= static_cast<float>(scene().screen().width / 2);
    if (const Transform* pose = (rightHalf ? rightrot : leftrot).get()) transform().setRotation(pose->rotation());

    Camera* view = cam.get();
    if (!view) return;
    RaycastHit hit;
    if (!Physics::raycast(scene(), view->screenPointToRay(touch.position), hit, 1000.0f, lm) || !hit.collider) return;
    strike(hit.point, hit.collider->object());
    // The height is fixed, so only x and z follow the tap; the swing beneath supplies the drop.
    transform().setPosition({hit.point.x, kHammerHeight, hit.point.z});
}

// A nail starting at 4.0 goes to 2.0, then 0.0, and the third strike takes it past -1.0 and counts
// it. Objects with neither tag are ignored.
void NailandHammer::strike(Vec3 point, SceneObject& struck) {
    if (struck.compareTag("ground")) {
        if (AudioSource* sound = wallhit.get()) sound->play();
        playAt(walleffect, point, 12);
        return;
    }
    if (!struck.compareTag("nail")) return;
    Transform& nail = struck.transform();
    Vec3 at = nail.position();
    // A nail at or below the limit has been counted already, so it returns before either counter
    // can move.
    if (at.y <= kStrikableAbove) {
        if (AudioSource* sound = pressednailhit.get()) sound->play();
        playAt(walleffect, point, 6);
        return;
    }
    at.y -= kStrikeDepth;
    // A strike that takes the nail to the flush line or past it drives it
    // home: it rests flush and counts, whatever its starting height was.
    const bool driven = at.y <= kStrikableAbove;
    if (driven) at.y = std::min(at.y, kFlushHeight);
    nail.setPosition(at);
    Vec3 bend = nail.localEulerAngles();
    bend.x += kStrikeBend;
    nail.setLocalEulerAngles(bend);
    if (AudioSource* sound = nailhit.get()) sound->play();
    playAt(naileffect, point, 14);
    if (!driven) return;
    // The meshes sit on child objects. Each renderer is given another material, so nails still
    // standing keep theirs.
    for (MeshRenderer* look : struck.getAllInChildren<MeshRenderer>())
        if (nailmaterialchanged) look->setMaterial(nailmaterialchanged);
    ++counter;
    ++restartcounter;
}

void NailandHammer::playAt(const Handle<ParticleSystem>& effect, Vec3 at, int count) {
    ParticleSystem* particles = effect.get();
    if (!particles) return;
    particles->transform().setPosition(at);
    particles->emit(count);
}

}  // namespace tb
