/*
 * Turns touches into bubble pops on one toy. Each frame update() casts rays along the path of
 * every finger that began or moved and hands tagged hits to popit(), which swaps the raised
 * renderer for the pressed one, plays the sound and adds to the shared counter. When add() reports
 * the total reached, the counter is cleared and PopSelector is told; while its finished flag is
 * set, touches are ignored. Whether a bubble is popped is recorded only by its raised renderer
 * being disabled.
 */
#include "games/creative/popit/popup3d.h"

#include <algorithm>
#include <cmath>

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

// Half of the one-second flip clip, so the bubbles rise while the toy's back shows; change both
// together.
constexpr float kFlipResetDelay = 0.5f;
// Screen pixels between the points a sliding finger pops along; well under
// a bubble's width on any screen. A finger that jumps across the whole
// screen in one frame is still sampled at most this many times.
constexpr float kPathStep = 12.0f;
// Covers 400 * 12 = 4800 pixels; a longer move is still sampled end to end, with wider gaps.
constexpr int kMaxPathSamples = 400;

MeshRenderer* raisedLook(SceneObject& bubble) { return bubble.get<MeshRenderer>(); }
MeshRenderer* pressedLook(SceneObject& bubble) {
    return bubble.children().empty() ? nullptr : bubble.children().front()->get<MeshRenderer>();
}

}  // namespace

void popup3d::reflect(Reflection<popup3d>& r) {
    r.field("rink", &popup3d::rink);
    r.field("Totalpop", &popup3d::Totalpop);
    r.field("pops", &popup3d::pops);
    // The accessors ignore the toy they are given: the count is static, so setting it through one
    // toy changes it for all.
    r.property<popup3d, int>(
        "popcounter", [](const popup3d&) { return counter_.count; }, [](popup3d&, int value) { counter_.count = value; });
    r.method("Flipit", &popup3d::Flipit);
    r.method("ResetPops", &popup3d::ResetPops);
}

void popup3d::start() {
    instance = this;
    if (rink) Camera::fitMainCameraToWidth(scene(), 2.0f * rink->worldBounds().extents.x);
    counter_.reset();
}

void popup3d::onEnable() {
    counter_.reset();
    ResetPops();
}

void popup3d::onDestroy() {
    // Another toy's start() may have taken over the pointer, so it is cleared only if it is still
    // this one.
    if (instance.get() == this) instance = nullptr;
}

void popup3d::update() {
    if (PopSelector::instance && PopSelector::instance->finished) return;
    const CameraView* camera = mainCamera(scene());
    if (!camera) return;
    for (const Touch& touch : scene().input().touches()) {
        if (touch.phase != TouchPhase::Began && touch.phase != TouchPhase::Moved) continue;
        // A moving finger pops along its whole path since the last frame, so
        // a fast slide pops every bubble it crosses, not only where it lands.
        const Vec2 from = touch.phase == TouchPhase::Moved ? touch.position - touch.deltaPosition : touch.position;
        const float travelled = length(touch.deltaPosition);
        const int samples = touch.phase == TouchPhase::Moved
                                ? std::clamp(static_cast<int>(std::ceil(travelled / kPathStep)), 1, kMaxPathSamples)
                                : 1;
        // Starts at 1 because last frame already sampled the path's start. A 30 pixel move gives
        // ceil(2.5) = 3 samples, at 10, 20 and 30 pixels.
        for (int i = 1; i <= samples; ++i) {
            const Vec2 at = from + (touch.position - from) * (static_cast<float>(i) / static_cast<float>(samples));
            RaycastHit hit;
            if (!Physics::raycast(scene(), camera->screenPointToRay(at), hit)) continue;
            if (hit.collider && hit.collider->object().compareTag("pop3d")) popit(hit.collider->object());
            if (PopSelector::instance && PopSelector::instance->finished) return;
        }
    }
}

void popup3d::popit(SceneObject& bubble) {
    MeshRenderer* raised = raisedLook(bubble);
    // Neighbouring samples often hit the same bubble; this check keeps it from being counted
    // twice.
    if (!raised || !raised->enabled()) return;
    raised->setEnabled(false);
    if (MeshRenderer* pressed = pressedLook(bubble)) pressed->setEnabled(true);
    if (AudioSource* sound = bubble.get<AudioSource>()) sound->play();
    // Set on each pop because toys with different totals share the counter.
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
    invoke("ResetPops", kFlipResetDelay);
}

}  // namespace tb
