/*
 * Casts a ray from each touch that began or moved and passes the bubble it hits to popit, which
 * swaps the renderers, plays the sound and counts. The raised renderer's enabled flag is the
 * record of whether a bubble is still unpopped, so ResetPops makes bubbles poppable again just by
 * restoring the renderers. Reaching Totalpop tells PopSelector to move on. The count is shared by
 * the toys and cleared when one is enabled.
 */
#include "games/creative/popit/popup3d.h"

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/camera_view.h"
#include "engine/core/scene.h"
#include "engine/core/scene_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "games/creative/popit/pop_selector.h"

namespace tb {
namespace {

constexpr float kFlipResetDelay = 0.5f;

MeshRenderer* raisedLook(SceneObject& bubble) { return bubble.get<MeshRenderer>(); }
MeshRenderer* pressedLook(SceneObject& bubble) {
    return bubble.children().empty() ? nullptr : bubble.children().front()->get<MeshRenderer>();
}

}  // namespace

void popup3d::reflect(Reflection<popup3d>& r) {
    r.field("rink", &popup3d::rink);
    r.field("Totalpop", &popup3d::Totalpop);
    r.field("pops", &popup3d::pops);
    r.property<popup3d, int>(
        "popcounter", [](const popup3d&) { return counter_.count; }, [](popup3d&, int value) { counter_.count = value; });
    r.method("Flipit", &popup3d::Flipit);
    r.method("ResetPops", &popup3d::ResetPops);
}

void popup3d::start() {
    instance = this;
    // Extents are half sizes, so twice the x extent is the base's full width.
    if (rink) Camera::fitMainCameraToWidth(scene(), 2.0f * rink->worldBounds().extents.x);
    counter_.reset();
}

void popup3d::onEnable() {
    counter_.reset();
    ResetPops();
}

void popup3d::onDestroy() {
    if (instance.get() == this) instance = nullptr;
}

void popup3d::update() {
    if (PopSelector::instance && PopSelector::instance->finished) return;
    const CameraView* camera = mainCamera(scene());
    if (!camera) return;
    for (const Touch& touch : scene().input().touches()) {
        // Moved touches count as well, so a finger dragged across the toy pops a run of bubbles.
        if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) continue;
        RaycastHit hit;
        if (!Physics::raycast(scene(), camera->screenPointToRay(touch.position), hit)) continue;
        if (hit.collider && hit.collider->object().compareTag("pop3d")) popit(hit.collider->object());
    }
}

void popup3d::popit(SceneObject& bubble) {
    MeshRenderer* raised = raisedLook(bubble);
    // A finger resting or sliding on a popped bubble hits it again on later frames; this keeps it
    // from counting twice.
    if (!raised || !raised->enabled()) return;
    raised->setEnabled(false);
    if (MeshRenderer* pressed = pressedLook(bubble)) pressed->setEnabled(true);
    if (AudioSource* sound = bubble.get<AudioSource>()) sound->play();
    // The counter is shared by toys with different totals, so the target is set again for the toy
    // being popped.
    counter_.target = Totalpop;
    if (counter_.add()) {
        counter_.reset();
        if (PopSelector::instance) PopSelector::instance->Completed();
    }
}

void popup3d::ResetPops() {
    SceneObject* bubbles = pops.get();
    if (!bubbles) return;
    for (const auto& bubble : bubbles->children()) {
        if (MeshRenderer* raised = raisedLook(*bubble)) raised->setEnabled(true);
        if (MeshRenderer* pressed = pressedLook(*bubble)) pressed->setEnabled(false);
    }
}

void popup3d::Flipit() {
    if (SceneObject* parent = object().parent())
        if (Animator* flip = parent->get<Animator>()) flip->rebind();
    // Half a second is the middle of the one-second flip clip, when the front is turned away and
    // the bubbles can rise unseen; change the two together.
    invoke("ResetPops", kFlipResetDelay);
}

}  // namespace tb
