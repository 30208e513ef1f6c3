/*
 * Sharpens one pencil after another from the turning of a touch. mainfunctionality measures each
 * turn as an angle around Sphere and adds it to currentEndorsement, which shortens the pencil;
 * Temp sheds shavings on the way and BrickPencil ends the pencil at maxG. update then carries the
 * holder out, lets PencilRemoved reset it and carries it back in, with pencilout, pencilin and
 * pencilInserted marking the stage. Touchftn has to run at the start of a press, since it stores
 * the angle that the first turn is measured from.
 */
#include "games/creative/pencil_sharpener/pencil.h"

#include <string>

#include "engine/core/random.h"
#include "engine/core/scene.h"
#include "engine/input/input.h"
#include "engine/render/sprite_renderer.h"

namespace tb {

void Pencil::reflect(Reflection<Pencil>& r) {
    r.field("swipetxt", &Pencil::swipetxt);
    r.field("pencil", &Pencil::pencil);
    r.field("pencil_parent", &Pencil::pencil_parent);
    r.field("pencilEnd", &Pencil::pencilEnd);
    r.field("length", &Pencil::length);
    r.field("Sphere", &Pencil::Sphere);
    r.field("RotationModifier", &Pencil::RotationModifier);
    r.field("deltaT", &Pencil::deltaT);
    r.field("oldT", &Pencil::oldT);
    r.field("hasOldT", &Pencil::hasOldT);
    r.field("oldDeltaT", &Pencil::oldDeltaT);
    r.field("corner", &Pencil::corner);
    r.field("maxG", &Pencil::maxG);
    r.field("currentEndorsement", &Pencil::currentEndorsement);
    r.field("pencilInserted", &Pencil::pencilInserted);
    r.field("cornerTemp", &Pencil::cornerTemp);
    r.field("thresholdTemp", &Pencil::thresholdTemp);
    r.field("points", &Pencil::points);
    r.field("SharpPencils", &Pencil::SharpPencils);
    r.field("lengthNormalized", &Pencil::lengthNormalized);
    r.field("PencilInSharpener", &Pencil::PencilInSharpener);
    r.field("Penciloutofthesharpener", &Pencil::Penciloutofthesharpener);
    r.field("Insertionspeed", &Pencil::Insertionspeed);
    r.field("speedExit", &Pencil::speedExit);
    r.field("touchStartPos", &Pencil::touchStartPos);
    r.field("touchEndPos", &Pencil::touchEndPos);
    r.field("minSwipeDistance", &Pencil::minSwipeDistance);
    r.field("swipeDistance", &Pencil::swipeDistance);
    r.field("swipeDirection", &Pencil::swipeDirection);
    r.field("channels", &Pencil::channels);
    r.field("pencilpart", &Pencil::pencilpart);
    r.field("sharpparent", &Pencil::sharpparent);
    r.field("allcolors", &Pencil::allcolors);
    r.field("pencilColor", &Pencil::pencilColor);
    r.field("pencilout", &Pencil::pencilout);
    r.field("pencilin", &Pencil::pencilin);
    r.field("check", &Pencil::check);
    r.field("doneSound", &Pencil::doneSound);
    r.field("doneEffect", &Pencil::doneEffect);
    r.method("PencilMass", &Pencil::PencilMass);
    r.method("BrickPencil", &Pencil::BrickPencil);
    r.method("PencilRemoved", &Pencil::PencilRemoved);
    r.method("Temp", &Pencil::Temp);
    r.method("CheckSwipe", &Pencil::CheckSwipe);
}

void Pencil::start() { takeColour(); }

// An empty palette leaves the colour and the material as they are. pencilColor is kept as well
// because Temp tints the shavings with it.
void Pencil::takeColour() {
    if (allcolors.empty()) return;
    pencilColor = allcolors[static_cast<std::size_t>(random().range(0, static_cast<int>(allcolors.size())))];
    if (pencilmaterial) pencilmaterial->color = pencilColor;
}

void Pencil::update() {
    // length reaches the body only while the pencil is inserted. The end piece below is placed
    // every frame from the body's real scale, so it also follows the reset done while the pencil
    // is out.
    if (pencilInserted)
        if (Transform* body = pencil.get()) {
            Vec3 s = body->localScale();
            s.z = length;
            body->setLocalScale(s);
        }
    if (Transform* body = pencil.get(); body && pencilEnd)
        pencilEnd->setLocalPosition(body->localPosition() + Vec3{0.0f, 0.0f, -kBodyPerLength * body->localScale().z});

    Input& in = input();
    // Only the first touch is read for swipes; its start and end points feed CheckSwipe.
    if (in.touchCount() > 0) {
        const Touch first = in.getTouch(0);
        if (first.phase == TouchPhase::Began) touchStartPos = first.position;
        if (first.phase == TouchPhase::Ended) {
            touchEndPos = first.position;
            CheckSwipe();
        }
    }

    if (pencilout)
        if (Transform* holder = pencil_parent.get(); holder && Penciloutofthesharpener)
            if (moveTowards(*holder, *Penciloutofthesharpener, speedExit * 2.0f)) {
                PencilRemoved();
                pencilout = false;
            }
    // PencilRemoved sets pencilin just above, so the way back begins in the same frame the holder
    // gets out. check lets the new colour be drawn once per pencil, not on every frame of the
    // move.
    if (pencilin) {
        if (!check) {
            takeColour();
            check = true;
        }
        if (Transform* holder = pencil_parent.get(); holder && PencilInSharpener)
            if (moveTowards(*holder, *PencilInSharpener, Insertionspeed)) {
                pencilInserted = true;
                pencilin = false;
            }
    }
}

// Moves by at most step per call and returns true on arrival, landing exactly on the target. With
// 0.5 to go and a step of 0.2, the third call arrives.
bool Pencil::moveTowards(Transform& moving, const Transform& target, float step) {
    const Vec3 at = moving.position(), to = target.position();
    const Vec3 gap = to - at;
    // The member length hides the free function of that name, hence the tb:: prefix.
    const float distanceLeft = tb::length(gap);
    if (distanceLeft <= step || distanceLeft < 1e-6f) {
        moving.setPosition(to);
        return true;
    }
    moving.setPosition(at + gap * (step / distanceLeft));
    return false;
}

void Pencil::CheckSwipe() {
    swipeDistance = distance(touchStartPos, touchEndPos);
    // A short swipe leaves swipeDirection as the last long enough one set it. A swipe from (100,
    // 200) to (400, 600) covers 500 and gives (0.6, 0.8).
    if (swipeDistance < minSwipeDistance) return;
    const Vec2 d = touchEndPos - touchStartPos;
    const float n = tb::length(d);
    swipeDirection = n < 0.00001f ? Vec2{} : d / n;
}

Vec3 Pencil::fromAxis(Vec3 worldPoint) const {
    const Transform* axis = Sphere.get();
    return axis ? worldPoint - axis->position() : worldPoint;
}

// Gives the signed angle from the axis's up direction to the point, turning about its forward
// direction, or 0 when there is no axis.
float Pencil::angleAround(Vec3 worldPoint) const {
    const Transform* axis = Sphere.get();
    if (!axis) return 0.0f;
    return signedAngle(axis->up(), fromAxis(worldPoint), axis->forward());
}

void Pencil::Touchftn(const Touchee& touch) {
    oldT = touch;
    hasOldT = true;
    // Each press measures its turning from where it went down, not from
    // wherever the previous press let go.
    oldDeltaT = angleAround(touch.positionWorld);
}

void Pencil::mainfunctionality(const Touchee& touch) {
    setActive(swipetxt, false);
    if (!pencilInserted) return;
    deltaT = angleAround(touch.positionWorld);
    if (hasOldT) {
        corner = -(deltaT - oldDeltaT);
        // When the two touch points lie more than 90 degrees apart as seen from the axis, the turn
        // is taken the other way.
        if (dot(fromAxis(touch.positionWorld), fromAxis(oldT.positionWorld)) < 0.0f) corner = -corner;
        if (Transform* holder = pencil_parent.get()) holder->rotate(Vec3{0.0f, 0.0f, 1.0f}, -corner * RotationModifier);
    }
    // Sharpening needs a positive turn and a last swipe to the right. The limit of 30 also drops
    // the jump where the angle passes from 179 to -179, which would count as 358 degrees.
    if (corner > 0.0f && corner < 30.0f && swipeDirection.x > 0.0f) {
        // Adds the turn to the total, capped at maxG. If maxG were 360, a total of 80 and a turn
        // of 10 would give 90, a share of 0.25, and a length 0.85 below kNewLength. A maxG of 0
        // counts as fully sharpened at once.
        const float b = std::clamp(corner + currentEndorsement, 0.0f, maxG);
        lengthNormalized = maxG > 0.0f ? b / maxG : 1.0f;
        currentEndorsement = b;
        length = lengthNormalized < 0.0f ? kNewLength : std::max(kNewLength - 3.4f * lengthNormalized, kShortestLength);
        if (b >= maxG)
            BrickPencil();
        else
            Temp(corner);
    }
    // Saved after every move, so the next call measures only the turn made since this one.
    oldT = touch;
    hasOldT = true;
    oldDeltaT = deltaT;
}

void Pencil::Temp(float angle) {
    cornerTemp += angle;
    if (cornerTemp < thresholdTemp) return;
    // The sum restarts from zero and any surplus is dropped. With a threshold of 20, turns of 8, 8
    // and 8 shed one shaving and the extra 4 is lost.
    cornerTemp = 0.0f;
    if (pencilpart) {
        SceneObject* parent = sharpparent ? &sharpparent->object() : nullptr;
        SceneObject& shaving = parent ? scene().spawn(pencilpart, *parent) : scene().spawn(pencilpart);
        if (shaving.childCount() > 0)
            if (SpriteRenderer* image = shaving.child(0).get<SpriteRenderer>()) image->color = pencilColor;
    }
    if (!sounds.empty())
        Play(sounds[static_cast<std::size_t>(random().range(0, static_cast<int>(sounds.size())))], 1.0f, 0.1f, 1.0f, 0,
             true);
}

void Pencil::Play(const AudioClipPtr& clip, float pitch, float randomPitch, float volume, int, bool waitForComplete) {
    AudioSource* source = channels.get();
    // With waitForComplete set, a clip asked for while another is playing is skipped, not queued,
    // so quick shavings do not cut the sound off.
    if (!source || (waitForComplete && source->isPlaying())) return;
    // Temp's values of 1 and 0.1 give a pitch between 0.9 and 1.1.
    source->pitch = pitch + random().range(-randomPitch, randomPitch);
    source->setVolume(volume);
    source->setClip(clip);
    source->play();
}

void Pencil::PencilMass() { pencilInserted = true; }

// Clearing pencilInserted stops both further sharpening and the length updates while the holder
// moves out. The count goes up here, but its label changes only in PencilRemoved.
void Pencil::BrickPencil() {
    pencilout = true;
    pencilInserted = false;
    ++SharpPencils;
    if (AudioSource* chime = doneSound.get()) chime->play();
    if (SceneObject* effect = doneEffect.get())
        if (ParticleSystem* sparkles = effect->get<ParticleSystem>()) sparkles->emit(30);
}

void Pencil::PencilRemoved() {
    pencilin = true;
    // The scale is set directly because update does not copy length to the body until the pencil
    // is inserted again.
    if (Transform* body = pencil.get()) {
        Vec3 s = body->localScale();
        s.z = kNewLength;
        body->setLocalScale(s);
    }
    lengthNormalized = 0.0f;
    length = kNewLength;
    currentEndorsement = 0.0f;
    if (Text* label = points.get()) label->text = std::to_string(SharpPencils);
    // Makes update draw a new colour before the next pencil moves in.
    check = false;
}

}  // namespace tb
