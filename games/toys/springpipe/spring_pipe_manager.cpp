/*
 * Stretches a pipe by dragging it with the first finger. The mesh's first blend shape weight, 0 to
 * 100, is the only record of the stretch: it is read back from the renderer and written through
 * one setter that also moves the collider, cap and puff. A touch that begins on the pipe arms the
 * drag, each move eases the weight towards a target set by the distance dragged, and lifting the
 * finger disarms it and leaves the pipe as it is.
 */
#include "games/toys/springpipe/spring_pipe_manager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"

namespace tb {
namespace {

constexpr float kRayLength = 1000.0f;
// Small because the target can lie far beyond 100. From rest, a target of 3000 adds 3000 * 0.02 *
// 0.01 = 0.6 in a frame of 0.02 s.
constexpr float kEasePerSecond = 0.01f;
// Screen pixels of drag for a volume of 1; 150 pixels give 0.5.
constexpr float kVolumePixels = 300.0f;

}  // namespace

void springPipeManager::reflect(Reflection<springPipeManager>& r) {
    r.field("startPosition", &springPipeManager::startPosition);
    r.field("isSwiping", &springPipeManager::isSwiping);
    r.field("swipeSpeed", &springPipeManager::swipeSpeed);
    r.field("gameAudio", &springPipeManager::gameAudio);
    // Read-only, and shows the clip's name, or an empty string when there is no clip.
    r.property<springPipeManager, std::string>(
        "soundplay", [](const springPipeManager& m) { return m.soundplay ? m.soundplay->name() : std::string(); });
    r.field("deltaY", &springPipeManager::deltaY);
    r.field("previousvalue", &springPipeManager::previousvalue);
    r.field("updatedvalue", &springPipeManager::updatedvalue);
    r.field("springPipeCam", &springPipeManager::springPipeCam);
    r.field("pipeRenderer", &springPipeManager::pipeRenderer);
    r.field("pipeCollider", &springPipeManager::pipeCollider);
    r.field("bottomCap", &springPipeManager::bottomCap);
    r.field("creakPuff", &springPipeManager::creakPuff);
    r.field("relaxedLength", &springPipeManager::relaxedLength);
    r.field("stretchedLength", &springPipeManager::stretchedLength);
    // Writing goes through setStretch, so the collider and cap follow a weight set from outside.
    r.property<springPipeManager, float>(
        "stretch", [](const springPipeManager& m) { return m.stretch(); },
        [](springPipeManager& m, float weight) { m.setStretch(weight); });
}

void springPipeManager::start() {
    if (!pipeRenderer) pipeRenderer = object().get<MeshRenderer>();
    // Writes back the weight just read, in order to bring the collider, cap and puff in line with
    // the mesh before the first touch.
    setStretch(stretch());
}

float springPipeManager::stretch() const {
    const MeshRenderer* pipe = pipeRenderer.get();
    return pipe ? pipe->getBlendShapeWeight(0) : 0.0f;
}

// Only Moved pulls, so the pipe stops easing while the finger rests, even if the target is not
// reached.
void springPipeManager::update() {
    const Input& in = input();
    if (in.touchCount() == 0) return;
    const Touch finger = in.getTouch(0);
    switch (finger.phase) {
        case TouchPhase::Ended: isSwiping = false; break;
        case TouchPhase::Began: grab(finger.position); break;
        case TouchPhase::Moved:
            if (isSwiping) pull(finger.position);
            break;
        case TouchPhase::Stationary:
        case TouchPhase::Canceled: break;
    }
}

// Arms a drag only if the nearest thing the ray hits is tagged "pipe"; without a camera or such a
// hit nothing changes. The start point is kept in screen pixels.
void springPipeManager::grab(Vec2 at) {
    Camera* camera = springPipeCam.get();
    if (!camera) return;
    RaycastHit hit;
    if (!Physics::raycast(scene(), camera->screenPointToRay(at), hit, kRayLength, Physics::kAllLayers)) return;
    if (!hit.collider || !hit.collider->object().compareTag("pipe")) return;
    startPosition = {at.x, at.y, 0.0f};
    isSwiping = true;
    // Starting both equal keeps the grab itself from sounding a creak.
    previousvalue = updatedvalue = static_cast<int>(stretch());
}

// The creak check comes before the new weight is set, so it reacts to the change made by the
// previous move.
void springPipeManager::pull(Vec2 at) {
    updatedvalue = static_cast<int>(stretch());
    deltaY = at.y - startPosition.y;
    AudioSource* audio = gameAudio.get();
    // Compares whole numbers: going from 41.9 to 42.1 counts as a step, from 42.1 to 42.8 does
    // not.
    if (updatedvalue != previousvalue) {
        if (audio && soundplay && !audio->isPlaying()) {
            audio->playOneShot(soundplay);
            if (ParticleSystem* puff = creakPuff.get()) puff->play();
        }
        // Updated even when a creak was still playing, so steps made meanwhile are dropped and not
        // caught up later.
        previousvalue = updatedvalue;
    }
    const float w = stretch();
    const float t = std::clamp(deltaTime() * kEasePerSecond, 0.0f, 1.0f);
    // With a positive swipeSpeed, dragging down makes deltaY negative and the target positive;
    // dragging above the start point shortens the pipe. Only the result is clamped, so a longer
    // drag also moves the pipe faster.
    setStretch(std::clamp(w + (swipeSpeed * -deltaY - w) * t, 0.0f, 100.0f));
    if (audio) audio->setVolume(std::fabs(deltaY / kVolumePixels));
}

// Every change of stretch must come through here, or the collider and cap no longer match the
// mesh. With lengths of 2 relaxed and 6 stretched, a weight of 25 gives 3.
void springPipeManager::setStretch(float weight) {
    MeshRenderer* pipe = pipeRenderer.get();
    if (!pipe) return;
    pipe->setBlendShapeWeight(0, weight);
    // The collider and the cap follow the pipe's lower end.
    const float length = relaxedLength + (stretchedLength - relaxedLength) * pipe->getBlendShapeWeight(0) / 100.0f;
    if (BoxCollider* box = pipeCollider.get()) {
        box->size.y = length;
        // The pipe hangs from its origin, so the box centre sits half the length below it and the
        // top end stays fixed.
        box->center = {0.0f, -length * 0.5f, 0.0f};
    }
    if (SceneObject* cap = bottomCap.get()) cap->transform().setLocalPosition({0.0f, -length, 0.0f});
    if (ParticleSystem* puff = creakPuff.get()) puff->object().transform().setLocalPosition({0.0f, -length, 0.0f});
}

}  // namespace tb
